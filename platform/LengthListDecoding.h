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

// The same decoding, piece by piece as the file is read, so that a large file never has
// to be held whole: the pieces' texts joined are decodeLengthList() of the bytes joined.
class LengthListDecoder {
public:
    // The text of the next piece of the file. A few bytes may be kept back for the next
    // piece: a mark not yet complete, half a UTF-16 unit, an unfinished UTF-8 sequence.
    QString decode(QByteArrayView piece);
    // The text of whatever was kept back, at the end of the file.
    QString finish();

private:
    enum class Encoding { Unknown, Utf16LittleEndian, Utf16BigEndian, Utf8, Ansi };
    bool chooseEncoding(bool atEnd);
    QString decodeKnown(QByteArrayView bytes, bool atEnd);

    Encoding m_encoding = Encoding::Unknown;
    QByteArray m_kept;
};

} // namespace platform
