// What the player types into the advanced search: folded as the dictionary is, then read
// as a rack, a word or a pattern for the chosen mode, or refused with a French message.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <cstdint>
#include <vector>

namespace lookups {

enum class SearchMode {
    Anagrams, // "Anagrammes": the words made of the rack, "?" for any letter
    PlusOne,  // "Raccords (+1)": the rack plus any one letter
    Pattern,  // "Motif": "?", "*" and [ABC] over whole words
    Hooks,    // "Rallonges": one letter before or after a word
};

// Upper case, accents dropped, Œ Æ ß spelled out, as the dictionary's words are; any
// other character is kept as typed so that it can be refused by name.
QString foldTyped(QStringView text);

// Bit n stands for the letter 'A' + n.
using LetterSet = std::uint32_t;
inline constexpr LetterSet kAnyLetter = (1u << 26) - 1;
inline constexpr LetterSet letterBit(char letter) {
    return 1u << (letter - 'A');
}

// Which letters some letters hold at least once (bit n for 'A' + n) and at least twice
// (bit 32 + n): a cheap first test that most words fail.
using LetterSummary = std::uint64_t;
constexpr LetterSummary summaryOf(const char* letters, qsizetype size) {
    LetterSummary once = 0;
    LetterSummary twice = 0;
    for (qsizetype i = 0; i < size; ++i) {
        const LetterSummary bit = letterBit(letters[i]);
        twice |= once & bit;
        once |= bit;
    }
    return once | twice << 32;
}

// One place of a pattern: a set of letters, or "*" for any run of letters.
struct PatternToken {
    LetterSet letters = 0;
    bool anyRun = false;
    bool operator==(const PatternToken&) const = default;
};

struct ParsedInput {
    QString error;                     // French message; the rest is unset when not empty
    QByteArray letters;                // the rack's or the word's letters, A to Z
    int jokers = 0;                    // "?" in a rack
    std::vector<PatternToken> pattern; // for SearchMode::Pattern

    bool isEmpty() const {
        return error.isEmpty() && letters.isEmpty() && jokers == 0 && pattern.empty();
    }
};

// Folds then reads `typed` for `mode`. Blank input gives an empty result with no error.
ParsedInput parseInput(SearchMode mode, QStringView typed);

} // namespace lookups
