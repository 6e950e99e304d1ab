// A length list decoded piece by piece, as it is read from disk, gives the same content as
// the whole file decoded at once, wherever the pieces are cut; and lines are found
// through the sparse line index, over characters or over a list's bytes.
#include "LengthListDecoding.h"
#include "RichEditText.h"

#include <QtTest>

using platform::RichEditText;

namespace {
RichEditText wholeContent(const QByteArray& bytes) {
    return RichEditText::fromText(platform::decodeLengthList(bytes));
}

// Decodes `bytes` in pieces that end at each of `cuts`, then at the end.
RichEditText contentInPieces(const QByteArray& bytes, const QList<qsizetype>& cuts) {
    platform::LengthListDecoder decoder;
    RichEditText::Builder builder;
    qsizetype from = 0;
    for (const qsizetype cut : cuts) {
        if (!builder.append(decoder.decode(QByteArrayView(bytes).sliced(from, cut - from))))
            return builder.finish();
        from = cut;
    }
    builder.append(decoder.decode(QByteArrayView(bytes).sliced(from)));
    builder.append(decoder.finish());
    return builder.finish();
}
} // namespace

class LengthListPiecesTest : public QObject {
    Q_OBJECT
private slots:
    void anyCutGivesTheWholeContent_data();
    void anyCutGivesTheWholeContent();
    void linesThroughTheIndex();
};

void LengthListPiecesTest::anyCutGivesTheWholeContent_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("Windows-1252, CR LF") << QByteArray("ARBRE\r\nTABLE\r\n\xC9T\xC9\r\n");
    QTest::newRow("UTF-8 mark and accents") << QByteArray("\xEF\xBB\xBF\xC3\x89T\xC3\x89\r\n"
                                                          "\xE2\x82\xAC\xF0\x9F\x98\x80Z\n");
    QTest::newRow("UTF-8 bad bytes") << QByteArray("\xEF\xBB\xBF\xE2\x82Z\xC3\xF0\x9F\x98\x80\xFF"
                                                   "\x80\x80\xE0\x80\x80\xC3");
    QTest::newRow("UTF-8 second mark") << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF\xEF\xBB\xBF");
    QTest::newRow("UTF-16 LE with odd byte") << QByteArray("\xFF\xFE"
                                                           "A\0\r\0\n\0B\0\r\0C",
                                                           13);
    QTest::newRow("UTF-16 BE") << QByteArray("\xFE\xFF\0A\0\r\0\n\0\xC9", 10);
    QTest::newRow("half a mark") << QByteArray("\xEF\xBB"
                                               "A\r");
    QTest::newRow("one mark byte") << QByteArray("\xFF");
    QTest::newRow("line ends of every kind") << QByteArray("A\r\rB\n\rC\r\n\nD\r");
    QTest::newRow("NUL inside") << QByteArray("AB\r\nCD\0EF\r\nGH", 14);
}

void LengthListPiecesTest::anyCutGivesTheWholeContent() {
    QFETCH(QByteArray, bytes);
    const RichEditText whole = wholeContent(bytes);
    for (qsizetype cut = 0; cut <= bytes.size(); ++cut)
        QVERIFY2(contentInPieces(bytes, {cut}) == whole, qPrintable(QString::number(cut)));
    QList<qsizetype> everyByte;
    for (qsizetype cut = 1; cut < bytes.size(); ++cut)
        everyByte.append(cut);
    QCOMPARE(contentInPieces(bytes, everyByte), whole);
    QCOMPARE(contentInPieces(bytes, everyByte).lineCount(), whole.lineCount());
}

void LengthListPiecesTest::linesThroughTheIndex() {
    QStringList lines;
    for (int i = 0; i < 300; ++i)
        lines.append(i % 7 == 0 ? QString() : QString::number(i));
    const QString text = lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
    // Lines kept as characters, and lines read from the list's bytes.
    for (const RichEditText& content :
         {RichEditText::fromText(text), RichEditText::fromAnsi(text.toLatin1())}) {
        QCOMPARE(content.lineCount(), lines.size());
        for (qsizetype i = lines.size() - 1; i >= 0; --i)
            QCOMPARE(content.line(i), lines[i]);
        QCOMPARE(content.line(300), QString());
        QCOMPARE(content.line(-1), QString());
        QCOMPARE(content.lines(), lines);
    }
}

QTEST_GUILESS_MAIN(LengthListPiecesTest)
#include "tst_length_list_pieces.moc"
