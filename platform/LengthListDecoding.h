// How the bytes of a length-list file become text.
#pragma once

#include "RichEditText.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace platform {

// The first bytes choose the encoding: FF FE UTF-16 little-endian, FE FF UTF-16
// big-endian, EF BB BF UTF-8, anything else Windows-1252; the mark is dropped.
// Bytes that do not decode cleanly are not reported: whatever text comes out is kept
// (an odd last byte of UTF-16 is dropped, bad UTF-8 gives U+FFFD).
QString decodeLengthList(QByteArrayView bytes);

// The content a length list's bytes give, as fromText(decodeLengthList(bytes)) does. A list
// without a mark keeps its bytes and is decoded only when its characters are needed.
RichEditText lengthListText(QByteArray bytes);

} // namespace platform
