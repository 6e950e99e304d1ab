// The check runs on a connection of its own, made and closed in the worker thread as Qt SQL
// requires.
#include "FileCheck.h"

#include "ProgressStore.h"
#include "StoreConnection.h"

#include <QVariant>

namespace training {

namespace {

bool checkFile(const QString& filePath) {
    StoreConnection db(filePath, ProgressStore::kOpenBusyTimeoutMs, true);
    if (!db.open())
        return false;
    bool damaged = false;
    QSqlQuery query(db.database());
    query.setForwardOnly(true);
    if (query.exec(QStringLiteral("PRAGMA quick_check")))
        while (query.next())
            if (query.value(0).toString() != QLatin1String("ok"))
                damaged = true;
    // A check that cannot run says nothing; one that meets damage says so.
    if (query.lastError().isValid() && faultOf(query.lastError()) == StoreFault::Damage)
        damaged = true;
    return damaged;
}

} // namespace

FileCheck::FileCheck(const QString& filePath)
    : m_result(std::async(std::launch::async, checkFile, filePath).share()) {}

} // namespace training
