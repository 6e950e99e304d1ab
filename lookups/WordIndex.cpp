// Building the packed, sorted word index from the decoded length lists.
#include "WordIndex.h"

#include "LengthStreams.h"

#include <algorithm>
#include <cstring>

namespace lookups {

namespace {

bool isPlayable(QStringView line, int length) {
    if (line.size() != length)
        return false;
    for (QChar c : line) {
        if (c < QLatin1Char('A') || c > QLatin1Char('Z'))
            return false;
    }
    return true;
}

} // namespace

WordIndex::WordIndex(const wordlists::LengthStreams& streams) {
    for (int slot = 0; slot < wordlists::kLengthSlots; ++slot) {
        const int length = slot + wordlists::kFirstLength;
        const QString& content = streams.text(slot).content();
        // Lines are cut here rather than through the list's line index, which is built
        // only for views and would stay in memory for nothing.
        std::vector<QByteArray> words;
        words.reserve(size_t(content.size() / (length + 1)));
        qsizetype start = 0;
        while (start < content.size()) {
            qsizetype end = content.indexOf(QLatin1Char('\n'), start);
            if (end < 0)
                end = content.size();
            const QStringView line = QStringView(content).sliced(start, end - start);
            if (isPlayable(line, length))
                words.push_back(line.toLatin1());
            start = end + 1;
        }
        std::sort(words.begin(), words.end());
        words.erase(std::unique(words.begin(), words.end()), words.end());

        Shelf& shelf = m_shelves[size_t(slot)];
        shelf.letters.resize(words.size() * size_t(length) + kReadPadding);
        shelf.sets.resize(words.size());
        for (size_t i = 0; i < words.size(); ++i) {
            std::memcpy(shelf.letters.data() + i * size_t(length), words[i].constData(),
                        size_t(length));
            LetterSet set = 0;
            for (char c : words[i])
                set |= letterBit(c);
            shelf.sets[i] = set;
        }
    }
}

qsizetype WordIndex::count(int length) const {
    if (length < wordlists::kFirstLength || length > wordlists::kLastLength)
        return 0;
    return qsizetype(shelf(length).sets.size());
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

bool WordIndex::contains(QByteArrayView word) const {
    const auto [first, last] = prefixRange(int(word.size()), word);
    return first < last;
}

} // namespace lookups
