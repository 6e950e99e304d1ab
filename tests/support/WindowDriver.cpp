// Seams that record, and the key and mouse events a user would send.
#include "WindowDriver.h"

#include "ResultView.h"
#include "Seams.h"

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QtTest>

#include <stdexcept>

namespace testsupport {

WindowDriver::WindowDriver() {
    ui::seams::exceptionReport = [this](const QString&, const QString& text) {
        m_reports.append(text);
    };
    ui::seams::messageDialog = [this](const QString&, const QString& text) {
        m_messages.append(text);
    };
    ui::seams::launcher = [this](const QString&, const QStringList&,
                                 const ui::seams::LaunchFinished& finished) {
        ++m_launches;
        finished(true);
    };
    ui::seams::windowMove = [](QWindow*) {};
}

WindowDriver::~WindowDriver() {
    close();
    ui::seams::exceptionReport = [](const QString&, const QString&) {};
    ui::seams::messageDialog = [](const QString&, const QString&) {};
    ui::seams::launcher = [](const QString&, const QStringList&,
                             const ui::seams::LaunchFinished& finished) { finished(false); };
}

ui::TForm1& WindowDriver::open() {
    close();
    m_streams = std::make_unique<wordlists::LengthStreams>();
    m_form = std::make_unique<ui::TForm1>(*m_streams);
    m_form->show();
    if (!QTest::qWaitForWindowExposed(m_form.get()))
        throw std::runtime_error("the window was not exposed");
    return *m_form;
}

void WindowDriver::close() {
    m_form.reset();
    m_streams.reset();
}

void WindowDriver::clearRecords() {
    m_reports.clear();
    m_messages.clear();
    m_launches = 0;
}

QWidget* WindowDriver::control(const QString& name) const {
    QWidget* widget =
        m_form->objectName() == name ? m_form.get() : m_form->findChild<QWidget*>(name);
    if (!widget)
        throw std::runtime_error("no control " + name.toStdString());
    return widget;
}

QLineEdit* WindowDriver::editOf(const QString& name) const {
    QWidget* widget = control(name);
    if (auto* box = qobject_cast<QComboBox*>(widget))
        return box->lineEdit();
    if (auto* edit = qobject_cast<QLineEdit*>(widget))
        return edit;
    throw std::runtime_error(name.toStdString() + " takes no text");
}

void WindowDriver::type(const QString& name, const QString& text) {
    QLineEdit* edit = editOf(name);
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Backspace);
    for (const QChar c : text) {
        // QTest knows only the keys of ASCII characters; others come as text alone, as a
        // keyboard layout would send them.
        if (c.unicode() < 0x80)
            QTest::keyClick(edit, static_cast<char>(c.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

void WindowDriver::paste(const QString& name, const QString& text) {
    QLineEdit* edit = editOf(name);
    QGuiApplication::clipboard()->setText(text);
    if (QGuiApplication::clipboard()->text() != text)
        throw std::runtime_error("the clipboard does not hold what was put there");
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
}

void WindowDriver::click(const QString& name) {
    QTest::mouseClick(control(name), Qt::LeftButton);
}

QString WindowDriver::shown(const QString& name) const {
    if (auto* box = qobject_cast<QComboBox*>(control(name)))
        return box->currentText();
    return editOf(name)->text();
}

QStringList WindowDriver::viewLines() const {
    return static_cast<ui::ResultView*>(control(QStringLiteral("RichEdit11")))->shownLines();
}

int WindowDriver::viewRows() const {
    return static_cast<ui::ResultView*>(control(QStringLiteral("RichEdit11")))->model()->rowCount();
}

} // namespace testsupport
