// One question of an exercise: the text the player sees and every answer it has.
#pragma once

#include "Exercise.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace training {

struct AnswerGroup {
    QString heading;   // "A" to "Z" for an added letter, "Devant" / "Derrière" for hooks
    QStringList words; // alphabetical
    bool operator==(const AnswerGroup&) const = default;
};

struct Question {
    Exercise exercise;
    QString text;              // an alphagram "AEINRST", a rack of 7 letters, or a word for hooks
    QStringList words;         // every answer, alphabetical
    QList<AnswerGroup> groups; // anagrams: one group with no heading; 7+1: one per added
                               // letter that gives a word; hooks: "Devant" then "Derrière"
    bool isEmpty() const { return words.isEmpty(); }
};

} // namespace training
