// The training window's controls, in the main window's colours, and how the keyboard
// drives the drill: a word and Enter, Escape for the solution, Enter on nothing for the next.
#include "TrainingWindow.h"

#include "CommandGuard.h"

#include "Drill.h"
#include "Exercise.h"
#include "Fonts.h"
#include "Layout.h"
#include "ProgressStore.h"
#include "SearchInput.h"
#include "Statistics.h"
#include "TileRow.h"
#include "Tiles.h"
#include "TrainingStatistics.h"
#include "WordIndex.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace ui {

namespace {

// Verdict colours, chosen to read on the panel's blue.
const QColor kFoundColour{170, 255, 170};
const QColor kAlreadyColour{200, 230, 255};
const QColor kWrongColour{255, 170, 150};
const QColor kWarningColour{255, 214, 102};
const QColor kMissingText{150, 40, 20};
const QColor kMissingGround{255, 240, 222};

// As tall as the main window; wide enough for fifteen tiles.
constexpr QSize kWindowSize{600, 607};
constexpr auto kTickMs = 200;

const training::ExerciseKind kKinds[] = {training::ExerciseKind::Anagrams,
                                         training::ExerciseKind::SevenPlusOne,
                                         training::ExerciseKind::Hooks};

QLabel* aquaLabel(const QString& text, QWidget* parent, int pixelHeight = 11) {
    auto* label = new QLabel(text, parent);
    label->setFont(layoutFont(kMsSansSerif, pixelHeight, true));
    setTextColour(label, kAqua);
    return label;
}

QPushButton* button(const QString& text, QWidget* parent, const char* name) {
    auto* result = new QPushButton(text, parent);
    result->setObjectName(QLatin1String(name));
    result->setFont(layoutFont(kMsSansSerif, 11, true));
    result->setAutoDefault(false);
    return result;
}

QListWidget* wordList(QWidget* parent, const char* name, const QColor& ground, const QColor& text) {
    auto* list = new QListWidget(parent);
    list->setObjectName(QLatin1String(name));
    list->setFont(layoutFont(QStringLiteral("Calibri"), 14, true));
    list->setFocusPolicy(Qt::NoFocus);
    list->setSelectionMode(QAbstractItemView::NoSelection);
    list->setFlow(QListView::TopToBottom);
    list->setWrapping(true);
    list->setResizeMode(QListView::Adjust);
    list->setSpacing(1);
    setFieldColours(list, ground, text);
    return list;
}

// "0:42", or "2:00".
QString clockText(qint64 seconds) {
    seconds = std::max<qint64>(seconds, 0);
    return QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

QString durationText(std::chrono::milliseconds time) {
    const qint64 seconds = (time.count() + 500) / 1000;
    if (seconds < 60)
        return QStringLiteral("%1 s").arg(seconds);
    if (seconds < 3600)
        return QStringLiteral("%1 min %2 s").arg(seconds / 60).arg(seconds % 60);
    return QStringLiteral("%1 h %2 min").arg(seconds / 3600).arg(seconds % 3600 / 60);
}

// When a question comes back, said plainly: "plus tard aujourd'hui", "demain", "dans 4 jours".
QString comingBack(const QDateTime& due, const QDateTime& now) {
    const qint64 days = now.toLocalTime().date().daysTo(due.toLocalTime().date());
    if (days <= 0)
        return QStringLiteral("plus tard aujourd'hui");
    if (days == 1)
        return QStringLiteral("demain");
    return QStringLiteral("dans %1 jours").arg(days);
}

// A word with what it adds to the question: "CERTAINS (+C)", "ENTRAIT (derrière)".
QString withGroup(const training::Question& question, const QString& word) {
    if (question.exercise.kind == training::ExerciseKind::Anagrams)
        return word;
    for (const training::AnswerGroup& group : question.groups) {
        if (!group.words.contains(word))
            continue;
        const QString added = question.exercise.kind == training::ExerciseKind::SevenPlusOne
                                  ? QStringLiteral("+") + group.heading
                                  : group.heading.toLower();
        return QStringLiteral("%1 (%2)").arg(word, added);
    }
    return word;
}

// The question's letters as tiles: 7+1 adds a "+ ?" tile, hooks put the word between two.
QList<Tile> tilesOf(const training::Question& question) {
    QList<Tile> tiles;
    const Tile unknown{question.exercise.kind == training::ExerciseKind::SevenPlusOne
                           ? QStringLiteral("+ ?")
                           : QStringLiteral("?"),
                       -1, true};
    if (question.exercise.kind == training::ExerciseKind::Hooks)
        tiles.append(unknown);
    for (QChar letter : question.text)
        tiles.append(Tile{QString(letter), training::letterValue(letter), false});
    if (question.exercise.kind != training::ExerciseKind::Anagrams)
        tiles.append(unknown);
    return tiles;
}

} // namespace

std::function<qint64()> TrainingEnvironment::monotonicClock() {
    QElapsedTimer clock;
    clock.start();
    return [clock] { return clock.elapsed(); };
}

TrainingWindow::TrainingWindow(const wordlists::LengthStreams& streams, QWidget* parent,
                               TrainingEnvironment environment)
    : QWidget(parent, Qt::Window), m_environment(std::move(environment)),
      m_index(std::make_unique<lookups::WordIndex>(streams)),
      m_store(m_environment.progressPath.isEmpty()
                  ? std::make_unique<training::ProgressStore>()
                  : std::make_unique<training::ProgressStore>(m_environment.progressPath)),
      m_preferences(loadTrainingPreferences()) {
    installFontSubstitutions();
    setObjectName(QStringLiteral("TrainingWindow"));
    setWindowTitle(QStringLiteral("Entraînement"));
    setFixedSize(kWindowSize);
    setFont(layoutFont(kMsSansSerif, 11, false));
    setBackground(this, kTeal);
    createControls();
    connectControls();
    startDrill();
}

TrainingWindow::~TrainingWindow() = default;

void TrainingWindow::createControls() {
    auto* title = aquaLabel(QStringLiteral("Entraînement"), this, 16);

    m_drillTab = button(QStringLiteral("&Questions"), this, "DrillTab");
    m_statisticsTab = button(QStringLiteral("S&tatistiques"), this, "StatisticsTab");
    for (QPushButton* tab : {m_drillTab, m_statisticsTab}) {
        tab->setCheckable(true);
        tab->setAutoExclusive(true);
        tab->setFocusPolicy(Qt::TabFocus);
    }
    m_drillTab->setChecked(true);
    // The page shown is the lit tab.
    for (QPushButton* tab : {m_drillTab, m_statisticsTab})
        connect(tab, &QPushButton::toggled, tab, [tab](bool checked) {
            setFieldColours(tab, checked ? kAqua : kSkyBlue, Qt::black);
        });
    setFieldColours(m_drillTab, kAqua, Qt::black);
    setFieldColours(m_statisticsTab, kSkyBlue, Qt::black);
    auto* top = new QHBoxLayout;
    top->addWidget(title);
    top->addStretch();
    top->addWidget(m_drillTab);
    top->addWidget(m_statisticsTab);

    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("TrainingPanel"));
    panel->setFrameShape(QFrame::NoFrame);
    setBackground(panel, kPanelBlue);

    m_pages = new QStackedWidget(panel);
    m_pages->addWidget(createDrillPage());
    auto* statisticsPage = new QWidget(m_pages);
    auto* statisticsLayout = new QVBoxLayout(statisticsPage);
    statisticsLayout->setContentsMargins(0, 0, 0, 0);
    m_statistics = new TrainingStatistics(statisticsPage);
    statisticsLayout->addWidget(m_statistics, 1);
    auto* settingsRow = new QHBoxLayout;
    m_newPerDay = new QSpinBox(statisticsPage);
    m_newPerDay->setObjectName(QStringLiteral("NewPerDay"));
    m_newPerDay->setRange(training::DrillSettings::kMinNewPerDay,
                          training::DrillSettings::kMaxNewPerDay);
    m_newPerDay->setValue(m_preferences.newPerDay);
    m_retention = new QSpinBox(statisticsPage);
    m_retention->setObjectName(QStringLiteral("DesiredRetention"));
    m_retention->setRange(70, 99);
    m_retention->setSuffix(QStringLiteral(" %"));
    m_retention->setValue(int(m_preferences.desiredRetention * 100 + 0.5));
    auto* newLabel = aquaLabel(QStringLiteral("&Nouvelles questions par jour :"), statisticsPage);
    newLabel->setBuddy(m_newPerDay);
    auto* retentionLabel = aquaLabel(QStringLiteral("&Rétention voulue :"), statisticsPage);
    retentionLabel->setBuddy(m_retention);
    for (QSpinBox* box : {m_newPerDay, m_retention}) {
        box->setFont(layoutFont(kMsSansSerif, 11, true));
        setFieldColours(box, kSkyBlue, Qt::black);
    }
    settingsRow->addWidget(newLabel);
    settingsRow->addWidget(m_newPerDay);
    settingsRow->addSpacing(16);
    settingsRow->addWidget(retentionLabel);
    settingsRow->addWidget(m_retention);
    settingsRow->addStretch();
    statisticsLayout->addLayout(settingsRow);
    m_pages->addWidget(statisticsPage);

    m_problem = new QLabel(panel);
    m_problem->setObjectName(QStringLiteral("ProgressProblem"));
    m_problem->setFont(layoutFont(kMsSansSerif, 11, true));
    m_problem->setWordWrap(true);
    setTextColour(m_problem, kWarningColour);
    m_problem->hide();

    auto* panelLayout = new QVBoxLayout(panel);
    panelLayout->setContentsMargins(12, 10, 12, 10);
    panelLayout->setSpacing(6);
    panelLayout->addWidget(m_pages, 1);
    panelLayout->addWidget(m_problem);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(6, 6, 6, 8);
    outer->setSpacing(6);
    outer->addLayout(top);
    outer->addWidget(panel, 1);

    m_timer = new QTimer(this);
    m_timer->setObjectName(QStringLiteral("QuestionTimer"));
    m_timer->setInterval(kTickMs);
}

QWidget* TrainingWindow::createDrillPage() {
    auto* page = new QWidget(m_pages);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);

    // The choice of exercise and of the time per question.
    m_exercise = new QComboBox(page);
    m_exercise->setObjectName(QStringLiteral("ExerciseChoice"));
    m_exercise->addItems(
        {QStringLiteral("Anagrammes"), QStringLiteral("Tirages 7+1"), QStringLiteral("Rallonges")});
    m_exercise->setCurrentIndex(m_preferences.exercise);
    m_length = new QSpinBox(page);
    m_length->setObjectName(QStringLiteral("AnagramLength"));
    m_length->setRange(2, 15);
    m_length->setSuffix(QStringLiteral(" lettres"));
    m_length->setValue(m_preferences.anagramLength);
    m_timeChoice = new QComboBox(page);
    m_timeChoice->setObjectName(QStringLiteral("TimeChoice"));
    for (int seconds : kTimeChoices)
        m_timeChoice->addItem(
            seconds == 0 ? QStringLiteral("aucun") : QStringLiteral("%1 s").arg(seconds), seconds);
    m_timeChoice->setCurrentIndex(m_timeChoice->findData(m_preferences.secondsPerQuestion));
    for (QWidget* field : std::initializer_list<QWidget*>{m_exercise, m_length, m_timeChoice}) {
        field->setFont(layoutFont(kMsSansSerif, 11, true));
        setFieldColours(field, kSkyBlue, Qt::black);
    }
    auto* exerciseLabel = aquaLabel(QStringLiteral("&Exercice :"), page);
    exerciseLabel->setBuddy(m_exercise);
    auto* timeLabel = aquaLabel(QStringLiteral("Te&mps par question :"), page);
    timeLabel->setBuddy(m_timeChoice);
    auto* choices = new QHBoxLayout;
    choices->addWidget(exerciseLabel);
    choices->addWidget(m_exercise);
    choices->addWidget(m_length);
    choices->addStretch();
    choices->addWidget(timeLabel);
    choices->addWidget(m_timeChoice);
    layout->addLayout(choices);

    m_dayCount = aquaLabel(QString(), page);
    m_dayCount->setObjectName(QStringLiteral("DayCount"));
    setTextColour(m_dayCount, kScoreGreen.lighter(130));
    layout->addWidget(m_dayCount);

    m_drillPages = new QStackedWidget(page);
    layout->addWidget(m_drillPages, 1);

    // The question.
    auto* question = new QWidget(m_drillPages);
    auto* questionLayout = new QVBoxLayout(question);
    questionLayout->setContentsMargins(0, 4, 0, 0);
    questionLayout->setSpacing(6);
    m_tiles = new TileRow(question);
    m_tiles->setObjectName(QStringLiteral("QuestionTiles"));
    m_tiles->setMinimumHeight(TileRow::kMaxSide + 8);
    questionLayout->addWidget(m_tiles);

    m_answer = new QLineEdit(question);
    m_answer->setObjectName(QStringLiteral("Answer"));
    m_answer->setFont(layoutFont(QStringLiteral("System"), 15, true));
    m_answer->setMinimumHeight(28);
    m_answer->setMaxLength(22);
    m_answer->setPlaceholderText(QStringLiteral("Un mot, puis Entrée"));
    setFieldColours(m_answer, kSkyBlue, Qt::black);
    m_counter = aquaLabel(QString(), question, 18);
    m_counter->setObjectName(QStringLiteral("Counter"));
    m_counter->setMinimumWidth(64);
    m_counter->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_clock = aquaLabel(QString(), question, 18);
    m_clock->setObjectName(QStringLiteral("QuestionClock"));
    setTextColour(m_clock, kWarningColour);
    m_clock->setMinimumWidth(52);
    m_clock->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto* answerRow = new QHBoxLayout;
    answerRow->addWidget(m_answer, 1);
    answerRow->addWidget(m_counter);
    answerRow->addWidget(m_clock);
    questionLayout->addLayout(answerRow);

    m_verdict = new QLabel(question);
    m_verdict->setObjectName(QStringLiteral("Verdict"));
    m_verdict->setFont(layoutFont(kMsSansSerif, 12, true));
    m_verdict->setWordWrap(true);
    m_verdict->setFixedHeight(2 * m_verdict->fontMetrics().lineSpacing() + 2);
    m_verdict->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    questionLayout->addWidget(m_verdict);

    m_found = wordList(question, "FoundWords", Qt::white, Qt::black);
    m_missing = wordList(question, "MissingWords", kMissingGround, kMissingText);
    m_missingTitle = aquaLabel(QStringLiteral("Non trouvés"), question);
    setTextColour(m_missingTitle, kWarningColour);
    auto* lists = new QGridLayout;
    lists->setHorizontalSpacing(10);
    lists->setVerticalSpacing(2);
    lists->addWidget(aquaLabel(QStringLiteral("Trouvés"), question), 0, 0);
    lists->addWidget(m_missingTitle, 0, 1);
    lists->addWidget(m_found, 1, 0);
    lists->addWidget(m_missing, 1, 1);
    questionLayout->addLayout(lists, 1);

    m_solution = button(QStringLiteral("Solution (Échap)"), question, "ShowSolution");
    m_solution->setShortcut(Qt::Key_Escape);
    m_next = button(QStringLiteral("Question suivante (Entrée)"), question, "NextQuestion");
    for (QPushButton* b : {m_solution, m_next})
        b->setFocusPolicy(Qt::NoFocus);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_solution);
    buttons->addStretch();
    buttons->addWidget(m_next);
    questionLayout->addLayout(buttons);
    m_drillPages->addWidget(question);
    m_drillPages->addWidget(createSummaryPage());
    return page;
}

QWidget* TrainingWindow::createSummaryPage() {
    auto* page = new QWidget(m_drillPages);
    auto* layout = new QVBoxLayout(page);
    layout->addStretch(1);
    auto* title = aquaLabel(QStringLiteral("Bilan du jour"), page, 18);
    layout->addWidget(title, 0, Qt::AlignHCenter);
    m_summary = aquaLabel(QString(), page, 14);
    m_summary->setObjectName(QStringLiteral("Summary"));
    m_summary->setAlignment(Qt::AlignCenter);
    m_summary->setWordWrap(true);
    setTextColour(m_summary, Qt::white);
    layout->addWidget(m_summary);
    layout->addStretch(2);
    return page;
}

// Escape in the answer field is the solution, whatever the field would do with it; Enter on
// a choice goes back to the answer field.
bool TrainingWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride)
        return QWidget::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (watched == m_answer && key == Qt::Key_Escape) {
        if (event->type() == QEvent::KeyPress)
            runCommand([this] { solutionAsked(); });
        event->accept();
        return true;
    }
    if (watched != m_answer && (key == Qt::Key_Return || key == Qt::Key_Enter) &&
        event->type() == QEvent::KeyPress) {
        if (m_answer->isVisible()) {
            m_answer->setFocus(Qt::OtherFocusReason);
            return true;
        }
        // The day's summary left on screen past midnight: the new day begins.
        if (m_drill->dayIsOver(m_environment.now())) {
            runCommand([this] {
                startDrill();
                m_answer->setFocus(Qt::OtherFocusReason);
            });
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TrainingWindow::connectControls() {
    for (QWidget* field :
         std::initializer_list<QWidget*>{m_answer, m_exercise, m_length, m_timeChoice})
        field->installEventFilter(this);
    // Each handler runs through the guard of the main window's commands: an error, out of
    // memory included, is reported and the window stays usable.
    const auto guarded = [this](void (TrainingWindow::*handler)()) {
        return [this, handler] { runCommand([this, handler] { (this->*handler)(); }); };
    };
    connect(m_answer, &QLineEdit::textEdited, this, guarded(&TrainingWindow::foldAnswer));
    connect(m_answer, &QLineEdit::returnPressed, this, guarded(&TrainingWindow::answer));
    connect(m_solution, &QPushButton::clicked, this, guarded(&TrainingWindow::solutionAsked));
    connect(m_next, &QPushButton::clicked, this, guarded(&TrainingWindow::nextQuestion));
    connect(m_timer, &QTimer::timeout, this, guarded(&TrainingWindow::tick));
    connect(m_drillTab, &QPushButton::pressed, this, guarded(&TrainingWindow::showDrill));
    connect(m_statisticsTab, &QPushButton::pressed, this, guarded(&TrainingWindow::showStatistics));
    connect(m_exercise, &QComboBox::currentIndexChanged, this,
            guarded(&TrainingWindow::choicesChanged));
    connect(m_length, &QSpinBox::valueChanged, this, guarded(&TrainingWindow::choicesChanged));
    connect(m_timeChoice, &QComboBox::currentIndexChanged, this,
            guarded(&TrainingWindow::timeChanged));
    connect(m_newPerDay, &QSpinBox::valueChanged, this, guarded(&TrainingWindow::settingsChanged));
    connect(m_retention, &QSpinBox::valueChanged, this, guarded(&TrainingWindow::settingsChanged));
}

void TrainingWindow::solutionAsked() {
    showSolution(QStringLiteral("Solution"));
}

void TrainingWindow::startDrill() {
    m_timer->stop();
    m_length->setEnabled(m_exercise->currentIndex() == 0);
    const training::Exercise exercise{kKinds[m_exercise->currentIndex()], m_length->value()};
    training::DrillSettings settings;
    settings.newPerDay = m_preferences.newPerDay;
    settings.desiredRetention = m_preferences.desiredRetention;
    m_drill = std::make_unique<training::Drill>(*m_index, *m_store, exercise, settings,
                                                m_environment.now());
    m_drillStale = false;
    showCounts();
    showProblems();
    if (m_drill->atEnd())
        showSummary();
    else
        showQuestion();
}

void TrainingWindow::showQuestion() {
    const training::Question& question = m_drill->current();
    m_drillPages->setCurrentIndex(0);
    m_tiles->setTiles(tilesOf(question));
    m_answer->clear();
    m_answer->setEnabled(true);
    m_found->clear();
    m_missing->clear();
    m_solution->setEnabled(true);
    m_verdict->clear();
    m_counter->setText(QStringLiteral("0 / %1").arg(m_drill->answerCount()));
    m_questionStart = m_environment.elapsedMs();
    m_questionEnd.reset();
    m_clock->setVisible(m_preferences.secondsPerQuestion > 0);
    if (m_preferences.secondsPerQuestion > 0) {
        m_clock->setText(clockText(m_preferences.secondsPerQuestion));
        m_timer->start();
    }
    if (focusWidget() == nullptr || !focusWidget()->isVisible())
        m_answer->setFocus(Qt::OtherFocusReason);
}

// Folds as the dictionary does while typing, so that what is shown is what is judged.
void TrainingWindow::foldAnswer() {
    const QString typed = m_answer->text();
    const QString folded = lookups::foldTyped(typed);
    if (folded == typed)
        return;
    const int cursor = int(lookups::foldTyped(typed.left(m_answer->cursorPosition())).size());
    m_answer->setText(folded);
    m_answer->setCursorPosition(cursor);
}

void TrainingWindow::answer() {
    const QString word = m_answer->text().trimmed();
    if (word.isEmpty()) {
        // Only a settled question moves on at Enter: one more Enter after a word must not
        // record it as missed. Escape settles it by showing the solution.
        if (m_drill->allFound() || m_drill->solutionShown())
            nextQuestion();
        else if (!m_drill->atEnd())
            showVerdict(QStringLiteral("Entrée sur un champ vide ne compte rien : tapez un mot, "
                                       "ou Échap pour la solution."),
                        kWarningColour);
        return;
    }
    m_answer->clear();
    if (m_drill->atEnd() || m_drillPages->currentIndex() != 0)
        return;
    const training::Verdict verdict = m_drill->submit(word);
    QString message = training::verdictMessage(verdict, m_drill->lastFolded());
    QColor colour = kWarningColour;
    switch (verdict) {
    case training::Verdict::Found:
        m_found->addItem(withGroup(m_drill->current(), m_drill->lastFolded()));
        // Found after the solution: it moves from one list to the other.
        for (QListWidgetItem* item :
             m_missing->findItems(m_found->item(m_found->count() - 1)->text(), Qt::MatchExactly))
            delete item;
        m_counter->setText(
            QStringLiteral("%1 / %2").arg(m_drill->foundCount()).arg(m_drill->answerCount()));
        colour = kFoundColour;
        if (m_drill->allFound() && !m_drill->solutionShown()) {
            m_timer->stop();
            m_questionEnd = m_environment.elapsedMs();
            m_solution->setEnabled(false);
            message += QStringLiteral(". Tous les mots sont trouvés ! Entrée : question suivante.");
        }
        break;
    case training::Verdict::AlreadyFound:
        colour = kAlreadyColour;
        break;
    case training::Verdict::NotAWord:
        colour = kWrongColour;
        break;
    case training::Verdict::NotFromLetters:
        break;
    }
    showVerdict(message, colour);
}

void TrainingWindow::showSolution(const QString& reason) {
    // Nothing to show once every word is found; showing it then would count as a miss.
    if (m_drillPages->currentIndex() != 0 || m_drill->solutionShown() || m_drill->allFound())
        return;
    m_timer->stop();
    if (!m_questionEnd)
        m_questionEnd = m_environment.elapsedMs();
    m_drill->showSolution();
    const QStringList missing = m_drill->missing();
    m_missing->clear();
    for (const QString& word : missing)
        m_missing->addItem(withGroup(m_drill->current(), word));
    m_solution->setEnabled(false);
    const QString count = missing.isEmpty() ? QStringLiteral("aucun mot ne manquait")
                          : missing.size() == 1
                              ? QStringLiteral("1 mot manquait")
                              : QStringLiteral("%1 mots manquaient").arg(missing.size());
    showVerdict(QStringLiteral("%1 : %2. Entrée : question suivante.").arg(reason, count),
                kWarningColour);
    m_answer->setFocus(Qt::OtherFocusReason);
}

std::chrono::milliseconds TrainingWindow::questionTime() const {
    const qint64 end = m_questionEnd.value_or(m_environment.elapsedMs());
    return std::chrono::milliseconds(std::max<qint64>(end - m_questionStart, 0));
}

void TrainingWindow::nextQuestion() {
    if (m_drillPages->currentIndex() != 0 || m_drill->atEnd())
        return;
    m_timer->stop();
    const QString previous = m_drill->current().text;
    const QDateTime now = m_environment.now();
    m_drill->finish(questionTime(), now);
    if (m_drill->dayIsOver(now)) {
        startDrill(); // past midnight: the new day's queue and quota
        return;
    }
    showCounts();
    showProblems();
    if (m_drill->atEnd()) {
        showSummary();
        return;
    }
    showQuestion();
    m_answer->setFocus(Qt::OtherFocusReason);
    showVerdict(
        QStringLiteral("%1 reviendra %2.").arg(previous, comingBack(m_drill->lastCard().due, now)),
        kAlreadyColour);
}

void TrainingWindow::tick() {
    const qint64 limit = m_preferences.secondsPerQuestion;
    const qint64 elapsedMs = m_environment.elapsedMs() - m_questionStart;
    const qint64 left = limit - elapsedMs / 1000;
    m_clock->setText(clockText(left));
    if (elapsedMs >= limit * 1000) {
        m_questionEnd = m_questionStart + limit * 1000;
        showSolution(QStringLiteral("Temps écoulé"));
    }
}

void TrainingWindow::showSummary() {
    m_timer->stop();
    m_tiles->setTiles({});
    const training::Summary summary = m_drill->summary();
    const QLocale french(QLocale::French);
    if (summary.questions == 0) {
        m_summary->setText(QStringLiteral("Aucune question pour aujourd'hui dans cet exercice.\n"
                                          "Revenez demain, ou choisissez un autre exercice."));
    } else {
        m_summary->setText(
            QStringLiteral("Questions faites : %1\nRéussite : %2 %\nTemps passé : %3\n\n"
                           "Revenez demain pour les questions suivantes.")
                .arg(summary.questions)
                .arg(french.toString(summary.successRate * 100, 'f', 0))
                .arg(durationText(summary.timeSpent)));
    }
    m_drillPages->setCurrentIndex(1);
    // The answer field is gone: the keyboard goes to the choice of another exercise.
    m_exercise->setFocus(Qt::OtherFocusReason);
}

void TrainingWindow::showVerdict(const QString& text, const QColor& colour) {
    setTextColour(m_verdict, colour);
    m_verdict->setText(text);
}

void TrainingWindow::showCounts() {
    m_dayCount->setText(QStringLiteral("À revoir aujourd'hui : %1 · Nouvelles : %2")
                            .arg(m_drill->dueToday())
                            .arg(m_drill->newToday()));
}

// The engine's own message when progress cannot be kept; the drill goes on regardless.
void TrainingWindow::showProblems() {
    QStringList lines;
    if (const QString problem = m_store->problem(); !problem.isEmpty())
        lines << problem; // the file left, or answers waiting for a busy file
    if (!m_settingsProblem.isEmpty())
        lines << m_settingsProblem;
    m_problem->setText(lines.join(QLatin1Char('\n')));
    m_problem->setVisible(!lines.isEmpty());
}

void TrainingWindow::choicesChanged() {
    m_preferences.exercise = m_exercise->currentIndex();
    m_preferences.anagramLength = m_length->value();
    m_settingsProblem = saveTrainingPreferences(m_preferences);
    startDrill();
}

// Applies to the question on screen at once, counted from when it came.
void TrainingWindow::timeChanged() {
    m_preferences.secondsPerQuestion = m_timeChoice->currentData().toInt();
    m_settingsProblem = saveTrainingPreferences(m_preferences);
    showProblems();
    const bool running = m_drillPages->currentIndex() == 0 && !m_questionEnd;
    m_clock->setVisible(m_preferences.secondsPerQuestion > 0);
    if (m_preferences.secondsPerQuestion > 0 && running) {
        m_timer->start();
        tick();
    } else {
        m_timer->stop();
    }
}

void TrainingWindow::settingsChanged() {
    m_preferences.newPerDay = m_newPerDay->value();
    m_preferences.desiredRetention = m_retention->value() / 100.0;
    m_settingsProblem = saveTrainingPreferences(m_preferences);
    showProblems();
    m_drillStale = true;
}

void TrainingWindow::showStatistics() {
    m_statisticsTab->setChecked(true);
    m_statistics->showFigures(statisticsFigures());
    m_pages->setCurrentIndex(1);
}

// Every exercise with progress kept, and the one being drilled; the charts for all of them.
StatisticsFigures TrainingWindow::statisticsFigures() {
    const QDateTime now = m_environment.now();
    StatisticsFigures figures;
    figures.today = now.toLocalTime().date();
    QList<training::Exercise> exercises{m_drill->exercise()};
    for (const training::ProgressStore::CardRow& row : m_store->cards(QString()))
        if (std::optional<training::Exercise> exercise = training::exerciseFromKey(row.exerciseKey))
            if (!exercises.contains(*exercise))
                exercises.append(*exercise);
    std::sort(exercises.begin(), exercises.end(),
              [](const training::Exercise& a, const training::Exercise& b) {
                  return std::pair(int(a.kind), a.length) < std::pair(int(b.kind), b.length);
              });
    for (const training::Exercise& exercise : exercises) {
        const training::ExerciseCounts counts =
            training::exerciseCounts(*m_store, questionSet(exercise));
        figures.rows.append(
            {training::displayName(exercise), counts.fresh, counts.learning, counts.review});
    }
    figures.dueOnNextDays = training::dueOnNextDays(*m_store, QString(), now);
    for (const training::DayResult& day :
         training::dailyResults(*m_store, QString(), figures.today.addDays(-29), figures.today))
        if (day.answers > 0)
            figures.days.append({day.day, day.answers, day.successRate});
    return figures;
}

// The drill's own set for its exercise; the others are built once and kept.
const training::QuestionSet& TrainingWindow::questionSet(const training::Exercise& exercise) {
    if (exercise == m_drill->exercise())
        return m_drill->questionSet();
    const QString key = training::storageKey(exercise);
    auto& set = m_otherSets[key];
    if (!set)
        set = std::make_unique<training::QuestionSet>(*m_index, exercise);
    return *set;
}

void TrainingWindow::showDrill() {
    m_drillTab->setChecked(true);
    m_pages->setCurrentIndex(0);
    if (m_drillStale || m_drill->dayIsOver(m_environment.now()))
        startDrill();
    m_answer->setFocus(Qt::OtherFocusReason);
}

} // namespace ui
