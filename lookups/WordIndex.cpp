// Building the packed, sorted word index from the decoded length lists.
#include "WordIndex.h"

#include "LengthStreams.h"
#include "LineSplitter.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace lookups {

namespace {

using Letters = std::vector<char, UnsetOnGrowth<char>>;

// The playable lines of a list, packed: only lines of exactly `length` letters A to Z.
// Reads either the list's bytes or its decoded characters, split as every list text is; A
// to Z are the same in both.
template <typename Char> Letters playableLines(const Char* text, qsizetype size, int length) {
    // Never more letters than the text has characters.
    Letters packed;
    packed.resize(size_t(size) + WordIndex::kReadPadding);
    char* const first = packed.data();
    char* out = first;
    platform::forEachLine(text, size, [&](qsizetype begin, qsizetype end) {
        if (end - begin != length)
            return;
        // Copied as it is checked, without a branch per letter.
        bool other = false;
        for (int i = 0; i < length; ++i) {
            const auto c = text[begin + i];
            other |= unsigned(int(c) - 'A') > unsigned('Z' - 'A');
            out[i] = char(c);
        }
        if (!other)
            out += length;
    });
    packed.resize(size_t(out - first));
    return packed;
}

Letters playableLines(const platform::RichEditText& list, int length) {
    const QByteArrayView bytes = list.ansi();
    if (!bytes.isEmpty())
        return playableLines(bytes.data(), bytes.size(), length);
    const QString& content = list.content();
    return playableLines(reinterpret_cast<const char16_t*>(content.constData()), content.size(),
                         length);
}

// Whether each word comes after the one before it: in order, and none twice.
bool strictlyAscending(const Letters& packed, int length) {
    const size_t size = size_t(length);
    for (size_t at = size; at < packed.size(); at += size) {
        if (std::memcmp(&packed[at - size], &packed[at], size) >= 0)
            return false;
    }
    return true;
}

// Word numbers in alphabetical order: a radix sort, one stable counting pass per place
// from the last, since every word has the same length and 26 possible letters.
std::vector<std::uint32_t> alphabeticalOrder(const Letters& packed, int length) {
    const size_t count = packed.size() / size_t(length);
    std::vector<std::uint32_t> order(count);
    for (size_t i = 0; i < count; ++i)
        order[i] = std::uint32_t(i);
    const auto letterAt = [&](std::uint32_t word, int place) {
        return size_t(packed[size_t(word) * size_t(length) + size_t(place)] - 'A');
    };
    std::vector<std::uint32_t> sorted(count);
    for (int place = length - 1; place >= 0; --place) {
        std::array<size_t, 27> starts{};
        for (std::uint32_t word : order)
            ++starts[letterAt(word, place) + 1];
        for (size_t letter = 1; letter < starts.size(); ++letter)
            starts[letter] += starts[letter - 1];
        for (std::uint32_t word : order)
            sorted[starts[letterAt(word, place)]++] = word;
        order.swap(sorted);
    }
    return order;
}

} // namespace

WordIndex::WordIndex(const wordlists::LengthStreams& streams) {
    for (int slot = 0; slot < wordlists::kLengthSlots; ++slot) {
        const int length = slot + wordlists::kFirstLength;
        const size_t size = size_t(length);
        Shelf& shelf = m_shelves[size_t(slot)];
        shelf.letters = playableLines(streams.text(slot), length);
        // Lists are mostly in order already, with no word twice: then they are used as read.
        if (!strictlyAscending(shelf.letters, length)) {
            const std::vector<std::uint32_t> order = alphabeticalOrder(shelf.letters, length);
            Letters sorted;
            sorted.reserve(shelf.letters.size() + kReadPadding);
            const char* previous = nullptr;
            for (std::uint32_t word : order) {
                const char* letters = &shelf.letters[size_t(word) * size];
                // A word listed twice is kept once.
                if (previous && std::memcmp(previous, letters, size) == 0)
                    continue;
                previous = letters;
                sorted.insert(sorted.end(), letters, letters + size);
            }
            shelf.letters.swap(sorted);
        }
        const size_t count = shelf.letters.size() / size;
        shelf.summaries.resize(count);
        for (size_t i = 0; i < count; ++i)
            shelf.summaries[i] = summaryOf(&shelf.letters[i * size], length);
        shelf.letters.resize(shelf.letters.size() + kReadPadding, '\0');
    }
}

qsizetype WordIndex::count(int length) const {
    if (length < wordlists::kFirstLength || length > wordlists::kLastLength)
        return 0;
    return qsizetype(shelf(length).summaries.size());
}

std::pair<qsizetype, qsizetype> WordIndex::prefixRange(int length, QByteArrayView prefix) const {
    const qsizetype n = count(length);
    if (n == 0 || prefix.size() > length)
        return {0, 0};
    // Binary searches over word numbers: the words are packed, not separate objects.
    const auto compare = [&](qsizetype i) {
        return std::memcmp(word(length, i).data(), prefix.data(), size_t(prefix.size()));
    };
    const auto firstWhere = [](qsizetype lo, qsizetype hi, auto&& isAfter) {
        while (lo < hi) {
            const qsizetype mid = lo + (hi - lo) / 2;
            isAfter(mid) ? hi = mid : lo = mid + 1;
        }
        return lo;
    };
    const qsizetype first = firstWhere(0, n, [&](qsizetype i) { return compare(i) >= 0; });
    const qsizetype last = firstWhere(first, n, [&](qsizetype i) { return compare(i) > 0; });
    return {first, last};
}

} // namespace lookups
