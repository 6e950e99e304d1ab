// Letter-list bytes to items: the one mark, UTF-16 little-endian always, odd sizes, line ends.
#include "DllFixture.h"
#include "LetterLists.h"
#include "PlatformError.h"

#include <QTest>

namespace {
QByteArray utf16le(const QString& text) {
    QByteArray bytes;
    for (const QChar c : text) {
        bytes.append(static_cast<char>(c.unicode() & 0xFF));
        bytes.append(static_cast<char>(c.unicode() >> 8));
    }
    return bytes;
}

const QByteArray kMark("\xFF\xFE", 2);
} // namespace

class TestLetterLists : public QObject {
    Q_OBJECT
private slots:
    void decoding_data();
    void decoding();
    void itemsOfLengthAreThoseOfTheDecodedList_data() { decoding_data(); }
    void itemsOfLengthAreThoseOfTheDecodedList();
    void oneByteLeftIsAnEncodingError_data();
    void oneByteLeftIsAnEncodingError();
    void readsTheLettersFile();
    void missingFileIsAnOpenError();
};

void TestLetterLists::decoding_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("items");

    const QStringList words{"ABAT", "ÂME", "ŒUF"};
    QTest::newRow("mark skipped") << kMark + utf16le("ABAT\r\nÂME\r\nŒUF\r\n") << words;
    QTest::newRow("no mark, same items") << utf16le("ABAT\r\nÂME\r\nŒUF\r\n") << words;
    QTest::newRow("big-endian mark is a character")
        << QByteArray("\xFE\xFF", 2) + utf16le("AB\r\nCD")
        << QStringList{QString(QChar(0xFFFE)) + "AB", "CD"};
    QTest::newRow("single-byte text read as UTF-16")
        << QByteArray("ABCD") << QStringList{QString(QChar(0x4241)) + QChar(0x4443)};
    QTest::newRow("unpaired surrogate kept")
        << utf16le(QString(QChar(0xD800)) + "X") << QStringList{QString(QChar(0xD800)) + "X"};
    QTest::newRow("odd last byte ignored") << utf16le("AB") + "C" << QStringList{"AB"};
    QTest::newRow("mark, word, odd byte") << kMark + utf16le("AB") + "C" << QStringList{"AB"};
    QTest::newRow("empty file") << QByteArray() << QStringList{};
    QTest::newRow("mark only") << kMark << QStringList{};
    QTest::newRow("NUL ends the text")
        << utf16le(QStringLiteral("AB\r\nCD") + QChar(0) + "EF\r\n") << QStringList{"AB", "CD"};
    QTest::newRow("NUL first") << utf16le(QString(QChar(0)) + "AB") << QStringList{};
    QTest::newRow("blank line") << utf16le("AB\r\n\r\nCD\r\n") << QStringList{"AB", "", "CD"};
    QTest::newRow("LF CR is two ends") << utf16le("AB\n\rCD") << QStringList{"AB", "", "CD"};
    QTest::newRow("lone CR and LF") << utf16le("AB\rCD\nEF") << QStringList{"AB", "CD", "EF"};
    QTest::newRow("trailing blank kept") << utf16le("AB \r\n") << QStringList{"AB "};
    QTest::newRow("words longer than eight units")
        << utf16le("ANTICONSTITUTIONNELLEMENT\r\nDE\rDEUXIEMEMENT\nABCDEFGH\r\nABCDEFG")
        << QStringList{"ANTICONSTITUTIONNELLEMENT", "DE", "DEUXIEMEMENT", "ABCDEFGH", "ABCDEFG"};
}

void TestLetterLists::decoding() {
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, items);
    QCOMPARE(wordlists::decodeLetterList(bytes), items);
}

// The listing's filter, run over the bytes, keeps what filtering the decoded items keeps.
void TestLetterLists::itemsOfLengthAreThoseOfTheDecodedList() {
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, items);
    const wordlists::LetterList list(bytes);
    QCOMPARE(list.isEmpty(), items.isEmpty());
    QCOMPARE(list.items(), items);
    QList<qsizetype> lengths{0, 1, 2, 3, 4, 5, 6};
    for (const QString& item : items)
        lengths.append(item.size());
    for (const qsizetype length : lengths) {
        QStringList kept;
        for (const QString& item : items)
            if (item.size() == length)
                kept.append(item);
        QCOMPARE(list.itemsOfLength(length), kept);
    }
}

void TestLetterLists::oneByteLeftIsAnEncodingError_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("one byte") << QByteArray("A");
    QTest::newRow("half a mark") << QByteArray("\xFF");
    QTest::newRow("mark and one byte") << kMark + "A";
}

void TestLetterLists::oneByteLeftIsAnEncodingError() {
    QFETCH(QByteArray, bytes);
    try {
        wordlists::decodeLetterList(bytes);
        QFAIL("no error raised");
    } catch (const platform::EncodingError& error) {
        QCOMPARE(error.message(), QStringLiteral("Aucun mappage pour le caractère Unicode n'existe "
                                                 "dans la page de code multi-octet cible"));
    }
    QVERIFY_THROWS_EXCEPTION(platform::EncodingError, wordlists::LetterList{bytes});
}

// Names written out here, not taken from the table, so that the table itself is checked.
void TestLetterLists::readsTheLettersFile() {
    const testsupport::DllFixture fixture;
    fixture.writeFile("Dll\\_bqu.dat", kMark + utf16le("QUOI\r\nQI\r\n"));
    fixture.writeFile("Dll\\_bza.dat", kMark + utf16le("ZOO\r\n"));

    QCOMPARE(wordlists::readLetterList('Q'), (QStringList{"QUOI", "QI"}));
    QCOMPARE(wordlists::readLetterList('Z'), QStringList{"ZOO"});
    // Read anew every time: a changed file shows at the next read.
    fixture.writeFile("Dll\\_bza.dat", kMark + utf16le("ZEN\r\n"));
    QCOMPARE(wordlists::readLetterList('Z'), QStringList{"ZEN"});
}

void TestLetterLists::missingFileIsAnOpenError() {
    const testsupport::DllFixture fixture;
    QVERIFY_THROWS_EXCEPTION(platform::FileOpenError, wordlists::readLetterList('A'));
}

QTEST_GUILESS_MAIN(TestLetterLists)
#include "tst_letter_lists.moc"
