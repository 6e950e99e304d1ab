// The real window, offscreen, driven as a user drives it: typing, pasting and clicking by
// control name. Its error reports, messages and launches are recorded instead of shown.
#pragma once

#include "LengthStreams.h"
#include "Unit1.h"

#include <QLineEdit>
#include <QString>
#include <QStringList>

#include <memory>

namespace testsupport {

class WindowDriver {
public:
    // Replaces the window's seams with recorders for as long as the driver lives.
    WindowDriver();
    ~WindowDriver();
    WindowDriver(const WindowDriver&) = delete;
    WindowDriver& operator=(const WindowDriver&) = delete;

    // A new window over the current working directory's Dll, shown and exposed.
    ui::TForm1& open();
    // Destroys the window and its length lists.
    void close();
    bool isOpen() const { return m_form != nullptr; }
    ui::TForm1& form() { return *m_form; }
    lookups::WindowState& state() { return m_form->state(); }

    QWidget* control(const QString& name) const;
    // The line edit the user types into: the control itself, or a drop-down list's edit.
    QLineEdit* editOf(const QString& name) const;
    // Empties the field with keys, then types `text` key by key.
    void type(const QString& name, const QString& text);
    // Selects the whole field and pastes `text` from the clipboard with Ctrl+V.
    void paste(const QString& name, const QString& text);
    void click(const QString& name);
    // The text the control shows: a field's text, or a drop-down list's current text.
    QString shown(const QString& name) const;
    // The lines the result view shows.
    QStringList viewLines() const;
    int viewRows() const;

    const QStringList& reports() const { return m_reports; }
    const QStringList& messages() const { return m_messages; }
    int launches() const { return m_launches; }
    void clearRecords();

private:
    QStringList m_reports;
    QStringList m_messages;
    int m_launches = 0;
    std::unique_ptr<wordlists::LengthStreams> m_streams;
    std::unique_ptr<ui::TForm1> m_form;
};

} // namespace testsupport
