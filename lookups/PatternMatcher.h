// A compiled pattern of the "Motif" search: fixed places ("?", a letter, [ABC]) and
// stars for any run of letters; it matches whole words only.
#pragma once

#include "RecycledBlocks.h"
#include "SearchInput.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace lookups {

class PatternMatcher {
public:
    explicit PatternMatcher(const std::vector<PatternToken>& tokens);

    // Places that take exactly one letter: the shortest word that can match.
    int fixedPlaces() const { return int(m_placeSets.size()); }
    // Whether a star lets words be longer than fixedPlaces().
    bool hasStar() const { return m_hasStar; }

    // Sets `found` to the numbers of the words of `packed` (`count` words of `length`
    // letters, no separators, `summaries` those of each) that match, in order.
    void matching(const char* packed, const LetterSummary* summaries, std::size_t count, int length,
                  WordNumbers& found) const;

private:
    // A run of places with no star inside: a slice of the places.
    struct Run {
        int first = 0;
        int size = 0;
    };

    // A set of letters as the letters to look for: those of the set, or those outside it
    // when they are fewer ("?" then needs no look at all).
    struct SetLetters {
        explicit SetLetters(LetterSet letterSet);
        LetterSet set;
        bool outside = false; // `letters` are the ones the set leaves out
        int count = 0;
        char letters[26] = {};
    };
    std::vector<SetLetters> m_sets; // the distinct sets of letters that places take
    std::vector<int> m_placeSets;   // for each fixed place in order, its set in m_sets
    Run m_head;                     // before the first star, or the whole pattern without one
    Run m_tail;                     // after the last star
    std::vector<Run> m_middle;      // between stars, in order
    bool m_hasStar = false;
    LetterSummary m_required = 0; // letters that every matching word holds
};

} // namespace lookups
