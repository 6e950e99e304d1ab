// Racks are found by one scan of the words of a length, filtered first by their letter
// summaries; hooks by the prefix ranges of the alphabetical words.
#include "LetterSearches.h"

#include "WordIndex.h"

#include <bit>

namespace lookups {

namespace {

SearchGroup emptyGroup(const WordIndex& index, int length) {
    SearchGroup made;
    made.length = length;
    if (length >= wordlists::kFirstLength && length <= wordlists::kLastLength)
        made.packed = index.packed(length);
    return made;
}

} // namespace

SearchGroup wordsOfRack(const WordIndex& index, QByteArrayView letters, int jokers, int length) {
    SearchGroup found = emptyGroup(index, length);
    if (!found.packed)
        return found;
    std::array<std::int8_t, 26> counts{};
    for (char c : letters)
        ++counts[size_t(c - 'A')];
    const LetterSummary summary = summaryOf(letters.data(), letters.size());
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

std::array<SearchGroup, 26> wordsWithOneMore(const WordIndex& index, QByteArrayView rack) {
    const int length = int(rack.size()) + 1;
    const SearchGroup all = wordsOfRack(index, rack, 1, length);
    // Every word found has exactly one added letter: the place its joker fills.
    std::array<SearchGroup, 26> byLetter;
    byLetter.fill(emptyGroup(index, length));
    for (qsizetype i = 0; i < all.size(); ++i) {
        const char added = all.letters(i)[std::countr_zero(all.jokers[size_t(i)])];
        byLetter[size_t(added - 'A')].words.push_back(all.words[size_t(i)]);
    }
    return byLetter;
}

Hooks hooksOf(const WordIndex& index, QByteArrayView word) {
    const int length = int(word.size()) + 1;
    Hooks hooks{emptyGroup(index, length), emptyGroup(index, length)};
    if (!hooks.before.packed)
        return hooks;
    QByteArray candidate = ' ' + word.toByteArray();
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        candidate[0] = letter;
        const auto [first, last] = index.prefixRange(length, candidate);
        if (first < last)
            hooks.before.words.push_back(std::uint32_t(first));
    }
    // The words that extend it at the end all begin with it, so they lie side by side.
    const auto [first, last] = index.prefixRange(length, word);
    for (qsizetype i = first; i < last; ++i)
        hooks.after.words.push_back(std::uint32_t(i));
    return hooks;
}

} // namespace lookups
