// Whole-file reads with the platform's open error and its French reasons.
#include "FileAccess.h"

#include "PlatformError.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

QString systemPath(const QString& tableName) {
    QString relative = tableName;
    relative.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return QDir::cleanPath(QDir::current().absoluteFilePath(relative));
}

QString openFailureReason(int error, const QString& path) {
    switch (error) {
    case ENOENT:
        if (QFileInfo(QFileInfo(path).absolutePath()).isDir())
            return QStringLiteral("Le fichier spécifié est introuvable");
        return QStringLiteral("Le chemin d'accès spécifié est introuvable");
    case ENOTDIR:
        return QStringLiteral("Le chemin d'accès spécifié est introuvable");
    case EACCES:
    case EPERM:
        return QStringLiteral("Accès refusé");
    case EISDIR:
        return QStringLiteral("Le chemin d'accès désigne un dossier et non un fichier");
    case ENODEV:
    case ENXIO:
        return QStringLiteral("Ce chemin d'accès ne désigne pas un fichier ordinaire");
    default:
        return QStringLiteral("Erreur système %1").arg(error);
    }
}

InputFile::InputFile(const QString& tableName) {
    const QString path = systemPath(tableName);
    const QByteArray local = QFile::encodeName(path);
    // Non-blocking so that a FIFO put in place of a list cannot hang the window at open.
    m_fd = ::open(local.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (m_fd < 0) {
        const int error = errno;
        throw FileOpenError(path, openFailureReason(error, path));
    }
    struct stat info {};
    int refusal = 0;
    if (::fstat(m_fd, &info) != 0)
        refusal = errno;
    else if (S_ISDIR(info.st_mode))
        refusal = EISDIR;
    else if (!S_ISREG(info.st_mode))
        refusal = ENODEV;
    if (refusal != 0) {
        ::close(m_fd);
        throw FileOpenError(path, openFailureReason(refusal, path));
    }
    m_size = static_cast<qsizetype>(info.st_size);
}

InputFile::~InputFile() {
    ::close(m_fd);
}

qsizetype InputFile::read(char* into, qsizetype room) {
    for (;;) {
        const ssize_t got = ::read(m_fd, into, static_cast<size_t>(room));
        if (got >= 0)
            return static_cast<qsizetype>(got);
        if (errno != EINTR)
            throw ReadError();
    }
}

QByteArray readWholeFile(const QString& tableName) {
    InputFile file(tableName);
    QByteArray bytes;
    bytes.resize(file.size());
    qsizetype filled = 0;
    while (filled < bytes.size()) {
        const qsizetype got = file.read(bytes.data() + filled, bytes.size() - filled);
        if (got == 0)
            break;
        filled += got;
    }
    if (filled == bytes.size()) {
        // The file may have grown since it was measured: take the rest too.
        char more[65536];
        for (qsizetype got; (got = file.read(more, sizeof more)) > 0; filled += got)
            bytes.append(more, got);
    }
    bytes.truncate(filled);
    return bytes;
}

} // namespace platform
