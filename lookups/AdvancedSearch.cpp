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

SearchGroup group(const WordIndex& index, int length) {
    SearchGroup made;
    made.length = length;
    made.packed = index.packed(length);
    return made;
}

void addGroup(SearchResult& result, SearchGroup&& group, QString heading) {
    if (group.words.empty())
        return;
    group.heading = std::move(heading);
    result.groups.push_back(std::move(group));
}

// The rack's letters as counts, for anagrams and the rack plus one.
struct Rack {
    std::array<std::int8_t, 26> counts{};
    LetterSummary summary = 0;
    int size = 0;
    int jokers = 0;

    Rack(QByteArrayView typed, int jokerCount)
        : summary(summaryOf(typed.data(), typed.size())), size(int(typed.size())),
          jokers(jokerCount) {
        for (char c : typed)
            ++counts[size_t(c - 'A')];
    }

    // The words of `length` letters made from the rack, each with the places that its
    // jokers fill. The rack's letters are used from the left, so when a letter is both in
    // the rack and given by a joker, its later places show in lower case.
    SearchGroup collect(const WordIndex& index, int length) const {
        SearchGroup found = group(index, length);
        const std::size_t n = std::size_t(index.count(length));
        const LetterSummary* summaries = index.summaries(length);
        for (std::size_t i = 0; i < n; ++i) {
            // Each letter the word holds more often than the rack (once, or twice) needs at
            // least one joker: most words stop here.
            if (std::popcount(summaries[i] & ~summary) > jokers)
                continue;
            const char* word = found.packed + i * std::size_t(length);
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
            if (used <= jokers) {
                found.words.push_back(std::uint32_t(i));
                found.jokers.push_back(places);
            }
        }
        return found;
    }
};

void findAnagrams(const WordIndex& index, const ParsedInput& input, bool shorterToo,
                  SearchResult& result) {
    const Rack rack(input.letters, input.jokers);
    const int longest = rack.size + rack.jokers;
    const int shortest = shorterToo ? kFirstLength : std::max(longest, kFirstLength);
    for (int length = std::min(longest, kLastLength); length >= shortest; --length) {
        SearchGroup found = rack.collect(index, length);
        const qsizetype n = found.size();
        addGroup(result, std::move(found), lengthHeading(length, n));
    }
}

void findPlusOne(const WordIndex& index, const ParsedInput& input, SearchResult& result) {
    const Rack rack(input.letters, 1);
    const int length = rack.size + 1;
    const SearchGroup all = rack.collect(index, length);
    // Every word found has exactly one added letter: the place its joker fills.
    std::array<SearchGroup, 26> byLetter;
    byLetter.fill(group(index, length));
    for (qsizetype i = 0; i < all.size(); ++i) {
        const char added = all.letters(i)[std::countr_zero(all.jokers[size_t(i)])];
        byLetter[size_t(added - 'A')].words.push_back(all.words[size_t(i)]);
    }
    // Every letter is listed, those that fit no word too: which letters do not fit is
    // worth knowing as well.
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        SearchGroup& found = byLetter[size_t(letter - 'A')];
        const qsizetype n = found.size();
        found.heading = QStringLiteral("%1 : %2").arg(
            QString(QLatin1Char(letter)), n == 0 ? QStringLiteral("aucun mot") : wordsCount(n));
        result.groups.push_back(std::move(found));
    }
}

void findPattern(const WordIndex& index, const ParsedInput& input, int minLength, int maxLength,
                 SearchResult& result) {
    const PatternMatcher matcher(input.pattern);
    const int shortest = std::max({minLength, matcher.fixedPlaces(), kFirstLength});
    const int longest = std::min(matcher.hasStar() ? maxLength : matcher.fixedPlaces(),
                                 std::min(maxLength, kLastLength));
    for (int length = longest; length >= shortest; --length) {
        SearchGroup found = group(index, length);
        matcher.matching(found.packed, index.summaries(length), std::size_t(index.count(length)),
                         length, found.words);
        const qsizetype matched = found.size();
        addGroup(result, std::move(found), lengthHeading(length, matched));
    }
}

QString hookHeading(const QString& side, const SearchGroup& found, int letterPlace) {
    QStringList letters;
    for (qsizetype i = 0; i < found.size(); ++i)
        letters += QString(QLatin1Char(found.letters(i)[letterPlace]));
    return side + QStringLiteral(" : ") + letters.join(QStringLiteral(", "));
}

void findHooks(const WordIndex& index, const ParsedInput& input, SearchResult& result) {
    const QByteArray& word = input.letters;
    const int length = int(word.size()) + 1;
    SearchGroup before = group(index, length);
    QByteArray candidate = ' ' + word;
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        candidate[0] = letter;
        const auto [first, last] = index.prefixRange(length, candidate);
        if (first < last)
            before.words.push_back(std::uint32_t(first));
    }
    // The words that extend it at the end all begin with it, so they lie side by side.
    SearchGroup after = group(index, length);
    const auto [first, last] = index.prefixRange(length, word);
    for (qsizetype i = first; i < last; ++i)
        after.words.push_back(std::uint32_t(i));

    QString beforeHeading = hookHeading(QStringLiteral("Devant"), before, 0);
    addGroup(result, std::move(before), std::move(beforeHeading));
    QString afterHeading = hookHeading(QStringLiteral("Derrière"), after, length - 1);
    addGroup(result, std::move(after), std::move(afterHeading));
}

} // namespace

AdvancedSearch::AdvancedSearch(const wordlists::LengthStreams& streams) : m_streams(streams) {}

AdvancedSearch::~AdvancedSearch() = default;

std::shared_ptr<const WordIndex> AdvancedSearch::currentIndex() {
    // A list's text is shared and never changed in place: a new text means the list was
    // loaded again or released.
    bool current = m_index != nullptr;
    for (int slot = 0; slot < wordlists::kLengthSlots; ++slot) {
        const platform::RichEditText& list = m_streams.text(slot);
        platform::RichEditText& indexed = m_indexedLists[size_t(slot)];
        if (!indexed.sharesContentWith(list)) {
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
