// Matching words against a pattern of fixed places and stars.
#include "PatternMatcher.h"

#include <bit>

namespace lookups {

namespace {

inline bool placesMatch(const LetterSet* places, int size, const char* at) {
    for (int i = 0; i < size; ++i) {
        if (!(places[i] & letterBit(at[i])))
            return false;
    }
    return true;
}

} // namespace

PatternMatcher::PatternMatcher(const std::vector<PatternToken>& tokens) {
    int runStart = 0;
    for (const PatternToken& token : tokens) {
        if (token.anyRun) {
            const int runSize = int(m_places.size()) - runStart;
            if (!m_hasStar)
                m_headSize = runSize;
            else if (runSize > 0)
                m_middle.push_back({runStart, runSize});
            m_hasStar = true;
            runStart = int(m_places.size());
            continue;
        }
        m_places.push_back(token.letters);
        if (std::has_single_bit(token.letters))
            m_required |= token.letters;
    }
    if (m_hasStar)
        m_tailSize = int(m_places.size()) - runStart;
    else
        m_headSize = int(m_places.size());
}

bool PatternMatcher::matches(const char* letters, int length) const {
    const int tailStart = length - m_tailSize;
    const LetterSet* places = m_places.data();
    if (!placesMatch(places + fixedPlaces() - m_tailSize, m_tailSize, letters + tailStart) ||
        !placesMatch(places, m_headSize, letters))
        return false;
    // Each run between stars has a fixed width, so taking its leftmost place leaves the
    // most room for the ones after it: no backtracking is needed.
    int from = m_headSize;
    for (const Run& run : m_middle) {
        const LetterSet* runPlaces = places + run.first;
        const LetterSet firstPlace = runPlaces[0];
        const int last = tailStart - run.size;
        for (;; ++from) {
            if (from > last)
                return false;
            if ((firstPlace & letterBit(letters[from])) &&
                placesMatch(runPlaces + 1, run.size - 1, letters + from + 1))
                break;
        }
        from += run.size;
    }
    return true;
}

std::vector<std::uint32_t> PatternMatcher::matching(const char* packed, const LetterSet* sets,
                                                    std::size_t count, int length) const {
    std::vector<std::uint32_t> found;
    if (length < fixedPlaces() || (!m_hasStar && length != fixedPlaces()))
        return found;
    // One allocation, never moved: most patterns typed while a word takes shape match many.
    found.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        if ((sets[i] & m_required) == m_required &&
            matches(packed + i * std::size_t(length), length))
            found.push_back(std::uint32_t(i));
    }
    return found;
}

} // namespace lookups
