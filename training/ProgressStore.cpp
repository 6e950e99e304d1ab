// The progress file through Qt SQL: checked before anything is written to it, opened in
// write-ahead-log mode so that a killed process loses at most the answer being written, and
// written one short transaction per answer so that two windows can share it.
#include "ProgressStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QVariant>

#include <atomic>
#include <map>

namespace training {

namespace {

// "VCBR": tells our file from another program's SQLite file.
constexpr qint64 kApplicationId = 0x56434252;
constexpr char kSqliteHeader[] = "SQLite format 3";
// SQLite's result codes, as the driver reports them.
const QString kCorrupt = QStringLiteral("11");
const QString kNotADatabase = QStringLiteral("26");

const char* const kSchema[] = {
    "CREATE TABLE questions ("
    " exercise TEXT NOT NULL, question TEXT NOT NULL,"
    " state INTEGER NOT NULL, stability REAL NOT NULL, difficulty REAL NOT NULL,"
    " due INTEGER NOT NULL, last_review INTEGER NOT NULL,"
    " reps INTEGER NOT NULL, lapses INTEGER NOT NULL, introduced INTEGER NOT NULL,"
    " PRIMARY KEY (exercise, question)) WITHOUT ROWID",
    "CREATE INDEX questions_due ON questions (exercise, due)",
    "CREATE TABLE answers ("
    " id INTEGER PRIMARY KEY, exercise TEXT NOT NULL, question TEXT NOT NULL,"
    " answered INTEGER NOT NULL, rating INTEGER NOT NULL, elapsed_ms INTEGER NOT NULL,"
    " found INTEGER NOT NULL, total INTEGER NOT NULL, shown INTEGER NOT NULL)",
    "CREATE INDEX answers_time ON answers (exercise, answered)",
    // Duplicate games. Added to files made before them when they are opened, without a new
    // schema version: an older program reading the file just ignores them.
    "CREATE TABLE IF NOT EXISTS games ("
    " id INTEGER PRIMARY KEY, seed INTEGER NOT NULL, finished INTEGER NOT NULL,"
    " player INTEGER NOT NULL, tops INTEGER NOT NULL)",
    "CREATE TABLE IF NOT EXISTS game_moves ("
    " game INTEGER NOT NULL, number INTEGER NOT NULL, rack TEXT NOT NULL, top TEXT NOT NULL,"
    " top_score INTEGER NOT NULL, played TEXT NOT NULL, played_score INTEGER NOT NULL,"
    " PRIMARY KEY (game, number)) WITHOUT ROWID",
};
// The statements of kSchema that make the games' tables.
constexpr size_t kFirstGameTable = 4;

qint64 toMs(const QDateTime& time) {
    return time.isValid() ? time.toMSecsSinceEpoch() : 0;
}

QDateTime fromMs(qint64 ms) {
    return ms == 0 ? QDateTime() : QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC);
}

QString nativePath(const QString& path) {
    return QDir::toNativeSeparators(path);
}

QString notSaved() {
    return QStringLiteral("la progression de cette séance ne sera pas enregistrée.");
}

} // namespace

class ProgressStore::Connection {
public:
    explicit Connection(const QString& databaseName) {
        static std::atomic<int> next{0};
        name = QStringLiteral("vocabrel-progress-%1").arg(next++);
        db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(databaseName);
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(kBusyTimeoutMs));
    }
    ~Connection() {
        statements.clear();
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(name);
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // A statement prepared once and kept for the connection's life.
    QSqlQuery& statement(const char* sql) {
        auto it = statements.find(sql);
        if (it == statements.end()) {
            it = statements.emplace(sql, QSqlQuery(db)).first;
            // Rows are read once, in order: the driver then keeps none of them.
            it->second.setForwardOnly(true);
            it->second.prepare(QString::fromLatin1(sql));
        }
        return it->second;
    }

    QString name;
    QSqlDatabase db;
    std::map<const char*, QSqlQuery> statements;
};

QString ProgressStore::defaultFilePath() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return folder.isEmpty() ? QString() : folder + QStringLiteral("/progression.sqlite");
}

ProgressStore::ProgressStore() : ProgressStore(defaultFilePath()) {}

ProgressStore::ProgressStore(const QString& filePath) : m_filePath(filePath) {
    open();
}

ProgressStore::~ProgressStore() = default;

void ProgressStore::useMemory(const QString& problem) const {
    m_problem = problem;
    m_db = std::make_unique<Connection>(QStringLiteral(":memory:"));
    if (m_db->db.open()) {
        QSqlQuery query(m_db->db);
        for (const char* sql : kSchema)
            query.exec(QString::fromLatin1(sql));
    }
}

QString ProgressStore::failureMessage(const QString& what, const QSqlError& error) const {
    const QString reason =
        error.nativeErrorCode() == kCorrupt || error.nativeErrorCode() == kNotADatabase
            ? QStringLiteral("il est endommagé")
            : error.databaseText();
    return QStringLiteral("Le fichier de progression « %1 » n'a pas pu être %2 (%3) ; il est "
                          "laissé tel quel et %4")
        .arg(nativePath(m_filePath), what, reason, notSaved());
}

void ProgressStore::failed(const QString& what, const QSqlError& error) const {
    if (!canSave())
        return; // already in memory: nothing more to say
    useMemory(failureMessage(what, error));
}

void ProgressStore::open() {
    if (m_filePath.isEmpty()) {
        useMemory(QStringLiteral("Aucun dossier de données n'est connu pour cet utilisateur : %1")
                      .arg(notSaved()));
        return;
    }
    const QFileInfo file(m_filePath);
    const QString folder = file.absolutePath();
    if (!QDir().mkpath(folder)) {
        useMemory(QStringLiteral("Le dossier « %1 » ne peut pas être créé : %2")
                      .arg(nativePath(folder), notSaved()));
        return;
    }
    if (!QFileInfo(folder).isWritable() || (file.exists() && !file.isWritable())) {
        useMemory(QStringLiteral("Le dossier « %1 » n'est pas accessible en écriture : %2")
                      .arg(nativePath(folder), notSaved()));
        return;
    }
    if (file.exists()) {
        // Checked by hand before SQLite sees it: nothing is written to a file not ours.
        QFile bytes(m_filePath);
        if (!file.isFile() || !bytes.open(QIODevice::ReadOnly)) {
            useMemory(QStringLiteral("Le fichier de progression « %1 » ne peut pas être lu ; il "
                                     "est laissé tel quel et %2")
                          .arg(nativePath(m_filePath), notSaved()));
            return;
        }
        const QByteArray header = bytes.read(sizeof kSqliteHeader);
        if (!header.isEmpty() && header != QByteArray(kSqliteHeader, sizeof kSqliteHeader)) {
            useMemory(QStringLiteral("Le fichier « %1 » n'est pas un fichier de progression de "
                                     "Vocabrel ; il est laissé tel quel et %2")
                          .arg(nativePath(m_filePath), notSaved()));
            return;
        }
    }
    if (const QString problem = openFile(); !problem.isEmpty())
        useMemory(problem);
}

// Opens the file with SQLite once it is known to be a database or empty: the problem met,
// or nothing. Its statements are gone when it returns, so the connection can be dropped.
QString ProgressStore::openFile() {
    m_db = std::make_unique<Connection>(m_filePath);
    if (!m_db->db.open())
        return failureMessage(QStringLiteral("ouvert"), m_db->db.lastError());
    QSqlQuery query(m_db->db);
    const auto single = [&](const QString& sql) -> std::optional<qint64> {
        if (!query.exec(sql) || !query.next())
            return std::nullopt;
        return query.value(0).toLongLong();
    };
    std::optional<qint64> version, application, tables;
    const auto readHeader = [&] {
        version = single(QStringLiteral("PRAGMA user_version"));
        application = single(QStringLiteral("PRAGMA application_id"));
        tables = single(QStringLiteral("SELECT count(*) FROM sqlite_master"));
        return version && application && tables;
    };
    const auto isNew = [&] { return *version == 0 && *application == 0 && *tables == 0; };
    if (!readHeader())
        return failureMessage(QStringLiteral("lu"), query.lastError());
    bool created = false;
    if (isNew()) {
        // A new file: the schema is created whole or not at all, by one window only (another
        // may have made it while this one waited for the lock).
        bool ok = query.exec(QStringLiteral("PRAGMA journal_mode=WAL")) &&
                  query.exec(QStringLiteral("BEGIN IMMEDIATE")) && readHeader();
        created = ok && isNew();
        if (created) {
            for (const char* sql : kSchema)
                ok = ok && query.exec(QString::fromLatin1(sql));
            ok = ok && query.exec(QStringLiteral("PRAGMA application_id=%1").arg(kApplicationId)) &&
                 query.exec(QStringLiteral("PRAGMA user_version=%1").arg(kSchemaVersion));
        }
        ok = ok && query.exec(QStringLiteral("COMMIT"));
        if (!ok) {
            const QSqlError error = query.lastError();
            query.exec(QStringLiteral("ROLLBACK"));
            return failureMessage(QStringLiteral("créé"), error);
        }
        if (!created && !readHeader())
            return failureMessage(QStringLiteral("lu"), query.lastError());
    }
    if (created) {
        // Nothing to check in a file just made.
    } else if (*application != kApplicationId) {
        return QStringLiteral("Le fichier « %1 » n'est pas un fichier de progression de "
                              "Vocabrel ; il est laissé tel quel et %2")
            .arg(nativePath(m_filePath), notSaved());
    } else if (*version > kSchemaVersion) {
        return QStringLiteral("Le fichier de progression « %1 » vient d'une version plus "
                              "récente de Vocabrel ; il est laissé tel quel et %2")
            .arg(nativePath(m_filePath), notSaved());
    } else {
        // Our file: the root of each table must read, or it is damaged.
        if (!query.exec(QStringLiteral("SELECT 1 FROM questions LIMIT 1")) ||
            !query.exec(QStringLiteral("SELECT 1 FROM answers LIMIT 1")))
            return failureMessage(QStringLiteral("lu"), query.lastError());
        // A file from before the duplicate games gets their tables.
        const std::optional<qint64> gameTables = single(QStringLiteral(
            "SELECT count(*) FROM sqlite_master WHERE name IN ('games', 'game_moves')"));
        if (!gameTables)
            return failureMessage(QStringLiteral("lu"), query.lastError());
        if (*gameTables < 2) {
            bool ok = query.exec(QStringLiteral("BEGIN IMMEDIATE"));
            for (size_t i = kFirstGameTable; i < std::size(kSchema); ++i)
                ok = ok && query.exec(QString::fromLatin1(kSchema[i]));
            ok = ok && query.exec(QStringLiteral("COMMIT"));
            if (!ok) {
                const QSqlError error = query.lastError();
                query.exec(QStringLiteral("ROLLBACK"));
                return failureMessage(QStringLiteral("mis à jour"), error);
            }
        }
        if (!query.exec(QStringLiteral("SELECT 1 FROM games LIMIT 1")) ||
            !query.exec(QStringLiteral("SELECT 1 FROM game_moves LIMIT 1")))
            return failureMessage(QStringLiteral("lu"), query.lastError());
        if (!query.exec(QStringLiteral("PRAGMA journal_mode=WAL")))
            return failureMessage(QStringLiteral("ouvert"), query.lastError());
    }
    // Each answer reaches the disk before the next question is shown.
    query.exec(QStringLiteral("PRAGMA synchronous=FULL"));
    return {};
}

std::optional<Card> ProgressStore::card(const QString& exerciseKey, const QString& question) const {
    QSqlQuery& query = m_db->statement(
        "SELECT state, stability, difficulty, due, last_review, reps, lapses FROM questions"
        " WHERE exercise = ? AND question = ?");
    query.addBindValue(exerciseKey);
    query.addBindValue(question);
    if (!query.exec()) {
        failed(QStringLiteral("lu"), query.lastError());
        return std::nullopt;
    }
    std::optional<Card> found;
    if (query.next()) {
        Card card;
        card.state = CardState(query.value(0).toInt());
        card.stability = query.value(1).toDouble();
        card.difficulty = query.value(2).toDouble();
        card.due = fromMs(query.value(3).toLongLong());
        card.lastReview = fromMs(query.value(4).toLongLong());
        card.reps = query.value(5).toInt();
        card.lapses = query.value(6).toInt();
        found = card;
    }
    query.finish();
    return found;
}

QList<DueQuestion> ProgressStore::due(const QString& exerciseKey, const QDateTime& now) const {
    QSqlQuery& query = m_db->statement(
        "SELECT question, due FROM questions WHERE exercise = ? AND due <= ? ORDER BY due");
    query.addBindValue(exerciseKey);
    query.addBindValue(toMs(now));
    QList<DueQuestion> due;
    if (!query.exec()) {
        failed(QStringLiteral("lu"), query.lastError());
        return due;
    }
    while (query.next())
        due.append({query.value(0).toString(), fromMs(query.value(1).toLongLong())});
    query.finish();
    return due;
}

QSet<QString> ProgressStore::known(const QString& exerciseKey) const {
    QSqlQuery& query = m_db->statement("SELECT question FROM questions WHERE exercise = ?");
    query.addBindValue(exerciseKey);
    QSet<QString> known;
    if (!query.exec()) {
        failed(QStringLiteral("lu"), query.lastError());
        return known;
    }
    while (query.next())
        known.insert(query.value(0).toString());
    query.finish();
    return known;
}

int ProgressStore::introducedBetween(const QString& exerciseKey, const QDateTime& from,
                                     const QDateTime& to) const {
    QSqlQuery& query = m_db->statement("SELECT count(*) FROM questions WHERE exercise = ?"
                                       " AND introduced >= ? AND introduced < ?");
    query.addBindValue(exerciseKey);
    query.addBindValue(toMs(from));
    query.addBindValue(toMs(to));
    if (!query.exec() || !query.next()) {
        failed(QStringLiteral("lu"), query.lastError());
        return 0;
    }
    const int count = query.value(0).toInt();
    query.finish();
    return count;
}

bool ProgressStore::record(const Answer& answer) {
    const auto write = [&]() -> std::optional<QSqlError> {
        QSqlQuery& begin = m_db->statement("BEGIN IMMEDIATE");
        if (!begin.exec())
            return begin.lastError();
        QSqlQuery& card = m_db->statement(
            "INSERT INTO questions (exercise, question, state, stability, difficulty, due,"
            " last_review, reps, lapses, introduced) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"
            " ON CONFLICT (exercise, question) DO UPDATE SET state = excluded.state,"
            " stability = excluded.stability, difficulty = excluded.difficulty,"
            " due = excluded.due, last_review = excluded.last_review, reps = excluded.reps,"
            " lapses = excluded.lapses");
        card.addBindValue(answer.exerciseKey);
        card.addBindValue(answer.question);
        card.addBindValue(int(answer.card.state));
        card.addBindValue(answer.card.stability);
        card.addBindValue(answer.card.difficulty);
        card.addBindValue(toMs(answer.card.due));
        card.addBindValue(toMs(answer.card.lastReview));
        card.addBindValue(answer.card.reps);
        card.addBindValue(answer.card.lapses);
        card.addBindValue(toMs(answer.answeredAt));
        QSqlQuery& row = m_db->statement(
            "INSERT INTO answers (exercise, question, answered, rating, elapsed_ms, found, total,"
            " shown) VALUES (?, ?, ?, ?, ?, ?, ?, ?)");
        row.addBindValue(answer.exerciseKey);
        row.addBindValue(answer.question);
        row.addBindValue(toMs(answer.answeredAt));
        row.addBindValue(int(answer.rating));
        row.addBindValue(qint64(answer.elapsed.count()));
        row.addBindValue(answer.found);
        row.addBindValue(answer.total);
        row.addBindValue(answer.shown ? 1 : 0);
        QSqlQuery& commit = m_db->statement("COMMIT");
        if (!card.exec() || !row.exec() || !commit.exec()) {
            const QSqlError error =
                !card.lastError().isValid()
                    ? row.lastError().isValid() ? row.lastError() : commit.lastError()
                    : card.lastError();
            m_db->statement("ROLLBACK").exec();
            return error;
        }
        return std::nullopt;
    };
    const std::optional<QSqlError> error = write();
    if (!error)
        return true;
    const bool wasSaving = canSave();
    failed(QStringLiteral("écrit"), *error);
    if (wasSaving && !canSave())
        write(); // kept in memory for the rest of the session
    return false;
}

QList<ProgressStore::CardRow> ProgressStore::cards(const QString& exerciseKey) const {
    QSqlQuery& query = exerciseKey.isEmpty()
                           ? m_db->statement("SELECT exercise, state, due FROM questions")
                           : m_db->statement("SELECT exercise, state, due FROM questions"
                                             " WHERE exercise = ?");
    if (!exerciseKey.isEmpty())
        query.addBindValue(exerciseKey);
    QList<CardRow> rows;
    if (!query.exec()) {
        failed(QStringLiteral("lu"), query.lastError());
        return rows;
    }
    while (query.next())
        rows.append({query.value(0).toString(), CardState(query.value(1).toInt()),
                     fromMs(query.value(2).toLongLong())});
    query.finish();
    return rows;
}

QList<ProgressStore::AnswerRow> ProgressStore::answers(const QString& exerciseKey,
                                                       const QDateTime& from,
                                                       const QDateTime& to) const {
    QSqlQuery& query =
        exerciseKey.isEmpty()
            ? m_db->statement("SELECT answered, rating FROM answers"
                              " WHERE answered >= ? AND answered < ? ORDER BY answered")
            : m_db->statement("SELECT answered, rating FROM answers WHERE exercise = ?"
                              " AND answered >= ? AND answered < ? ORDER BY answered");
    if (!exerciseKey.isEmpty())
        query.addBindValue(exerciseKey);
    query.addBindValue(toMs(from));
    query.addBindValue(toMs(to));
    QList<AnswerRow> rows;
    if (!query.exec()) {
        failed(QStringLiteral("lu"), query.lastError());
        return rows;
    }
    while (query.next())
        rows.append({fromMs(query.value(0).toLongLong()), Rating(query.value(1).toInt())});
    query.finish();
    return rows;
}

QList<double> ProgressStore::recentSecondsPerWord(const QString& exerciseKey, int count) const {
    QSqlQuery& query = m_db->statement(
        "SELECT elapsed_ms, total FROM answers WHERE exercise = ? AND rating >= 3 AND total > 0"
        " ORDER BY answered DESC LIMIT ?");
    query.addBindValue(exerciseKey);
    query.addBindValue(count);
    QList<double> seconds;
    if (!query.exec()) {
        failed(QStringLiteral("lu"), query.lastError());
        return seconds;
    }
    while (query.next())
        seconds.append(query.value(0).toDouble() / 1000.0 / query.value(1).toDouble());
    query.finish();
    return seconds;
}

bool ProgressStore::recordGame(const FinishedGame& game) {
    const auto write = [&]() -> std::optional<QSqlError> {
        QSqlQuery& begin = m_db->statement("BEGIN IMMEDIATE");
        if (!begin.exec())
            return begin.lastError();
        std::optional<QSqlError> error;
        QSqlQuery& row =
            m_db->statement("INSERT INTO games (seed, finished, player, tops) VALUES (?, ?, ?, ?)");
        row.addBindValue(qint64(game.seed));
        row.addBindValue(toMs(game.finishedAt));
        row.addBindValue(game.playerTotal);
        row.addBindValue(game.topTotal);
        if (!row.exec())
            error = row.lastError();
        const QVariant id = row.lastInsertId();
        QSqlQuery& move = m_db->statement(
            "INSERT INTO game_moves (game, number, rack, top, top_score, played, played_score)"
            " VALUES (?, ?, ?, ?, ?, ?, ?)");
        for (qsizetype i = 0; !error && i < game.sheet.size(); ++i) {
            const GameSheetRow& line = game.sheet[i];
            move.addBindValue(id);
            move.addBindValue(line.number);
            // An empty text is stored as one, not as NULL.
            const auto text = [](const QString& t) { return t.isNull() ? QStringLiteral("") : t; };
            move.addBindValue(text(line.rack));
            move.addBindValue(text(line.top));
            move.addBindValue(line.topScore);
            move.addBindValue(text(line.played));
            move.addBindValue(line.playedScore);
            if (!move.exec())
                error = move.lastError();
        }
        QSqlQuery& commit = m_db->statement("COMMIT");
        if (!error && !commit.exec())
            error = commit.lastError();
        if (error)
            m_db->statement("ROLLBACK").exec();
        return error;
    };
    const std::optional<QSqlError> error = write();
    if (!error)
        return true;
    const bool wasSaving = canSave();
    failed(QStringLiteral("écrit"), *error);
    if (wasSaving && !canSave())
        write(); // kept in memory for the rest of the session
    return false;
}

QList<FinishedGame> ProgressStore::games() const {
    QList<FinishedGame> games;
    QList<qint64> ids;
    QSqlQuery& query = m_db->statement(
        "SELECT id, seed, finished, player, tops FROM games ORDER BY finished DESC, id DESC");
    if (!query.exec()) {
        failed(QStringLiteral("lu"), query.lastError());
        return games;
    }
    while (query.next()) {
        ids.append(query.value(0).toLongLong());
        FinishedGame game;
        game.seed = quint64(query.value(1).toLongLong());
        game.finishedAt = fromMs(query.value(2).toLongLong());
        game.playerTotal = query.value(3).toInt();
        game.topTotal = query.value(4).toInt();
        games.append(game);
    }
    query.finish();
    QSqlQuery& moves =
        m_db->statement("SELECT number, rack, top, top_score, played, played_score FROM game_moves"
                        " WHERE game = ? ORDER BY number");
    for (qsizetype i = 0; i < games.size(); ++i) {
        moves.addBindValue(ids[i]);
        if (!moves.exec()) {
            failed(QStringLiteral("lu"), moves.lastError());
            return {};
        }
        while (moves.next())
            games[i].sheet.append({moves.value(0).toInt(), moves.value(1).toString(),
                                   moves.value(2).toString(), moves.value(3).toInt(),
                                   moves.value(4).toString(), moves.value(5).toInt()});
        moves.finish();
    }
    return games;
}

} // namespace training
