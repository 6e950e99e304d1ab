// Length-list decoding on any bytes: never more characters than bytes, and the text it
// gives encodes back to the bytes it came from, under the encoding the mark chose.
#include "FuzzSupport.h"

#include "Ansi.h"
#include "LengthListDecoding.h"

#include <QStringDecoder>

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size) {
    const QByteArrayView bytes = fuzzsupport::bytesOf(data, size);
    const QString text = platform::decodeLengthList(bytes);
    FUZZ_CHECK(text.size() <= bytes.size());

    const bool littleEndian = bytes.startsWith("\xFF\xFE");
    if (littleEndian || bytes.startsWith("\xFE\xFF")) {
        const QByteArrayView body = bytes.sliced(2);
        FUZZ_CHECK(text.size() == body.size() / 2);
        for (qsizetype i = 0; i < text.size(); ++i) {
            const auto first = static_cast<unsigned char>(body[2 * i]);
            const auto second = static_cast<unsigned char>(body[2 * i + 1]);
            const char16_t unit = littleEndian ? first | second << 8 : first << 8 | second;
            FUZZ_CHECK(text[i].unicode() == unit);
        }
    } else if (bytes.startsWith("\xEF\xBB\xBF")) {
        const QByteArrayView body = bytes.sliced(3);
        QStringDecoder validator(QStringConverter::Utf8,
                                 QStringConverter::Flag::Stateless |
                                     QStringConverter::Flag::ConvertInitialBom);
        const QString reference = validator(body);
        if (!validator.hasError()) {
            // Clean UTF-8 comes back byte for byte: only the first mark is dropped.
            FUZZ_CHECK(text == reference);
            FUZZ_CHECK(text.toUtf8() == body);
        } else {
            FUZZ_CHECK(text.contains(QChar::ReplacementCharacter));
        }
    } else {
        // The single-byte code page: one character per byte, and back again.
        FUZZ_CHECK(text.size() == bytes.size());
        FUZZ_CHECK(platform::toAnsi(text) == bytes);
    }
    return 0;
}
