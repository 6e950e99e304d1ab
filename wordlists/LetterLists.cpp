// Reading and decoding the letter lists.
#include "LetterLists.h"

#include "FileAccess.h"
#include "FileTables.h"
#include "ListText.h"
#include "PlatformError.h"
#include "Utf16.h"

#include <QString>

#include <bit>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace wordlists {

QStringList decodeLetterList(QByteArrayView bytes) {
    if (bytes.startsWith("\xFF\xFE"))
        bytes = bytes.sliced(2);
    if (bytes.size() == 1)
        throw platform::EncodingError();

    return platform::splitListText(platform::decodeUtf16(bytes, platform::ByteOrder::LittleEndian));
}

QStringList readLetterList(char letter) {
    return decodeLetterList(platform::readWholeFile(letterListName(letter)));
}

LetterList LetterList::read(char letter) {
    return LetterList(platform::readWholeFile(letterListName(letter)));
}

LetterList::LetterList(QByteArray bytes) : m_bytes(std::move(bytes)) {
    if (m_bytes.startsWith("\xFF\xFE"))
        m_first = 1;
    if (m_bytes.size() - 2 * m_first == 1)
        throw platform::EncodingError();
}

bool LetterList::isEmpty() const {
    // The first unit, if any: U+0000 ends the text before any item.
    const qsizetype at = 2 * m_first;
    return m_bytes.size() < at + 2 || (m_bytes[at] == 0 && m_bytes[at + 1] == 0);
}

QStringList LetterList::items() const {
    return decodeLetterList(m_bytes);
}

namespace {

char16_t unitAt(const char* bytes, qsizetype i) {
    if constexpr (std::endian::native == std::endian::little) {
        char16_t c; // one load where the machine's order is the file's
        std::memcpy(&c, bytes + 2 * i, 2);
        return c;
    }
    const auto* b = reinterpret_cast<const unsigned char*>(bytes);
    return static_cast<char16_t>(b[2 * i] | (b[2 * i + 1] << 8));
}

bool endsItem(char16_t c) {
    return c == u'\r' || c == u'\n' || c == u'\0';
}

// The first unit from `i` on that is CR, LF or NUL, or `units`. Words are short, so this
// is called once a word: eight units at a time where the machine allows it.
qsizetype nextItemEnd(const char* bytes, qsizetype i, qsizetype units) {
#if defined(__SSE2__)
    if constexpr (std::endian::native == std::endian::little) {
        const __m128i cr = _mm_set1_epi16(u'\r');
        const __m128i lf = _mm_set1_epi16(u'\n');
        const __m128i zero = _mm_setzero_si128();
        for (; i + 8 <= units; i += 8) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + 2 * i));
            const __m128i hit =
                _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi16(v, cr), _mm_cmpeq_epi16(v, lf)),
                             _mm_cmpeq_epi16(v, zero));
            if (const int mask = _mm_movemask_epi8(hit))
                return i + std::countr_zero(static_cast<unsigned>(mask)) / 2;
        }
    }
#endif
    while (i < units && !endsItem(unitAt(bytes, i)))
        ++i;
    return i;
}

} // namespace

QStringList LetterList::itemsOfLength(qsizetype length) const {
    // One pass over the units, splitting as splitListText does; only the items of the
    // length asked for are decoded.
    const char* bytes = m_bytes.constData();
    const qsizetype units = m_bytes.size() / 2;
    const auto decode = [&](qsizetype begin, qsizetype end) {
        return platform::decodeUtf16(QByteArrayView(m_bytes).sliced(2 * begin, 2 * (end - begin)),
                                     platform::ByteOrder::LittleEndian);
    };
    QStringList kept;
    qsizetype start = m_first;
    for (;;) {
        qsizetype i = nextItemEnd(bytes, start, units);
        if (i == units || unitAt(bytes, i) == u'\0') {
            // The text ends here; a last item without a line end counts if not empty.
            if (i > start && i - start == length)
                kept.append(decode(start, i));
            return kept;
        }
        if (i - start == length)
            kept.append(decode(start, i));
        if (unitAt(bytes, i) == u'\r' && i + 1 < units && unitAt(bytes, i + 1) == u'\n')
            ++i;
        start = i + 1;
    }
}

} // namespace wordlists
