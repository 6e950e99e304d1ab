// A compiled pattern of the "Motif" search: fixed places ("?", a letter, [ABC]) and
// stars for any run of letters; it matches whole words only.
#pragma once

#include "SearchInput.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace lookups {

class PatternMatcher {
public:
    explicit PatternMatcher(const std::vector<PatternToken>& tokens);

    // Places that take exactly one letter: the shortest word that can match.
    int fixedPlaces() const { return int(m_places.size()); }
    // Whether a star lets words be longer than fixedPlaces().
    bool hasStar() const { return m_hasStar; }
    // Letters that every matching word holds: a cheap first test.
    LetterSet requiredLetters() const { return m_required; }

    // Numbers of the words of `packed` (`count` words of `length` letters, no separators,
    // `sets` holding the letters of each) that match, in order.
    std::vector<std::uint32_t> matching(const char* packed, const LetterSet* sets,
                                        std::size_t count, int length) const;

private:
    // Whether a word of a length that the pattern allows matches it.
    bool matches(const char* letters, int length) const;
    // Every fixed place in order; runs are slices of it.
    std::vector<LetterSet> m_places;
    int m_headSize = 0; // places before the first star, or all of them without a star
    int m_tailSize = 0; // places after the last star
    struct Run {
        int first;
        int size;
    };
    std::vector<Run> m_middle; // runs between stars, in order
    bool m_hasStar = false;
    LetterSet m_required = 0;
};

} // namespace lookups
