// The four advanced searches, each a scan of the packed words of the lengths it can find.
#include "AdvancedSearch.h"

#include "LengthStreams.h"
#include "PatternMatcher.h"
#include "WordIndex.h"

#include <algorithm>
#include <bit>

namespace lookups {

namespace {

using wordlists::kFirstLength;
using wordlists::kLastLength;

QString wordsCount(qsizetype n) {
    return n == 1 ? QStringLiteral("1 mot") : QStringLiteral("%1 mots").arg(n);
}

QString lengthHeading(int length, qsizetype n) {
    return QStringLiteral("%1 lettres : %2").arg(length).arg(wordsCount(n));
}

// The rack's letters as counts, for anagrams and the rack plus one.
struct Rack {
    std::array<std::int8_t, 26> counts{};
    LetterSet letters = 0;
    int size = 0;
    int jokers = 0;

    Rack(QByteArrayView typed, int jokerCount) : size(int(typed.size())), jokers(jokerCount) {
        for (char c : typed) {
            ++counts[size_t(c - 'A')];
            letters |= letterBit(c);
        }
    }

    // Appends the words of `length` letters made from the rack, each with the places
    // that its jokers fill. The rack's letters are used from the left, so when a letter
    // is both in the rack and given by a joker, its later places show in lower case.
    void collect(const WordIndex& index, int length, std::vector<SearchHit>& hits) const {
        const qsizetype n = index.count(length);
        for (qsizetype i = 0; i < n; ++i) {
            if (std::popcount(index.lettersOf(length, i) & ~letters) > jokers)
                continue;
            const char* word = index.word(length, i).data();
            std::array<std::int8_t, 26> left = counts;
            int used = 0;
            std::uint32_t places = 0;
            for (int p = 0; p < length; ++p) {
                std::int8_t& count = left[size_t(word[p] - 'A')];
                if (count > 0) {
                    --count;
                } else {
                    places |= 1u << p;
                    if (++used > jokers)
                        break;
                }
            }
            if (used <= jokers)
                hits.push_back({word, places, std::uint8_t(length)});
        }
    }
};

void addGroup(SearchResult& result, QString heading, std::vector<SearchHit> hits) {
    if (!hits.empty())
        result.groups.push_back({std::move(heading), std::move(hits)});
}

void findAnagrams(const WordIndex& index, const ParsedInput& input, bool shorterToo,
                  SearchResult& result) {
    const Rack rack(input.letters, input.jokers);
    const int longest = rack.size + rack.jokers;
    const int shortest = shorterToo ? kFirstLength : longest;
    for (int length = std::min(longest, kLastLength); length >= shortest; --length) {
        std::vector<SearchHit> hits;
        rack.collect(index, length, hits);
        const qsizetype n = qsizetype(hits.size());
        addGroup(result, lengthHeading(length, n), std::move(hits));
    }
}

void findPlusOne(const WordIndex& index, const ParsedInput& input, SearchResult& result) {
    const Rack rack(input.letters, 1);
    std::vector<SearchHit> hits;
    rack.collect(index, rack.size + 1, hits);
    // Every word found has exactly one added letter: the place its joker fills.
    std::array<std::vector<SearchHit>, 26> byLetter;
    for (const SearchHit& hit : hits) {
        const char added = hit.letters[std::countr_zero(hit.jokers)];
        byLetter[size_t(added - 'A')].push_back({hit.letters, 0, hit.length});
    }
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        std::vector<SearchHit>& group = byLetter[size_t(letter - 'A')];
        const qsizetype n = qsizetype(group.size());
        addGroup(result, QStringLiteral("%1 : %2").arg(QLatin1Char(letter)).arg(wordsCount(n)),
                 std::move(group));
    }
}

void findPattern(const WordIndex& index, const ParsedInput& input, int minLength, int maxLength,
                 SearchResult& result) {
    const PatternMatcher matcher(input.pattern);
    const int shortest = std::max({minLength, matcher.fixedPlaces(), kFirstLength});
    const int longest = std::min(matcher.hasStar() ? maxLength : matcher.fixedPlaces(),
                                 std::min(maxLength, kLastLength));
    const LetterSet required = matcher.requiredLetters();
    for (int length = longest; length >= shortest; --length) {
        std::vector<SearchHit> hits;
        const qsizetype n = index.count(length);
        for (qsizetype i = 0; i < n; ++i) {
            if ((index.lettersOf(length, i) & required) != required)
                continue;
            const char* word = index.word(length, i).data();
            if (matcher.matches(word, length))
                hits.push_back({word, 0, std::uint8_t(length)});
        }
        const qsizetype found = qsizetype(hits.size());
        addGroup(result, lengthHeading(length, found), std::move(hits));
    }
}

QString hookHeading(const QString& side, const std::vector<SearchHit>& hits, int letterPlace) {
    QStringList letters;
    for (const SearchHit& hit : hits)
        letters += QString(QLatin1Char(hit.letters[letterPlace]));
    return side + QStringLiteral(" : ") + letters.join(QStringLiteral(", "));
}

void findHooks(const WordIndex& index, const ParsedInput& input, SearchResult& result) {
    const QByteArray& word = input.letters;
    const int length = int(word.size()) + 1;
    std::vector<SearchHit> before;
    QByteArray candidate = ' ' + word;
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        candidate[0] = letter;
        const auto [first, last] = index.prefixRange(length, candidate);
        if (first < last)
            before.push_back({index.word(length, first).data(), 0, std::uint8_t(length)});
    }
    // The words that extend it at the end all begin with it, so they lie side by side.
    std::vector<SearchHit> after;
    const auto [first, last] = index.prefixRange(length, word);
    for (qsizetype i = first; i < last; ++i)
        after.push_back({index.word(length, i).data(), 0, std::uint8_t(length)});

    QString beforeHeading = hookHeading(QStringLiteral("Devant"), before, 0);
    addGroup(result, std::move(beforeHeading), std::move(before));
    QString afterHeading = hookHeading(QStringLiteral("Derrière"), after, length - 1);
    addGroup(result, std::move(afterHeading), std::move(after));
}

} // namespace

AdvancedSearch::AdvancedSearch(const wordlists::LengthStreams& streams) : m_streams(streams) {}

AdvancedSearch::~AdvancedSearch() = default;

std::shared_ptr<const WordIndex> AdvancedSearch::currentIndex() {
    // A list's decoded text is shared and never changed in place: a new text means the
    // list was loaded again or released.
    bool current = m_index != nullptr;
    for (int slot = 0; slot < wordlists::kLengthSlots; ++slot) {
        const platform::RichEditText& list = m_streams.text(slot);
        platform::RichEditText& indexed = m_indexedLists[size_t(slot)];
        if (indexed.content().constData() != list.content().constData()) {
            current = false;
            indexed = list;
        }
    }
    if (!current)
        m_index = std::make_shared<const WordIndex>(m_streams);
    return m_index;
}

SearchResult AdvancedSearch::run(const SearchRequest& request) {
    SearchResult result;
    const ParsedInput input = parseInput(request.mode, request.typed);
    if (!input.error.isEmpty()) {
        result.error = input.error;
        return result;
    }
    if (input.isEmpty())
        return result;
    if (request.mode == SearchMode::Pattern && request.minLength > request.maxLength) {
        result.error = QStringLiteral("La longueur minimale dépasse la longueur maximale.");
        return result;
    }
    result.index = currentIndex();
    const WordIndex& index = *result.index;
    switch (request.mode) {
    case SearchMode::Anagrams:
        findAnagrams(index, input, request.shorterToo, result);
        break;
    case SearchMode::PlusOne:
        findPlusOne(index, input, result);
        break;
    case SearchMode::Pattern:
        findPattern(index, input, request.minLength, request.maxLength, result);
        break;
    case SearchMode::Hooks:
        findHooks(index, input, result);
        break;
    }
    return result;
}

} // namespace lookups
