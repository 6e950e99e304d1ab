// A compiled pattern of the "Motif" search: fixed places ("?", a letter, [ABC]) and
// stars for any run of letters; it matches whole words only.
#pragma once

#include "SearchInput.h"

#include <vector>

namespace lookups {

class PatternMatcher {
public:
    explicit PatternMatcher(const std::vector<PatternToken>& tokens);

    // Places that take exactly one letter: the shortest word that can match.
    int fixedPlaces() const { return m_fixedPlaces; }
    // Whether a star lets words be longer than fixedPlaces().
    bool hasStar() const { return m_hasStar; }
    // Letters that every matching word holds: a cheap first test.
    LetterSet requiredLetters() const { return m_required; }

    bool matches(const char* word, int length) const;

private:
    using Run = std::vector<LetterSet>;
    static bool runMatchesAt(const Run& run, const char* at);

    Run m_head;                // before the first star, or the whole pattern without one
    Run m_tail;                // after the last star
    std::vector<Run> m_middle; // between stars, in order
    int m_fixedPlaces = 0;
    bool m_hasStar = false;
    LetterSet m_required = 0;
};

} // namespace lookups
