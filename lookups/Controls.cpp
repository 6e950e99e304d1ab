// Change notification of the data controls.
#include "Controls.h"

#include "ListText.h"

#include <algorithm>

namespace lookups {

void Edit::setText(const QString& text) {
    if (text == m_text)
        return;
    m_text = text;
    emit textChanged(m_text);
}

void RichEdit::setLines(const platform::RichEditText& lines) {
    if (lines == m_lines)
        return;
    m_lines = lines;
    const bool hadSelection = m_selStart != 0 || m_selLength != 0;
    m_selStart = 0;
    m_selLength = 0;
    emit linesChanged();
    if (hadSelection)
        emit selectionChanged();
}

void RichEdit::addLine(QStringView line) {
    m_lines.addLine(line);
    emit linesChanged();
}

void RichEdit::setSelStart(qsizetype start) {
    m_selStart = std::clamp<qsizetype>(start, 0, m_lines.size());
    m_selLength = 0;
    emit selectionChanged();
}

void RichEdit::setSelLength(qsizetype length) {
    m_selLength = std::clamp<qsizetype>(length, 0, m_lines.size() - m_selStart);
    emit selectionChanged();
}

void ListBox::setItems(QStringList items) {
    if (items.isEmpty() && m_items.isEmpty())
        return;
    m_items = std::move(items);
    if (m_sorted)
        sortItems();
    emit itemsChanged();
}

void ListBox::deleteItem(qsizetype index) {
    m_items.removeAt(index);
    emit itemsChanged();
}

QString ListBox::itemsText() const {
    return platform::listText(m_items);
}

void ListBox::setItemsText(QStringView text) {
    setItems(platform::splitListText(text));
}

void ListBox::setSorted(bool sorted) {
    if (sorted == m_sorted)
        return;
    m_sorted = sorted;
    if (m_sorted) {
        sortItems();
        emit itemsChanged();
    }
}

void Button::setEnabled(bool enabled) {
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    emit enabledChanged(m_enabled);
}

} // namespace lookups
