// The screenshot programs' arguments, private home and pictures.
#include "Screenshot.h"

#include <QDir>
#include <QProcess>
#include <QTest>

#include <cstdio>

namespace testsupport {

ScreenshotRun::ScreenshotRun(const char* program, int argc, char* argv[]) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s SHARE_DIR OUTPUT_DIR\n", program);
        return;
    }
    qputenv("XDG_DATA_HOME", m_home.filePath(QStringLiteral("data")).toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", m_home.filePath(QStringLiteral("config")).toLocal8Bit());
    m_output = QDir(QString::fromLocal8Bit(argv[2])).absolutePath();
    QDir::setCurrent(QString::fromLocal8Bit(argv[1]));
    m_valid = true;
}

int shootScreen(const QString& path) {
    QTest::qWait(600);
    const int code = QProcess::execute(QStringLiteral("import"),
                                       {QStringLiteral("-window"), QStringLiteral("root"), path});
    std::printf("%s: %s\n", qPrintable(path), code == 0 ? "written" : "import failed");
    return code;
}

} // namespace testsupport
