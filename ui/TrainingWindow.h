// "Entraînement": a window beside the main one where the player drills the day's questions
// from the keyboard and sees their progress. Judging, grading and scheduling belong to
// training::Drill; this window only shows the drill and passes on what is typed.
#pragma once

#include "TrainingPreferences.h"
#include "TrainingStatistics.h"

#include <QDateTime>
#include <QWidget>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;
class QStackedWidget;
class QTimer;

namespace lookups {
class WordIndex;
}
namespace wordlists {
class LengthStreams;
}
namespace training {
class Drill;
class ProgressStore;
class QuestionSet;
struct Exercise;
enum class Verdict;
} // namespace training

namespace ui {

class TileRow;

// What the window takes from the system, replaceable by tests.
struct TrainingEnvironment {
    QString progressPath; // the progress file; empty for the user's data folder
    std::function<QDateTime()> now = [] { return QDateTime::currentDateTime(); };
    // Milliseconds from a monotonic clock, for question times: a change of the system's
    // clock moves now() but not this.
    std::function<qint64()> elapsedMs = monotonicClock();
    static std::function<qint64()> monotonicClock();
};

class TrainingWindow : public QWidget {
    Q_OBJECT
public:
    explicit TrainingWindow(const wordlists::LengthStreams& streams, QWidget* parent = nullptr,
                            TrainingEnvironment environment = {});
    ~TrainingWindow() override;

    // The drill being shown, for tests that compare the window with it.
    const training::Drill& drill() const { return *m_drill; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createControls();
    QWidget* createDrillPage();
    QWidget* createSummaryPage();
    void connectControls();

    // A new drill of the chosen exercise, from the day's first question.
    void startDrill();
    void showQuestion();
    void answer();
    void showSolution(const QString& reason);
    void solutionAsked();
    void nextQuestion();
    void showSummary();
    void showStatistics();
    void showDrill();
    void tick();

    void showVerdict(const QString& text, const QColor& colour);
    void showCounts();
    void showProblems();
    void choicesChanged();
    void timeChanged();
    void settingsChanged();
    void foldAnswer();
    std::chrono::milliseconds questionTime() const;
    StatisticsFigures statisticsFigures();
    const training::QuestionSet& questionSet(const training::Exercise& exercise);

    TrainingEnvironment m_environment;
    std::unique_ptr<lookups::WordIndex> m_index;
    std::unique_ptr<training::ProgressStore> m_store;
    std::unique_ptr<training::Drill> m_drill;
    std::map<QString, std::unique_ptr<training::QuestionSet>> m_otherSets;
    TrainingPreferences m_preferences;
    QString m_settingsProblem;

    qint64 m_questionStart = 0; // on the monotonic clock
    // When the solution came or the last word was found; none while the question runs.
    std::optional<qint64> m_questionEnd;
    bool m_drillStale = false; // a setting changed: the drill restarts on its page

    QPushButton* m_drillTab = nullptr;
    QPushButton* m_statisticsTab = nullptr;
    QStackedWidget* m_pages = nullptr;
    QStackedWidget* m_drillPages = nullptr; // the question, or the day's summary
    QComboBox* m_exercise = nullptr;
    QSpinBox* m_length = nullptr;
    QComboBox* m_timeChoice = nullptr;
    QLabel* m_dayCount = nullptr;
    TileRow* m_tiles = nullptr;
    QLabel* m_counter = nullptr;
    QLabel* m_clock = nullptr;
    QLineEdit* m_answer = nullptr;
    QLabel* m_verdict = nullptr;
    QListWidget* m_found = nullptr;
    QLabel* m_missingTitle = nullptr;
    QListWidget* m_missing = nullptr;
    QPushButton* m_solution = nullptr;
    QPushButton* m_next = nullptr;
    QLabel* m_summary = nullptr;
    QLabel* m_problem = nullptr;
    QTimer* m_timer = nullptr;
    TrainingStatistics* m_statistics = nullptr;
    QSpinBox* m_newPerDay = nullptr;
    QSpinBox* m_retention = nullptr;
};

} // namespace ui
