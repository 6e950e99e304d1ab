// Lazy rows over the shared text; presses in the viewport never reach the selection.
#include "ResultView.h"

#include <QMouseEvent>

#include <limits>

namespace ui {

void LinesModel::setLines(const platform::RichEditText& lines) {
    beginResetModel();
    m_lines = lines;
    const qsizetype count = m_lines.lineCount();
    m_rowCount = static_cast<int>(std::min<qsizetype>(count, std::numeric_limits<int>::max()));
    endResetModel();
}

int LinesModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_rowCount;
}

QVariant LinesModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= m_rowCount)
        return {};
    return m_lines.line(index.row()).toString();
}

ResultView::ResultView(QWidget* parent) : QListView(parent), m_model(new LinesModel(this)) {
    setModel(m_model);
    setUniformItemSizes(true);
    setWordWrap(false);
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
}

QStringList ResultView::shownLines() const {
    QStringList lines;
    for (int row = 0; row < m_model->rowCount(); ++row)
        lines.append(m_model->index(row).data().toString());
    return lines;
}

void ResultView::mousePressEvent(QMouseEvent* event) {
    event->accept();
    emit textAreaPressed();
}

void ResultView::mouseDoubleClickEvent(QMouseEvent* event) {
    // The second press of a double click is a press too.
    event->accept();
    emit textAreaPressed();
}

void ResultView::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
}

void ResultView::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
}

} // namespace ui
