// The main window driven as a user would, offscreen: layout, typing and clicking, reports,
// the refusal in the result view, dragging, links and closing. Dialogs, the launcher and the
// window move are replaced by recorders.
#include "CommandGuard.h"
#include "ExceptionReport.h"
#include "FileTables.h"
#include "LengthStreams.h"
#include "PlatformError.h"
#include "ResultView.h"
#include "Seams.h"
#include "Settings.h"
#include "Unit1.h"

#include "DllFixture.h"
#include "Messages.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QScrollBar>
#include <QWindow>
#include <QtTest>

#include <memory>

using testsupport::DllFixture;

using testsupport::kFound;
using testsupport::kMissing;
using testsupport::kOneLetter;
using testsupport::kRefusal;

namespace {
struct Shown {
    QString title;
    QString text;
};

// A two-letter list long enough to need the scroll bar, and a few others.
QStringList twoLetterWords() {
    // Builds AA to EZ: five first letters times 26 second letters gives 130 words, in order. AB is
    // in the list and ZZ is not. The same list is the two-letter file and the view expected when a
    // two-letter word is missing.
    QStringList words;
    for (char a = 'A'; a <= 'E'; ++a)
        for (char b = 'A'; b <= 'Z'; ++b)
            words.append(QString(QLatin1Char(a)) + QLatin1Char(b));
    return words;
}

// A letter list as UTF-16 little-endian with its mark, CR LF after each line.
QByteArray utf16Lines(const QStringList& lines) {
    // Starts with the two mark bytes FF FE. Each line's UTF-16 code units are then copied in the
    // order they sit in memory, two bytes per unit. For example, "AS" plus CR LF is four units and
    // adds eight bytes.
    QByteArray bytes("\xFF\xFE", 2);
    for (const QString& line : lines) {
        const QString text = line + QStringLiteral("\r\n");
        bytes.append(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
    }
    return bytes;
}

// Builds the dictionary every window test loads. The A list keeps file order, so its five-letter
// words come out as AVION, ARBRE, ACIER. ABAQUE (6 letters) and AS (2 letters) drop out when EdN
// asks for 5. Only lengths 2, 5 and 22 are given words after the empty length lists are written.
void writeDictionary(const DllFixture& fixture) {
    fixture.writeFile(wordlists::letterListName('A'),
                      utf16Lines({"AVION", "ABAQUE", "ARBRE", "ACIER", "AS"}));
    fixture.writeEmptyLengthLists();
    fixture.writeLengthList(2, twoLetterWords());
    fixture.writeLengthList(5, {"ARBRE", "TABLE"});
    fixture.writeLengthList(22, {"ANTICONSTITUTIONNELLES"});
}

// Reads the text a control shows, by widget kind. A combo box gives its current text. Kinds not
// listed, such as Image1, Panel1 and RichEdit11, give an empty string, which is why their layout
// rows expect no text.
QString shownText(QWidget* widget) {
    if (auto* edit = qobject_cast<QLineEdit*>(widget))
        return edit->text();
    if (auto* button = qobject_cast<QAbstractButton*>(widget))
        return button->text();
    if (auto* label = qobject_cast<QLabel*>(widget))
        return label->text();
    if (auto* box = qobject_cast<QComboBox*>(widget))
        return box->currentText();
    return {};
}

// Empties an edit as the user would, so that the change reaches the window state.
void clearByKeys(QLineEdit* edit) {
    // Ctrl+A selects everything and Backspace deletes it, both as key events. The edit's own input
    // rules and change handling therefore run, which setText on the widget would skip.
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Backspace);
}

// Qt returns direct children in creation order, so window() can compare this list against the
// stacking order it expects.
QStringList directChildWidgets(QWidget* parent) {
    QStringList names;
    for (QWidget* child : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        names.append(child->objectName());
    return names;
}

} // namespace

// Each private slot is one Qt Test function, and a slot ending in _data feeds rows to the slot of
// the same name. init and cleanup run around every row, so each row gets a fresh fixture and
// window.
class WindowTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void layout_data();
    void layout();
    void window();
    void fonts_data();
    void fonts();
    void tabOrder();

    void buttonsRunTheirCommands_data();
    void buttonsRunTheirCommands();
    void checkByTypingAndClicking_data();
    void checkByTypingAndClicking();
    void typingLimitsHoldForTheUserOnly_data();
    void typingLimitsHoldForTheUserOnly();
    void pastingIgnoresDigitsOnly();
    void programTextIsNeverCut();

    void missingListIsReportedAndTheWindowOpens_data();
    void missingListIsReportedAndTheWindowOpens();
    void guardReportsAndKeepsChanges_data();
    void guardReportsAndKeepsChanges();

    void resultViewRefusesSelection();
    void drag_data();
    void drag();
    void links_data();
    void links();
    void closeReleasesImagesFirst();

private:
    // A window over the current fixture, shown and exposed.
    ui::TForm1& openWindow();
    // Finds a control by object name anywhere under the form. It needs openWindow to have run
    // first. A missing name stops the whole run rather than failing one row.
    template <typename T> T* control(const char* name) {
        T* widget = m_form->findChild<T*>(QLatin1String(name));
        if (!widget)
            qFatal("no control %s", name);
        return widget;
    }

    // One entry per exception report, in call order. Report tests expect exactly zero or one
    // entry.
    QList<Shown> m_reports;
    QList<Shown> m_messages;
    // Each launch as program plus arguments. links() compares the whole list, so an extra launch
    // would fail it.
    QList<QPair<QString, QStringList>> m_launches;
    bool m_launchSucceeds = true;
    // Windows handed to the move recorder. drag() expects either nothing or exactly the form's
    // handle.
    QList<QWindow*> m_moves;

    // These members are destroyed in reverse order: form, then streams, then fixture. The form was
    // given a reference to m_streams, so it must go first.
    std::unique_ptr<DllFixture> m_fixture;
    std::unique_ptr<wordlists::LengthStreams> m_streams;
    std::unique_ptr<ui::TForm1> m_form;
};

// The recorders are installed once for the whole run. They capture this and append to member
// lists, which init empties before each row.
void WindowTest::initTestCase() {
    ui::seams::exceptionReport = [this](const QString& title, const QString& text) {
        m_reports.append({title, text});
    };
    ui::seams::messageDialog = [this](const QString& title, const QString& text) {
        m_messages.append({title, text});
    };
    ui::seams::launcher = [this](const QString& program, const QStringList& arguments,
                                 const ui::seams::LaunchFinished& finished) {
        m_launches.append({program, arguments});
        // As the real launcher does: the answer comes later, from the event loop.
        QTimer::singleShot(0, [finished, succeeds = m_launchSucceeds] { finished(succeeds); });
    };
    // Records the window handle instead of moving it, so drag() can count moves exactly.
    ui::seams::windowMove = [this](QWindow* window) { m_moves.append(window); };
}

// The dictionary is written before any test opens a window, since the window reads the lists while
// it is created. The missing-list test relies on this by deleting files between init and
// openWindow.
void WindowTest::init() {
    m_reports.clear();
    m_messages.clear();
    m_launches.clear();
    m_moves.clear();
    m_launchSucceeds = true;
    m_fixture = std::make_unique<DllFixture>();
    writeDictionary(*m_fixture);
}

// Same order as destruction. The form holds a reference to the streams, and the fixture's files
// are removed only after both are gone.
void WindowTest::cleanup() {
    m_form.reset();
    m_streams.reset();
    m_fixture.reset();
}

// Makes a new stream set for every window. The window is shown and the test waits for it to be
// exposed, so geometry, focus and childAt hold real values. A window that never appears aborts the
// whole run through qFatal.
ui::TForm1& WindowTest::openWindow() {
    m_streams = std::make_unique<wordlists::LengthStreams>();
    m_form = std::make_unique<ui::TForm1>(*m_streams);
    m_form->show();
    if (!QTest::qWaitForWindowExposed(m_form.get()))
        qFatal("window not exposed");
    return *m_form;
}

// One row per control, giving its parent's object name, its geometry relative to that parent, the
// text it shows, its tooltip and whether it is enabled.
void WindowTest::layout_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("place");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("hint");
    QTest::addColumn<bool>("enabled");

    const QString form = QStringLiteral("Form1");
    const QString panel = QStringLiteral("Panel1");
    const QString bye = QStringLiteral("Au revoir!");
    const QString site = QStringLiteral("Site Auteur");
    // The hint defaults to none and enabled defaults to true. Only Edit200 and BitBtn4 pass false.
    auto row = [](const char* name, const QString& parent, QRect place, const QString& text,
                  const QString& hint = {}, bool enabled = true) {
        QTest::newRow(name) << QString::fromLatin1(name) << parent << place << text << hint
                            << enabled;
    };
    row("BB3", form, {10, 0, 24, 24}, {}, QStringLiteral("Fermer"));
    row("BI0", form, {0, 56, 45, 25}, {}, site);
    row("Image1", form, {51, 8, 313, 78}, {});
    row("SpeedButton1", form, {0, 30, 45, 25}, {}, site);
    row("Panel1", form, {6, 87, 641, 512}, {});
    // Voir is a child of the form, yet its rectangle lies over Panel1 (y 87 to 598). It shows
    // because it is created after Panel1, as window() checks.
    row("Voir", form, {263, 205, 338, 30}, "Voir des mots du même nombre de lettres",
        "Voir les autres mots de x lettres");
    row("Label1", panel, {24, 17, 188, 13}, "Vérification et Nombre de Lettres");
    row("Label2", panel, {272, 22, 296, 13}, "Entrer 1 Mot ci-dessous d'un maximum de 22 Lettres");
    row("Label4", panel, {386, 233, 136, 13}, "Nombre de Lettre choisi");
    row("Label5", panel, {304, 166, 231, 26},
        "  Entrer ci-dessous le nombre de lettres que vous désirez pour les mots à trouver");
    row("Label3", panel, {272, 321, 303, 16}, "SPECIAL SCRABBLE - MOTS DE 2 à 15 LETTRES");
    row("Label6", panel, {279, 363, 227, 13}, "Tous les mots commencant par la lettre:");
    row("Label7", panel, {281, 393, 237, 13}, "Nombre de lettres désirées. Par defaut 15");
    // Edit100 carries the messages (found, missing, one letter), and Edit200 carries the letter
    // count.
    row("Edit100", panel, {9, 36, 185, 21}, {});
    row("Edit200", panel, {200, 36, 25, 21}, {}, {}, false);
    row("Edit300", panel, {255, 41, 338, 24}, {}, "22 Lettres maximum");
    row("Edit4", panel, {528, 222, 33, 24}, "2");
    row("BitBtn1", panel, {255, 252, 338, 30}, "Voir tous les mots de ce nombre de lettre", bye);
    row("BitBtn2", panel, {255, 80, 144, 30}, "Effacer Tout", bye);
    row("CB", panel, {524, 352, 40, 24}, "A");
    row("BitBtn3", panel, {255, 422, 338, 30}, "Voir tous les mots commencant par cette lettre",
        bye);
    row("Verif", panel, {405, 80, 188, 30}, "Cliquez pour Vérifier", "Vérifiez un mot");
    // Window creation disables the sort.
    row("BitBtn4", panel, {9, 469, 625, 31},
        "Trier par ordre Alphabétique ATTENTION! Il faut 2 à 4 minutes pour les mots avec "
        "lettre D par exemple",
        bye, false);
    // RichEdit11 is the result view. shownText has no case for it, so its expected text is empty.
    row("RichEdit11", panel, {9, 63, 216, 400}, {});
    row("EdN", panel, {524, 382, 40, 24}, "15");
    row("BtnRecherche", form, {600, 30, 45, 25}, {}, QStringLiteral("Recherche avancée"));
    row("BtnEntrainement", form, {600, 56, 45, 25}, {}, QStringLiteral("Entraînement"));
    row("BtnDuplicate", form, {550, 56, 45, 25}, {}, QStringLiteral("Partie duplicate"));
}

// Every row opens its own window. The tooltip timing is checked only for controls that have a
// tooltip.
void WindowTest::layout() {
    QFETCH(QString, name);
    QFETCH(QString, parent);
    QFETCH(QRect, place);
    QFETCH(QString, text);
    QFETCH(QString, hint);
    QFETCH(bool, enabled);

    openWindow();
    auto* widget = control<QWidget>(name.toLatin1().constData());
    QCOMPARE(widget->parentWidget()->objectName(), parent);
    QCOMPARE(widget->geometry(), place);
    QCOMPARE(shownText(widget), text);
    QCOMPARE(widget->toolTip(), hint);
    if (!hint.isEmpty()) {
        // The tooltip stays 2500 ms, and the style reports a 500 ms wake-up delay for this widget.
        QCOMPARE(widget->toolTipDuration(), 2500);
        QCOMPARE(widget->style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay, nullptr, widget), 500);
    }
    QCOMPARE(widget->isEnabled(), enabled);
    QVERIFY(widget->isVisible());
}

// Equal minimum and maximum sizes mean the user cannot resize the window.
void WindowTest::window() {
    ui::TForm1& form = openWindow();
    QCOMPARE(form.size(), QSize(655, 607));
    QCOMPARE(form.minimumSize(), form.maximumSize());
    QVERIFY(form.windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(form.isWindow());
    QVERIFY(form.windowTitle().startsWith(QString(43, QLatin1Char(' ')) + "Vocabrel"));
    // 43 spaces plus the 8 letters of the name give 51 characters, so a longer title proves more
    // text follows the name.
    QVERIFY(form.windowTitle().size() > 43 + 8); // the credit follows the name
    QVERIFY(form.windowIcon().availableSizes().contains(QSize(32, 32)));
    QCOMPARE(form.palette().color(QPalette::Window), QColor(0, 128, 128));
    QCOMPARE(control<QWidget>("Panel1")->palette().color(QPalette::Window), QColor(49, 85, 102));
    const QPoint screenCentre = form.screen()->availableGeometry().center();
    // Both centres come from integer rectangles, so a two-pixel Manhattan tolerance absorbs
    // rounding.
    QVERIFY((form.geometry().center() - screenCentre).manhattanLength() <= 2);

    // Later controls lie above earlier ones: the creation order is the stacking order.
    QCOMPARE(directChildWidgets(&form),
             (QStringList{"BB3", "BI0", "Image1", "SpeedButton1", "Panel1", "Voir", "BtnRecherche",
                          "BtnEntrainement", "BtnDuplicate"}));
    QCOMPARE(directChildWidgets(control<QWidget>("Panel1")),
             (QStringList{"Label1", "Label2", "Label4", "Label5", "Label3", "Label6", "Label7",
                          "Edit100", "Edit200", "Edit300", "Edit4", "BitBtn1", "BitBtn2", "CB",
                          "BitBtn3", "Verif", "BitBtn4", "RichEdit11", "EdN"}));
    // The letters A to Z: 26 items, with Z at index 25, and 13 shown when the list opens.
    QCOMPARE(control<QComboBox>("CB")->count(), 26);
    QCOMPARE(control<QComboBox>("CB")->itemText(25), QStringLiteral("Z"));
    QCOMPARE(control<QComboBox>("CB")->maxVisibleItems(), 13);
    // Typing starts in the word input without a click.
    QCOMPARE(form.focusWidget(), control<QWidget>("Edit300"));
}

// Row names give the source font. Family and boldness are compared through QFontInfo, meaning the
// font actually matched, so these rows depend on the listed families being available.
void WindowTest::fonts_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<bool>("bold");
    QTest::newRow("button, MS Sans Serif 8 pt") << "Verif"
                                                << "Liberation Sans" << 11 << true;
    QTest::newRow("label, MS Sans Serif 8 pt") << "Label1"
                                               << "Liberation Sans" << 11 << true;
    QTest::newRow("Label3, MS Sans Serif 10 pt") << "Label3"
                                                 << "Liberation Sans" << 13 << false;
    QTest::newRow("word input, System") << "Edit300"
                                        << "Liberation Sans" << 13 << true;
    QTest::newRow("result view, Calibri") << "RichEdit11"
                                          << "Carlito" << 13 << false;
}

// Pixel size is read from the requested QFont and the rest from the matched font. A missing family
// changes the family check only.
void WindowTest::fonts() {
    QFETCH(QString, name);
    QFETCH(QString, family);
    QFETCH(int, pixelSize);
    QFETCH(bool, bold);
    openWindow();
    const QFont font = control<QWidget>(name.toLatin1().constData())->font();
    const QFontInfo info(font);
    QCOMPARE(info.family(), family);
    QCOMPARE(font.pixelSize(), pixelSize);
    QCOMPARE(info.bold(), bold);
}

// The window is made active first, since keys only move focus in the active window. Focus is read
// anew before each Tab, so every key goes to the control that holds the focus.
void WindowTest::tabOrder() {
    ui::TForm1& form = openWindow();
    QApplication::setActiveWindow(&form);
    QVERIFY(QTest::qWaitForWindowActive(&form));
    control<QWidget>("Edit100")->setFocus();
    QStringList visited;
    // Thirteen presses visit eleven controls and then Edit100 and Edit300 again, which shows the
    // cycle wraps back to the start.
    for (int i = 0; i < 13; ++i) {
        QWidget* focus = QApplication::focusWidget();
        visited.append(focus->objectName());
        QTest::keyClick(focus, Qt::Key_Tab);
    }
    // Edit200 and BitBtn4 are disabled; the flat buttons never take the focus.
    QCOMPARE(visited,
             (QStringList{"Edit100", "Edit300", "Verif", "Edit4", "BitBtn1", "BitBtn2", "CB",
                          "BitBtn3", "RichEdit11", "EdN", "Voir", "Edit100", "Edit300"}));
}

// Typed lower case is shown upper case, count is Edit200's text, and view is every line in the
// result view.
void WindowTest::checkByTypingAndClicking_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("count");
    QTest::addColumn<QStringList>("view");
    QTest::newRow("found") << "ab"
                           << "AB" << kFound << "2" << QStringList{"AB"};
    // ZZ is not in the two-letter list. The count still reads 2 and the view shows all 130
    // two-letter words.
    QTest::newRow("missing shows the list") << "zz"
                                            << "ZZ" << kMissing << "2" << twoLetterWords();
    // A single letter gets its own message, a count of 0 and an empty view.
    QTest::newRow("one letter") << "a"
                                << "A" << kOneLetter << "0" << QStringList{};
    QTest::newRow("22 letters") << "anticonstitutionnelles"
                                << "ANTICONSTITUTIONNELLES" << kFound << "22"
                                << QStringList{"ANTICONSTITUTIONNELLES"};
}

// Typing must reach both the widget and the form's state copy, which is checked right after
// typing.
void WindowTest::checkByTypingAndClicking() {
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(QString, message);
    QFETCH(QString, count);
    QFETCH(QStringList, view);

    ui::TForm1& form = openWindow();
    auto* input = control<QLineEdit>("Edit300");
    QTest::keyClicks(input, typed);
    QCOMPARE(input->text(), shown);
    QCOMPARE(form.state().Edit300.text(), shown);

    QTest::mouseClick(control<QWidget>("Verif"), Qt::LeftButton);
    QCOMPARE(control<QLineEdit>("Edit100")->text(), message);
    QCOMPARE(control<QLineEdit>("Edit200")->text(), count);
    auto* result = control<ui::ResultView>("RichEdit11");
    QCOMPARE(result->shownLines(), view);
    // The model row count must match the shown lines, so the view hides no rows.
    QCOMPARE(result->model()->rowCount(), view.size());
    // A word found moves the focus away from the input, to the view over the buffer.
    if (message == kFound)
        QCOMPARE(form.focusWidget(), result);
    else
        QVERIFY(form.focusWidget() != result);
    // None of the rows may raise an exception report.
    QVERIFY(m_reports.isEmpty());
}

// Every row expects Edit300 to be empty at the end, even rows that typed a word into it. An empty
// report means none may be made.
void WindowTest::buttonsRunTheirCommands_data() {
    // Steps: "type <control> <text>" (after clearing it) or "click <button>".
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("view");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("input");
    QTest::addColumn<bool>("sortEnabled");
    QTest::addColumn<QString>("report");
    QTest::newRow("BitBtn1 lists the length in Edit4")
        << QStringList{"type Edit300 ab", "type Edit4 5", "click BitBtn1"}
        << QStringList{"ARBRE", "TABLE"} << kMissing << "" << false << "";
    QTest::newRow("Voir lists the typed word's length")
        << QStringList{"type Edit300 table", "click Voir"} << QStringList{"ARBRE", "TABLE"}
        << kFound << "" << false << "";
    // CB keeps its default A and EdN is set to 5, so the A list yields its three five-letter words
    // in file order. Listing also turns the sort on.
    QTest::newRow("BitBtn3 lists by letter and length, enables the sort")
        << QStringList{"type EdN 5", "click BitBtn3"} << QStringList{"AVION", "ARBRE", "ACIER"}
        << ""
        << "" << true << "";
    // The sort puts the three words in order and turns the sort off again.
    QTest::newRow("BitBtn4 sorts once")
        << QStringList{"type EdN 5", "click BitBtn3", "click BitBtn4"}
        << QStringList{"ACIER", "ARBRE", "AVION"} << ""
        << "" << false << "";
    QTest::newRow("BitBtn2 clears, keeps the message")
        << QStringList{"type Edit300 ab", "click Verif", "click BitBtn2"} << QStringList{} << kFound
        << "" << false << "";
    // "type Edit4 " splits into three parts with an empty third, so Edit4 is left empty.
    // Converting that empty text fails, and the report's title is the program's name.
    QTest::newRow("an error ends the command, what it did stays")
        << QStringList{"type Edit300 ab", "type Edit4 ", "click BitBtn1"} << QStringList{} << ""
        << "" << false << "'' n'est pas une valeur entière correcte.";
}

// Steps are split on single spaces. value(2) yields an empty string when there is nothing to type.
// Every type step in the rows targets a line edit, so the cast gives a usable pointer.
void WindowTest::buttonsRunTheirCommands() {
    QFETCH(QStringList, steps);
    QFETCH(QStringList, view);
    QFETCH(QString, message);
    QFETCH(QString, input);
    QFETCH(bool, sortEnabled);
    QFETCH(QString, report);

    openWindow();
    for (const QString& step : steps) {
        const QStringList words = step.split(QLatin1Char(' '));
        QWidget* widget = control<QWidget>(words.at(1).toLatin1().constData());
        if (words.at(0) == "click") {
            QTest::mouseClick(widget, Qt::LeftButton);
        } else {
            auto* edit = qobject_cast<QLineEdit*>(widget);
            clearByKeys(edit);
            QTest::keyClicks(edit, words.value(2));
        }
    }
    QCOMPARE(control<ui::ResultView>("RichEdit11")->shownLines(), view);
    QCOMPARE(control<QLineEdit>("Edit100")->text(), message);
    QCOMPARE(control<QLineEdit>("Edit300")->text(), input);
    QCOMPARE(control<QWidget>("BitBtn4")->isEnabled(), sortEnabled);
    QCOMPARE(m_reports.size(), report.isEmpty() ? 0 : 1);
    if (!report.isEmpty()) {
        QCOMPARE(m_reports.first().text, report);
        QCOMPARE(m_reports.first().title, QStringLiteral("tst_window"));
    }
}

// Edit300 keeps 22 letters and upper-cases them, Edit100 keeps 22 characters, and Edit4 and EdN
// keep digits only, up to 2 and 15. The combo box accepts anything.
void WindowTest::typingLimitsHoldForTheUserOnly_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("Edit300 stops at 22, upper case") << "Edit300"
                                                     << "abcdefghijklmnopqrstuvwxyz"
                                                     << "ABCDEFGHIJKLMNOPQRSTUV";
    QTest::newRow("Edit100 stops at 22") << "Edit100"
                                         << "abcdefghijklmnopqrstuvwxyz"
                                         << "abcdefghijklmnopqrstuv";
    QTest::newRow("Edit4 digits, 2") << "Edit4"
                                     << "a1b2c3"
                                     << "12";
    // The leading x is dropped and only the first 15 of the 17 digits are kept.
    QTest::newRow("EdN digits, 15") << "EdN"
                                    << "x12345678901234567"
                                    << "123456789012345";
    QTest::newRow("CB free") << "CB"
                             << "bc"
                             << "bc";
}

void WindowTest::typingLimitsHoldForTheUserOnly() {
    QFETCH(QString, name);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    ui::TForm1& form = openWindow();
    QWidget* widget = control<QWidget>(name.toLatin1().constData());
    // CB receives keys through its line edit, so the combo box is expected to be editable. The
    // shown value is still read from the combo box itself.
    QLineEdit* edit = qobject_cast<QComboBox*>(widget)
                          ? qobject_cast<QComboBox*>(widget)->lineEdit()
                          : qobject_cast<QLineEdit*>(widget);
    clearByKeys(edit);
    QTest::keyClicks(edit, typed);
    QCOMPARE(shownText(widget), shown);
    // Picks the state counterpart of the control by name, with CB as the fallback for the
    // remaining row.
    const lookups::Edit* data = name == "Edit300"   ? &form.state().Edit300
                                : name == "Edit100" ? &form.state().Edit100
                                : name == "Edit4"   ? &form.state().Edit4
                                : name == "EdN"     ? &form.state().EdN
                                                    : &form.state().CB;
    QCOMPARE(data->text(), shown);
}

// Offscreen platforms may not keep clipboard text, so the test skips instead of failing. selectAll
// makes the paste replace Edit4's initial 2.
void WindowTest::pastingIgnoresDigitsOnly() {
    ui::TForm1& form = openWindow();
    auto* edit4 = control<QLineEdit>("Edit4");
    QGuiApplication::clipboard()->setText(QStringLiteral("x9"));
    if (QGuiApplication::clipboard()->text() != QStringLiteral("x9"))
        QSKIP("no clipboard on this platform");
    edit4->selectAll();
    QTest::keyClick(edit4, Qt::Key_V, Qt::ControlModifier);
    // The digit-only rule holds for typing only: the pasted x stays, in the widget and in the
    // state.
    QCOMPARE(edit4->text(), QStringLiteral("x9"));
    QCOMPARE(form.state().Edit4.text(), QStringLiteral("x9"));

    // Pasting into the word input still passes through its upper-casing.
    auto* input = control<QLineEdit>("Edit300");
    QGuiApplication::clipboard()->setText(QStringLiteral("été"));
    QTest::keyClick(input, Qt::Key_V, Qt::ControlModifier);
    // Upper-cased, and folded too since these lists hold only the letters A to Z.
    QCOMPARE(input->text(), QStringLiteral("ETE"));
}

// Text set through the state bypasses the typing limit. Typing at the end then adds nothing, while
// Backspace still removes one character, and the state follows the widget.
void WindowTest::programTextIsNeverCut() {
    ui::TForm1& form = openWindow();
    auto* message = control<QLineEdit>("Edit100");
    form.state().Edit100.setText(kMissing); // 25 characters, 22 typeable
    QCOMPARE(message->text(), kMissing);

    message->end(false);
    QTest::keyClicks(message, "x");
    QCOMPARE(message->text(), kMissing); // a longer text refuses more typing
    QTest::keyClick(message, Qt::Key_Backspace);
    QCOMPARE(message->text(), kMissing.chopped(1)); // and still lets the user delete
    QCOMPARE(form.state().Edit100.text(), kMissing.chopped(1));

    // The program may also put spaces in the word input and letters in the digit field, which
    // typing would refuse.
    form.state().Edit300.setText(QStringLiteral("       ")); // spaces, as a listing sets them
    QCOMPARE(control<QLineEdit>("Edit300")->text(), QStringLiteral("       "));
    form.state().Edit4.setText(QStringLiteral("abc"));
    QCOMPARE(control<QLineEdit>("Edit4")->text(), QStringLiteral("abc"));
}

// Removed is what the test deletes, a file or the whole folder. Named is the file the report must
// name, which for the folder row is Dll/ende.dat.
void WindowTest::missingListIsReportedAndTheWindowOpens_data() {
    QTest::addColumn<QString>("removed");
    QTest::addColumn<QString>("named");
    QTest::newRow("10 letters") << "Dll/rodi.dat"
                                << "Dll/rodi.dat";
    QTest::newRow("no Dll folder") << "Dll"
                                   << "Dll/ende.dat";
}

void WindowTest::missingListIsReportedAndTheWindowOpens() {
    QFETCH(QString, removed);
    QFETCH(QString, named);
    // Deletes a folder recursively or a single file. The check fails if nothing existed to remove.
    QVERIFY(QDir(m_fixture->root() + "/" + removed).exists()
                ? QDir(m_fixture->root() + "/" + removed).removeRecursively()
                : QFile::remove(m_fixture->root() + "/" + removed));

    ui::TForm1& form = openWindow();
    QVERIFY(form.isVisible());
    QCOMPARE(m_reports.size(), 1);
    const Shown& report = m_reports.first();
    // The report title is the application title taken from the executable's path, which here is
    // tst_window.
    QCOMPARE(report.title, platform::applicationTitle(QCoreApplication::applicationFilePath()));
    QCOMPARE(report.title, QStringLiteral("tst_window"));
    const QString path = QDir(m_fixture->root()).absoluteFilePath(named);
    QVERIFY2(report.text.startsWith("Impossible d'ouvrir le fichier \"" + path + "\". "),
             qPrintable(report.text));
    // Exactly one period ends the text, so a message that already ends in one gets no second.
    QVERIFY(report.text.endsWith(QLatin1Char('.')));
    QVERIFY(!report.text.endsWith(QStringLiteral("..")));
    // The rest of window creation was skipped: the sort keeps its enabled state.
    QVERIFY(control<QWidget>("BitBtn4")->isEnabled());

    // The window still works with what was loaded.
    QTest::keyClicks(control<QLineEdit>("Edit300"), "ab");
    // With only one list removed the two-letter words are still loaded and AB is found. Without
    // the folder nothing is loaded and AB is missing.
    QTest::mouseClick(control<QWidget>("Verif"), Qt::LeftButton);
    QCOMPARE(control<QLineEdit>("Edit100")->text(), removed == "Dll" ? kMissing : kFound);
}

// A platform conversion error is reported with its text and a period. Any other exception gives a
// report with an empty text.
void WindowTest::guardReportsAndKeepsChanges_data() {
    QTest::addColumn<bool>("platformError");
    QTest::addColumn<QString>("report");
    QTest::newRow("platform error, period added")
        << true << QStringLiteral("'x' n'est pas une valeur entière correcte.");
    QTest::newRow("any other error, empty message") << false << QString();
}

void WindowTest::guardReportsAndKeepsChanges() {
    QFETCH(bool, platformError);
    QFETCH(QString, report);
    ui::TForm1& form = openWindow();
    form.state().Edit300.setText("AB");
    // runCommand catches the exception and reports it. BitBtn2Click had already emptied Edit300
    // before the throw, and that change is kept.
    ui::runCommand([&] {
        form.state().BitBtn2Click();
        if (platformError)
            throw platform::ConversionError(QStringLiteral("x"));
        throw std::runtime_error("boom");
    });
    QCOMPARE(m_reports.size(), 1);
    QCOMPARE(m_reports.first().text, report);
    QCOMPARE(control<QLineEdit>("Edit300")->text(), QString()); // the change before stays
}

// ZZ fills the view with all 130 two-letter words, which is enough to need the scroll bar.
void WindowTest::resultViewRefusesSelection() {
    ui::TForm1& form = openWindow();
    QTest::keyClicks(control<QLineEdit>("Edit300"), "zz");
    QTest::mouseClick(control<QWidget>("Verif"), Qt::LeftButton);
    auto* view = control<ui::ResultView>("RichEdit11");
    QScrollBar* bar = view->verticalScrollBar();
    QTRY_VERIFY(bar->maximum() > 0); // the view lays its rows out after the change

    // A left click and a right click each produce one refusal message, two in all, and neither
    // leaves a selection.
    QTest::mousePress(view->viewport(), Qt::LeftButton, {}, QPoint(20, 20));
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, QPoint(20, 20));
    QTest::mousePress(view->viewport(), Qt::RightButton, {}, QPoint(30, 60));
    QTest::mouseRelease(view->viewport(), Qt::RightButton, {}, QPoint(30, 60));
    QCOMPARE(m_messages.size(), 2);
    for (const Shown& message : m_messages) {
        QCOMPARE(message.text, kRefusal);
        QCOMPARE(message.title, QStringLiteral("tst_window"));
    }
    QVERIFY(!view->selectionModel()->hasSelection());
    QCOMPARE(view->shownLines(), twoLetterWords()); // nothing changed underneath

    // The scroll bar and the wheel still scroll, and say nothing.
    QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() / 2, bar->height() - 4));
    // The click lands 4 pixels above the bar's lower end, which moves the view down.
    QVERIFY(bar->value() > 0);
    bar->setValue(0);
    // A wheel delta of -120 is one notch toward the end of the list. It scrolls from 0 without
    // adding a message.
    QWheelEvent wheel(QPointF(20, 20), view->viewport()->mapToGlobal(QPointF(20, 20)), {},
                      QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(view->viewport(), &wheel);
    QVERIFY(bar->value() > 0);
    QCOMPARE(m_messages.size(), 2);
    // The form itself is unused here. openWindow is called for its side effects.
    Q_UNUSED(form);
}

// Point is in window coordinates. Target is the object name expected under that point, or Form1
// where no child lies there. Moves says whether the move recorder must be called.
void WindowTest::drag_data() {
    QTest::addColumn<QPoint>("point"); // in the window
    QTest::addColumn<QString>("target");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<bool>("moves");
    // x 2 is left of Panel1, which starts at x 6, so the form itself is hit.
    QTest::newRow("left margin") << QPoint(2, 300) << "Form1" << Qt::LeftButton << true;
    QTest::newRow("top margin, right button")
        << QPoint(500, 40) << "Form1" << Qt::RightButton << true;
    QTest::newRow("banner") << QPoint(200, 40) << "Image1" << Qt::LeftButton << true;
    QTest::newRow("banner, middle button")
        << QPoint(100, 60) << "Image1" << Qt::MiddleButton << true;
    // Relative to the panel this is (294, 506), below BitBtn4's bottom edge at 469 + 31 = 500, so
    // only the panel is hit.
    QTest::newRow("panel") << QPoint(300, 593) << "Panel1" << Qt::LeftButton << false;
    QTest::newRow("label") << QPoint(40, 110) << "Label1" << Qt::LeftButton << false;
    QTest::newRow("disabled count field")
        << QPoint(6 + 210, 87 + 45) << "Edit200" << Qt::LeftButton << false;
    // The panel-relative point (450, 95) lies inside Verif at x 405 to 592, y 80 to 109.
    QTest::newRow("button") << QPoint(6 + 450, 87 + 95) << "Verif" << Qt::LeftButton << false;
    QTest::newRow("flat button, right button")
        << QPoint(20, 10) << "BB3" << Qt::RightButton << false;
    QTest::newRow("button on the window, right button")
        << QPoint(300, 215) << "Voir" << Qt::RightButton << false;
    QTest::newRow("search button") << QPoint(620, 40) << "BtnRecherche" << Qt::LeftButton << false;
    QTest::newRow("search button, right button")
        << QPoint(644, 54) << "BtnRecherche" << Qt::RightButton << false;
    // BtnRecherche begins at x 600, so x 595 is bare form.
    QTest::newRow("margin left of the search button")
        << QPoint(595, 40) << "Form1" << Qt::LeftButton << true;
    QTest::newRow("training button")
        << QPoint(620, 70) << "BtnEntrainement" << Qt::LeftButton << false;
    // (601, 57) lies one pixel inside BtnEntrainement's top-left corner.
    QTest::newRow("training button, right button")
        << QPoint(601, 57) << "BtnEntrainement" << Qt::RightButton << false;
    // BtnEntrainement ends at y 81 and Panel1 starts at y 87, so y 84 is form.
    QTest::newRow("margin under the training button")
        << QPoint(620, 84) << "Form1" << Qt::LeftButton << true;
    QTest::newRow("margin left of the training button")
        << QPoint(597, 70) << "Form1" << Qt::LeftButton << true;
    QTest::newRow("duplicate button")
        << QPoint(570, 70) << "BtnDuplicate" << Qt::LeftButton << false;
    QTest::newRow("margin left of the duplicate button")
        << QPoint(546, 70) << "Form1" << Qt::LeftButton << true;
    // BtnDuplicate starts at y 56, so y 52 is the form above it.
    QTest::newRow("margin above the duplicate button")
        << QPoint(570, 52) << "Form1" << Qt::LeftButton << true;
}

// childAt returns the deepest child at the point. A null result means the form itself was hit.
// Press and release use the same point, mapped into the coordinates of whatever was hit.
void WindowTest::drag() {
    QFETCH(QPoint, point);
    QFETCH(QString, target);
    QFETCH(Qt::MouseButton, button);
    QFETCH(bool, moves);
    ui::TForm1& form = openWindow();
    QWidget* hit = form.childAt(point);
    if (!hit)
        hit = &form;
    QCOMPARE(hit->objectName(), target);
    QTest::mousePress(hit, button, {}, hit->mapFrom(&form, point));
    QTest::mouseRelease(hit, button, {}, hit->mapFrom(&form, point));
    // A move must happen exactly once, with the form's own window handle.
    if (moves)
        QCOMPARE(m_moves, (QList<QWindow*>{form.windowHandle()}));
    else
        QVERIFY(m_moves.isEmpty());
}

// Program and argument are what the launcher must receive. Failure is the message shown when the
// launch reports failure.
void WindowTest::links_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QString>("failure");
    // The site opener is given the author site's address as its single argument.
    QTest::newRow("author's site") << "BI0" << ui::kSiteOpener << ui::kAuthorSiteUrl
                                   << QStringLiteral("Impossible de lancer l'exploreur.");
    QTest::newRow("help page") << "SpeedButton1" << ui::kBrowserProgram
                               << QDir::currentPath() + "/Zezavevez.html"
                               << QStringLiteral("Impossible de lancer InternetExplorer.");
}

void WindowTest::links() {
    QFETCH(QString, button);
    QFETCH(QString, program);
    QFETCH(QString, argument);
    QFETCH(QString, failure);
    // The help page lies in the start directory: the fixture's, not the test's.
    if (button == "SpeedButton1")
        argument = m_fixture->root() + "/Zezavevez.html";

    // The window is opened after the argument is set. The start directory the form keeps is
    // therefore the fixture's root.
    openWindow();
    QWidget* link = control<QWidget>(button.toLatin1().constData());
    QTest::mouseClick(link, Qt::LeftButton);
    QDir::setCurrent(QDir::tempPath()); // the start directory is kept, not read again
    QTest::mouseClick(link, Qt::LeftButton);
    // Both clicks must give the same program with the same single argument.
    const QPair<QString, QStringList> launch{program, {argument}};
    QCOMPARE(m_launches, (QList<QPair<QString, QStringList>>{launch, launch}));
    // Waits for the queued success answers to arrive. A success must not show a message.
    QTest::qWait(20);
    QVERIFY(m_messages.isEmpty());

    // The third launch captures false. QTRY waits for the deferred answer and the message it
    // brings.
    m_launchSucceeds = false;
    QTest::mouseClick(link, Qt::LeftButton);
    QTRY_COMPARE(m_messages.size(), 1);
    QCOMPARE(m_messages.first().text, failure);
    QCOMPARE(m_messages.first().title, QStringLiteral("tst_window"));
    // A failed launch shows a message dialog, not an exception report.
    QVERIFY(m_reports.isEmpty());
}

// The event filter records released() at the moment the close event arrives. This proves the
// streams are freed before the window sees the close.
void WindowTest::closeReleasesImagesFirst() {
    ui::TForm1& form = openWindow();
    QVERIFY(!m_streams->released());
    bool releasedAtClose = false;
    struct CloseWatch : QObject {
        std::function<void()> onClose;
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::Close)
                onClose();
            // Returning false lets the close event continue to the form, so it hides as usual.
            return false;
        }
    } watch;
    watch.onClose = [&] { releasedAtClose = m_streams->released(); };
    form.installEventFilter(&watch);

    QTest::mouseClick(control<QWidget>("BB3"), Qt::LeftButton);
    QVERIFY(releasedAtClose);
    QVERIFY(!form.isVisible());
    // Once released, the stream at index 0 reports size 0.
    QCOMPARE(m_streams->size(0), 0);
    form.removeEventFilter(&watch);
}

// Creates the application, runs every private slot in declaration order, and needs the moc output
// because the Q_OBJECT class is defined in this file.
QTEST_MAIN(WindowTest)
#include "tst_window.moc"
