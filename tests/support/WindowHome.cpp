// The added windows' suites: their temporary home, failing reports and active windows.
#include "WindowHome.h"

#include "Seams.h"

#include <QApplication>
#include <QFile>
#include <QTest>
#include <QWidget>

namespace testsupport {

void useHome(const QTemporaryDir& home) {
    qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral("config")).toLocal8Bit());
    qputenv("XDG_DATA_HOME", home.filePath(QStringLiteral("data")).toLocal8Bit());
}

void forgetSettings(const QTemporaryDir& home) {
    QFile::remove(home.filePath(QStringLiteral("config/Vocabrel/vocabrel.conf")));
}

void failOnReports() {
    ui::seams::exceptionReport = [](const QString&, const QString& text) {
        QFAIL(qPrintable("unexpected report: " + text));
    };
}

void showActive(QWidget& window) {
    window.show();
    QApplication::setActiveWindow(&window);
    if (!QTest::qWaitForWindowActive(&window))
        qFatal("%s does not become active", qPrintable(window.objectName()));
}

} // namespace testsupport
