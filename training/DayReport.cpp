// The day's figures read back from the answers kept, so that every session of the day counts.
#include "DayReport.h"

#include "ProgressStore.h"

#include <algorithm>
#include <map>

namespace training {

namespace {

QDateTime startOf(QDate day) {
    return day.startOfDay();
}

// Exercise order: by kind, then length.
bool before(const Exercise& a, const Exercise& b) {
    return std::pair(int(a.kind), a.length) < std::pair(int(b.kind), b.length);
}

QString shortName(const Exercise& exercise) {
    return exercise.kind == ExerciseKind::Anagrams
               ? QStringLiteral("Anagrammes %1").arg(exercise.length)
               : displayName(exercise);
}

} // namespace

QList<ExerciseDue> dueTodayEverywhere(const ProgressStore& store, const QDateTime& now,
                                      int reviewsPerDay) {
    const QDate today = now.toLocalTime().date();
    const QDateTime end = startOf(today.addDays(1));
    std::map<QString, int> due;
    for (const ProgressStore::CardRow& row : store.cards(QString()))
        if (row.due.isValid() && row.due < end)
            ++due[row.exerciseKey];
    QList<ExerciseDue> result;
    for (const auto& [key, count] : due) {
        const std::optional<Exercise> exercise = exerciseFromKey(key);
        if (!exercise)
            continue;
        // As the drill counts them: today's answers to questions not new today.
        const int reviewed = int(store.answers(key, startOf(today), end).size()) -
                             store.introducedBetween(key, startOf(today), end);
        const int left = std::min(count, std::max(reviewsPerDay - std::max(reviewed, 0), 0));
        if (left > 0)
            result.append({*exercise, left});
    }
    std::sort(result.begin(), result.end(), [](const ExerciseDue& a, const ExerciseDue& b) {
        return before(a.exercise, b.exercise);
    });
    return result;
}

QString dueTodayText(const QList<ExerciseDue>& due) {
    QStringList parts;
    for (const ExerciseDue& item : due)
        parts << QStringLiteral("%1 : %2").arg(shortName(item.exercise)).arg(item.due);
    return parts.join(QStringLiteral(" · "));
}

DayReport dayReport(const ProgressStore& store, QDate day) {
    DayReport report;
    report.day = day;
    for (const ProgressStore::AnswerRow& row :
         store.answers(QString(), startOf(day), startOf(day.addDays(1)))) {
        ++report.summary.questions;
        if (row.rating >= Rating::Good)
            ++report.summary.succeeded;
        report.summary.timeSpent += row.elapsed;
        const std::optional<Exercise> exercise = exerciseFromKey(row.exerciseKey);
        if (row.rating == Rating::Again && exercise) {
            const MissedRack rack{*exercise, row.question};
            if (!report.missed.contains(rack))
                report.missed.append(rack);
        }
    }
    if (report.summary.questions > 0)
        report.summary.successRate = double(report.summary.succeeded) / report.summary.questions;
    return report;
}

QStringList missedLines(const QList<MissedRack>& missed) {
    QStringList lines;
    for (const MissedRack& rack : missed)
        lines << QStringLiteral("%1 : %2").arg(displayName(rack.exercise), rack.question);
    return lines;
}

} // namespace training
