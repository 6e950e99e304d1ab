// Byte-order marks and the three decoders for length lists, whole or piece by piece.
#include "LengthListDecoding.h"

#include "Ansi.h"
#include "Utf16.h"

#include <QStringDecoder>

#include <utility>

namespace platform {

namespace {
QString fromUtf8(QByteArrayView bytes) {
    // Only the file's first mark is dropped, by the caller; QString::fromUtf8 would drop
    // one more at the start of every piece.
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless |
                                                    QStringConverter::Flag::ConvertInitialBom);
    return utf8(bytes);
}

// Length of `bytes` without a UTF-8 sequence left unfinished at its end, so that a
// sequence cut between two pieces is decoded whole with the next one.
qsizetype withoutUnfinishedSequence(QByteArrayView bytes) {
    const qsizetype n = bytes.size();
    for (qsizetype back = 1; back <= 3 && back <= n; ++back) {
        const auto c = static_cast<unsigned char>(bytes[n - back]);
        if ((c & 0xC0) == 0x80)
            continue; // continuation byte: look further back for the lead
        const qsizetype needed = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
        return needed > back ? n - back : n;
    }
    return n;
}

bool isMarkStart(QByteArrayView bytes) {
    return QByteArrayView("\xFF\xFE").startsWith(bytes) ||
           QByteArrayView("\xFE\xFF").startsWith(bytes) ||
           QByteArrayView("\xEF\xBB\xBF").startsWith(bytes);
}
} // namespace

QString decodeLengthList(QByteArrayView bytes) {
    LengthListDecoder decoder;
    QString text = decoder.decode(bytes);
    return text + decoder.finish();
}

bool LengthListDecoder::chooseEncoding(bool atEnd) {
    const auto take = [this](Encoding encoding, qsizetype markSize) {
        m_encoding = encoding;
        m_kept.remove(0, markSize);
        return true;
    };
    if (m_kept.startsWith("\xFF\xFE"))
        return take(Encoding::Utf16LittleEndian, 2);
    if (m_kept.startsWith("\xFE\xFF"))
        return take(Encoding::Utf16BigEndian, 2);
    if (m_kept.startsWith("\xEF\xBB\xBF"))
        return take(Encoding::Utf8, 3);
    if (!atEnd && isMarkStart(m_kept))
        return false; // the next piece tells
    return take(Encoding::Ansi, 0);
}

QString LengthListDecoder::decodeKnown(QByteArrayView bytes, bool atEnd) {
    qsizetype whole = bytes.size();
    switch (m_encoding) {
    case Encoding::Utf16LittleEndian:
    case Encoding::Utf16BigEndian:
        whole -= bytes.size() % 2; // the odd last byte is dropped at the end
        break;
    case Encoding::Utf8:
        if (!atEnd)
            whole = withoutUnfinishedSequence(bytes);
        break;
    case Encoding::Ansi:
    case Encoding::Unknown:
        break;
    }
    if (!atEnd)
        m_kept = bytes.sliced(whole).toByteArray();
    const QByteArrayView now = bytes.first(whole);
    switch (m_encoding) {
    case Encoding::Utf16LittleEndian:
        return decodeUtf16(now, ByteOrder::LittleEndian);
    case Encoding::Utf16BigEndian:
        return decodeUtf16(now, ByteOrder::BigEndian);
    case Encoding::Utf8:
        return fromUtf8(now);
    case Encoding::Ansi:
    case Encoding::Unknown:
        break;
    }
    return fromAnsi(now);
}

QString LengthListDecoder::decode(QByteArrayView piece) {
    if (m_kept.isEmpty() && m_encoding != Encoding::Unknown)
        return decodeKnown(piece, false);
    m_kept += piece;
    if (m_encoding == Encoding::Unknown && !chooseEncoding(false))
        return {};
    const QByteArray bytes = std::exchange(m_kept, {});
    return decodeKnown(bytes, false);
}

QString LengthListDecoder::finish() {
    if (m_encoding == Encoding::Unknown)
        chooseEncoding(true);
    const QByteArray bytes = std::exchange(m_kept, {});
    return decodeKnown(bytes, true);
}

RichEditText lengthListText(QByteArray bytes) {
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF") ||
        bytes.startsWith("\xEF\xBB\xBF"))
        return RichEditText::fromText(decodeLengthList(bytes));
    return RichEditText::fromAnsi(std::move(bytes));
}

} // namespace platform
