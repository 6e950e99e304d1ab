// The working directory decides, as everywhere else: only its lack of a Dll folder moves it.
#include "DataFolder.h"

#include <QDir>
#include <QFileInfo>

namespace platform {

bool enterInstalledDataFolder(const QString& installedFolder) {
    if (installedFolder.isEmpty())
        return false;
    if (QFileInfo(QDir::current().filePath(QStringLiteral("Dll"))).isDir())
        return false;
    return QDir::setCurrent(installedFolder);
}

} // namespace platform
