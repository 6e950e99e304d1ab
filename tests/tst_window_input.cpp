// What the player types into the real window: accents in the word input, folded only over
// lists of plain capital letters, and letters typed into the result view, which do nothing.
#include "ResultView.h"

#include "DllFixture.h"
#include "Messages.h"
#include "WindowDriver.h"

#include <QScrollBar>
#include <QtTest>

using testsupport::DllFixture;
using testsupport::kFound;
using testsupport::kMissing;

namespace {

// Only the letters A to Z, as the dictionary builder writes them.
void writePlainLists(const DllFixture& fixture) {
    fixture.writeEmptyLengthLists();
    QStringList pairs;
    for (char a = 'A'; a <= 'E'; ++a)
        for (char b = 'A'; b <= 'Z'; ++b)
            pairs.append(QString(QLatin1Char(a)) + QLatin1Char(b));
    fixture.writeLengthList(2, pairs);
    fixture.writeLengthList(3, {"ETE", "OUI"});
    fixture.writeLengthList(5, {"COEUR", "ARBRE"});
    fixture.writeLengthList(6, {"GARCON"});
}

// One list holds an accented word (Windows-1252 bytes): accents can be found there.
void writeAccentedLists(const DllFixture& fixture) {
    writePlainLists(fixture);
    fixture.writeLengthList(3, {QStringLiteral("ÉTÉ"), "OUI"});
}

} // namespace

class WindowInputTest : public QObject {
    Q_OBJECT
private slots:
    void accentsInTheWordInput_data();
    void accentsInTheWordInput();
    void programTextIsNeverFolded();
    void lettersTypedInTheResultViewDoNothing();
};

void WindowInputTest::accentsInTheWordInput_data() {
    QTest::addColumn<bool>("plainLists");
    QTest::addColumn<QString>("how"); // "type" or "paste"
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("count");
    QTest::newRow("plain lists: typed accents folded")
        << true << "type" << QStringLiteral("été") << "ETE" << kFound << "3";
    QTest::newRow("plain lists: a ligature spelled out, five letters")
        << true << "type" << QStringLiteral("cœur") << "COEUR" << kFound << "5";
    QTest::newRow("plain lists: cedilla, pasted")
        << true << "paste" << QStringLiteral("garçon") << "GARCON" << kFound << "6";
    QTest::newRow("plain lists: other characters stay as typed")
        << true << "type" << QStringLiteral("l'é t-1") << "L'E T-1" << kMissing << "7";
    QTest::newRow("plain lists: 22 characters at most after folding")
        << true << "type" << QString(21, QLatin1Char('a')) + QStringLiteral("œ")
        << QString(21, QLatin1Char('A')) + QLatin1Char('O') << kMissing << "22";
    QTest::newRow("accented lists: upper case only, as always")
        << false << "type" << QStringLiteral("été") << QStringLiteral("ÉTÉ") << kFound << "3";
    QTest::newRow("accented lists: pasted, upper case only")
        << false << "paste" << QStringLiteral("cœur") << QStringLiteral("CŒUR") << kMissing << "4";
}

void WindowInputTest::accentsInTheWordInput() {
    QFETCH(bool, plainLists);
    QFETCH(QString, how);
    QFETCH(QString, input);
    QFETCH(QString, shown);
    QFETCH(QString, message);
    QFETCH(QString, count);
    DllFixture fixture;
    plainLists ? writePlainLists(fixture) : writeAccentedLists(fixture);
    testsupport::WindowDriver window;
    window.open();
    if (how == "paste") {
        try {
            window.paste(QStringLiteral("Edit300"), input);
        } catch (const std::runtime_error&) {
            QSKIP("no clipboard on this platform");
        }
    } else {
        window.type(QStringLiteral("Edit300"), input);
    }
    QCOMPARE(window.shown(QStringLiteral("Edit300")), shown);
    QCOMPARE(window.state().Edit300.text(), shown);
    window.click(QStringLiteral("Verif"));
    QCOMPARE(window.state().Edit100.text(), message);
    QCOMPARE(window.state().Edit200.text(), count);
    if (message == kFound)
        QCOMPARE(window.viewLines(), QStringList{shown});
    QVERIFY(window.reports().isEmpty());
}

// The spaces of the length listing, or any text the program sets, show as set.
void WindowInputTest::programTextIsNeverFolded() {
    DllFixture fixture;
    writePlainLists(fixture);
    testsupport::WindowDriver window;
    window.open();
    window.state().Edit300.setText(QStringLiteral("été "));
    QCOMPARE(window.shown(QStringLiteral("Edit300")), QStringLiteral("été "));
    window.type(QStringLiteral("Edit4"), QStringLiteral("3"));
    window.click(QStringLiteral("BitBtn1"));
    QCOMPARE(window.state().CurrentWord, QByteArray("   "));
    QCOMPARE(window.viewLines(), (QStringList{"ETE", "OUI"}));
}

// A letter typed into the view would search every row for one that begins with it and
// move there; the hidden buffer that the view stands for shows nothing of it.
void WindowInputTest::lettersTypedInTheResultViewDoNothing() {
    DllFixture fixture;
    writePlainLists(fixture);
    testsupport::WindowDriver window;
    ui::TForm1& form = window.open();
    QApplication::setActiveWindow(&form);
    QVERIFY(QTest::qWaitForWindowActive(&form));
    auto* view = static_cast<ui::ResultView*>(window.control(QStringLiteral("RichEdit11")));

    // After a found word the view has the focus.
    window.type(QStringLiteral("Edit300"), QStringLiteral("ab"));
    window.click(QStringLiteral("Verif"));
    QCOMPARE(window.state().Edit100.text(), kFound);
    QTRY_VERIFY(view->hasFocus());
    QTest::keyClicks(view, "eb");
    QCOMPARE(window.viewLines(), QStringList{"AB"});
    QCOMPARE(window.shown(QStringLiteral("Edit300")), QStringLiteral("AB"));

    // A whole list: typing "E" does not jump to the words beginning with E.
    window.type(QStringLiteral("Edit300"), QStringLiteral("zz"));
    window.click(QStringLiteral("Verif"));
    QCOMPARE(window.viewRows(), 130);
    QTRY_VERIFY(view->verticalScrollBar()->maximum() > 0);
    view->setFocus();
    const QPersistentModelIndex current = view->currentIndex();
    QTest::keyClicks(view, "e");
    QCOMPARE(view->currentIndex(), current);
    QCOMPARE(view->verticalScrollBar()->value(), 0);
    QVERIFY(window.messages().isEmpty());
}

QTEST_MAIN(WindowInputTest)
#include "tst_window_input.moc"
