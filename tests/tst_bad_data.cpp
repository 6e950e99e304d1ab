// Broken word-list folders, built here, met through the real window: each case ends in its
// outcome or a French error report, and the window stays usable afterwards.
#include "FileTables.h"

#include "DllFixture.h"
#include "Messages.h"
#include "WindowDriver.h"

#include <QDir>
#include <QtTest>

using testsupport::DllFixture;

using testsupport::kFound;
using testsupport::kMissing;

namespace {
const QString kNoPath = QStringLiteral("Le chemin d'accès spécifié est introuvable");
const QString kFolder = QStringLiteral("Le chemin d'accès désigne un dossier et non un fichier");
const QString kNoMapping = QStringLiteral(
    "Aucun mappage pour le caractère Unicode n'existe dans la page de code multi-octet cible.");

// The report of a file that cannot be opened; "%root" stands for the fixture's folder.
QString openError(const char* file, const QString& reason) {
    return QStringLiteral("Impossible d'ouvrir le fichier \"%root/Dll/%1\". %2.")
        .arg(QLatin1String(file), reason);
}

QByteArray utf16BigEndian(const QString& text) {
    QByteArray bytes("\xFE\xFF", 2);
    for (const QChar c : text) {
        bytes += static_cast<char>(c.unicode() >> 8);
        bytes += static_cast<char>(c.unicode() & 0xFF);
    }
    return bytes;
}

// Letter list A without its mark and as raw UTF-16 little-endian units.
QByteArray utf16Units(const QString& text) {
    return testsupport::utf16Lines({text}).sliced(2).chopped(4);
}

const QString kLengthTwo = wordlists::lengthListName(0);
const QString kLengthTen = wordlists::lengthListName(8);
const QString kLetterA = wordlists::letterListName('A');

void writeDictionary(const DllFixture& fixture) {
    fixture.writeEmptyLengthLists();
    fixture.writeLengthList(2, {"AB", "ZA"});
    fixture.writeLengthList(5, {"ARBRE", "TABLE"});
    for (char letter = 'A'; letter <= 'Z'; ++letter)
        fixture.writeFile(wordlists::letterListName(letter), {});
    fixture.writeFile(kLetterA, testsupport::utf16Lines({"AVION", "AS", "ARBRE", "ABAQUE"}));
}

// Breaks the fixture as the row's setup says.
void breakDictionary(const DllFixture& fixture, const QString& setup) {
    const QString dll = fixture.root() + QStringLiteral("/Dll");
    const auto replaceWithFolder = [&](const QString& name) {
        fixture.removeFile(name);
        QVERIFY(QDir().mkdir(fixture.pathOf(name)));
    };
    if (setup == "no Dll") {
        QVERIFY(QDir(dll).removeRecursively());
    } else if (setup == "Dll file") {
        QVERIFY(QDir(dll).removeRecursively());
        fixture.writeFile(QStringLiteral("Dll"), "not a folder");
    } else if (setup == "length list folder") {
        replaceWithFolder(kLengthTen);
    } else if (setup == "letter list folder") {
        replaceWithFolder(kLetterA);
    } else if (setup == "empty length list") {
        fixture.writeFile(kLengthTwo, {});
    } else if (setup == "empty letter list") {
        fixture.writeFile(kLetterA, {});
    } else if (setup == "one-byte letter list") {
        fixture.writeFile(kLetterA, "A");
    } else if (setup == "mark and one byte") {
        fixture.writeFile(kLetterA, "\xFF\xFE"
                                    "A");
    } else if (setup == "FE FF letter list") {
        fixture.writeFile(kLetterA, "\xFE\xFF" + utf16Units("AVION\r\nAS\r\n"));
    } else if (setup == "FE FF length list") {
        fixture.writeFile(kLengthTwo, utf16BigEndian("AB\r\nZA\r\n"));
    } else if (setup == "UTF-8 mark, bad bytes") {
        fixture.writeFile(kLengthTwo, "\xEF\xBB\xBF\xFF\xFE\r\nAB\r\n\xC3");
    } else if (setup == "NUL in length list") {
        fixture.writeFile(kLengthTwo, QByteArray("AB\r\nZA\0\0QQ\r\nXY\r\n", 16));
    } else if (setup == "NUL in letter list") {
        fixture.writeFile(kLetterA, "\xFF\xFE" + utf16Units(QStringLiteral("AS\r\nAVION") +
                                                            QChar(u'\0') + "ARBRE\r\n"));
    } else if (setup == "CR only") {
        fixture.writeFile(kLengthTwo, "AB\rZA\r");
    } else if (setup == "LF CR") {
        fixture.writeFile(kLengthTwo, "AB\n\rZA\n\r");
    } else if (setup == "LF CR letter list") {
        fixture.writeFile(kLetterA, "\xFF\xFE" + utf16Units("AS\n\rAVION"));
    } else if (setup == "1 MB line") {
        fixture.writeFile(kLengthTwo, QByteArray("AB").repeated(500000));
    } else {
        QFAIL(qPrintable("unknown setup " + setup));
    }
}
} // namespace

class BadDataTest : public QObject {
    Q_OBJECT
private slots:
    void brokenFilesEndInTheirOutcome_data();
    void brokenFilesEndInTheirOutcome();
};

void BadDataTest::brokenFilesEndInTheirOutcome_data() {
    // Steps: "type <control> <text>" or "click <button>".
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("reports");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QStringList>("view");
    QTest::addColumn<bool>("sortEnabled");

    const QStringList checkAb{"type Edit300 ab", "click Verif"};
    const QStringList checkZz{"type Edit300 zz", "click Verif"};
    const QStringList listA{"click BitBtn3"};

    QTest::newRow("no Dll folder")
        << "no Dll" << QStringList{"type Edit300 ab", "click Verif", "click BitBtn3"}
        << QStringList{openError("ende.dat", kNoPath), openError("_bad.dat", kNoPath)} << kMissing
        << QStringList{} << false;
    QTest::newRow("Dll is a plain file")
        << "Dll file" << QStringList{"type Edit300 ab", "click Verif", "click BitBtn3"}
        << QStringList{openError("ende.dat", kNoPath), openError("_bad.dat", kNoPath)} << kMissing
        << QStringList{} << false;
    // Creation stops at the folder: shorter lists are loaded and the sort stays enabled.
    QTest::newRow("a length list is a folder")
        << "length list folder" << checkAb << QStringList{openError("rodi.dat", kFolder)} << kFound
        << QStringList{"AB"} << true;
    QTest::newRow("a letter list is a folder")
        << "letter list folder" << listA << QStringList{openError("_bad.dat", kFolder)} << ""
        << QStringList{} << false;
    QTest::newRow("an empty length list")
        << "empty length list" << checkAb << QStringList{} << kMissing << QStringList{} << false;
    QTest::newRow("an empty letter list")
        << "empty letter list" << listA << QStringList{} << "" << QStringList{} << true;
    QTest::newRow("a one-byte letter list")
        << "one-byte letter list" << listA << QStringList{kNoMapping} << "" << QStringList{}
        << false;
    QTest::newRow("FF FE and one byte")
        << "mark and one byte" << listA << QStringList{kNoMapping} << "" << QStringList{} << false;
    QTest::newRow("FE FF letter list keeps U+FFFE in its first word")
        << "FE FF letter list" << QStringList{"type EdN 6", "click BitBtn3"} << QStringList{} << ""
        << QStringList{QStringLiteral("\uFFFEAVION")} << true;
    QTest::newRow("FE FF length list is big-endian UTF-16")
        << "FE FF length list" << QStringList{"type Edit300 za", "click Verif"} << QStringList{}
        << kFound << QStringList{"ZA"} << false;
    QTest::newRow("UTF-8 mark then invalid bytes")
        << "UTF-8 mark, bad bytes" << checkZz << QStringList{} << kMissing
        << QStringList{QStringLiteral("\uFFFD\uFFFD"), "AB", QStringLiteral("\uFFFD")} << false;
    QTest::newRow("NUL bytes end a length list")
        << "NUL in length list" << QStringList{"type Edit300 xy", "click Verif"} << QStringList{}
        << kMissing << QStringList{"AB", "ZA"} << false;
    QTest::newRow("NUL ends a letter list")
        << "NUL in letter list" << QStringList{"type EdN 5", "click BitBtn3"} << QStringList{} << ""
        << QStringList{"AVION"} << true;
    QTest::newRow("CR only line ends")
        << "CR only" << checkZz << QStringList{} << kMissing << QStringList{"AB", "ZA"} << false;
    QTest::newRow("LF CR line ends") << "LF CR" << checkZz << QStringList{} << kMissing
                                     << QStringList{"AB", "", "ZA", ""} << false;
    QTest::newRow("LF CR in a letter list gives an empty word")
        << "LF CR letter list" << QStringList{"type EdN 0", "click BitBtn3"} << QStringList{} << ""
        << QStringList{""} << true;
    QTest::newRow("a 1 MB line with no line end")
        << "1 MB line" << checkZz << QStringList{} << kMissing
        << QStringList{QString("AB").repeated(500000)} << false;
}

void BadDataTest::brokenFilesEndInTheirOutcome() {
    QFETCH(QString, setup);
    QFETCH(QStringList, steps);
    QFETCH(QStringList, reports);
    QFETCH(QString, message);
    QFETCH(QStringList, view);
    QFETCH(bool, sortEnabled);

    DllFixture fixture;
    writeDictionary(fixture);
    breakDictionary(fixture, setup);
    testsupport::WindowDriver window;
    window.open();
    for (const QString& step : steps) {
        const QString action = step.section(QLatin1Char(' '), 0, 0);
        const QString name = step.section(QLatin1Char(' '), 1, 1);
        if (action == "click")
            window.click(name);
        else
            window.type(name, step.section(QLatin1Char(' '), 2));
    }

    const QString root = QDir::cleanPath(fixture.root());
    QStringList expectedReports;
    for (const QString& report : reports)
        expectedReports.append(QString(report).replace(QStringLiteral("%root"), root));
    QCOMPARE(window.reports(), expectedReports);
    QCOMPARE(window.shown("Edit100"), message);
    QCOMPARE(window.viewLines(), view);
    QCOMPARE(window.control("BitBtn4")->isEnabled(), sortEnabled);

    // The window still draws, clears and checks, and reports nothing more.
    QVERIFY(!window.control("RichEdit11")->grab().isNull());
    window.click("BitBtn2");
    QCOMPARE(window.viewRows(), 0);
    QVERIFY(!window.control("BitBtn4")->isEnabled());
    window.type("Edit300", "ab");
    window.click("Verif");
    QVERIFY(window.shown("Edit100") == kFound || window.shown("Edit100") == kMissing);
    QCOMPARE(window.shown("Edit200"), QStringLiteral("2"));
    QCOMPARE(window.reports(), expectedReports);
    QVERIFY(window.form().isVisible());
}

QTEST_MAIN(BadDataTest)
#include "tst_bad_data.moc"
