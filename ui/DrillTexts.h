// How the drill page words and draws a question: the clock, when a question comes back, an
// answer with what it adds, and the question's tiles.
#pragma once

#include "TileRow.h"

#include <QDateTime>
#include <QList>
#include <QString>

namespace training {
struct Question;
}

namespace ui {

// "0:42", or "2:00"; never below "0:00".
QString clockText(qint64 seconds);
// When a question due at `due` comes back, said plainly: "plus tard aujourd'hui", "demain",
// "dans 4 jours".
QString comingBack(const QDateTime& due, const QDateTime& now);
// An answer with what it adds to the question: "CERTAINS (+C)", "ENTRAIT (derrière)".
QString withGroup(const training::Question& question, const QString& word);
// The question's letters as tiles: 7+1 adds a "+ ?" tile, hooks put the word between two.
QList<Tile> tilesOf(const training::Question& question);

} // namespace ui
