// The drill page's controls, in the main window's colours, and how the keyboard drives the
// drill: a word and Enter, Escape for the solution, Enter on nothing for the next.
#include "DrillPage.h"

#include "CommandGuard.h"
#include "Drill.h"
#include "DrillTexts.h"
#include "Exercise.h"
#include "FoldedEdit.h"
#include "Fonts.h"
#include "Layout.h"
#include "SummaryPage.h"
#include "TileRow.h"
#include "TrainingPreferences.h"
#include "TrainingWidgets.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace ui {

namespace {

constexpr auto kTickMs = 200;

const training::ExerciseKind kKinds[] = {training::ExerciseKind::Anagrams,
                                         training::ExerciseKind::SevenPlusOne,
                                         training::ExerciseKind::Hooks};

} // namespace

DrillPage::DrillPage(const lookups::WordIndex& index, training::ProgressStore& store,
                     TrainingPreferences& preferences, std::function<QDateTime()> now,
                     std::function<qint64()> elapsedMs, QWidget* parent)
    : QWidget(parent), m_index(index), m_store(store), m_preferences(preferences),
      m_now(std::move(now)), m_elapsedMs(std::move(elapsedMs)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    layout->addLayout(createChoices());

    m_dayCount = aquaLabel(QString(), this);
    m_dayCount->setObjectName(QStringLiteral("DayCount"));
    setTextColour(m_dayCount, kScoreGreen.lighter(130));
    layout->addWidget(m_dayCount);

    m_drillPages = new QStackedWidget(this);
    layout->addWidget(m_drillPages, 1);
    m_drillPages->addWidget(createQuestion());
    m_summary = new SummaryPage(m_drillPages);
    m_drillPages->addWidget(m_summary);

    m_timer = new QTimer(this);
    m_timer->setObjectName(QStringLiteral("QuestionTimer"));
    m_timer->setInterval(kTickMs);
    connectControls();
}

DrillPage::~DrillPage() = default;

QLayout* DrillPage::createChoices() {
    // The choice of exercise and of the time per question.
    m_exercise = new QComboBox(this);
    m_exercise->setObjectName(QStringLiteral("ExerciseChoice"));
    m_exercise->addItems(
        {QStringLiteral("Anagrammes"), QStringLiteral("Tirages 7+1"), QStringLiteral("Rallonges")});
    m_exercise->setCurrentIndex(m_preferences.exercise);
    m_length = new QSpinBox(this);
    m_length->setObjectName(QStringLiteral("AnagramLength"));
    m_length->setRange(2, 15);
    m_length->setSuffix(QStringLiteral(" lettres"));
    m_length->setValue(m_preferences.anagramLength);
    m_timeChoice = new QComboBox(this);
    m_timeChoice->setObjectName(QStringLiteral("TimeChoice"));
    for (int seconds : kTimeChoices)
        m_timeChoice->addItem(
            seconds == 0 ? QStringLiteral("aucun") : QStringLiteral("%1 s").arg(seconds), seconds);
    m_timeChoice->setCurrentIndex(m_timeChoice->findData(m_preferences.secondsPerQuestion));
    for (QWidget* field : std::initializer_list<QWidget*>{m_exercise, m_length, m_timeChoice}) {
        field->setFont(layoutFont(kMsSansSerif, 11, true));
        setFieldColours(field, kSkyBlue, Qt::black);
    }
    auto* choices = new QHBoxLayout;
    choices->addWidget(fieldLabel(QStringLiteral("&Exercice :"), m_exercise, this));
    choices->addWidget(m_exercise);
    choices->addWidget(m_length);
    choices->addStretch();
    choices->addWidget(fieldLabel(QStringLiteral("Te&mps par question :"), m_timeChoice, this));
    choices->addWidget(m_timeChoice);
    return choices;
}

QWidget* DrillPage::createQuestion() {
    // The question.
    auto* question = new QWidget;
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

    m_verdict = messageLabel(question, "Verdict", layoutFont(kMsSansSerif, 12, true));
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
    return question;
}

// Escape in the answer field is the solution, whatever the field would do with it; Enter on
// a choice goes back to the answer field.
bool DrillPage::eventFilter(QObject* watched, QEvent* event) {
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
        if (m_drill->dayIsOver(m_now())) {
            runCommand([this] {
                startDrill();
                m_answer->setFocus(Qt::OtherFocusReason);
            });
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void DrillPage::connectControls() {
    for (QWidget* field :
         std::initializer_list<QWidget*>{m_answer, m_exercise, m_length, m_timeChoice})
        field->installEventFilter(this);
    // Each handler runs through the guard of the main window's commands: an error, out of
    // memory included, is reported and the window stays usable.
    const auto guarded = [this](void (DrillPage::*handler)()) {
        return [this, handler] { runCommand([this, handler] { (this->*handler)(); }); };
    };
    // Folded as the dictionary is while typing, so that what is shown is what is judged.
    connect(m_answer, &QLineEdit::textEdited, this,
            [this] { runCommand([this] { foldTypedText(*m_answer); }); });
    connect(m_answer, &QLineEdit::returnPressed, this, guarded(&DrillPage::answer));
    connect(m_solution, &QPushButton::clicked, this, guarded(&DrillPage::solutionAsked));
    connect(m_next, &QPushButton::clicked, this, guarded(&DrillPage::nextQuestion));
    connect(m_timer, &QTimer::timeout, this, guarded(&DrillPage::tick));
    connect(m_exercise, &QComboBox::currentIndexChanged, this, guarded(&DrillPage::choicesChanged));
    connect(m_length, &QSpinBox::valueChanged, this, guarded(&DrillPage::choicesChanged));
    connect(m_timeChoice, &QComboBox::currentIndexChanged, this, guarded(&DrillPage::timeChanged));
}

void DrillPage::solutionAsked() {
    showSolution(QStringLiteral("Solution"));
}

void DrillPage::startDrill() {
    m_timer->stop();
    m_length->setEnabled(m_exercise->currentIndex() == 0);
    const training::Exercise exercise{kKinds[m_exercise->currentIndex()], m_length->value()};
    training::DrillSettings settings;
    settings.newPerDay = m_preferences.newPerDay;
    settings.desiredRetention = m_preferences.desiredRetention;
    m_drill = std::make_unique<training::Drill>(m_index, m_store, exercise, settings, m_now());
    m_drillStale = false;
    showCounts();
    emit storeUsed();
    if (m_drill->atEnd())
        showSummary();
    else
        showQuestion();
}

void DrillPage::showQuestion() {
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
    m_questionStart = m_elapsedMs();
    m_questionEnd.reset();
    m_clock->setVisible(m_preferences.secondsPerQuestion > 0);
    if (m_preferences.secondsPerQuestion > 0) {
        m_clock->setText(clockText(m_preferences.secondsPerQuestion));
        m_timer->start();
    }
    const QWidget* focused = window()->focusWidget();
    if (focused == nullptr || !focused->isVisible())
        m_answer->setFocus(Qt::OtherFocusReason);
}

void DrillPage::answer() {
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
            m_questionEnd = m_elapsedMs();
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

void DrillPage::showSolution(const QString& reason) {
    // Nothing to show once every word is found; showing it then would count as a miss.
    if (m_drillPages->currentIndex() != 0 || m_drill->solutionShown() || m_drill->allFound())
        return;
    m_timer->stop();
    if (!m_questionEnd)
        m_questionEnd = m_elapsedMs();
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

std::chrono::milliseconds DrillPage::questionTime() const {
    const qint64 end = m_questionEnd.value_or(m_elapsedMs());
    return std::chrono::milliseconds(std::max<qint64>(end - m_questionStart, 0));
}

void DrillPage::nextQuestion() {
    if (m_drillPages->currentIndex() != 0 || m_drill->atEnd())
        return;
    m_timer->stop();
    const QString previous = m_drill->current().text;
    const QDateTime now = m_now();
    m_drill->finish(questionTime(), now);
    if (m_drill->dayIsOver(now)) {
        startDrill(); // past midnight: the new day's queue and quota
        return;
    }
    showCounts();
    emit storeUsed();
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

void DrillPage::tick() {
    const qint64 limit = m_preferences.secondsPerQuestion;
    const qint64 elapsedMs = m_elapsedMs() - m_questionStart;
    const qint64 left = limit - elapsedMs / 1000;
    m_clock->setText(clockText(left));
    if (elapsedMs >= limit * 1000) {
        m_questionEnd = m_questionStart + limit * 1000;
        showSolution(QStringLiteral("Temps écoulé"));
    }
}

void DrillPage::showSummary() {
    m_timer->stop();
    m_tiles->setTiles({});
    m_summary->showSummary(m_drill->summary());
    m_drillPages->setCurrentIndex(1);
    // The answer field is gone: the keyboard goes to the choice of another exercise.
    m_exercise->setFocus(Qt::OtherFocusReason);
}

void DrillPage::showVerdict(const QString& text, const QColor& colour) {
    setTextColour(m_verdict, colour);
    m_verdict->setText(text);
}

void DrillPage::showCounts() {
    m_dayCount->setText(QStringLiteral("À revoir aujourd'hui : %1 · Nouvelles : %2")
                            .arg(m_drill->dueToday())
                            .arg(m_drill->newToday()));
}

void DrillPage::choicesChanged() {
    m_preferences.exercise = m_exercise->currentIndex();
    m_preferences.anagramLength = m_length->value();
    emit preferencesChanged();
    startDrill();
}

// Applies to the question on screen at once, counted from when it came.
void DrillPage::timeChanged() {
    m_preferences.secondsPerQuestion = m_timeChoice->currentData().toInt();
    emit preferencesChanged();
    const bool running = m_drillPages->currentIndex() == 0 && !m_questionEnd;
    m_clock->setVisible(m_preferences.secondsPerQuestion > 0);
    if (m_preferences.secondsPerQuestion > 0 && running) {
        m_timer->start();
        tick();
    } else {
        m_timer->stop();
    }
}

void DrillPage::showAgain() {
    if (m_drillStale || m_drill->dayIsOver(m_now()))
        startDrill();
    m_answer->setFocus(Qt::OtherFocusReason);
}

} // namespace ui
