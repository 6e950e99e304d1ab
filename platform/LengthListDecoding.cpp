// Byte-order marks and the three decoders for length lists.
#include "LengthListDecoding.h"

#include "Ansi.h"

#include <QStringDecoder>

namespace platform {

namespace {
QString fromUtf16(QByteArrayView bytes, bool bigEndian) {
    const qsizetype units = bytes.size() / 2;
    QString text(units, Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(text.data());
    const auto* in = reinterpret_cast<const unsigned char*>(bytes.data());
    for (qsizetype i = 0; i < units; ++i) {
        const unsigned a = in[2 * i];
        const unsigned b = in[2 * i + 1];
        out[i] = static_cast<char16_t>(bigEndian ? (a << 8) | b : (b << 8) | a);
    }
    return text;
}
} // namespace

QString decodeLengthList(QByteArrayView bytes) {
    if (bytes.startsWith("\xFF\xFE"))
        return fromUtf16(bytes.sliced(2), false);
    if (bytes.startsWith("\xFE\xFF"))
        return fromUtf16(bytes.sliced(2), true);
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        // Only the first mark is dropped: QString::fromUtf8 would drop a second one too.
        QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless |
                                                        QStringConverter::Flag::ConvertInitialBom);
        return utf8(bytes.sliced(3));
    }
    return fromAnsi(bytes);
}

} // namespace platform
