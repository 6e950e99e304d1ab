// The length-list images, window creation, clear-all and the word check, on small fixtures.
#include "CapitalLetters.h"
#include "LengthStreams.h"
#include "PlatformError.h"
#include "WindowState.h"

#include "DllFixture.h"
#include "Messages.h"

#include <QDir>
#include <QSignalSpy>
#include <QtTest>

using testsupport::DllFixture;

using testsupport::kFound;
using testsupport::kMissing;
using testsupport::kOneLetter;

namespace {
// A small dictionary: a few lists filled, the others empty.
void writeDictionary(const DllFixture& fixture) {
    fixture.writeEmptyLengthLists();
    fixture.writeLengthList(2, {"AA", "BE", "ZA"});
    fixture.writeLengthList(3, {"abc", "xyz", "TOBREF"}); // a stray long line
    fixture.writeLengthList(5, {"ARBRE", "TABLE", "CHAUD"});
    fixture.writeLengthList(10, {"ABRICOTIER", "ZYGOMATISE"});
    fixture.writeLengthList(22, {QString(22, QLatin1Char('Z'))});
}
} // namespace

class WordCheckTest : public QObject {
    Q_OBJECT
private slots:
    void check_data();
    void check();
    void foundWordIsSelectedInTheBuffer();
    void clearAll();
    void aMissingListStopsTheLoad();
    void noFileIsReadDuringACheck();
    void accentsFoldOverCapitalLettersOnly_data();
    void accentsFoldOverCapitalLettersOnly();
    void listsAreDecodedByTheirMark_data();
    void listsAreDecodedByTheirMark();
    void rewindAndRelease();
};

void WordCheckTest::check_data() {
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("count");
    QTest::addColumn<QStringList>("view");
    QTest::newRow("empty") << "" << kOneLetter << "0" << QStringList{};
    QTest::newRow("one letter") << "A" << kOneLetter << "0" << QStringList{};
    QTest::newRow("found two letters") << "BE" << kFound << "2" << QStringList{"BE"};
    QTest::newRow("missing lists every word in file order")
        << "ZZ" << kMissing << "2" << QStringList{"AA", "BE", "ZA"};
    QTest::newRow("lower-case list never matches")
        << "ABC" << kMissing << "3" << QStringList{"abc", "xyz", "TOBREF"};
    QTest::newRow("spaces list the whole length")
        << "     " << kMissing << "5" << QStringList{"ARBRE", "TABLE", "CHAUD"};
    QTest::newRow("22 letters") << QString(22, QLatin1Char('Z')) << kFound << "22"
                                << QStringList{QString(22, QLatin1Char('Z'))};
    QTest::newRow("empty list") << "ABCD" << kMissing << "4" << QStringList{};
    QTest::newRow("a run inside a line matches") << "BRE" << kFound << "3" << QStringList{"BRE"};
    QTest::newRow("ten letters") << "ZYGOMATISE" << kFound << "10" << QStringList{"ZYGOMATISE"};
}

void WordCheckTest::check() {
    QFETCH(QString, word);
    QFETCH(QString, message);
    QFETCH(QString, count);
    QFETCH(QStringList, view);
    DllFixture fixture;
    writeDictionary(fixture);
    wordlists::LengthStreams streams;
    lookups::WindowState state(streams);
    state.FormCreate();
    QVERIFY(!state.BitBtn4.enabled());
    state.RichEdit11.setText(u"left over\r\n");
    QSignalSpy focus(&state.RichEdit22, &lookups::RichEdit::focusRequested);

    state.Edit300.setText(word);
    state.VerifClick();

    QCOMPARE(state.Edit100.text(), message);
    QCOMPARE(state.Edit200.text(), count);
    QCOMPARE(state.RichEdit11.lines().lines(), view);
    QCOMPARE(state.Edit300.text(), word);
    QCOMPARE(state.CurrentWord, word.toLatin1());
    QCOMPARE(focus.count(), message == kFound ? 1 : 0);
    if (message == kOneLetter)
        QVERIFY(state.RichEdit22.lines().isEmpty());
    if (message == kMissing)
        QCOMPARE(state.RichEdit11.text(), state.RichEdit22.text());
}

void WordCheckTest::foundWordIsSelectedInTheBuffer() {
    DllFixture fixture;
    writeDictionary(fixture);
    wordlists::LengthStreams streams;
    lookups::WindowState state(streams);
    state.FormCreate();
    state.Edit300.setText(QStringLiteral("ZA"));
    state.VerifClick();
    // "AA\nBE\nZA\n": one character per line end.
    QCOMPARE(state.RichEdit22.selStart(), 6);
    QCOMPARE(state.RichEdit22.selLength(), 2);
    QCOMPARE(state.RichEdit11.text(), QStringLiteral("ZA\r\n"));
    // The next check starts afresh on a reloaded buffer.
    state.Edit300.setText(QStringLiteral("AA"));
    state.VerifClick();
    QCOMPARE(state.Edit100.text(), kFound);
    QCOMPARE(state.RichEdit22.selStart(), 0);
}

void WordCheckTest::clearAll() {
    DllFixture fixture;
    writeDictionary(fixture);
    wordlists::LengthStreams streams;
    lookups::WindowState state(streams);
    state.FormCreate();
    state.Edit300.setText(QStringLiteral("ZZ"));
    state.VerifClick();
    state.ListBox100.setItems({"A"});
    state.ListBox1.setItems({"B"});
    state.Edit4.setText(QStringLiteral("7"));
    state.CB.setText(QStringLiteral("Q"));
    state.EdN.setText(QStringLiteral("9"));
    state.BitBtn4.setEnabled(true);

    state.BitBtn2Click();

    QCOMPARE(state.Edit300.text(), QString());
    QCOMPARE(state.ListBox100.count(), 0);
    QVERIFY(state.RichEdit11.lines().isEmpty());
    QVERIFY(state.RichEdit22.lines().isEmpty());
    QVERIFY(!state.BitBtn4.enabled());
    // The last check's answer and the other inputs stay.
    QCOMPARE(state.Edit100.text(), kMissing);
    QCOMPARE(state.Edit200.text(), QStringLiteral("2"));
    QCOMPARE(state.Edit4.text(), QStringLiteral("7"));
    QCOMPARE(state.CB.text(), QStringLiteral("Q"));
    QCOMPARE(state.EdN.text(), QStringLiteral("9"));
    QCOMPARE(state.ListBox1.items(), QStringList{"B"});
    QCOMPARE(state.CurrentWord, QByteArray("ZZ"));

    // Clearing what is already empty changes nothing but the sort button.
    state.BitBtn4.setEnabled(true);
    state.BitBtn2Click();
    QVERIFY(!state.BitBtn4.enabled());
    QCOMPARE(state.Edit100.text(), kMissing);
}

void WordCheckTest::aMissingListStopsTheLoad() {
    DllFixture fixture;
    fixture.writeEmptyLengthLists();
    for (int length = 2; length <= 22; ++length)
        fixture.writeLengthList(length, {QString(length, QLatin1Char('E'))});
    fixture.removeFile(QStringLiteral("Dll\\rodi.dat"));
    wordlists::LengthStreams streams;
    lookups::WindowState state(streams);

    const QString path = QDir::cleanPath(fixture.root() + QStringLiteral("/Dll/rodi.dat"));
    try {
        state.FormCreate();
        QFAIL("the missing list was not reported");
    } catch (const platform::FileOpenError& error) {
        QCOMPARE(error.message(), QStringLiteral("Impossible d'ouvrir le fichier \"%1\". "
                                                 "Le fichier spécifié est introuvable")
                                      .arg(path));
    }
    QVERIFY(state.BitBtn4.enabled()); // the rest of window creation was skipped
    QVERIFY(!state.StartDir.isEmpty());
    for (int length = 2; length <= 22; ++length) {
        state.Edit300.setText(QString(length, QLatin1Char('E')));
        state.VerifClick();
        QCOMPARE(state.Edit100.text(), length < 10 ? kFound : kMissing);
        QCOMPARE(state.Edit200.text(), QString::number(length));
        if (length >= 10)
            QVERIFY(state.RichEdit11.lines().isEmpty());
    }
}

void WordCheckTest::noFileIsReadDuringACheck() {
    wordlists::LengthStreams streams;
    lookups::WindowState state(streams);
    {
        DllFixture fixture;
        writeDictionary(fixture);
        state.FormCreate();
        QCOMPARE(state.StartDir, QFile::encodeName(fixture.root()));
    } // the folder is gone now
    state.Edit300.setText(QStringLiteral("TABLE"));
    state.VerifClick();
    QCOMPARE(state.Edit100.text(), kFound);
}

// Typed accents are folded only when no list could hold an accented word; a list's text ends
// at a NUL, so what follows one does not count.
void WordCheckTest::accentsFoldOverCapitalLettersOnly_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("fold");
    QTest::newRow("capitals, every line end") << QByteArray("ABC\r\nDEF\rGHI\nJKL") << true;
    QTest::newRow("lower case") << QByteArray("ABC\r\nabc\r\n") << false;
    QTest::newRow("accented, Windows-1252") << QByteArray("\xC9T\xC9\r\n") << false;
    QTest::newRow("ends in NUL") << QByteArray("ABC\r\n\0", 6) << true;
    QTest::newRow("lower case after a NUL") << QByteArray("ABC\r\n\0abc\r\n", 11) << true;
    QTest::newRow("UTF-16 LE mark") << QByteArray("\xFF\xFE"
                                                  "A\0B\0C\0\r\0\n\0\0\0",
                                                  14)
                                    << true;
}

void WordCheckTest::accentsFoldOverCapitalLettersOnly() {
    QFETCH(QByteArray, bytes);
    QFETCH(bool, fold);
    DllFixture fixture;
    fixture.writeEmptyLengthLists();
    fixture.writeFile(wordlists::lengthListName(1), bytes);
    wordlists::LengthStreams streams;
    lookups::WindowState state(streams);
    state.FormCreate();
    QCOMPARE(wordlists::onlyCapitalLetters(streams), fold);
}

void WordCheckTest::listsAreDecodedByTheirMark_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("message");
    QTest::newRow("UTF-8 mark") << QByteArray("\xEF\xBB\xBF\xC3\x89T\xC3\x89\r\n") << "ÉTÉ"
                                << kFound;
    QTest::newRow("no mark: Windows-1252") << QByteArray("\xC9T\xC9\r\n") << "ÉTÉ" << kFound;
    QTest::newRow("UTF-8 without mark does not match")
        << QByteArray("\xC3\x89T\xC3\x89\r\n") << "ÉTÉ" << kMissing;
    QTest::newRow("UTF-16 LE mark") << QByteArray("\xFF\xFE"
                                                  "A\0B\0C\0\r\0\n\0",
                                                  12)
                                    << "ABC" << kFound;
    QTest::newRow("lone LF") << QByteArray("XYZ\nABC\n") << "ABC" << kFound;
    QTest::newRow("lone CR") << QByteArray("XYZ\rABC") << "ABC" << kFound;
}

void WordCheckTest::listsAreDecodedByTheirMark() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, word);
    QFETCH(QString, message);
    DllFixture fixture;
    fixture.writeEmptyLengthLists();
    fixture.writeFile(wordlists::lengthListName(1), bytes);
    wordlists::LengthStreams streams;
    lookups::WindowState state(streams);
    state.FormCreate();
    state.Edit300.setText(word);
    state.VerifClick();
    QCOMPARE(state.Edit100.text(), message);
    QCOMPARE(state.Edit200.text(), QStringLiteral("3"));
    QVERIFY(!state.RichEdit11.text().contains(QChar(0xFEFF)));
}

void WordCheckTest::rewindAndRelease() {
    DllFixture fixture;
    writeDictionary(fixture);
    wordlists::LengthStreams streams;
    streams.loadAll();
    QVERIFY(streams.size(0) > 0);
    QCOMPARE(streams.list(2).lines(), (QStringList{"AA", "BE", "ZA"}));
    QCOMPARE(streams.position(0), streams.size(0));
    streams.rewindAll();
    QCOMPARE(streams.position(0), 0);
    QVERIFY(streams.list(1).isEmpty());
    QVERIFY(streams.list(23).isEmpty());
    streams.release();
    QVERIFY(streams.released());
    QVERIFY(streams.list(2).isEmpty());
}

QTEST_GUILESS_MAIN(WordCheckTest)
#include "tst_word_check.moc"
