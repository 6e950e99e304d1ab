// The searches by letters that the search window lists and the training questions ask: the
// words of a rack, of a rack and one letter more, and of a word and one letter before or after.
#pragma once

#include "SearchResult.h"

#include <QByteArrayView>

#include <array>

namespace lookups {

class WordIndex;

// The words of `length` letters made of `letters` (A to Z) and `jokers` letters of any kind,
// alphabetical, each with the places its jokers fill. The rack's letters are used from the
// left, so when a letter is both in the rack and given by a joker, its later places are the
// joker's.
SearchGroup wordsOfRack(const WordIndex& index, QByteArrayView letters, int jokers, int length);

// The words made of `rack` and one letter more, one group for each letter added, 'A' first;
// a letter that makes no word has an empty group.
std::array<SearchGroup, 26> wordsWithOneMore(const WordIndex& index, QByteArrayView rack);

// The words made of a word and one letter: before it (in the order of that letter), and after
// it (alphabetical).
struct Hooks {
    SearchGroup before;
    SearchGroup after;
};
Hooks hooksOf(const WordIndex& index, QByteArrayView word);

} // namespace lookups
