// Matching words against a pattern of fixed places and stars.
#include "PatternMatcher.h"

#include <bit>

namespace lookups {

PatternMatcher::PatternMatcher(const std::vector<PatternToken>& tokens) {
    std::vector<Run> runs(1);
    for (const PatternToken& token : tokens) {
        if (token.anyRun) {
            m_hasStar = true;
            runs.emplace_back();
            continue;
        }
        runs.back().push_back(token.letters);
        ++m_fixedPlaces;
        if (std::has_single_bit(token.letters))
            m_required |= token.letters;
    }
    m_head = std::move(runs.front());
    if (runs.size() > 1) {
        m_tail = std::move(runs.back());
        for (size_t i = 1; i + 1 < runs.size(); ++i) {
            if (!runs[i].empty())
                m_middle.push_back(std::move(runs[i]));
        }
    }
}

bool PatternMatcher::runMatchesAt(const Run& run, const char* at) {
    for (size_t i = 0; i < run.size(); ++i) {
        if (!(run[i] & letterBit(at[i])))
            return false;
    }
    return true;
}

bool PatternMatcher::matches(const char* word, int length) const {
    if (length < m_fixedPlaces || (!m_hasStar && length != m_fixedPlaces))
        return false;
    const int tailStart = length - int(m_tail.size());
    if (!runMatchesAt(m_head, word) || !runMatchesAt(m_tail, word + tailStart))
        return false;
    // Each run between stars has a fixed width, so taking its leftmost place leaves the
    // most room for the ones after it: no backtracking is needed.
    int from = int(m_head.size());
    for (const Run& run : m_middle) {
        const int last = tailStart - int(run.size());
        while (from <= last && !runMatchesAt(run, word + from))
            ++from;
        if (from > last)
            return false;
        from += int(run.size());
    }
    return true;
}

} // namespace lookups
