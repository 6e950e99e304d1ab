// Finished duplicate games in the progress store: written through the store's one write path
// (pending while the file is busy, to memory once it is left), read where progress is kept.
#include "ProgressStore.h"

#include "ProgressSchema.h"
#include "StoreConnection.h"

#include <QVariant>

namespace training {

namespace {

constexpr Statement kWriteGame{
    "write game", "INSERT INTO games (seed, finished, player, tops) VALUES (?, ?, ?, ?)"};
constexpr Statement kWriteGameMove{
    "write game move", "INSERT INTO game_moves (game, number, rack, top, top_score, played,"
                       " played_score) VALUES (?, ?, ?, ?, ?, ?, ?)"};
constexpr Statement kHasGames{
    "has games", "SELECT count(*) FROM sqlite_master WHERE name IN ('games', 'game_moves')"};
constexpr Statement kGames{
    "games", "SELECT id, seed, finished, player, tops FROM games ORDER BY finished DESC, id DESC"};
constexpr Statement kGameMoves{"game moves",
                               "SELECT number, rack, top, top_score, played, played_score"
                               " FROM game_moves WHERE game = ? ORDER BY number"};

// An empty text is kept as one, not as NULL.
QString text(const QString& t) {
    return t.isNull() ? QStringLiteral("") : t;
}

} // namespace

bool ProgressStore::recordGame(const FinishedGame& game) {
    return write([game](StoreConnection& db) -> std::optional<QSqlError> {
        if (std::optional<QSqlError> failed = createGameTables(db))
            return failed;
        QSqlQuery& row = db.statement(kWriteGame);
        row.addBindValue(qint64(game.seed));
        row.addBindValue(toMs(game.finishedAt));
        row.addBindValue(game.playerTotal);
        row.addBindValue(game.topTotal);
        if (!row.exec())
            return db.errorOf(row);
        const QVariant id = row.lastInsertId();
        for (const GameSheetRow& line : game.sheet) {
            QSqlQuery& move = db.statement(kWriteGameMove);
            move.addBindValue(id);
            move.addBindValue(line.number);
            move.addBindValue(text(line.rack));
            move.addBindValue(text(line.top));
            move.addBindValue(line.topScore);
            move.addBindValue(text(line.played));
            move.addBindValue(line.playedScore);
            if (!move.exec())
                return db.errorOf(move);
        }
        return std::nullopt;
    });
}

QList<FinishedGame> ProgressStore::games() const {
    QList<FinishedGame> games;
    // A file made before the games has no table for them yet: no game, and nothing wrong.
    QSqlQuery& tables = reader().statement(kHasGames);
    const bool present = tables.exec() && tables.next() && tables.value(0).toInt() == 2;
    if (!readDone(tables) || !present)
        return games;
    QList<qint64> ids;
    QSqlQuery& query = reader().statement(kGames);
    if (query.exec())
        while (query.next()) {
            ids.append(query.value(0).toLongLong());
            FinishedGame game;
            game.seed = quint64(query.value(1).toLongLong());
            game.finishedAt = fromMs(query.value(2).toLongLong());
            game.playerTotal = query.value(3).toInt();
            game.topTotal = query.value(4).toInt();
            games.append(game);
        }
    if (!readDone(query))
        return games;
    for (qsizetype i = 0; i < games.size(); ++i) {
        QSqlQuery& moves = reader().statement(kGameMoves);
        moves.addBindValue(ids[i]);
        if (moves.exec())
            while (moves.next())
                games[i].sheet.append({moves.value(0).toInt(), moves.value(1).toString(),
                                       moves.value(2).toString(), moves.value(3).toInt(),
                                       moves.value(4).toString(), moves.value(5).toInt()});
        if (!readDone(moves))
            break;
    }
    return games;
}

} // namespace training
