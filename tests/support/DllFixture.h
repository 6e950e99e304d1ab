// A word-list folder built by a test in a temporary directory, which becomes the working
// directory for as long as the fixture lives.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace testsupport {

class DllFixture {
public:
    // Creates an empty "Dll" folder and makes the temporary directory current.
    DllFixture();
    ~DllFixture();
    DllFixture(const DllFixture&) = delete;
    DllFixture& operator=(const DllFixture&) = delete;

    QString root() const { return m_dir.path(); }
    // Path on disk of a table name such as "Dll\\ende.dat".
    QString pathOf(const QString& tableName) const;

    void writeFile(const QString& tableName, const QByteArray& bytes) const;
    void removeFile(const QString& tableName) const;
    // Writes every length list empty.
    void writeEmptyLengthLists() const;
    // The list of words of `length` letters, one a line with CR LF.
    void writeLengthList(int length, const QStringList& words) const;

private:
    QTemporaryDir m_dir;
    QString m_previous;
};

// Words joined with CR LF after each, as Latin-1 bytes.
QByteArray crlfLines(const QStringList& words);

// Lines with CR LF after each, as UTF-16 little-endian after the FF FE mark: a letter list.
QByteArray utf16Lines(const QStringList& lines);

} // namespace testsupport
