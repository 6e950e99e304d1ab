// Driving the real window offscreen for the figures that need it: typing into an edit,
// clicking a button, and waiting until a widget has painted what the click changed.
#pragma once

#include "LengthStreams.h"
#include "Unit1.h"

#include <QApplication>
#include <QObject>
#include <QString>

class QWidget;

namespace benchsupport {

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* widget);
    int count() const { return m_count; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int m_count = 0;
};

// Runs the event loop until `counter` has seen a paint past `before`. False after ten
// seconds without one.
bool waitForPaint(const PaintCounter& counter, int before);

// Shows `window` and waits until the system has exposed it and it has painted.
void showAndWait(QWidget& window);

// The child of `window` with that object name; stops the program if there is none.
QWidget* control(QWidget& window, const char* name);

// Replaces the text of the edit named `name` the way a user does: select all, type.
void typeInto(QWidget& window, const char* name, const QString& text);

// Clicks the button named `name` with the mouse.
void click(QWidget& window, const char* name);

// Exits with a message when the window reports an error, so that nothing waits for a
// dialog that no one will close.
void failOnReports();

// The program as it starts, offscreen unless a platform is named: reports stop it, then the
// word lists' images, the application and the main window, shown, painted and active.
class StartedProgram {
public:
    StartedProgram(int& argc, char** argv);
    ui::TForm1& form() { return m_form; }

private:
    static bool prepare();

    bool m_prepared;
    wordlists::LengthStreams m_streams;
    QApplication m_application;
    ui::TForm1 m_form;
};

} // namespace benchsupport
