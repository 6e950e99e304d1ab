// Matching words against a pattern of fixed places and stars.
//
// A word is turned into one bit mask per distinct set of letters of the pattern: bit p is
// set when the letter at place p is in the set. A run of places then matches at every
// place where the masks, shifted by the place within the run, all have their bit: a few
// bit operations per run and no branch per letter. With SSE2 a mask takes one compare of
// the whole word per letter of the set, which keeps the scan of the whole dictionary fast
// even for patterns that match most of it.
#include "PatternMatcher.h"

#include "WordIndex.h"

#include <algorithm>
#include <bit>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace lookups {

namespace {

// Bits 0 to n - 1; without a branch, since n changes from word to word.
std::uint32_t lowBits(int n) {
    return std::uint32_t((std::uint64_t(1) << std::clamp(n, 0, 32)) - 1);
}

} // namespace

PatternMatcher::SetLetters::SetLetters(LetterSet letterSet)
    : set(letterSet), outside(std::popcount(letterSet) > 13) {
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        if (bool(set & letterBit(letter)) != outside)
            letters[count++] = letter;
    }
}

PatternMatcher::PatternMatcher(const std::vector<PatternToken>& tokens) {
    int runStart = 0;
    const auto placesSoFar = [this] { return int(m_placeSets.size()); };
    for (const PatternToken& token : tokens) {
        if (token.anyRun) {
            const Run run{runStart, placesSoFar() - runStart};
            if (!m_hasStar)
                m_head = run;
            else if (run.size > 0)
                m_middle.push_back(run);
            m_hasStar = true;
            runStart = placesSoFar();
            continue;
        }
        auto known = std::find_if(m_sets.begin(), m_sets.end(),
                                  [&](const SetLetters& set) { return set.set == token.letters; });
        if (known == m_sets.end())
            known = m_sets.insert(m_sets.end(), SetLetters(token.letters));
        m_placeSets.push_back(int(known - m_sets.begin()));
        // A place that takes one letter only: the word must hold it, twice if two do.
        if (std::has_single_bit(token.letters)) {
            const LetterSummary once = token.letters;
            m_required |= (m_required & once) << 32 | once;
        }
    }
    const Run last{runStart, placesSoFar() - runStart};
    if (m_hasStar)
        m_tail = last;
    else
        m_head = last;
}

void PatternMatcher::matching(const char* packed, const LetterSummary* summaries, std::size_t count,
                              int length, WordNumbers& found) const {
    found.clear();
    if (length < fixedPlaces() || (!m_hasStar && length != fixedPlaces()))
        return;
    // Room for every word, written without a test per word: each number is stored, and the
    // next one goes after it only if the word matched. The same sizes come back at every
    // search, so the room is memory a previous result gave back.
    found.resize(count);
    std::uint32_t* out = found.data();
    std::size_t matched = 0;

    // Everything the loop reads, copied into locals: the stores of the results could
    // otherwise alias the members and force the compiler to read them again per word.
    constexpr int kMost = wordlists::kLastLength;
    const int setCount = int(m_sets.size());
    const int runCount = int(m_middle.size());
    const LetterSummary required = m_required;
    const Run head = m_head;
    const Run tail = m_tail;
    const int tailStart = length - tail.size;
    int placeSets[kMost];
    std::copy(m_placeSets.begin(), m_placeSets.end(), placeSets);
    Run middle[kMost];
    std::copy(m_middle.begin(), m_middle.end(), middle);
    // Where each run between stars may start so as to end before the tail.
    std::uint32_t middleRoom[kMost];
    for (int r = 0; r < runCount; ++r)
        middleRoom[r] = lowBits(tailStart - middle[r].size + 1);
    std::uint32_t setFlip[kMost]; // ~0 where a set is looked for by the letters it leaves out
    int setSizes[kMost];
    for (int k = 0; k < setCount; ++k) {
        setFlip[k] = m_sets[size_t(k)].outside ? ~0u : 0u;
        setSizes[k] = m_sets[size_t(k)].count;
    }

    std::uint32_t inSet[kMost];
    // Bit p: the run's places all take the word's letters when it starts at place p.
    const auto runStarts = [&](const Run& run) {
        std::uint32_t starts = ~0u;
        for (int j = 0; j < run.size; ++j)
            starts &= inSet[placeSets[run.first + j]] >> j;
        return starts;
    };

#if defined(__SSE2__)
    static_assert(WordIndex::kReadPadding >= 32 - wordlists::kFirstLength);
    // Every letter that some set looks for, spread over a whole register once.
    __m128i probes[kMost * 26]; // 9 KB
    int probeCount = 0;
    for (const SetLetters& set : m_sets) {
        for (int l = 0; l < set.count; ++l)
            probes[probeCount++] = _mm_set1_epi8(set.letters[l]);
    }
    // Most lengths fit in one register: the second half is read only for the longest.
    const bool twoHalves = length > 16;
#endif

    for (std::size_t i = 0; i < count; ++i) {
        if ((summaries[i] & required) != required)
            continue;
        const char* letters = packed + i * std::size_t(length);
#if defined(__SSE2__)
        const __m128i low = _mm_loadu_si128(reinterpret_cast<const __m128i*>(letters));
        const __m128i high = twoHalves
                                 ? _mm_loadu_si128(reinterpret_cast<const __m128i*>(letters + 16))
                                 : _mm_setzero_si128();
        const __m128i* probe = probes;
        for (int k = 0; k < setCount; ++k) {
            __m128i lowHits = _mm_setzero_si128();
            __m128i highHits = _mm_setzero_si128();
            const __m128i* setEnd = probe + setSizes[k];
            for (const __m128i* p = probe; p != setEnd; ++p)
                lowHits = _mm_or_si128(lowHits, _mm_cmpeq_epi8(low, *p));
            if (twoHalves) {
                for (const __m128i* p = probe; p != setEnd; ++p)
                    highHits = _mm_or_si128(highHits, _mm_cmpeq_epi8(high, *p));
            }
            probe = setEnd;
            // Places past the word's end may come out set; no run reaches them.
            inSet[k] = setFlip[k] ^ (std::uint32_t(_mm_movemask_epi8(lowHits)) |
                                     std::uint32_t(_mm_movemask_epi8(highHits)) << 16);
        }
#else
        for (int k = 0; k < setCount; ++k) {
            std::uint32_t mask = 0;
            for (int p = 0; p < length; ++p)
                mask |= ((m_sets[size_t(k)].set >> (letters[p] - 'A')) & 1u) << p;
            inSet[k] = mask;
        }
#endif
        // Bitwise rather than short-circuit tests: whether a word matches is hard to
        // predict, and a wrong guess costs more than finishing the few tests.
        std::uint32_t ok = runStarts(head) & (runStarts(tail) >> tailStart) & 1u;
        // Each run between stars has a fixed width, so taking its leftmost place leaves
        // the most room for the ones after it: no backtracking is needed.
        int from = head.size; // below 64 throughout: 22 places at most, then 32 + 22
        for (int r = 0; r < runCount; ++r) {
            const std::uint64_t starts =
                std::uint64_t(runStarts(middle[r]) & middleRoom[r]) & (~0ull << from);
            ok &= std::uint32_t(starts != 0);
            // The top bit stands in when no place is found, so that the count of zeros
            // needs no test for zero, which would be a branch as hard to guess as `ok`.
            from = std::min(std::countr_zero(starts | (1ull << 63)), 32) + middle[r].size;
        }
        out[matched] = std::uint32_t(i);
        matched += ok;
    }
    if (matched < count / 8)
        WordNumbers(out, out + matched).swap(found); // a few words need not hold the room of all
    else
        found.resize(matched);
}

} // namespace lookups
