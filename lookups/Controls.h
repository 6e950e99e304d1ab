// The controls of the window as data: what the commands read and write, each telling
// its listeners when it changes so that a window can show it.
#pragma once

#include "RichEditText.h"

#include <QObject>
#include <QString>
#include <QStringList>

namespace lookups {

// A single-line edit. The program's writes are never cut by a typing limit.
class Edit : public QObject {
    Q_OBJECT
public:
    explicit Edit(QString initial = {}) : m_text(std::move(initial)) {}
    const QString& text() const { return m_text; }
    void setText(const QString& text);
    void clear() { setText(QString()); }

signals:
    void textChanged(const QString& text);

private:
    QString m_text;
};

// An editable drop-down list: a text the user may type, and a fixed list of items.
class ComboBox : public Edit {
    Q_OBJECT
public:
    ComboBox(QString initial, QStringList items)
        : Edit(std::move(initial)), m_items(std::move(items)) {}
    const QStringList& items() const { return m_items; }

private:
    QStringList m_items;
};

// A plain-text rich edit with a selection. Positions count one character per line end.
class RichEdit : public QObject {
    Q_OBJECT
public:
    const platform::RichEditText& lines() const { return m_lines; }
    // The text with CR LF for every line end.
    QString text() const { return m_lines.text(); }
    // Replaces the whole content; setting the content it already holds does nothing.
    void setText(QStringView text) { setLines(platform::RichEditText::fromText(text)); }
    void setLines(const platform::RichEditText& lines);
    void clear() { setLines(platform::RichEditText()); }
    // Appends one line followed by a line end.
    void addLine(QStringView line);

    qsizetype selStart() const { return m_selStart; }
    qsizetype selLength() const { return m_selLength; }
    // Collapses the selection to `start`.
    void setSelStart(qsizetype start);
    // Extends the selection from its start.
    void setSelLength(qsizetype length);
    // Search within the content: first match in [start, start + span), or -1.
    qsizetype findText(QStringView needle, qsizetype start, qsizetype span,
                       Qt::CaseSensitivity cs) const {
        return m_lines.find(needle, start, span, cs);
    }

    // Asks for the keyboard focus; a window gives it to whatever shows this content.
    void setFocus() { emit focusRequested(); }

signals:
    void linesChanged();
    void selectionChanged();
    void focusRequested();

private:
    platform::RichEditText m_lines;
    qsizetype m_selStart = 0;
    qsizetype m_selLength = 0;
};

// A list of text items with a sorted flag.
class ListBox : public QObject {
    Q_OBJECT
public:
    const QStringList& items() const { return m_items; }
    qsizetype count() const { return m_items.size(); }
    const QString& item(qsizetype index) const { return m_items.at(index); }
    void setItems(QStringList items);
    void deleteItem(qsizetype index);
    void clear() { setItems({}); }
    // Each item followed by CR LF.
    QString itemsText() const;
    // One item per line of the text.
    void setItemsText(QStringView text);

    bool sorted() const { return m_sorted; }
    void setSorted(bool sorted);

signals:
    void itemsChanged();

private:
    void sortItems();
    QStringList m_items;
    bool m_sorted = false;
};

// A push button's enabled flag.
class Button : public QObject {
    Q_OBJECT
public:
    explicit Button(bool enabled) : m_enabled(enabled) {}
    bool enabled() const { return m_enabled; }
    void setEnabled(bool enabled);

signals:
    void enabledChanged(bool enabled);

private:
    bool m_enabled;
};

} // namespace lookups
