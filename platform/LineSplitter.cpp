// Finding the end of a text, counting its line ends, and the rich edit's line ends.
#include "LineSplitter.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace platform {

qsizetype textEnd(const char* text, qsizetype size) {
    const void* nul = std::memchr(text, 0, static_cast<size_t>(size));
    return nul ? static_cast<const char*>(nul) - text : size;
}

qsizetype textEnd(const char16_t* text, qsizetype size) {
    const char16_t* end = std::find(text, text + size, u'\0');
    return end - text;
}

// Both counts are branch-free, in 16-bit blocks, so that the compiler vectorizes them with
// narrow lanes.
qsizetype countCrLfPairs(const char* text, qsizetype size) {
    qsizetype pairs = 0;
    for (qsizetype begin = 1; begin < size; begin += 0xFFFF) {
        const qsizetype end = std::min<qsizetype>(size, begin + 0xFFFF);
        std::uint16_t block = 0;
        for (qsizetype i = begin; i < end; ++i)
            block += (text[i] == '\n') & (text[i - 1] == '\r');
        pairs += block;
    }
    return pairs;
}

LineEndCount countLineEnds(const char* text, qsizetype size) {
    LineEndCount count;
    for (qsizetype begin = 0; begin < size; begin += 0xFFFF) {
        const qsizetype end = std::min<qsizetype>(size, begin + 0xFFFF);
        std::uint16_t ends = 0;
        for (qsizetype i = begin; i < end; ++i)
            ends += (text[i] == '\r') | (text[i] == '\n');
        count.lineEnds += ends;
    }
    count.crLfPairs = countCrLfPairs(text, size);
    count.lineEnds -= count.crLfPairs;
    return count;
}

qsizetype OneCharacterLineEnds::append(const char16_t* in, qsizetype n, char16_t* out) {
    if (m_ended)
        return 0;
    qsizetype o = 0;
    qsizetype i = 0;
    if (m_afterCr && n > 0 && in[0] == u'\n')
        i = 1;
    for (; i < n; ++i) {
        const char16_t c = in[i];
        if (c == u'\0') {
            m_ended = true;
            break;
        }
        if (isLineEnd(c)) {
            out[o++] = kOneCharacterLineEnd;
            ++m_lineEnds;
            if (c == u'\r' && i + 1 < n && in[i + 1] == u'\n')
                ++i;
        } else {
            out[o++] = c;
        }
    }
    if (n > 0)
        m_afterCr = in[n - 1] == u'\r';
    return o;
}

} // namespace platform
