// The texts and tiles of the drill page, from a question and its answers.
#include "DrillTexts.h"

#include "LocalDay.h"

#include "Question.h"
#include "Tiles.h"

#include <algorithm>

namespace ui {

QString clockText(qint64 seconds) {
    seconds = std::max<qint64>(seconds, 0);
    return QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

QString comingBack(const QDateTime& due, const QDateTime& now) {
    const qint64 days = training::daysBetween(now, due);
    if (days <= 0)
        return QStringLiteral("plus tard aujourd'hui");
    if (days == 1)
        return QStringLiteral("demain");
    return QStringLiteral("dans %1 jours").arg(days);
}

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

} // namespace ui
