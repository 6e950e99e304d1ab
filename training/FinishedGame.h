// A duplicate game once played to its end, as the progress file keeps it: its number (the
// seed of its draws), when it ended, both totals and its sheet.
#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

namespace training {

struct GameSheetRow {
    int number = 0; // 1 for the first move
    QString rack;
    QString top; // in the players' notation
    int topScore = 0;
    QString played; // the player's move; empty when passed or out of time
    int playedScore = 0;

    bool operator==(const GameSheetRow&) const = default;
};

struct FinishedGame {
    quint64 seed = 0;
    QDateTime finishedAt;
    int playerTotal = 0;
    int topTotal = 0;
    QList<GameSheetRow> sheet;

    // The player's total as a share of the tops', in percent (0 when the tops made none).
    double percent() const { return topTotal > 0 ? 100.0 * playerTotal / topTotal : 0.0; }
    bool operator==(const FinishedGame&) const = default;
};

} // namespace training
