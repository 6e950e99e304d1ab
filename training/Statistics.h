// What the statistics window draws, read from the saved progress: how many questions of each
// exercise are new, learning or in review, how many fall due on each coming day, and the
// answers and success rate of each day.
#pragma once

#include "Exercise.h"

#include <QDate>
#include <QDateTime>
#include <QList>

#include <functional>

namespace training {

class ProgressStore;
class QuestionSet;

struct ExerciseCounts {
    Exercise exercise;
    int fresh = 0;    // never answered
    int learning = 0; // answered, not yet in review (first steps, or missed and relearning)
    int review = 0;
};

struct DayResult {
    QDate day;
    int answers = 0;
    double successRate = 0; // answers rated Good or Easy over answers, 0 when none
};

// Counts of one exercise; `set` gives the number of questions it has.
ExerciseCounts exerciseCounts(const ProgressStore& store, const QuestionSet& set);

// Questions due on each of the `days` days starting today (local time); today's count holds
// the overdue ones. All exercises when `exerciseKey` is empty.
QList<int> dueOnNextDays(const ProgressStore& store, const QString& exerciseKey,
                         const QDateTime& now, int days = 30);

// Answers and success rate of each day from `first` to `last` (local days, both included),
// one entry per day even with no answer. All exercises when `exerciseKey` is empty.
QList<DayResult> dailyResults(const ProgressStore& store, const QString& exerciseKey, QDate first,
                              QDate last);

// The days of one exercise that have an answer, oldest first.
struct ExerciseDays {
    Exercise exercise;
    QList<DayResult> days;
};

// Everything the statistics page shows, all exercises together.
struct StatisticsFigures {
    QList<ExerciseCounts> rows; // by kind, then by length
    QDate today;
    QList<int> dueOnNextDays;         // the next 30 days, [0] is today
    QList<DayResult> days;            // the last 30 days that have an answer, oldest first
    QList<ExerciseDays> exerciseDays; // the same, each exercise on its own, as `rows`
};

// The figures at `now`: a row for `current` and for each exercise with progress kept, whose
// questions `setOf` gives.
StatisticsFigures statisticsFigures(const ProgressStore& store, const Exercise& current,
                                    const std::function<const QuestionSet&(const Exercise&)>& setOf,
                                    const QDateTime& now);

} // namespace training
