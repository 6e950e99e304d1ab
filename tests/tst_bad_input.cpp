// Whatever a user types or pastes into the real window's fields: each input ends in the
// command's outcome or the French conversion error, never a crash or a stray report.
#include "FileTables.h"

#include "DllFixture.h"
#include "Messages.h"
#include "WindowDriver.h"

#include <QtTest>

using testsupport::DllFixture;

using testsupport::kFound;
using testsupport::kMissing;
using testsupport::kOneLetter;

namespace {
const QString kLongWord = QStringLiteral("ANTICONSTITUTIONNELLES");

QString notANumber(const QString& text) {
    return QStringLiteral("'%1' n'est pas une valeur entière correcte.").arg(text);
}

void writeDictionary(const DllFixture& fixture) {
    fixture.writeEmptyLengthLists();
    fixture.writeLengthList(2, {"AB", "ZA"});
    fixture.writeLengthList(3, {QStringLiteral("ÉTÉ"), "OUI"}); // Windows-1252 bytes
    fixture.writeLengthList(5, {"ARBRE", "TABLE"});
    fixture.writeLengthList(22, {kLongWord});
    for (char letter = 'A'; letter <= 'Z'; ++letter)
        fixture.writeFile(wordlists::letterListName(letter), {});
    fixture.writeFile(wordlists::letterListName('A'),
                      testsupport::utf16Lines({"AVION", "AS", "ARBRE", "ABAQUE"}));
}
} // namespace

class BadInputTest : public QObject {
    Q_OBJECT
private slots:
    void anyInputEndsInItsOutcome_data();
    void anyInputEndsInItsOutcome();
};

void BadInputTest::anyInputEndsInItsOutcome_data() {
    QTest::addColumn<QString>("how"); // "type" or "paste"
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("shown"); // what the field holds after the input
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("report");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("count");
    QTest::addColumn<QStringList>("view");
    QTest::addColumn<bool>("sortEnabled");

    const QString digits(100000, QLatin1Char('7'));
    const QString letters(100000, QLatin1Char('x'));
    const QString manyA(100000, QLatin1Char('A'));
    const QString fives(100000, QLatin1Char('5'));

    // Edit4 takes two characters, even pasted; the listing converts them.
    QTest::newRow("Edit4: 100,000 digits pasted")
        << "paste"
        << "Edit4" << digits << "77"
        << "BitBtn1"
        << "" << kMissing << "22" << QStringList{kLongWord} << false;
    QTest::newRow("Edit4: 100,000 letters pasted") << "paste"
                                                   << "Edit4" << letters << "xx"
                                                   << "BitBtn1" << notANumber("xx") << ""
                                                   << "" << QStringList{} << false;
    QTest::newRow("Edit4: -1 pasted") << "paste"
                                      << "Edit4"
                                      << "-1"
                                      << "-1"
                                      << "BitBtn1"
                                      << "" << kOneLetter << "0" << QStringList{} << false;
    // EdN takes fifteen characters, which overflow as digits.
    QTest::newRow("EdN: 100,000 digits pasted")
        << "paste"
        << "EdN" << fives << QString(15, QLatin1Char('5')) << "BitBtn3"
        << notANumber(QString(15, QLatin1Char('5'))) << ""
        << "" << QStringList{} << false;
    QTest::newRow("EdN: 2147483648") << "paste"
                                     << "EdN"
                                     << "2147483648"
                                     << "2147483648"
                                     << "BitBtn3" << notANumber("2147483648") << ""
                                     << "" << QStringList{} << false;
    QTest::newRow("EdN: -1") << "paste"
                             << "EdN"
                             << "-1"
                             << "-1"
                             << "BitBtn3"
                             << ""
                             << ""
                             << "" << QStringList{} << true;
    QTest::newRow("EdN: $7FFFFFFF") << "paste"
                                    << "EdN"
                                    << "$7FFFFFFF"
                                    << "$7FFFFFFF"
                                    << "BitBtn3"
                                    << ""
                                    << ""
                                    << "" << QStringList{} << true;
    QTest::newRow("EdN: 0x") << "paste"
                             << "EdN"
                             << "0x"
                             << "0x"
                             << "BitBtn3" << notANumber("0x") << ""
                             << "" << QStringList{} << false;
    QTest::newRow("EdN: +") << "paste"
                            << "EdN"
                            << "+"
                            << "+"
                            << "BitBtn3" << notANumber("+") << ""
                            << "" << QStringList{} << false;
    QTest::newRow("EdN: $5 is hexadecimal five") << "paste"
                                                 << "EdN"
                                                 << "$5"
                                                 << "$5"
                                                 << "BitBtn3"
                                                 << ""
                                                 << ""
                                                 << "" << QStringList{"AVION", "ARBRE"} << true;
    // CB has no typing limit of its own, only the 32,767 characters of any line edit; only
    // a single capital letter names a list.
    QTest::newRow("CB: 100,000 characters pasted")
        << "paste"
        << "CB" << manyA << manyA.left(32767) << "BitBtn3"
        << ""
        << ""
        << "" << QStringList{} << true;
    QTest::newRow("CB: AB") << "type"
                            << "CB"
                            << "AB"
                            << "AB"
                            << "BitBtn3"
                            << ""
                            << ""
                            << "" << QStringList{} << true;
    QTest::newRow("CB: a") << "type"
                           << "CB"
                           << "a"
                           << "a"
                           << "BitBtn3"
                           << ""
                           << ""
                           << "" << QStringList{} << true;
    QTest::newRow("CB: empty") << "type"
                               << "CB"
                               << ""
                               << ""
                               << "BitBtn3"
                               << ""
                               << ""
                               << "" << QStringList{} << true;
    // The word input: upper case, 22 characters, converted to Windows-1252 for the check.
    QTest::newRow("Edit300: spaces")
        << "type"
        << "Edit300"
        << "     "
        << "     "
        << "Verif"
        << "" << kMissing << "5" << QStringList{"ARBRE", "TABLE"} << false;
    QTest::newRow("Edit300: digits")
        << "type"
        << "Edit300"
        << "12345"
        << "12345"
        << "Verif"
        << "" << kMissing << "5" << QStringList{"ARBRE", "TABLE"} << false;
    QTest::newRow("Edit300: accented letters")
        << "type"
        << "Edit300" << QStringLiteral("été") << QStringLiteral("ÉTÉ") << "Verif"
        << "" << kFound << "3" << QStringList{QStringLiteral("ÉTÉ")} << false;
    QTest::newRow("Edit300: a letter outside Windows-1252")
        << "type"
        << "Edit300" << QStringLiteral("ĉa") << QStringLiteral("ĈA") << "Verif"
        << "" << kMissing << "2" << QStringList{"AB", "ZA"} << false;
    QTest::newRow("Edit300: 100,000 characters pasted")
        << "paste"
        << "Edit300" << letters << QString(22, QLatin1Char('X')) << "Verif"
        << "" << kMissing << "22" << QStringList{kLongWord} << false;
}

void BadInputTest::anyInputEndsInItsOutcome() {
    QFETCH(QString, how);
    QFETCH(QString, field);
    QFETCH(QString, input);
    QFETCH(QString, shown);
    QFETCH(QString, button);
    QFETCH(QString, report);
    QFETCH(QString, message);
    QFETCH(QString, count);
    QFETCH(QStringList, view);
    QFETCH(bool, sortEnabled);

    DllFixture fixture;
    writeDictionary(fixture);
    testsupport::WindowDriver window;
    window.open();
    if (how == "paste")
        window.paste(field, input);
    else
        window.type(field, input);
    QCOMPARE(window.shown(field), shown);
    const lookups::WindowState& state = window.state();
    const lookups::Edit& data = field == "Edit4" ? state.Edit4
                                : field == "EdN" ? state.EdN
                                : field == "CB"  ? static_cast<const lookups::Edit&>(state.CB)
                                                 : state.Edit300;
    QCOMPARE(data.text(), shown); // what the command will read
    window.click(button);

    QCOMPARE(window.reports(), report.isEmpty() ? QStringList{} : QStringList{report});
    QCOMPARE(window.shown("Edit100"), message);
    QCOMPARE(window.shown("Edit200"), count);
    QCOMPARE(window.viewLines(), view);
    QCOMPARE(window.control("BitBtn4")->isEnabled(), sortEnabled);
    QVERIFY(window.form().isVisible());
}

QTEST_MAIN(BadInputTest)
#include "tst_bad_input.moc"
