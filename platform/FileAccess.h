// Reading a whole word-list file named as in the file tables (relative, backslash-separated).
#pragma once

#include <QByteArray>
#include <QString>

namespace platform {

// The full path of a table name: backslashes become '/', expanded against the working directory.
QString systemPath(const QString& tableName);

// The system's reason, in French and without a final period, for an errno value.
// `path` lets a missing file be told apart from a missing folder.
QString openFailureReason(int error, const QString& path);

// Reads the whole file; raises FileOpenError when it cannot be opened (missing, no
// permission, a folder or anything but a regular file) and ReadError when reading fails.
QByteArray readWholeFile(const QString& tableName);

} // namespace platform
