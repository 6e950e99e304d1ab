// A long random session on the real window over a dictionary with broken files: 5,000
// actions (typing, pasting, every button, closing and reopening) in any order, and after
// each one the window must answer and its state must hold together. The seed is printed;
// VOCABREL_SESSION_SEED=<seed> replays a session.
#include "FileTables.h"
#include "StrToInt.h"

#include "DllFixture.h"
#include "Messages.h"
#include "WindowDriver.h"

#include <QAbstractScrollArea>
#include <QCollator>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QRegularExpression>
#include <QtTest>

#include <map>
#include <optional>
#include <random>

using testsupport::DllFixture;

using testsupport::kFound;
using testsupport::kMissing;
using testsupport::kOneLetter;
using testsupport::kRefusal;

namespace {
// Each action is followed by a full consistency check, and the loop stops at the first failure.
constexpr int kActions = 5000;

// Returns the bytes that utf16Lines gives for the single line `text`, without their first two and
// last four bytes, so callers can put their own leading bytes in front.
QByteArray utf16Units(const QString& text) {
    return testsupport::utf16Lines({text}).sliced(2).chopped(4);
}

// Good lists beside every kind of broken one.
void writeDictionary(const DllFixture& fixture) {
    // The length lists written after this call sit beside the empty ones, so some lengths have
    // usable words and others have none.
    fixture.writeEmptyLengthLists();
    fixture.writeLengthList(2, {"AB", "ZA", "OS", "AS"});
    fixture.writeLengthList(3, {"ABC", "OUI", "ZOO"});
    // The explicit length of 17 keeps the embedded null byte: TAXI plus two line-break bytes is 6,
    // TOIT brings it to 10, the null to 11, ZZZZ to 15 and the final two bytes to 17.
    fixture.writeFile(wordlists::lengthListName(2), QByteArray("TAXI\r\nTOIT\0ZZZZ\r\n", 17));
    fixture.writeFile(wordlists::lengthListName(3), "ARBRE\n\rTABLE\rCHAUD\n");
    fixture.writeFile(wordlists::lengthListName(4), "\xEF\xBB\xBF\xFF\xFE\r\nAVIONS\r\n\xC3");
    // The explicit size of 16 keeps the null bytes, which a plain C-string constructor would stop
    // at.
    fixture.writeFile(wordlists::lengthListName(5),
                      QByteArray("\xFE\xFF\0A\0B\0C\0D\0E\0F\0G", 16));
    // 8 bytes repeated 131072 times make one 1,048,576-byte line with no line break.
    fixture.writeFile(wordlists::lengthListName(6), QByteArray("ABCDEFGH").repeated(131072));
    fixture.writeLengthList(10, {"ABRICOTIER", "ZYGOMATISE"});

    // Writes the list for letter `c`; an empty `bytes` still creates the file.
    const auto letter = [&](char c, const QByteArray& bytes) {
        fixture.writeFile(wordlists::letterListName(c), bytes);
    };
    // The A list mixes words of many lengths, so a letter listing must keep only the words whose
    // length matches EdN.
    letter('A', testsupport::utf16Lines({"AVION", "AS", "ARBRE", "ABAQUE", "ACIER", "AA", "AZUR",
                                         "AIR", "AMI", "ARC", "AUBE", "AIDE", "ABRI", "AH"}));
    letter('B', "B");
    // A folder in place of the C list, so opening that list as a file fails.
    QDir().mkdir(fixture.pathOf(wordlists::letterListName('C')));
    letter('E', "\xFE\xFF" + utf16Units("ETE\r\nEPEE\r\n"));
    letter('F', {});
    letter('G', "\xFF\xFE"
                "G");
    letter('H', "\xFF\xFE" + utf16Units(QStringLiteral("HA\r\nHOTEL") + QChar(u'\0') + "HIBOU"));
    letter('I', "\xFF\xFE" + utf16Units("IF\n\rILE\r\rIRIS"));
    letter('Z', testsupport::utf16Lines({"ZOO", "ZEN", "ZERO", "ZA", "ZONE", "ZEBRE", "ZESTE"}));
}

// Every file and folder under `root` with its bytes, but for the two lists the session
// changes itself: the A list and the ten-letter list (sometimes a folder).
std::map<QString, QByteArray> snapshot(const QString& root) {
    // Backslashes become slashes first, so fileName() returns the last part whichever separator
    // the table name uses.
    const auto nameOf = [](QString tableName) {
        return QFileInfo(tableName.replace(QLatin1Char('\\'), QLatin1Char('/'))).fileName();
    };
    const QStringList changed = {nameOf(wordlists::letterListName('A')),
                                 nameOf(wordlists::lengthListName(8))};
    std::map<QString, QByteArray> entries;
    QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // Matched by file name alone, so these entries are skipped at any depth under `root`.
        if (changed.contains(it.fileName()))
            continue;
        QFile file(path);
        // Entries that cannot be read as files, such as folders, are stored with empty bytes, so
        // they still count by their path.
        entries[QDir(root).relativeFilePath(path)] =
            file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    return entries;
}

// Only three kinds of report are tolerated: a failed file open, the missing-mapping text, and a
// quoted value that is not a correct integer; the dot-all option lets the quoted part span line
// breaks.
bool isKnownReport(const QString& report) {
    static const QRegularExpression conversion(
        QStringLiteral("^'.*' n'est pas une valeur entière correcte\\.$"),
        QRegularExpression::DotMatchesEverythingOption);
    return report.startsWith(QStringLiteral("Impossible d'ouvrir le fichier \"")) ||
           report == QStringLiteral("Aucun mappage pour le caractère Unicode n'existe dans la "
                                    "page de code multi-octet cible.") ||
           conversion.match(report).hasMatch();
}

// Drives one window with a seeded generator and keeps its own model of what the window must show,
// which inconsistency() compares after each act().
class Session {
public:
    Session(const DllFixture& fixture, quint32 seed) : m_fixture(fixture), m_random(seed) {}

    // Runs one random action; returns what it was, for the failure message.
    QString act();
    // Empty when the window and its state hold together after the last action.
    QString inconsistency();
    void open();

private:
    // Uniform in 0 to below-1, for example number(3) gives 0, 1 or 2; `below` must be at least 1.
    int number(int below) { return std::uniform_int_distribution<int>(0, below - 1)(m_random); }
    QString randomText();
    QString likelyText(const QString& field);
    void clickButton(const QString& name);

    const DllFixture& m_fixture;
    std::mt19937 m_random;
    testsupport::WindowDriver m_window;
    // The test's own expectation of whether BitBtn4 is enabled, updated only by open() and
    // clickButton().
    bool m_sortEnabled = false;

public:
    // How often the commands got somewhere, so that a session is known to be more than noise.
    int found = 0;
    int letterListings = 0;
    int sorts = 0;
    int reports = 0;

private:
    // Empty after typing, pasting, arrows, rewrites or a click on a disabled button, so the
    // command-specific checks skip those actions.
    QString m_lastCommand;
    // Index into reports() before the last action; only reports after it count as new.
    qsizetype m_reportsBefore = 0;
    // The view lines just before the last click, which the sort check compares against.
    QStringList m_viewBefore;
};

// What a player would mostly enter in each field, so that commands often succeed.
QString Session::likelyText(const QString& field) {
    static const QStringList words = {"ab",      "za",         "abc",   "oui",   "taxi",
                                      "toit",    "zzzz",       "arbre", "table", "avions",
                                      "abcdefg", "abricotier", "été",   "a"};
    if (field == "Edit300")
        return words[number(static_cast<int>(words.size()))];
    if (field == "Edit4")
        return QString::number(number(25));
    // Seven times in ten a length from 2 to 5, for example number(4) = 2 gives "4"; otherwise any
    // digit from 0 to 8.
    if (field == "EdN")
        return QString::number(number(10) < 7 ? 2 + number(4) : number(9));
    // Seven times in ten a letter from the string, where A has three chances in eight and Z two;
    // otherwise any letter from A to Z.
    if (field == "CB")
        return QString(QLatin1Char(number(10) < 7 ? "AAAZZEHI"[number(8)] : 'A' + number(26)));
    return randomText();
}

QString Session::randomText() {
    static const QStringList pieces = {"A",
                                       "b",
                                       "Z",
                                       "e",
                                       "5",
                                       "0",
                                       "15",
                                       "2",
                                       " ",
                                       "-",
                                       "+",
                                       "$",
                                       "x",
                                       "0x",
                                       "F",
                                       QStringLiteral("é"),
                                       QStringLiteral("Œ"),
                                       QStringLiteral("ĉ"),
                                       "\t",
                                       "'",
                                       "99999999999",
                                       "ARBRE",
                                       "AVION",
                                       "ab",
                                       "zz",
                                       "abricotier"};
    QString text;
    // From 0 to 7 pieces, so the text may be empty.
    const int count = number(8);
    for (int i = 0; i < count; ++i)
        text += pieces[number(static_cast<int>(pieces.size()))];
    // One time in forty a run of up to 4999 sevens is added, giving very long input.
    if (number(40) == 0)
        text += QString(number(5000), QLatin1Char('7'));
    return text;
}

void Session::open() {
    // Records from the previous window are cleared, so its reports and messages do not count
    // against the new one.
    m_window.clearRecords();
    // Half the windows open over a folder where the ten-letter list cannot be opened.
    const QString rodi = m_fixture.pathOf(wordlists::lengthListName(8));
    // If the folder is not made this time but is still there from an earlier open, it is removed
    // and the list written back as a file.
    if (number(2) == 0) {
        QFile::remove(rodi);
        QDir().mkdir(rodi);
    } else if (QDir(rodi).exists()) {
        QDir().rmdir(rodi);
        m_fixture.writeLengthList(10, {"ABRICOTIER", "ZYGOMATISE"});
    }
    m_window.open();
    // Creation disables the sort unless a list could not be opened.
    m_sortEnabled = !m_window.reports().isEmpty();
    m_lastCommand = QStringLiteral("open");
    // The records were just cleared, so every report of the new window is new.
    m_reportsBefore = 0;
}

void Session::clickButton(const QString& name) {
    // Read before the click, because the click itself may change whether the button is enabled.
    const bool enabled = m_window.control(name)->isEnabled();
    m_viewBefore = m_window.viewLines();
    m_reportsBefore = m_window.reports().size();
    m_window.click(name);
    const bool reported = m_window.reports().size() > m_reportsBefore;
    // A click on a disabled button must change nothing, so no command-specific check applies to
    // it.
    m_lastCommand = enabled ? name : QString();
    if (!enabled)
        return;
    // A letter listing enables the sort only when it made no report; BitBtn1, BitBtn2 and BitBtn4
    // always leave it disabled.
    if (name == "BitBtn3")
        m_sortEnabled = !reported;
    else if (name == "BitBtn1" || name == "BitBtn2" || name == "BitBtn4")
        m_sortEnabled = false;
}

QString Session::act() {
    static const QStringList fields = {"Edit300", "Edit100", "Edit4", "EdN", "CB"};
    // Every button; the listing and the sort more often, as a sort needs a listing first.
    static const QStringList buttons = {"Verif",   "Verif",   "Voir",        "BitBtn1", "BitBtn2",
                                        "BitBtn3", "BitBtn3", "BitBtn3",     "BitBtn4", "BitBtn4",
                                        "BitBtn4", "BI0",     "SpeedButton1"};
    m_lastCommand.clear();
    m_reportsBefore = m_window.reports().size();
    // While the sort is enabled, one action in three is a sort before any other choice is drawn.
    if (m_sortEnabled && number(3) == 0) {
        // A player who has a listing often sorts it next.
        clickButton(QStringLiteral("BitBtn4"));
        return QStringLiteral("click BitBtn4");
    }
    // Out of 100: 30 typing, 8 pasting, 3 arrow keys, 49 button clicks, 5 presses in the view, 3
    // rewrites of the A list and 2 close-and-reopen.
    const int kind = number(100);
    if (kind < 30) {
        const QString field = fields[number(static_cast<int>(fields.size()))];
        // Two texts in three are likely ones; the others are random and cut to 40 characters.
        const QString text = number(3) ? likelyText(field) : randomText().left(40);
        m_window.type(field, text);
        return QStringLiteral("type %1 \"%2\"").arg(field, text);
    }
    if (kind < 38) {
        const QString field = fields[number(static_cast<int>(fields.size()))];
        const QString text = randomText();
        m_window.paste(field, text);
        // Only the size is named, as a pasted text may hold thousands of characters.
        return QStringLiteral("paste %1 (%2 characters)").arg(field).arg(text.size());
    }
    if (kind < 41) {
        // A letter from the drop-down list, by the arrow keys.
        auto* box = qobject_cast<QComboBox*>(m_window.control(QStringLiteral("CB")));
        QTest::keyClick(box, number(2) ? Qt::Key_Down : Qt::Key_Up);
        return QStringLiteral("arrow in CB");
    }
    if (kind < 90) {
        // Repeated names weight the draw: Verif 2 in 13, BitBtn3 and BitBtn4 3 in 13 each.
        const QString button = buttons[number(static_cast<int>(buttons.size()))];
        clickButton(button);
        return QStringLiteral("click ") + button;
    }
    if (kind < 95) {
        QWidget* viewport =
            qobject_cast<QAbstractScrollArea*>(m_window.control("RichEdit11"))->viewport();
        QTest::mouseClick(viewport, Qt::LeftButton, {}, QPoint(10, 10));
        // Naming the press means any report it causes fails the check, since only listings and
        // opening may report.
        m_lastCommand = QStringLiteral("press view");
        return QStringLiteral("press in the result view");
    }
    if (kind < 98) {
        // A letter list rewritten between two listings, broken or not.
        const QByteArray variants[] = {testsupport::utf16Lines({"AVION", "AS", "ARBRE"}),
                                       "A",
                                       {},
                                       "\xFE\xFF" + utf16Units("AVION\r\n"),
                                       "\xFF\xFE" + utf16Units("AS\n\rAVION\rARBRE")};
        // The A list is left out of the snapshot, because this rewrite changes it on purpose.
        m_fixture.writeFile(wordlists::letterListName('A'), variants[number(5)]);
        return QStringLiteral("rewrite the A list");
    }
    m_window.click(QStringLiteral("BB3"));
    // Visibility is read before open() shows the window again.
    const bool closed = !m_window.form().isVisible();
    open();
    return closed ? QStringLiteral("close and reopen") : QStringLiteral("BB3 did not close");
}

QString Session::inconsistency() {
    // Pending events are handled first, so the check sees the window after the action has taken
    // full effect.
    QCoreApplication::processEvents();
    lookups::WindowState& state = m_window.state();
    if (!m_window.form().isVisible())
        return QStringLiteral("the window is gone");

    // Edit200 is checked too, although no action types into it.
    for (const QString& field : {"Edit300", "Edit100", "Edit200", "Edit4", "EdN", "CB"}) {
        const lookups::Edit& data = field == "Edit300"   ? state.Edit300
                                    : field == "Edit100" ? state.Edit100
                                    : field == "Edit200" ? state.Edit200
                                    : field == "Edit4"   ? state.Edit4
                                    : field == "EdN"     ? state.EdN
                                                         : state.CB;
        if (m_window.shown(field) != data.text())
            return field + QStringLiteral(" shows another text than the state holds");
    }
    if (m_window.viewRows() != state.RichEdit11.lines().lineCount())
        return QStringLiteral("the view shows another number of lines than the state holds");
    const bool sortShown = m_window.control(QStringLiteral("BitBtn4"))->isEnabled();
    // Three must agree: the widget, the state and the test's own model.
    if (sortShown != state.BitBtn4.enabled() || sortShown != m_sortEnabled)
        return QStringLiteral("the sort button is %1").arg(sortShown ? "enabled" : "disabled");

    const QStringList newReports = m_window.reports().mid(m_reportsBefore);
    for (const QString& report : newReports)
        if (!isKnownReport(report))
            return QStringLiteral("unexpected report: ") + report.left(200);
    // Only the two listings that read lists and a fresh open may report; any report after another
    // action fails.
    const bool mayReport =
        m_lastCommand == "BitBtn1" || m_lastCommand == "BitBtn3" || m_lastCommand == "open";
    if (!newReports.isEmpty() && !mayReport)
        return QStringLiteral("a report after ") + m_lastCommand;
    // Every message other than the refusal text fails.
    for (const QString& message : m_window.messages())
        if (message != kRefusal)
            return QStringLiteral("unexpected message: ") + message;

    const QString word = state.Edit300.text();
    const QStringList view = m_window.viewLines();
    // Each boolean adds 0 or 1, so these count the actions that had an effect.
    reports += static_cast<int>(newReports.size());
    found += m_lastCommand == "Verif" && state.Edit100.text() == kFound;
    letterListings += m_lastCommand == "BitBtn3" && newReports.isEmpty() && !view.isEmpty();
    sorts += m_lastCommand == "BitBtn4" && view.size() > 1;
    if (m_lastCommand == "Verif") {
        const QString message = state.Edit100.text();
        const qsizetype length = state.CurrentWord.size();
        // A word of 2 to 22 letters, such as one of 5, must never get the one-letter message.
        if (message == kOneLetter && (length >= 2 && length <= 22))
            return QStringLiteral("one letter reported for a word of %1").arg(length);
        // Apart from the one-letter case, Edit200 must hold the word's length in decimal, for
        // example "5" for five letters.
        if (message != kOneLetter && state.Edit200.text() != QString::number(length))
            return QStringLiteral("the count is not the word's length");
        if (message == kFound && view.size() != 1)
            return QStringLiteral("a found word shows more than itself");
        if (message == kMissing && !(state.RichEdit11.lines() == state.RichEdit22.lines()))
            return QStringLiteral("a missing word does not show its whole list");
        if (message != kFound && message != kMissing && message != kOneLetter)
            return QStringLiteral("the check wrote ") + message;
    }
    if ((m_lastCommand == "Voir" || m_lastCommand == "BitBtn2") && !word.isEmpty())
        return m_lastCommand + QStringLiteral(" left the word input filled");
    if (m_lastCommand == "Voir" && !(state.RichEdit11.lines() == state.RichEdit22.lines()))
        return QStringLiteral("Voir does not show the checked list");
    if (m_lastCommand == "BitBtn2" && !view.isEmpty())
        return QStringLiteral("clear-all left lines in the view");
    if (newReports.isEmpty() && (m_lastCommand == "BitBtn1" || m_lastCommand == "BitBtn3") &&
        !word.isEmpty())
        return m_lastCommand + QStringLiteral(" left the word input filled");
    if (m_lastCommand == "BitBtn3" && newReports.isEmpty() && !view.isEmpty()) {
        // Each listed word must be exactly as long as the number in EdN.
        const std::int32_t length = platform::StrToInt(state.EdN.text());
        for (const QString& line : view)
            if (line.size() != length)
                return QStringLiteral("the letter listing kept a word of another length");
    }
    if (m_lastCommand == "BitBtn4") {
        // Adjacent lines must not compare greater under a case-insensitive collator.
        QCollator collator;
        collator.setCaseSensitivity(Qt::CaseInsensitive);
        for (qsizetype i = 1; i < view.size(); ++i)
            if (collator.compare(view[i - 1], view[i]) > 0)
                return QStringLiteral("the sort left two lines out of order");
        // Sorting both copies compares them as sets of lines with repeats, so a sort may only
        // reorder.
        QStringList before = m_viewBefore;
        QStringList after = view;
        before.sort();
        after.sort();
        if (before != after)
            return QStringLiteral("the sort changed the lines");
    }
    return {};
}
} // namespace

class RandomSessionTest : public QObject {
    Q_OBJECT
private slots:
    void fiveThousandRandomActions();
};

void RandomSessionTest::fiveThousandRandomActions() {
    bool fixed = false;
    // Without the variable, or with text that is not a number, a new seed is drawn from the system
    // generator.
    quint32 seed = qEnvironmentVariable("VOCABREL_SESSION_SEED").toUInt(&fixed);
    if (!fixed)
        seed = QRandomGenerator::system()->generate();
    qInfo("seed %u (replay with VOCABREL_SESSION_SEED=%u)", seed, seed);

    DllFixture fixture;
    writeDictionary(fixture);
    // The snapshot is taken before any window opens, so any file the program writes shows in the
    // final comparison.
    const std::map<QString, QByteArray> files = snapshot(fixture.root());
    Session session(fixture, seed);
    session.open();
    QStringList recent;
    for (int i = 0; i < kActions; ++i) {
        // Only the last eight actions are kept for the failure message.
        recent.append(session.act());
        if (recent.size() > 8)
            recent.removeFirst();
        const QString problem = session.inconsistency();
        if (!problem.isEmpty())
            QFAIL(qPrintable(QStringLiteral("seed %1, action %2: %3\nlast actions: %4")
                                 .arg(seed)
                                 .arg(i)
                                 .arg(problem, recent.join(QStringLiteral("; ")))));
    }
    qInfo("%d words found, %d letter listings, %d sorts, %d reports", session.found,
          session.letterListings, session.sorts, session.reports);
    // Each counter must be above zero, so a session that never found, listed, sorted or reported
    // fails.
    QVERIFY(session.found > 0 && session.letterListings > 0 && session.sorts > 0 &&
            session.reports > 0);
    // The program writes no file: the folder holds what the test put there, unchanged.
    QVERIFY(snapshot(fixture.root()) == files);
}

QTEST_MAIN(RandomSessionTest)
#include "tst_random_session.moc"
