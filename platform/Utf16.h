// UTF-16 code units from byte pairs, without validation; an odd last byte is dropped.
#pragma once

#include <QByteArrayView>
#include <QString>

namespace platform {

enum class ByteOrder { LittleEndian, BigEndian };

// Built from byte pairs, so the result does not depend on the machine's byte order.
QString decodeUtf16(QByteArrayView bytes, ByteOrder order);

} // namespace platform
