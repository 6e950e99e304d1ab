// The errors that platform services raise. A command that meets one ends at that step;
// the window shows its message in the standard error report.
#pragma once

#include <QByteArray>
#include <QString>
#include <exception>

namespace platform {

class PlatformError : public std::exception {
public:
    explicit PlatformError(QString message);
    const QString& message() const noexcept { return m_message; }
    const char* what() const noexcept override { return m_utf8.constData(); }

private:
    QString m_message;
    QByteArray m_utf8;
};

// A file could not be opened: "Impossible d'ouvrir le fichier "<path>". <reason>".
class FileOpenError : public PlatformError {
public:
    FileOpenError(const QString& fullPath, const QString& reason);
    const QString& path() const noexcept { return m_path; }

private:
    QString m_path;
};

// Reading an opened file failed midway.
class ReadError : public PlatformError {
public:
    ReadError();
};

// Bytes that cannot be turned into text under the required encoding.
class EncodingError : public PlatformError {
public:
    EncodingError();
};

// A text that is not a whole number: "'<text>' n'est pas une valeur entière correcte".
class ConversionError : public PlatformError {
public:
    explicit ConversionError(const QString& text);
};

} // namespace platform
