// Unvalidated UTF-16 decoding shared by both kinds of word list.
#include "Utf16.h"

namespace platform {

QString decodeUtf16(QByteArrayView bytes, ByteOrder order) {
    const qsizetype units = bytes.size() / 2;
    QString text(units, Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(text.data());
    const auto* in = reinterpret_cast<const unsigned char*>(bytes.data());
    const bool big = order == ByteOrder::BigEndian;
    for (qsizetype i = 0; i < units; ++i) {
        const unsigned a = in[2 * i];
        const unsigned b = in[2 * i + 1];
        out[i] = static_cast<char16_t>(big ? (a << 8) | b : (b << 8) | a);
    }
    return text;
}

} // namespace platform
