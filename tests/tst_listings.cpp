// The listing commands on the window state: all words of N letters, words of the typed
// word's length, words by letter, and the alphabetical sort.
#include "DllFixture.h"
#include "FileTables.h"
#include "LengthStreams.h"
#include "ListText.h"
#include "Messages.h"
#include "PlatformError.h"
#include "WindowState.h"

#include <QDir>
#include <QLocale>
#include <QTest>

#include <memory>

using testsupport::kFound;
using testsupport::kOneLetter;

namespace {
const QString kNotFound = QStringLiteral("Ce Mot n'existe pas!!!!!!");

// The fixture's list of `length` letters: two words, neither made of spaces.
QStringList lengthWords(int length) {
    return {QString(length, QLatin1Char('A')),
            QLatin1Char('Z') + QString(length - 1, QLatin1Char('Y'))};
}

QByteArray utf16leWithMark(const QStringList& lines) {
    QByteArray bytes("\xFF\xFE", 2);
    for (const QChar c : platform::listText(lines)) {
        bytes.append(static_cast<char>(c.unicode() & 0xFF));
        bytes.append(static_cast<char>(c.unicode() >> 8));
    }
    return bytes;
}

// The letter list of A that most cases use: several lengths, an accent, a trailing blank,
// and a blank line.
const QStringList kLetterA{"ABRI", "AXE", "ALLO", "A", "", "AÎNÉ", "ABC ", "ABC", "AS"};
} // namespace

class TestListings : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void allWordsOfLength_data();
    void allWordsOfLength();
    void lengthThatIsNotANumber_data();
    void lengthThatIsNotANumber();
    void wordsOfTypedWordsLength_data();
    void wordsOfTypedWordsLength();

    void wordsByLetter_data();
    void wordsByLetter();
    void wordsByLetterWithBadLength_data();
    void wordsByLetterWithBadLength();
    void wordsByLetterWhenFileFails_data();
    void wordsByLetterWhenFileFails();
    void letterListIsReadOnEveryListing();

    void sort_data();
    void sort();
    void sortAfterLetterListing();
    void sortEndsTheLastLine();

private:
    void writeLetterList(char letter, const QByteArray& bytes) {
        m_fixture->writeFile(wordlists::letterListName(letter), bytes);
    }

    std::unique_ptr<testsupport::DllFixture> m_fixture;
    std::unique_ptr<wordlists::LengthStreams> m_streams;
    std::unique_ptr<lookups::WindowState> m_state;
};

void TestListings::initTestCase() {
    // The sort follows the user's locale; fix one so that the expected order is known.
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    m_fixture = std::make_unique<testsupport::DllFixture>();
    for (int length = wordlists::kFirstLength; length <= wordlists::kLastLength; ++length)
        m_fixture->writeLengthList(length, lengthWords(length));
}

void TestListings::init() {
    writeLetterList('A', utf16leWithMark(kLetterA));
    m_state.reset();
    m_streams = std::make_unique<wordlists::LengthStreams>();
    m_state = std::make_unique<lookups::WindowState>(*m_streams);
    m_state->FormCreate();
}

void TestListings::cleanupTestCase() {
    m_state.reset();
    m_fixture.reset();
}

void TestListings::allWordsOfLength_data() {
    QTest::addColumn<QString>("edit4");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("result");

    QTest::newRow("2") << "2" << kNotFound << "2" << platform::listText(lengthWords(2));
    QTest::newRow("05") << "05" << kNotFound << "5" << platform::listText(lengthWords(5));
    QTest::newRow("22") << "22" << kNotFound << "22" << platform::listText(lengthWords(22));
    QTest::newRow("30, above 22") << "30" << kNotFound << "22"
                                  << platform::listText(lengthWords(22));
    QTest::newRow("1") << "1" << kOneLetter << "0"
                       << "";
    QTest::newRow("0") << "0" << kOneLetter << "0"
                       << "";
    QTest::newRow("negative") << "-4" << kOneLetter << "0"
                              << "";
}

void TestListings::allWordsOfLength() {
    QFETCH(QString, edit4);
    QFETCH(QString, message);
    QFETCH(QString, count);
    QFETCH(QString, result);
    lookups::WindowState& s = *m_state;
    s.Edit300.setText("MOT");
    s.ListBox100.setItems({"ABRI"});
    s.BitBtn4.setEnabled(true);
    s.Edit4.setText(edit4);

    s.BitBtn1Click();

    QCOMPARE(s.Edit100.text(), message);
    QCOMPARE(s.Edit200.text(), count);
    QCOMPARE(s.RichEdit11.text(), result);
    QCOMPARE(s.Edit300.text(), QString());
    QCOMPARE(s.ListBox100.count(), 0);
    QVERIFY(!s.BitBtn4.enabled());
}

void TestListings::lengthThatIsNotANumber_data() {
    QTest::addColumn<QString>("edit4");
    QTest::newRow("empty") << "";
    QTest::newRow("pasted text") << "deux";
    QTest::newRow("trailing space") << "5 ";
}

// Clear-all has run when the conversion fails; nothing is listed and the last check's
// message stays.
void TestListings::lengthThatIsNotANumber() {
    QFETCH(QString, edit4);
    lookups::WindowState& s = *m_state;
    s.Edit300.setText("AAAAA");
    s.VerifClick();
    QCOMPARE(s.Edit100.text(), kFound);
    s.Edit300.setText("MOT");
    s.BitBtn4.setEnabled(true);
    s.Edit4.setText(edit4);

    try {
        s.BitBtn1Click();
        QFAIL("no error raised");
    } catch (const platform::ConversionError& error) {
        QCOMPARE(error.message(),
                 QStringLiteral("'%1' n'est pas une valeur entière correcte").arg(edit4));
    }
    QCOMPARE(s.Edit300.text(), QString());
    QVERIFY(s.RichEdit11.lines().isEmpty());
    QVERIFY(s.RichEdit22.lines().isEmpty());
    QVERIFY(!s.BitBtn4.enabled());
    QCOMPARE(s.Edit100.text(), kFound);
    QCOMPARE(s.Edit200.text(), QStringLiteral("5"));
}

void TestListings::wordsOfTypedWordsLength_data() {
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("result");

    QTest::newRow("found") << "AAAAAA" << kFound << "6" << platform::listText(lengthWords(6));
    QTest::newRow("missing") << "QQQQQQ" << kNotFound << "6" << platform::listText(lengthWords(6));
    QTest::newRow("empty") << "" << kOneLetter << "0"
                           << "";
}

void TestListings::wordsOfTypedWordsLength() {
    QFETCH(QString, word);
    QFETCH(QString, message);
    QFETCH(QString, count);
    QFETCH(QString, result);
    lookups::WindowState& s = *m_state;
    s.RichEdit11.setText(u"OLD\r\n");
    s.BitBtn4.setEnabled(true);
    s.Edit300.setText(word);

    s.VoirClick();

    QCOMPARE(s.Edit100.text(), message);
    QCOMPARE(s.Edit200.text(), count);
    QCOMPARE(s.RichEdit11.text(), result);
    QCOMPARE(s.Edit300.text(), QString());
    QVERIFY(s.BitBtn4.enabled()); // no clear-all here
}

void TestListings::wordsByLetter_data() {
    QTest::addColumn<QString>("letter");
    QTest::addColumn<QString>("length");
    QTest::addColumn<QStringList>("kept");

    QTest::newRow("four letters, file order, trailing blank counts")
        << "A"
        << "4" << QStringList{"ABRI", "ALLO", "AÎNÉ", "ABC "};
    QTest::newRow("two letters") << "A"
                                 << "2" << QStringList{"AS"};
    QTest::newRow("three letters") << "A"
                                   << "3" << QStringList{"AXE", "ABC"};
    QTest::newRow("length no word has") << "A"
                                        << "15" << QStringList{};
    QTest::newRow("length given in hex") << "A"
                                         << "$4" << QStringList{"ABRI", "ALLO", "AÎNÉ", "ABC "};
    QTest::newRow("zero keeps the blank line") << "A"
                                               << "0" << QStringList{""};
    QTest::newRow("lower-case letter reads nothing") << "a"
                                                     << "4" << QStringList{};
    QTest::newRow("two letters in CB read nothing") << "AB"
                                                    << "4" << QStringList{};
    QTest::newRow("empty length, nothing read") << "a"
                                                << "" << QStringList{};
}

void TestListings::wordsByLetter() {
    QFETCH(QString, letter);
    QFETCH(QString, length);
    QFETCH(QStringList, kept);
    lookups::WindowState& s = *m_state;
    s.Edit100.setText("message");
    s.Edit200.setText("7");
    s.Edit300.setText("MOT");
    s.RichEdit11.setText(u"OLD\r\n");
    s.CB.setText(letter);
    s.EdN.setText(length);

    s.BitBtn3Click();

    QCOMPARE(s.ListBox100.items(), kept);
    QCOMPARE(s.RichEdit11.lines().lines(), kept);
    QCOMPARE(s.RichEdit11.text(), platform::listText(kept));
    QVERIFY(!s.ListBox100.sorted());
    QVERIFY(s.BitBtn4.enabled());
    QCOMPARE(s.Edit300.text(), QString());
    QCOMPARE(s.Edit100.text(), QStringLiteral("message"));
    QCOMPARE(s.Edit200.text(), QStringLiteral("7"));
}

void TestListings::wordsByLetterWithBadLength_data() {
    QTest::addColumn<QString>("length");
    QTest::newRow("empty") << "";
    QTest::newRow("not a number") << "quinze";
}

// The error comes at the first word tested: the list stays unfiltered in the hidden
// buffer and nothing is shown.
void TestListings::wordsByLetterWithBadLength() {
    QFETCH(QString, length);
    lookups::WindowState& s = *m_state;
    s.Edit300.setText("MOT");
    s.EdN.setText(length);

    QVERIFY_THROWS_EXCEPTION(platform::ConversionError, s.BitBtn3Click());

    QCOMPARE(s.ListBox100.items(), kLetterA);
    QVERIFY(s.RichEdit11.lines().isEmpty());
    QVERIFY(!s.BitBtn4.enabled());
    QCOMPARE(s.Edit300.text(), QString());
}

void TestListings::wordsByLetterWhenFileFails_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("missing");
    QTest::newRow("missing file") << QByteArray() << true;
    QTest::newRow("one byte") << QByteArray("A") << false;
    QTest::newRow("mark and one byte") << QByteArray("\xFF\xFE\x41", 3) << false;
}

void TestListings::wordsByLetterWhenFileFails() {
    QFETCH(QByteArray, bytes);
    QFETCH(bool, missing);
    lookups::WindowState& s = *m_state;
    const QString name = wordlists::letterListName('B');
    m_fixture->removeFile(name);
    if (!missing)
        writeLetterList('B', bytes);
    s.RichEdit11.setText(u"OLD\r\n");
    s.BitBtn4.setEnabled(true);
    s.CB.setText("B");

    try {
        s.BitBtn3Click();
        QFAIL("no error raised");
    } catch (const platform::FileOpenError& error) {
        QVERIFY(missing);
        QCOMPARE(error.path(), QDir::current().absoluteFilePath(QStringLiteral("Dll/_bbh.dat")));
        QVERIFY(error.message().startsWith(QStringLiteral("Impossible d'ouvrir le fichier \"")));
    } catch (const platform::EncodingError&) {
        QVERIFY(!missing);
    }
    QCOMPARE(s.ListBox100.count(), 0);
    QVERIFY(s.RichEdit11.lines().isEmpty());
    QVERIFY(!s.BitBtn4.enabled());
    m_fixture->removeFile(name);
}

void TestListings::letterListIsReadOnEveryListing() {
    lookups::WindowState& s = *m_state;
    s.EdN.setText("4");
    s.BitBtn3Click();
    QCOMPARE(s.RichEdit11.lines().lines(), (QStringList{"ABRI", "ALLO", "AÎNÉ", "ABC "}));

    writeLetterList('A', utf16leWithMark({"AIDE", "AUBE"}));
    s.BitBtn3Click();
    QCOMPARE(s.RichEdit11.lines().lines(), (QStringList{"AIDE", "AUBE"}));
}

void TestListings::sort_data() {
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("sorted");

    QTest::newRow("already ordered")
        << QStringList{"ABAT", "ABBE", "ABCES"} << QStringList{"ABAT", "ABBE", "ABCES"};
    QTest::newRow("reversed") << QStringList{"ZOO", "MER", "AIR"}
                              << QStringList{"AIR", "MER", "ZOO"};
    QTest::newRow("equal lines kept together") << QStringList{"ABRI", "ABAT", "ABRI", "ABAC"}
                                               << QStringList{"ABAC", "ABAT", "ABRI", "ABRI"};
    QTest::newRow("mixed case") << QStringList{"abc", "ABD", "Abb"}
                                << QStringList{"Abb", "abc", "ABD"};
    QTest::newRow("lines differing only in case keep their order")
        << QStringList{"abc", "ABC", "Abc"} << QStringList{"abc", "ABC", "Abc"};
    QTest::newRow("accents by the locale")
        << QStringList{"EVE", "ÉTÉ", "ETAT"} << QStringList{"ETAT", "ÉTÉ", "EVE"};
    QTest::newRow("empty view") << QStringList{} << QStringList{};
}

void TestListings::sort() {
    QFETCH(QStringList, lines);
    QFETCH(QStringList, sorted);
    lookups::WindowState& s = *m_state;
    s.RichEdit11.setLines(platform::RichEditText::fromLines(lines));
    s.BitBtn4.setEnabled(true);

    s.BitBtn4Click();

    QCOMPARE(s.RichEdit11.text(), platform::listText(sorted));
    QCOMPARE(s.ListBox1.count(), 0);
    QVERIFY(!s.ListBox1.sorted());
    QVERIFY(!s.BitBtn4.enabled());
}

// The sort as the user reaches it: after a letter listing, the words of the listing in order.
void TestListings::sortAfterLetterListing() {
    lookups::WindowState& s = *m_state;
    s.EdN.setText("4");
    s.BitBtn3Click();
    s.BitBtn4Click();
    QCOMPARE(s.RichEdit11.lines().lines(), (QStringList{"ABC ", "ABRI", "AÎNÉ", "ALLO"}));
    QVERIFY(!s.BitBtn4.enabled());
}

// Lines already in order still come back one per line, the last one ended too.
void TestListings::sortEndsTheLastLine() {
    lookups::WindowState& s = *m_state;
    s.RichEdit11.setText(u"ABAT\r\nABBE");
    s.BitBtn4Click();
    QCOMPARE(s.RichEdit11.text(), QStringLiteral("ABAT\r\nABBE\r\n"));
}

QTEST_GUILESS_MAIN(TestListings)
#include "tst_listings.moc"
