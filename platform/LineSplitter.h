// The line rules of every list text, in bytes and in UTF-16, written once: CR LF, a lone CR
// and a lone LF each end a line (LF CR is two ends), a final line end adds no empty line,
// and NUL ends the text.
#pragma once

#include <QtGlobal>

#include <bit>
#include <type_traits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace platform {

// The line end that lines are joined with where one character stands for each line end:
// the content of a rich edit, and the text a search result copies.
inline constexpr char16_t kOneCharacterLineEnd = u'\n';
// What a list writer puts after each line.
inline constexpr char kListLineEnd[] = "\r\n";

template <typename Char> constexpr bool isLineEnd(Char c) {
    return c == Char('\r') || c == Char('\n');
}

// The first CR, LF or NUL at or after `at`, or `size`. Inline, since readers call it once a
// line and lines are short: it looks at a vector of characters at a time where the machine
// allows it.
inline qsizetype findLineEnd(const char* text, qsizetype at, qsizetype size) {
#if defined(__SSE2__)
    const __m128i cr = _mm_set1_epi8('\r');
    const __m128i lf = _mm_set1_epi8('\n');
    const __m128i zero = _mm_setzero_si128();
    for (; at + 16 <= size; at += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + at));
        const __m128i hit = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(v, cr), _mm_cmpeq_epi8(v, lf)),
                                         _mm_cmpeq_epi8(v, zero));
        if (const int mask = _mm_movemask_epi8(hit))
            return at + std::countr_zero(static_cast<unsigned>(mask));
    }
#endif
    while (at < size && !isLineEnd(text[at]) && text[at] != 0)
        ++at;
    return at;
}

inline qsizetype findLineEnd(const char16_t* text, qsizetype at, qsizetype size) {
#if defined(__SSE2__)
    const __m128i cr = _mm_set1_epi16(u'\r');
    const __m128i lf = _mm_set1_epi16(u'\n');
    const __m128i zero = _mm_setzero_si128();
    for (; at + 8 <= size; at += 8) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + at));
        const __m128i hit = _mm_or_si128(
            _mm_or_si128(_mm_cmpeq_epi16(v, cr), _mm_cmpeq_epi16(v, lf)), _mm_cmpeq_epi16(v, zero));
        if (const int mask = _mm_movemask_epi8(hit))
            return at + std::countr_zero(static_cast<unsigned>(mask)) / 2;
    }
#endif
    while (at < size && !isLineEnd(text[at]) && text[at] != 0)
        ++at;
    return at;
}

// Where the text ends: its first NUL, or `size`.
qsizetype textEnd(const char* text, qsizetype size);
qsizetype textEnd(const char16_t* text, qsizetype size);

// Where the next line starts after the line end at `at` (a CR or LF before `size`): CR LF
// counts as one.
template <typename Char> qsizetype afterLineEnd(const Char* text, qsizetype at, qsizetype size) {
    if (text[at] == Char('\r') && at + 1 < size && text[at + 1] == Char('\n'))
        return at + 2;
    return at + 1;
}

// The line ends of a text that holds no NUL, and how many of them are CR LF pairs: the text
// has size - crLfPairs characters once each line end is one character.
struct LineEndCount {
    qsizetype lineEnds = 0;
    qsizetype crLfPairs = 0;
};
LineEndCount countLineEnds(const char* text, qsizetype size);
// Only the CR LF pairs: where a position in the text lies once each line end is one character.
qsizetype countCrLfPairs(const char* text, qsizetype size);

// Calls `line(begin, end)` for each line of the text, in order, without its line end. A
// `line` that returns bool stops the walk by returning false; returns whether it went on to
// the end.
template <typename Char, typename Line>
bool forEachLine(const Char* text, qsizetype size, Line&& line) {
    const auto take = [&](qsizetype begin, qsizetype end) {
        if constexpr (std::is_same_v<decltype(line(begin, end)), bool>)
            return line(begin, end);
        line(begin, end);
        return true;
    };
    for (qsizetype at = 0; at < size;) {
        const qsizetype end = findLineEnd(text, at, size);
        if (end == size || text[end] == Char(0))
            return end == at || take(at, end);
        if (!take(at, end))
            return false;
        at = afterLineEnd(text, end, size);
    }
    return true;
}

// The rich edit keeps every line end as one character, so that positions count one for CR
// LF as its control does, and keeps the final one, since its text reads it back. Appends
// text given piece by piece to such a content; a CR that ends one piece and an LF that
// starts the next are one line end.
class OneCharacterLineEnds {
public:
    // Writes the piece to `out` (room for piece size), returns how many characters it
    // wrote; once a NUL has ended the text, `ended()` is true and nothing more is taken.
    qsizetype append(const char16_t* piece, qsizetype size, char16_t* out);
    bool ended() const { return m_ended; }
    // Takes nothing more.
    void end() { m_ended = true; }
    qsizetype lineEnds() const { return m_lineEnds; }

private:
    qsizetype m_lineEnds = 0;
    bool m_afterCr = false;
    bool m_ended = false;
};

} // namespace platform
