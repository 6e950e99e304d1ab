// Building word-list fixtures on disk.
#include "DllFixture.h"

#include "FileTables.h"

#include <QDir>
#include <QFile>

#include <stdexcept>

namespace testsupport {

DllFixture::DllFixture() : m_previous(QDir::currentPath()) {
    if (!m_dir.isValid() || !QDir(m_dir.path()).mkdir(QStringLiteral("Dll")))
        throw std::runtime_error("cannot create the fixture folder");
    QDir::setCurrent(m_dir.path());
}

DllFixture::~DllFixture() {
    QDir::setCurrent(m_previous);
}

QString DllFixture::pathOf(const QString& tableName) const {
    QString relative = tableName;
    relative.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return m_dir.filePath(relative);
}

void DllFixture::writeFile(const QString& tableName, const QByteArray& bytes) const {
    QFile file(pathOf(tableName));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write a fixture file");
}

void DllFixture::removeFile(const QString& tableName) const {
    QFile::remove(pathOf(tableName));
}

void DllFixture::writeEmptyLengthLists() const {
    for (int slot = 0; slot < wordlists::kLengthSlots; ++slot)
        writeFile(wordlists::lengthListName(slot), {});
}

void DllFixture::writeLengthList(int length, const QStringList& words) const {
    writeFile(wordlists::lengthListName(length - wordlists::kFirstLength), crlfLines(words));
}

QByteArray crlfLines(const QStringList& words) {
    QByteArray bytes;
    for (const QString& word : words)
        bytes += word.toLatin1() + "\r\n";
    return bytes;
}

QByteArray utf16Lines(const QStringList& lines) {
    QByteArray bytes("\xFF\xFE", 2);
    for (const QString& line : lines) {
        for (const QChar c : line + QStringLiteral("\r\n")) {
            bytes += static_cast<char>(c.unicode() & 0xFF);
            bytes += static_cast<char>(c.unicode() >> 8);
        }
    }
    return bytes;
}

} // namespace testsupport
