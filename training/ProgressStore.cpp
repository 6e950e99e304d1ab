// The progress file through Qt SQL: checked before anything is written to it, opened in
// write-ahead-log mode so that a killed process loses at most the answer being written, and
// written one short transaction per answer so that two windows can share it. Faults are told
// apart by SQLite's result code: a busy file is waited for at the next answer; anything else
// leaves the file for memory, seeded with what it still gives.
#include "ProgressStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QVariant>

#include <atomic>
#include <map>
#include <string>
#include <string_view>

#include <unistd.h>

namespace training {

namespace {

// "VCBR": tells our file from another program's SQLite file.
constexpr qint64 kApplicationId = 0x56434252;
constexpr char kSqliteHeader[] = "SQLite format 3";
const QString kFileName = QStringLiteral("progression.sqlite");

enum class Fault { Busy, Damage, Other };

// SQLite's primary result codes, as the driver reports them.
Fault faultOf(const QSqlError& error) {
    switch (error.nativeErrorCode().toInt() & 0xff) {
    case 5: // SQLITE_BUSY: another connection writes
    case 6: // SQLITE_LOCKED
        return Fault::Busy;
    case 11: // SQLITE_CORRUPT
    case 26: // SQLITE_NOTADB
        return Fault::Damage;
    default:
        return Fault::Other;
    }
}

// A table of the file: how it is made, the columns copied into memory, and two orders that
// read it from both ends, so that a damaged page in the middle loses only its own rows. A new
// kind of record adds its tables here.
struct Table {
    const char* name;
    const char* create;
    const char* columns;
    const char* forward;
    const char* backward;
};

const Table kTables[] = {
    {"questions",
     "CREATE TABLE questions ("
     " exercise TEXT NOT NULL, question TEXT NOT NULL,"
     " state INTEGER NOT NULL, stability REAL NOT NULL, difficulty REAL NOT NULL,"
     " due INTEGER NOT NULL, last_review INTEGER NOT NULL,"
     " reps INTEGER NOT NULL, lapses INTEGER NOT NULL, introduced INTEGER NOT NULL,"
     " PRIMARY KEY (exercise, question)) WITHOUT ROWID",
     "exercise, question, state, stability, difficulty, due, last_review, reps, lapses, "
     "introduced",
     "exercise, question", "exercise DESC, question DESC"},
    {"answers",
     "CREATE TABLE answers ("
     " id INTEGER PRIMARY KEY, exercise TEXT NOT NULL, question TEXT NOT NULL,"
     " answered INTEGER NOT NULL, rating INTEGER NOT NULL, elapsed_ms INTEGER NOT NULL,"
     " found INTEGER NOT NULL, total INTEGER NOT NULL, shown INTEGER NOT NULL)",
     "id, exercise, question, answered, rating, elapsed_ms, found, total, shown", "id", "id DESC"},
};

const char* const kIndexes[] = {
    "CREATE INDEX questions_due ON questions (exercise, due)",
    "CREATE INDEX answers_time ON answers (exercise, answered)",
};

// The three figures that tell a new file from ours, read in one snapshot: read one by one, a
// schema committed by another window between them looked like another program's file.
constexpr Statement kHeader{"header", "SELECT (SELECT user_version FROM pragma_user_version),"
                                      " (SELECT application_id FROM pragma_application_id),"
                                      " (SELECT count(*) FROM sqlite_master)"};
constexpr Statement kBegin{"begin", "BEGIN IMMEDIATE"};
constexpr Statement kCommit{"commit", "COMMIT"};
constexpr Statement kRollback{"rollback", "ROLLBACK"};
constexpr Statement kCard{"card", "SELECT state, stability, difficulty, due, last_review, reps,"
                                  " lapses FROM questions WHERE exercise = ? AND question = ?"};
constexpr Statement kDue{
    "due", "SELECT question, due FROM questions WHERE exercise = ? AND due <= ? ORDER BY due"};
constexpr Statement kKnown{"known", "SELECT question FROM questions WHERE exercise = ?"};
constexpr Statement kIntroduced{"introduced", "SELECT count(*) FROM questions WHERE exercise = ?"
                                              " AND introduced >= ? AND introduced < ?"};
constexpr Statement kAllCards{"all cards", "SELECT exercise, state, due FROM questions"};
constexpr Statement kCards{"cards",
                           "SELECT exercise, state, due FROM questions WHERE exercise = ?"};
constexpr Statement kAllAnswers{"all answers",
                                "SELECT answered, rating FROM answers"
                                " WHERE answered >= ? AND answered < ? ORDER BY answered"};
constexpr Statement kAnswers{"answers", "SELECT answered, rating FROM answers WHERE exercise = ?"
                                        " AND answered >= ? AND answered < ? ORDER BY answered"};
constexpr Statement kRecent{
    "recent", "SELECT elapsed_ms, total FROM answers WHERE exercise = ? AND rating >= 3"
              " AND total > 0 ORDER BY answered DESC LIMIT ?"};
constexpr Statement kWriteCard{
    "write card", "INSERT INTO questions (exercise, question, state, stability, difficulty, due,"
                  " last_review, reps, lapses, introduced) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"
                  " ON CONFLICT (exercise, question) DO UPDATE SET state = excluded.state,"
                  " stability = excluded.stability, difficulty = excluded.difficulty,"
                  " due = excluded.due, last_review = excluded.last_review, reps = excluded.reps,"
                  " lapses = excluded.lapses"};
constexpr Statement kWriteAnswer{
    "write answer", "INSERT INTO answers (exercise, question, answered, rating, elapsed_ms,"
                    " found, total, shown) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"};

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
    Connection(const QString& databaseName, int busyTimeoutMs, bool readOnly = false) {
        static std::atomic<int> next{0};
        name = QStringLiteral("vocabrel-progress-%1").arg(next++);
        db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(databaseName);
        QString options = QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(busyTimeoutMs);
        if (readOnly)
            options += QStringLiteral(";QSQLITE_OPEN_READONLY");
        db.setConnectOptions(options);
    }
    ~Connection() {
        statements.clear();
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(name);
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // A statement prepared once and kept, by its name, for the connection's life. One that
    // cannot be prepared (a damaged schema page) is tried again next time, and its error is
    // kept for errorOf(): running it would only say "No query".
    QSqlQuery& statement(const Statement& wanted) {
        auto it = statements.find(std::string_view(wanted.name));
        if (it == statements.end()) {
            it = statements.emplace(wanted.name, QSqlQuery(db)).first;
            // Rows are read once, in order: the driver then keeps none of them.
            it->second.setForwardOnly(true);
            if (!it->second.prepare(QString::fromLatin1(wanted.sql))) {
                prepareError = it->second.lastError();
                unprepared = std::move(it->second);
                statements.erase(it);
                return unprepared;
            }
        }
        return it->second;
    }

    // The error of a statement that failed: its own, or the one met preparing it.
    QSqlError errorOf(const QSqlQuery& query) {
        if (&query == &unprepared && prepareError)
            return *prepareError;
        return query.lastError();
    }

    // One statement run once: the error, or none.
    std::optional<QSqlError> run(const QString& sql) {
        QSqlQuery query(db);
        if (!query.exec(sql))
            return query.lastError();
        return std::nullopt;
    }

    // `rows` in one transaction, all or nothing.
    std::optional<QSqlError> transaction(const Rows& rows) {
        QSqlQuery& begin = statement(kBegin);
        if (!begin.exec())
            return errorOf(begin);
        std::optional<QSqlError> error = rows(*this);
        if (!error) {
            QSqlQuery& commit = statement(kCommit);
            if (!commit.exec())
                error = errorOf(commit);
        }
        if (error)
            statement(kRollback).exec();
        return error;
    }

    QString name;
    QSqlDatabase db;
    std::map<std::string, QSqlQuery, std::less<>> statements;
    QSqlQuery unprepared;
    std::optional<QSqlError> prepareError;
};

namespace {

using Connection = ProgressStore::Connection;

std::optional<QSqlError> createSchema(Connection& db) {
    for (const Table& table : kTables)
        if (std::optional<QSqlError> error = db.run(QString::fromLatin1(table.create)))
            return error;
    for (const char* sql : kIndexes)
        if (std::optional<QSqlError> error = db.run(QString::fromLatin1(sql)))
            return error;
    return std::nullopt;
}

std::unique_ptr<Connection> memoryStore() {
    auto memory = std::make_unique<Connection>(QStringLiteral(":memory:"), 0);
    if (memory->db.open())
        createSchema(*memory);
    return memory;
}

// Copies into `to` every row that `from` gives, each table read from both ends so that a
// damaged page loses only the rows it holds.
void copyRows(Connection& from, Connection& to) {
    to.run(QStringLiteral("BEGIN"));
    for (const Table& table : kTables) {
        const QString columns = QString::fromLatin1(table.columns);
        QStringList marks;
        for (qsizetype i = 0, n = columns.count(QLatin1Char(',')) + 1; i < n; ++i)
            marks << QStringLiteral("?");
        QSqlQuery insert(to.db);
        insert.prepare(QStringLiteral("INSERT OR IGNORE INTO %1 (%2) VALUES (%3)")
                           .arg(QLatin1String(table.name), columns, marks.join(u',')));
        for (const char* order : {table.forward, table.backward}) {
            QSqlQuery read(from.db);
            read.setForwardOnly(true);
            if (!read.exec(QStringLiteral("SELECT %1 FROM %2 ORDER BY %3")
                               .arg(columns, QLatin1String(table.name), QLatin1String(order))))
                continue;
            while (read.next()) {
                for (int i = 0; i < marks.size(); ++i)
                    insert.bindValue(i, read.value(i));
                insert.exec();
            }
            if (!read.lastError().isValid())
                break; // read whole from the first end
        }
    }
    to.run(QStringLiteral("COMMIT"));
}

// A file of ours kept where an earlier version put it, copied to `to` as one consistent
// snapshot (the write-ahead log included) under a temporary name, then renamed: the earlier
// file is only read, and a file already at `to` is never replaced. The problem met, or none.
QString carryOver(const QString& from, const QString& to) {
    const auto failed = [&](const QString& reason) {
        return QStringLiteral("La progression de « %1 » n'a pas pu être reprise dans « %2 » "
                              "(%3) ; elle est laissée telle quelle et %4")
            .arg(nativePath(from), nativePath(to), reason, notSaved());
    };
    if (!QDir().mkpath(QFileInfo(to).absolutePath()))
        return failed(QStringLiteral("le dossier ne peut pas être créé"));
    const QString part = to + QStringLiteral(".reprise-%1").arg(QCoreApplication::applicationPid());
    {
        Connection earlier(from, ProgressStore::kOpenBusyTimeoutMs, true);
        if (!earlier.db.open())
            return failed(earlier.db.lastError().databaseText());
        QSqlQuery query(earlier.db);
        if (!query.exec(QStringLiteral("PRAGMA application_id")) || !query.next())
            return failed(faultOf(query.lastError()) == Fault::Damage
                              ? QStringLiteral("il est endommagé")
                              : query.lastError().databaseText());
        if (query.value(0).toLongLong() != kApplicationId)
            return {}; // another program's file: no progress of ours to carry
        query.finish();
        query.prepare(QStringLiteral("VACUUM INTO ?"));
        query.addBindValue(part);
        if (!query.exec()) {
            const QSqlError error = query.lastError();
            QFile::remove(part);
            return failed(faultOf(error) == Fault::Damage ? QStringLiteral("il est endommagé")
                                                          : error.databaseText());
        }
    }
    QFile copy(part);
    if (!copy.open(QIODevice::ReadWrite) || ::fsync(copy.handle()) != 0) {
        QFile::remove(part);
        return failed(copy.errorString());
    }
    copy.close();
    if (!QFile::rename(part, to)) {
        QFile::remove(part);
        if (!QFileInfo::exists(to)) // another window may have carried it over first
            return failed(QStringLiteral("le fichier ne peut pas être renommé"));
    }
    return {};
}

} // namespace

QString ProgressStore::defaultFilePath() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return folder.isEmpty() ? QString() : folder + QLatin1Char('/') + kFileName;
}

QStringList ProgressStore::earlierFilePaths() {
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (data.isEmpty())
        return {};
    QStringList names;
    if (QCoreApplication::instance())
        names << QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    names << QStringLiteral("vocabrel");
    QStringList paths;
    for (const QString& name : names) {
        const QString path = data + QLatin1Char('/') + name + QLatin1Char('/') + kFileName;
        if (!name.isEmpty() && !paths.contains(path) && path != defaultFilePath())
            paths << path;
    }
    return paths;
}

ProgressStore::ProgressStore() : m_filePath(defaultFilePath()) {
    if (!m_filePath.isEmpty() && !QFileInfo::exists(m_filePath)) {
        for (const QString& earlier : earlierFilePaths()) {
            if (!QFileInfo(earlier).isFile())
                continue;
            if (const QString problem = carryOver(earlier, m_filePath); !problem.isEmpty()) {
                leaveFile(problem, earlier);
                return;
            }
            break;
        }
    }
    open();
}

ProgressStore::ProgressStore(const QString& filePath) : m_filePath(filePath) {
    open();
}

ProgressStore::~ProgressStore() {
    if (m_file && !m_pending.empty()) {
        // Closing may wait a little longer than an answer does: this is the last chance.
        m_file->run(QStringLiteral("PRAGMA busy_timeout=%1").arg(kCloseBusyTimeoutMs));
        if (!writePending())
            qWarning("vocabrel: %d answers could not be written to %s", pendingCount(),
                     qPrintable(m_filePath));
    }
}

QString ProgressStore::failureMessage(const QString& what, const QSqlError& error) const {
    const QString reason =
        faultOf(error) == Fault::Damage ? QStringLiteral("il est endommagé") : error.databaseText();
    return QStringLiteral("Le fichier de progression « %1 » n'a pas pu être %2 (%3) ; il est "
                          "laissé tel quel et %4")
        .arg(nativePath(m_filePath), what, reason, notSaved());
}

void ProgressStore::leaveFile(const QString& problem, const QString& source) {
    m_problem = problem;
    if (!m_memory) {
        m_memory = memoryStore();
        if (m_file) {
            copyRows(*m_file, *m_memory);
        } else if (!source.isEmpty() && QFileInfo(source).isFile()) {
            Connection file(source, 0, true);
            if (file.db.open())
                copyRows(file, *m_memory);
        }
        for (const Rows& rows : m_pending)
            m_memory->transaction(rows);
    }
    // A memory copy made while the file was busy already holds every pending answer.
    m_pending.clear();
    m_file.reset();
    m_readFault.reset();
}

void ProgressStore::open() {
    if (m_filePath.isEmpty()) {
        leaveFile(QStringLiteral("Aucun dossier de données n'est connu pour cet utilisateur : %1")
                      .arg(notSaved()),
                  {});
        return;
    }
    const QFileInfo file(m_filePath);
    const QString folder = file.absolutePath();
    if (!QDir().mkpath(folder)) {
        leaveFile(QStringLiteral("Le dossier « %1 » ne peut pas être créé : %2")
                      .arg(nativePath(folder), notSaved()),
                  {});
        return;
    }
    if (file.exists()) {
        // Checked by hand before SQLite sees it: nothing is written to a file not ours.
        QFile bytes(m_filePath);
        if (!file.isFile() || !bytes.open(QIODevice::ReadOnly)) {
            leaveFile(QStringLiteral("Le fichier de progression « %1 » ne peut pas être lu ; il "
                                     "est laissé tel quel et %2")
                          .arg(nativePath(m_filePath), notSaved()),
                      {});
            return;
        }
        const QByteArray header = bytes.read(sizeof kSqliteHeader);
        if (!header.isEmpty() && header != QByteArray(kSqliteHeader, sizeof kSqliteHeader)) {
            leaveFile(QStringLiteral("Le fichier « %1 » n'est pas un fichier de progression de "
                                     "Vocabrel ; il est laissé tel quel et %2")
                          .arg(nativePath(m_filePath), notSaved()),
                      {});
            return;
        }
        if (!file.isWritable()) {
            // Read, not written: the player still sees the progress it holds.
            leaveFile(QStringLiteral("Le fichier de progression « %1 » n'est pas accessible en "
                                     "écriture ; il est laissé tel quel et %2")
                          .arg(nativePath(m_filePath), notSaved()),
                      m_filePath);
            return;
        }
    }
    if (!QFileInfo(folder).isWritable()) {
        leaveFile(QStringLiteral("Le dossier « %1 » n'est pas accessible en écriture : %2")
                      .arg(nativePath(folder), notSaved()),
                  m_filePath);
        return;
    }
    bool ours = true;
    if (const QString problem = openFile(ours); !problem.isEmpty()) {
        // Rows are read back only from a file known, or hoped, to be ours.
        if (!ours)
            m_file.reset();
        leaveFile(problem, {});
    }
}

// Opens the file with SQLite once it is known to be a database or empty: the problem met,
// or nothing; `ours` false when it belongs to another program or version.
QString ProgressStore::openFile(bool& ours) {
    m_file = std::make_unique<Connection>(m_filePath, kWriteBusyTimeoutMs);
    Connection& db = *m_file;
    if (!db.db.open())
        return failureMessage(QStringLiteral("ouvert"), db.db.lastError());
    struct Header {
        qint64 version, application, tables;
        bool isNew() const { return version == 0 && application == 0 && tables == 0; }
    };
    std::optional<QSqlError> error;
    const auto readHeader = [&]() -> std::optional<Header> {
        QSqlQuery& query = db.statement(kHeader);
        if (!query.exec() || !query.next()) {
            error = db.errorOf(query);
            return std::nullopt;
        }
        const Header header{query.value(0).toLongLong(), query.value(1).toLongLong(),
                            query.value(2).toLongLong()};
        query.finish();
        return header;
    };
    std::optional<Header> header = readHeader();
    if (!header)
        return failureMessage(QStringLiteral("lu"), *error);
    bool created = false;
    if (header->isNew()) {
        // A new file: the schema is created whole or not at all, by one window only. Another
        // may be making it now: this one waits for it, then looks again.
        db.run(QStringLiteral("PRAGMA busy_timeout=%1").arg(kOpenBusyTimeoutMs));
        error = db.run(QStringLiteral("PRAGMA journal_mode=WAL"));
        if (!error)
            error = db.transaction([&](Connection& db) -> std::optional<QSqlError> {
                header = readHeader();
                if (!header)
                    return error;
                if (!header->isNew())
                    return std::nullopt;
                if (std::optional<QSqlError> failed = createSchema(db))
                    return failed;
                if (std::optional<QSqlError> failed =
                        db.run(QStringLiteral("PRAGMA application_id=%1").arg(kApplicationId)))
                    return failed;
                if (std::optional<QSqlError> failed =
                        db.run(QStringLiteral("PRAGMA user_version=%1").arg(kSchemaVersion)))
                    return failed;
                created = true;
                return std::nullopt;
            });
        db.run(QStringLiteral("PRAGMA busy_timeout=%1").arg(kWriteBusyTimeoutMs));
        if (error)
            return failureMessage(QStringLiteral("créé"), *error);
    }
    if (!created) {
        if (header->application != kApplicationId) {
            ours = false;
            return QStringLiteral("Le fichier « %1 » n'est pas un fichier de progression de "
                                  "Vocabrel ; il est laissé tel quel et %2")
                .arg(nativePath(m_filePath), notSaved());
        }
        if (header->version > kSchemaVersion) {
            ours = false;
            return QStringLiteral("Le fichier de progression « %1 » vient d'une version plus "
                                  "récente de Vocabrel ; il est laissé tel quel et %2")
                .arg(nativePath(m_filePath), notSaved());
        }
        if (std::optional<QSqlError> failed = db.run(QStringLiteral("PRAGMA journal_mode=WAL")))
            return failureMessage(QStringLiteral("ouvert"), *failed);
        // Every page is checked on a worker thread while the window reads what it needs;
        // nothing is written before the result is known.
        m_check = std::async(std::launch::async, &ProgressStore::checkFile, m_filePath).share();
    }
    // Each answer reaches the disk before the next question is shown.
    db.run(QStringLiteral("PRAGMA synchronous=FULL"));
    return {};
}

// SQLite's quick check of every page, on a connection of its own in the calling thread.
ProgressStore::Check ProgressStore::checkFile(const QString& filePath) {
    Check check;
    Connection db(filePath, kOpenBusyTimeoutMs, true);
    if (!db.db.open())
        return check;
    QSqlQuery query(db.db);
    query.setForwardOnly(true);
    if (query.exec(QStringLiteral("PRAGMA quick_check"))) {
        while (query.next())
            if (query.value(0).toString() != QLatin1String("ok"))
                check.damaged = true;
    }
    if (query.lastError().isValid() && faultOf(query.lastError()) == Fault::Damage)
        check.damaged = true;
    return check;
}

bool ProgressStore::fileDamaged() const {
    if (!m_file)
        return false;
    if (m_readFault && faultOf(*m_readFault) != Fault::Busy)
        return true;
    return m_check.valid() && m_check.get().damaged;
}

bool ProgressStore::canSave() const {
    return m_file && !fileDamaged();
}

bool ProgressStore::faultNoted() const {
    return fileDamaged();
}

QString ProgressStore::problem() const {
    if (!m_problem.isEmpty())
        return m_problem;
    if (m_readFault && faultOf(*m_readFault) != Fault::Busy)
        return failureMessage(QStringLiteral("lu"), *m_readFault);
    if (fileDamaged())
        return QStringLiteral("Le fichier de progression « %1 » est endommagé ; il est laissé "
                              "tel quel et %2")
            .arg(nativePath(m_filePath), notSaved());
    if (!m_pending.empty())
        return QStringLiteral("Le fichier de progression « %1 » est occupé par un autre "
                              "programme ; réponses en attente : %2. Elles seront enregistrées "
                              "dès qu'il sera libre.")
            .arg(nativePath(m_filePath))
            .arg(m_pending.size());
    return {};
}

void ProgressStore::recoverFromFaults() {
    if (fileDamaged())
        leaveFile(problem(), m_filePath);
    m_readFault.reset(); // a read that waited too long for a busy file: nothing to act on
}

ProgressStore::Connection& ProgressStore::reader() const {
    return m_memory ? *m_memory : *m_file;
}

void ProgressStore::readFailed(const QSqlError& error) const {
    if (!m_readFault)
        m_readFault = error;
}

// After a read: its error, if any, is noted. False when it failed.
bool ProgressStore::readDone(QSqlQuery& query) const {
    const QSqlError error = reader().errorOf(query);
    query.finish();
    if (!error.isValid())
        return true;
    readFailed(error);
    return false;
}

bool ProgressStore::write(Rows rows) {
    recoverFromFaults();
    if (!m_file) {
        m_memory->transaction(rows);
        return true;
    }
    // While the file is busy, the readers read a memory copy that holds every pending answer.
    if (m_memory)
        m_memory->transaction(rows);
    m_pending.push_back(std::move(rows));
    return writePending();
}

bool ProgressStore::writePending() {
    if (!m_file || m_pending.empty())
        return m_pending.empty();
    // Every pending answer, oldest first, in one transaction: all reach the file, or none.
    const std::optional<QSqlError> error =
        m_file->transaction([this](Connection& db) -> std::optional<QSqlError> {
            for (const Rows& rows : m_pending)
                if (std::optional<QSqlError> failed = rows(db))
                    return failed;
            return std::nullopt;
        });
    if (!error) {
        m_pending.clear();
        m_memory.reset();
        return true;
    }
    if (faultOf(*error) == Fault::Busy) {
        if (!m_memory) {
            m_memory = memoryStore();
            copyRows(*m_file, *m_memory);
            for (const Rows& rows : m_pending)
                m_memory->transaction(rows);
        }
        return false;
    }
    // Damaged, full, or no longer writable: nothing more is written to it.
    leaveFile(failureMessage(QStringLiteral("écrit"), *error), m_filePath);
    return false;
}

bool ProgressStore::record(const Answer& answer) {
    return write([answer](Connection& db) -> std::optional<QSqlError> {
        QSqlQuery& card = db.statement(kWriteCard);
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
        if (!card.exec())
            return db.errorOf(card);
        QSqlQuery& row = db.statement(kWriteAnswer);
        row.addBindValue(answer.exerciseKey);
        row.addBindValue(answer.question);
        row.addBindValue(toMs(answer.answeredAt));
        row.addBindValue(int(answer.rating));
        row.addBindValue(qint64(answer.elapsed.count()));
        row.addBindValue(answer.found);
        row.addBindValue(answer.total);
        row.addBindValue(answer.shown ? 1 : 0);
        if (!row.exec())
            return db.errorOf(row);
        return std::nullopt;
    });
}

std::optional<Card> ProgressStore::card(const QString& exerciseKey, const QString& question) const {
    QSqlQuery& query = reader().statement(kCard);
    query.addBindValue(exerciseKey);
    query.addBindValue(question);
    std::optional<Card> found;
    if (query.exec() && query.next()) {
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
    readDone(query);
    return found;
}

QList<DueQuestion> ProgressStore::due(const QString& exerciseKey, const QDateTime& now) const {
    QSqlQuery& query = reader().statement(kDue);
    query.addBindValue(exerciseKey);
    query.addBindValue(toMs(now));
    QList<DueQuestion> due;
    if (query.exec())
        while (query.next())
            due.append({query.value(0).toString(), fromMs(query.value(1).toLongLong())});
    readDone(query);
    return due;
}

QSet<QString> ProgressStore::known(const QString& exerciseKey) const {
    QSqlQuery& query = reader().statement(kKnown);
    query.addBindValue(exerciseKey);
    QSet<QString> known;
    if (query.exec())
        while (query.next())
            known.insert(query.value(0).toString());
    readDone(query);
    return known;
}

int ProgressStore::introducedBetween(const QString& exerciseKey, const QDateTime& from,
                                     const QDateTime& to) const {
    QSqlQuery& query = reader().statement(kIntroduced);
    query.addBindValue(exerciseKey);
    query.addBindValue(toMs(from));
    query.addBindValue(toMs(to));
    int count = 0;
    if (query.exec() && query.next())
        count = query.value(0).toInt();
    readDone(query);
    return count;
}

QList<ProgressStore::CardRow> ProgressStore::cards(const QString& exerciseKey) const {
    QSqlQuery& query = reader().statement(exerciseKey.isEmpty() ? kAllCards : kCards);
    if (!exerciseKey.isEmpty())
        query.addBindValue(exerciseKey);
    QList<CardRow> rows;
    if (query.exec())
        while (query.next())
            rows.append({query.value(0).toString(), CardState(query.value(1).toInt()),
                         fromMs(query.value(2).toLongLong())});
    readDone(query);
    return rows;
}

QList<ProgressStore::AnswerRow> ProgressStore::answers(const QString& exerciseKey,
                                                       const QDateTime& from,
                                                       const QDateTime& to) const {
    QSqlQuery& query = reader().statement(exerciseKey.isEmpty() ? kAllAnswers : kAnswers);
    if (!exerciseKey.isEmpty())
        query.addBindValue(exerciseKey);
    query.addBindValue(toMs(from));
    query.addBindValue(toMs(to));
    QList<AnswerRow> rows;
    if (query.exec())
        while (query.next())
            rows.append({fromMs(query.value(0).toLongLong()), Rating(query.value(1).toInt())});
    readDone(query);
    return rows;
}

QList<double> ProgressStore::recentSecondsPerWord(const QString& exerciseKey, int count) const {
    QSqlQuery& query = reader().statement(kRecent);
    query.addBindValue(exerciseKey);
    query.addBindValue(count);
    QList<double> seconds;
    if (query.exec())
        while (query.next())
            seconds.append(query.value(0).toDouble() / 1000.0 / query.value(1).toDouble());
    readDone(query);
    return seconds;
}

} // namespace training
