// Byte-order marks and the three decoders for length lists.
#include "LengthListDecoding.h"

#include "Ansi.h"
#include "Utf16.h"

namespace platform {

QString decodeLengthList(QByteArrayView bytes) {
    if (bytes.startsWith("\xFF\xFE"))
        return decodeUtf16(bytes.sliced(2), ByteOrder::LittleEndian);
    if (bytes.startsWith("\xFE\xFF"))
        return decodeUtf16(bytes.sliced(2), ByteOrder::BigEndian);
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(bytes.sliced(3));
    return fromAnsi(bytes);
}

RichEditText lengthListText(QByteArray bytes) {
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF") ||
        bytes.startsWith("\xEF\xBB\xBF"))
        return RichEditText::fromText(decodeLengthList(bytes));
    return RichEditText::fromAnsi(std::move(bytes));
}

} // namespace platform
