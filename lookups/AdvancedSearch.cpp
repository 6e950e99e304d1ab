// The four advanced searches: the searches by letters, and a scan of the packed words of
// each length a pattern can match.
#include "AdvancedSearch.h"

#include "LengthStreams.h"
#include "LetterSearches.h"
#include "PatternMatcher.h"
#include "WordIndex.h"

#include <algorithm>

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

void findAnagrams(const WordIndex& index, const ParsedInput& input, bool shorterToo,
                  SearchResult& result) {
    const int longest = int(input.letters.size()) + input.jokers;
    const int shortest = shorterToo ? kFirstLength : std::max(longest, kFirstLength);
    for (int length = std::min(longest, kLastLength); length >= shortest; --length) {
        SearchGroup found = wordsOfRack(index, input.letters, input.jokers, length);
        const qsizetype n = found.size();
        addGroup(result, std::move(found), lengthHeading(length, n));
    }
}

void findPlusOne(const WordIndex& index, const ParsedInput& input, SearchResult& result) {
    std::array<SearchGroup, 26> byLetter = wordsWithOneMore(index, input.letters);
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
    Hooks hooks = hooksOf(index, input.letters);
    QString beforeHeading = hookHeading(QStringLiteral("Devant"), hooks.before, 0);
    addGroup(result, std::move(hooks.before), std::move(beforeHeading));
    QString afterHeading =
        hookHeading(QStringLiteral("Derrière"), hooks.after, int(input.letters.size()));
    addGroup(result, std::move(hooks.after), std::move(afterHeading));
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
