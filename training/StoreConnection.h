// One SQLite connection of the progress store: its statements prepared once and kept by
// name, its transactions, and how SQLite's errors are told apart (busy, damage, the rest).
// Any record kept in the progress file writes through it.
#pragma once

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace training {

// A statement, prepared once per connection and kept by its name.
struct Statement {
    const char* name;
    const char* sql;
};

enum class StoreFault {
    Busy,   // another connection holds the file: try again later
    Damage, // the file is damaged or not a database
    Other,  // anything else (full disk, no longer writable, I/O error)
};
StoreFault faultOf(const QSqlError& error);

class StoreConnection {
public:
    // The rows of one record written through this connection: the error met, or none.
    using Rows = std::function<std::optional<QSqlError>(StoreConnection&)>;

    // ":memory:" for a database in memory. Nothing is opened before open().
    StoreConnection(const QString& databaseName, int busyTimeoutMs, bool readOnly = false);
    ~StoreConnection();
    StoreConnection(const StoreConnection&) = delete;
    StoreConnection& operator=(const StoreConnection&) = delete;

    bool open() { return m_db.open(); }
    QSqlError openError() const { return m_db.lastError(); }
    const QSqlDatabase& database() const { return m_db; }

    // A statement prepared once and kept for the connection's life, bindings cleared.
    QSqlQuery& statement(const Statement& wanted);
    // The error of a statement that failed: its own, or the one met preparing it.
    QSqlError errorOf(const QSqlQuery& query) const;
    // One statement run once: the error, or none.
    std::optional<QSqlError> run(const QString& sql);
    // `rows` in one immediate transaction, all or nothing.
    std::optional<QSqlError> transaction(const Rows& rows);

private:
    QString m_name;
    QSqlDatabase m_db;
    std::map<std::string, QSqlQuery, std::less<>> m_statements;
    QSqlQuery m_unprepared;
    std::optional<QSqlError> m_prepareError;
};

} // namespace training
