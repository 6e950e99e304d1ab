// Building the packed, sorted word index from the decoded length lists.
#include "WordIndex.h"

#include "LengthStreams.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace lookups {

namespace {

// The playable lines of a list, packed: only lines of exactly `length` letters A to Z.
// Reads either the list's bytes or its decoded characters: CR LF, CR and LF end a line
// and NUL ends the list, as in its decoding, and A to Z are the same in both.
template <typename Char>
std::vector<char> playableLines(const Char* text, qsizetype size, int length) {
    std::vector<char> packed;
    packed.reserve(size_t(size));
    qsizetype start = 0;
    while (start < size) {
        qsizetype end = start;
        bool letters = true;
        for (; end < size; ++end) {
            const auto c = text[end];
            if (c == Char('\n') || c == Char('\r') || c == Char('\0'))
                break;
            letters = letters && c >= Char('A') && c <= Char('Z');
        }
        if (letters && end - start == length) {
            for (qsizetype i = start; i < end; ++i)
                packed.push_back(char(text[i]));
        }
        if (end == size || text[end] == Char('\0'))
            break;
        // An empty line between CR and LF is no line: CR LF ends one.
        start = end + 1;
        if (text[end] == Char('\r') && start < size && text[start] == Char('\n'))
            ++start;
    }
    return packed;
}

std::vector<char> playableLines(const platform::RichEditText& list, int length) {
    const QByteArrayView bytes = list.ansi();
    if (!bytes.isEmpty())
        return playableLines(bytes.data(), bytes.size(), length);
    const QString& content = list.content();
    return playableLines(reinterpret_cast<const char16_t*>(content.constData()), content.size(),
                         length);
}

// Word numbers in alphabetical order: a radix sort, one stable counting pass per place
// from the last, since every word has the same length and 26 possible letters.
std::vector<std::uint32_t> alphabeticalOrder(const std::vector<char>& packed, int length) {
    const size_t count = packed.size() / size_t(length);
    std::vector<std::uint32_t> order(count);
    for (size_t i = 0; i < count; ++i)
        order[i] = std::uint32_t(i);
    const auto letterAt = [&](std::uint32_t word, int place) {
        return size_t(packed[size_t(word) * size_t(length) + size_t(place)] - 'A');
    };
    // Lists are mostly in order already: then there is nothing to do.
    const auto before = [&](std::uint32_t a, std::uint32_t b) {
        return std::memcmp(&packed[size_t(a) * size_t(length)], &packed[size_t(b) * size_t(length)],
                           size_t(length)) < 0;
    };
    if (std::is_sorted(order.begin(), order.end(), before))
        return order;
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
        const std::vector<char> packed = playableLines(streams.text(slot), length);
        const std::vector<std::uint32_t> order = alphabeticalOrder(packed, length);

        Shelf& shelf = m_shelves[size_t(slot)];
        shelf.letters.reserve(packed.size() + kReadPadding);
        const char* previous = nullptr;
        for (std::uint32_t word : order) {
            const char* letters = &packed[size_t(word) * size];
            // A word listed twice is kept once.
            if (previous && std::memcmp(previous, letters, size) == 0)
                continue;
            previous = letters;
            shelf.letters.insert(shelf.letters.end(), letters, letters + size);
            shelf.summaries.push_back(summaryOf(letters, length));
        }
        shelf.letters.resize(shelf.letters.size() + kReadPadding);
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
