// Offscreen window driving through Qt Test's input simulation.
#include "WindowDriver.h"

#include "Seams.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QTest>
#include <QWidget>

#include <cstdio>
#include <cstdlib>

namespace benchsupport {

PaintCounter::PaintCounter(QWidget* widget) : QObject(widget) {
    widget->installEventFilter(this);
}

bool PaintCounter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Paint)
        ++m_count;
    return QObject::eventFilter(watched, event);
}

bool waitForPaint(const PaintCounter& counter, int before) {
    const QDeadlineTimer deadline(10000);
    while (counter.count() <= before) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

void showAndWait(QWidget& window) {
    PaintCounter painted(&window);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window) || !waitForPaint(painted, 0)) {
        std::fputs("the window did not show\n", stderr);
        std::exit(2);
    }
}

QWidget* control(QWidget& window, const char* name) {
    auto* widget = window.findChild<QWidget*>(QString::fromLatin1(name));
    if (!widget) {
        std::fprintf(stderr, "the window has no control named %s\n", name);
        std::exit(2);
    }
    return widget;
}

void typeInto(QWidget& window, const char* name, const QString& text) {
    QWidget* edit = control(window, name);
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(edit, text);
}

void click(QWidget& window, const char* name) {
    QTest::mouseClick(control(window, name), Qt::LeftButton);
}

void failOnReports() {
    ui::seams::exceptionReport = [](const QString& title, const QString& text) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(title), qPrintable(text));
        std::exit(2);
    };
    ui::seams::messageDialog = ui::seams::exceptionReport;
}

bool StartedProgram::prepare() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    failOnReports();
    return true;
}

StartedProgram::StartedProgram(int& argc, char** argv)
    : m_prepared(prepare()), m_application(argc, argv), m_form(m_streams) {
    showAndWait(m_form);
    m_form.activateWindow();
}

} // namespace benchsupport
