// Qt SQL connections with a unique name each, so that stores and threads never share one.
#include "StoreConnection.h"

#include <atomic>
#include <string_view>

namespace training {

namespace {
constexpr Statement kBegin{"begin", "BEGIN IMMEDIATE"};
constexpr Statement kCommit{"commit", "COMMIT"};
constexpr Statement kRollback{"rollback", "ROLLBACK"};
} // namespace

// SQLite's primary result codes, as the driver reports them.
StoreFault faultOf(const QSqlError& error) {
    switch (error.nativeErrorCode().toInt() & 0xff) {
    case 5: // SQLITE_BUSY: another connection writes
    case 6: // SQLITE_LOCKED
        return StoreFault::Busy;
    case 11: // SQLITE_CORRUPT
    case 26: // SQLITE_NOTADB
        return StoreFault::Damage;
    default:
        return StoreFault::Other;
    }
}

StoreConnection::StoreConnection(const QString& databaseName, int busyTimeoutMs, bool readOnly) {
    static std::atomic<int> next{0};
    m_name = QStringLiteral("vocabrel-progress-%1").arg(next++);
    m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
    m_db.setDatabaseName(databaseName);
    QString options = QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(busyTimeoutMs);
    if (readOnly)
        options += QStringLiteral(";QSQLITE_OPEN_READONLY");
    m_db.setConnectOptions(options);
}

StoreConnection::~StoreConnection() {
    m_statements.clear();
    m_unprepared = QSqlQuery();
    m_db.close();
    m_db = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_name);
}

// One that cannot be prepared (a damaged schema page) is tried again next time, and its
// error is kept for errorOf(): running it would only say "No query".
QSqlQuery& StoreConnection::statement(const Statement& wanted) {
    auto it = m_statements.find(std::string_view(wanted.name));
    if (it == m_statements.end()) {
        it = m_statements.emplace(wanted.name, QSqlQuery(m_db)).first;
        // Rows are read once, in order: the driver then keeps none of them.
        it->second.setForwardOnly(true);
        if (!it->second.prepare(QString::fromLatin1(wanted.sql))) {
            m_prepareError = it->second.lastError();
            m_unprepared = std::move(it->second);
            m_statements.erase(it);
            return m_unprepared;
        }
    }
    return it->second;
}

QSqlError StoreConnection::errorOf(const QSqlQuery& query) const {
    if (&query == &m_unprepared && m_prepareError)
        return *m_prepareError;
    return query.lastError();
}

std::optional<QSqlError> StoreConnection::run(const QString& sql) {
    QSqlQuery query(m_db);
    if (!query.exec(sql))
        return query.lastError();
    return std::nullopt;
}

std::optional<QSqlError> StoreConnection::transaction(const Rows& rows) {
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

} // namespace training
