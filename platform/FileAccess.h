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

// A word-list file opened for reading, closed when this goes.
class InputFile {
public:
    // Raises FileOpenError when the file cannot be opened: missing, no permission, a
    // folder or anything but a regular file.
    explicit InputFile(const QString& tableName);
    ~InputFile();
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;

    // The size measured at opening; the file may still change while it is read.
    qsizetype size() const { return m_size; }
    // Reads up to `room` bytes into `into`: the count read, 0 at the end. Raises ReadError.
    qsizetype read(char* into, qsizetype room);

private:
    int m_fd;
    qsizetype m_size = 0;
};

// Reads the whole file; raises FileOpenError when it cannot be opened (missing, no
// permission, a folder or anything but a regular file) and ReadError when reading fails.
QByteArray readWholeFile(const QString& tableName);

} // namespace platform
