// Text rules of the multi-line controls, the length-list decoding, the code page, the
// file-open error and the report text.
#include "Ansi.h"
#include "ExceptionReport.h"
#include "FileAccess.h"
#include "LengthListDecoding.h"
#include "LineSplitter.h"
#include "ListText.h"
#include "PlatformError.h"
#include "RichEditText.h"

#include "DllFixture.h"

#include <QDir>
#include <QtTest>

#include <sys/stat.h>

using platform::RichEditText;

class PlatformTest : public QObject {
    Q_OBJECT
private slots:
    void lineSplitter_data();
    void lineSplitter();
    void listTextEndsEveryItem();
    void richEditText_data();
    void richEditText();
    void richEditAddLine();
    void richEditFindCountsOneCharacterPerLineEnd();
    void richEditFromAnsiActsAsDecodedText_data();
    void richEditFromAnsiActsAsDecodedText();
    void decodeLengthList_data();
    void decodeLengthList();
    void ansiRoundTrip();
    void reportText_data();
    void reportText();
    void applicationTitle_data();
    void applicationTitle();
    void fileOpenError_data();
    void fileOpenError();
    void readWholeFileReadsEveryByte();
};

// The one line splitter, over the same text as bytes and as UTF-16: CR LF, lone CR and lone
// LF each end a line, a final end adds no line, NUL ends the text; the rich edit's content,
// given one character at a time, has the same lines.
void PlatformTest::lineSplitter_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("items");
    QTest::newRow("CR LF") << "A\r\nB\r\n" << QStringList{"A", "B"};
    QTest::newRow("lone CR") << "A\rB" << QStringList{"A", "B"};
    QTest::newRow("lone LF") << "A\nB\n" << QStringList{"A", "B"};
    QTest::newRow("LF CR is two ends") << "A\n\rB" << QStringList{"A", "", "B"};
    QTest::newRow("empty line") << "A\r\n\r\nB" << QStringList{"A", "", "B"};
    QTest::newRow("CR CR LF") << "A\r\r\nB" << QStringList{"A", "", "B"};
    QTest::newRow("final end adds nothing") << "A" << QStringList{"A"};
    QTest::newRow("two final ends") << "A\n\n" << QStringList{"A", ""};
    QTest::newRow("only a line end") << "\r\n" << QStringList{""};
    QTest::newRow("empty") << "" << QStringList{};
    QTest::newRow("NUL ends the text")
        << QString::fromUtf16(u"A\r\nB\0C\r\nD", 10) << QStringList{"A", "B"};
    QTest::newRow("NUL after a line end") << QString::fromUtf16(u"A\r\n\0B", 5) << QStringList{"A"};
    // Lines longer than the blocks the splitter looks at, with ends on either side of them.
    QTest::newRow("long lines, mixed ends")
        << "ANTICONSTITUTIONNELLEMENT\rINTERGOUVERNEMENTALISATIONS\r\nABCDEFGHIJKLMNO\nP"
        << QStringList{"ANTICONSTITUTIONNELLEMENT", "INTERGOUVERNEMENTALISATIONS",
                       "ABCDEFGHIJKLMNO", "P"};
    QTest::newRow("NUL past the first block")
        << QString::fromUtf16(u"ABCDEFGHIJKLMNOPQRSTU\0\nZ", 24)
        << QStringList{"ABCDEFGHIJKLMNOPQRSTU"};
}

void PlatformTest::lineSplitter() {
    QFETCH(QString, text);
    QFETCH(QStringList, items);
    QCOMPARE(platform::splitListText(text), items);

    const QByteArray bytes = text.toLatin1();
    QStringList fromBytes;
    platform::forEachLine(bytes.constData(), bytes.size(), [&](qsizetype begin, qsizetype end) {
        fromBytes << QString::fromLatin1(bytes.sliced(begin, end - begin));
    });
    QCOMPARE(fromBytes, items);

    RichEditText::Builder builder;
    for (const QChar c : text)
        builder.append(QStringView(&c, 1));
    QCOMPARE(builder.finish().lines(), items);
}

void PlatformTest::listTextEndsEveryItem() {
    QCOMPARE(platform::listText({"A", "", "B"}), QStringLiteral("A\r\n\r\nB\r\n"));
    QCOMPARE(platform::listText({}), QString());
    const QStringList items{"ABC", "", "DE"};
    QCOMPARE(platform::splitListText(platform::listText(items)), items);
}

void PlatformTest::richEditText_data() {
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("CR LF kept") << "AB\r\nCD\r\n"
                                << "AB\r\nCD\r\n"
                                << QStringList{"AB", "CD"};
    QTest::newRow("lone LF as CR LF") << "AB\nCD"
                                      << "AB\r\nCD" << QStringList{"AB", "CD"};
    QTest::newRow("lone CR as CR LF") << "AB\rCD\r"
                                      << "AB\r\nCD\r\n"
                                      << QStringList{"AB", "CD"};
    QTest::newRow("LF CR is two ends") << "AB\n\rCD"
                                       << "AB\r\n\r\nCD" << QStringList{"AB", "", "CD"};
    QTest::newRow("blank line last") << "AB\r\n\r\n"
                                     << "AB\r\n\r\n"
                                     << QStringList{"AB", ""};
    QTest::newRow("several line ends in eight characters")
        << "A\nB\nC\n\nD\nEFGHIJKLMNOPQRS\nT"
        << "A\r\nB\r\nC\r\n\r\nD\r\nEFGHIJKLMNOPQRS\r\nT"
        << QStringList{"A", "B", "C", "", "D", "EFGHIJKLMNOPQRS", "T"};
    QTest::newRow("NUL ends") << QString::fromUtf16(u"AB\r\nC\0D", 7) << "AB\r\nC"
                              << QStringList{"AB", "C"};
    QTest::newRow("empty") << ""
                           << "" << QStringList{};
}

void PlatformTest::richEditText() {
    QFETCH(QString, input);
    QFETCH(QString, text);
    QFETCH(QStringList, lines);
    const RichEditText content = RichEditText::fromText(input);
    QCOMPARE(content.text(), text);
    QCOMPARE(content.textLength(), text.size());
    QCOMPARE(content.lines(), lines);
    QStringList views;
    for (const QStringView view : content.lineViews())
        views.append(view.toString());
    QCOMPARE(views, lines);
    // A list's text carries the same lines over.
    QCOMPARE(RichEditText::fromText(platform::listText(lines)).lines(), lines);
    QCOMPARE(RichEditText::fromLines(lines), RichEditText::fromText(platform::listText(lines)));
}

void PlatformTest::richEditAddLine() {
    RichEditText content;
    content.addLine(u"ZA");
    QCOMPARE(content.text(), QStringLiteral("ZA\r\n"));
    RichEditText unterminated = RichEditText::fromText(u"AB");
    unterminated.addLine(u"CD");
    QCOMPARE(unterminated.text(), QStringLiteral("AB\r\nCD\r\n"));
}

void PlatformTest::richEditFindCountsOneCharacterPerLineEnd() {
    const RichEditText content = RichEditText::fromText(u"AA\r\nBE\r\nZA\r\n");
    QCOMPARE(content.find(u"BE", 0, content.textLength()), 3);
    QCOMPARE(content.find(u"ZA", 0, content.textLength()), 6);
    QCOMPARE(content.find(u"ZA", 7, 100), -1);  // starts after the match
    QCOMPARE(content.find(u"ZA", 0, 7), -1);    // span ends inside the match
    QCOMPARE(content.find(u"za", 0, 100), -1);  // case-sensitive
    QCOMPARE(content.find(u"A\nB", 0, 100), 1); // any run of characters
    QCOMPARE(content.find(u"za", 0, 100, Qt::CaseInsensitive), 6);
}

void PlatformTest::richEditFromAnsiActsAsDecodedText_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("CR LF") << QByteArray("AA\r\nBE\r\nZA\r\n");
    QTest::newRow("lone LF, no final end") << QByteArray("AA\nBE\nZA");
    QTest::newRow("lone CR") << QByteArray("AA\rBE\rZA\r");
    QTest::newRow("LF CR and mixed ends") << QByteArray("AA\n\rBE\r\nZA\rCD\n");
    QTest::newRow("NUL ends the text") << QByteArray("AA\r\nBE\0ZA\r\n", 11);
    QTest::newRow("NUL first") << QByteArray("\0AA", 3);
    QTest::newRow("code page bytes") << QByteArray("\x80\x9C\r\n\xC9T\xC9\r\n\x81?");
    QTest::newRow("repeated word") << QByteArray("ABAB\r\nAB\r\nAB\r\n");
}

void PlatformTest::richEditFromAnsiActsAsDecodedText() {
    // Every answer of the lazily decoded text, asked before anything decodes it, is the
    // answer of the text decoded at once.
    QFETCH(QByteArray, bytes);
    const RichEditText decoded = RichEditText::fromText(platform::fromAnsi(bytes));
    const QString content = decoded.content();

    const RichEditText counted = RichEditText::fromAnsi(bytes);
    QCOMPARE(counted.textLength(), decoded.textLength());
    QCOMPARE(counted.size(), content.size());
    QCOMPARE(RichEditText::fromAnsi(bytes).isEmpty(), decoded.isEmpty());
    QVERIFY(RichEditText::fromAnsi(bytes) == decoded);

    QStringList needles{"za", "\u0141", "\r", "A\r", "?", "ZZZ", "\u20AC\u0153"};
    for (qsizetype i = 0; i < content.size(); ++i) // every run of one to three characters
        for (qsizetype length = 1; length <= 3 && i + length <= content.size(); ++length)
            needles.append(content.mid(i, length));
    for (const QString& needle : needles) {
        const qsizetype at = decoded.find(needle, 0, decoded.textLength());
        const qsizetype tight = at < 0 ? 0 : at + needle.size();
        for (const auto& [start, span] :
             {std::pair<qsizetype, qsizetype>{0, 1000}, {0, tight}, {0, tight - 1}, {1, 1000}}) {
            QCOMPARE(RichEditText::fromAnsi(bytes).find(needle, start, span),
                     decoded.find(needle, start, span));
        }
        QCOMPARE(RichEditText::fromAnsi(bytes).find(needle, 0, 1000, Qt::CaseInsensitive),
                 decoded.find(needle, 0, 1000, Qt::CaseInsensitive));
    }

    const RichEditText lazy = RichEditText::fromAnsi(bytes);
    QCOMPARE(lazy.lines(), decoded.lines());
    QCOMPARE(lazy.text(), decoded.text());
    QCOMPARE(lazy.textLength(), decoded.textLength());
    QCOMPARE(lazy.find(u"BE", 0, 1000), decoded.find(u"BE", 0, 1000));
}

void PlatformTest::decodeLengthList_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("UTF-16 LE mark") << QByteArray("\xFF\xFE"
                                                  "A\0\xC9\0",
                                                  6)
                                    << "A\u00C9";
    QTest::newRow("UTF-16 BE mark") << QByteArray("\xFE\xFF\0A\0\xC9", 6) << "A\u00C9";
    QTest::newRow("UTF-16 odd byte dropped") << QByteArray("\xFF\xFE"
                                                           "A\0B",
                                                           5)
                                             << "A";
    QTest::newRow("UTF-8 mark") << QByteArray("\xEF\xBB\xBF\xC3\x89T\xC3\x89") << "\u00C9T\u00C9";
    QTest::newRow("UTF-8 without mark is two characters each")
        << QByteArray("\xC3\x89") << "\u00C3\u2030";
    QTest::newRow("Windows-1252 accents one character each")
        << QByteArray("\xC9T\xC9") << "\u00C9T\u00C9";
    QTest::newRow("Windows-1252 euro and oe") << QByteArray("\x80\x9C") << "\u20AC\u0153";
    QTest::newRow("undefined byte kept") << QByteArray("\x81") << "\u0081";
    QTest::newRow("bad UTF-8 not reported") << QByteArray("\xEF\xBB\xBF"
                                                          "A\xFF")
                                            << "A\uFFFD";
    QTest::newRow("a second UTF-8 mark is a character") << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF"
                                                                      "A")
                                                        << QStringLiteral("\uFEFFA");
    QTest::newRow("empty") << QByteArray() << "";
}

void PlatformTest::decodeLengthList() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QCOMPARE(platform::decodeLengthList(bytes), text);
}

void PlatformTest::ansiRoundTrip() {
    const QString french = QStringLiteral("ÉLÈVE ŒUF €");
    QCOMPARE(platform::toAnsi(french), QByteArray("\xC9L\xC8VE \x8C"
                                                  "UF \x80"));
    QCOMPARE(platform::fromAnsi(platform::toAnsi(french)), french);
    QCOMPARE(platform::toAnsi(u"\u0141"), QByteArray("?")); // no place in the page
    QCOMPARE(platform::toAnsi(QString::fromUtf8("\xF0\x9F\x98\x80")), QByteArray("?"));
}

void PlatformTest::reportText_data() {
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");
    QTest::newRow("letter") << "Accès refusé"
                            << "Accès refusé.";
    QTest::newRow("digit") << "code 5"
                           << "code 5.";
    QTest::newRow("exclamation") << "Fini!"
                                 << "Fini!";
    QTest::newRow("parenthesis") << "(x)"
                                 << "(x)";
    QTest::newRow("period") << "Fin."
                            << "Fin.";
    QTest::newRow("quote") << "'a'"
                           << "'a'";
    QTest::newRow("empty") << ""
                           << "";
}

void PlatformTest::reportText() {
    QFETCH(QString, message);
    QFETCH(QString, shown);
    QCOMPARE(platform::reportText(message), shown);
}

void PlatformTest::applicationTitle_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("title");
    QTest::newRow("plain") << "/usr/bin/vocabrel"
                           << "vocabrel";
    QTest::newRow("upper case") << "/opt/VOCABREL"
                                << "Vocabrel";
    QTest::newRow("cut at first dot") << "/x/MyApp.Test.bin"
                                      << "Myapp";
    QTest::newRow("no folder") << "Mot"
                               << "Mot";
}

void PlatformTest::applicationTitle() {
    QFETCH(QString, path);
    QFETCH(QString, title);
    QCOMPARE(platform::applicationTitle(path), title);
}

void PlatformTest::fileOpenError_data() {
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("reason");
    QTest::newRow("missing file") << "none"
                                  << "Le fichier spécifié est introuvable";
    QTest::newRow("no Dll folder") << "no-dll"
                                   << "Le chemin d'accès spécifié est introuvable";
    QTest::newRow("Dll is a plain file") << "dll-file"
                                         << "Le chemin d'accès spécifié est introuvable";
    QTest::newRow("a folder in place of the file")
        << "folder"
        << "Le chemin d'accès désigne un dossier et non un fichier";
    QTest::newRow("a FIFO in place of the file")
        << "fifo"
        << "Ce chemin d'accès ne désigne pas un fichier ordinaire";
}

void PlatformTest::fileOpenError() {
    QFETCH(QString, setup);
    QFETCH(QString, reason);
    testsupport::DllFixture fixture;
    const QString name = QStringLiteral("Dll\\ende.dat");
    const QString dll = fixture.root() + QStringLiteral("/Dll");
    if (setup == QLatin1String("no-dll") || setup == QLatin1String("dll-file")) {
        QVERIFY(QDir(dll).removeRecursively());
        if (setup == QLatin1String("dll-file")) {
            QFile file(dll);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
    } else if (setup == QLatin1String("folder")) {
        QVERIFY(QDir(dll).mkdir(QStringLiteral("ende.dat")));
    } else if (setup == QLatin1String("fifo")) {
        QCOMPARE(::mkfifo(QFile::encodeName(fixture.pathOf(name)).constData(), 0600), 0);
    }
    const QString path = QDir::cleanPath(fixture.root() + QStringLiteral("/Dll/ende.dat"));
    try {
        platform::readWholeFile(name);
        QFAIL("no error raised");
    } catch (const platform::FileOpenError& error) {
        QCOMPARE(error.path(), path);
        QCOMPARE(error.message(),
                 QStringLiteral("Impossible d'ouvrir le fichier \"%1\". %2").arg(path, reason));
    }
}

void PlatformTest::readWholeFileReadsEveryByte() {
    testsupport::DllFixture fixture;
    QByteArray bytes(300000, '\0');
    for (int i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>(i * 7);
    fixture.writeFile(QStringLiteral("Dll\\ende.dat"), bytes);
    QCOMPARE(platform::readWholeFile(QStringLiteral("Dll\\ende.dat")), bytes);
}

QTEST_GUILESS_MAIN(PlatformTest)
#include "tst_platform.moc"
