// Lazy rows over the shared text, drawn by the item delegate one screenful at a time;
// presses in the viewport never reach the selection. The scroll bar counts rows.
#include "ResultView.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>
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
    return m_lines.line(index.row());
}

ResultView::ResultView(QWidget* parent) : QAbstractItemView(parent), m_model(new LinesModel(this)) {
    setModel(m_model);
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
}

void ResultView::setLines(const platform::RichEditText& lines) {
    m_model->setLines(lines);
    updateGeometries();
    verticalScrollBar()->setValue(0);
    viewport()->update();
}

QStringList ResultView::shownLines() const {
    QStringList lines;
    for (int row = 0; row < m_model->rowCount(); ++row)
        lines.append(m_model->index(row).data().toString());
    return lines;
}

int ResultView::rowHeight() const {
    if (m_rowHeight == 0) {
        // The delegate's own size rule for a one-line text, without reading any line.
        QStyleOptionViewItem option;
        initViewItemOption(&option);
        option.features |= QStyleOptionViewItem::HasDisplay;
        option.text = QStringLiteral("Xg");
        m_rowHeight = std::max(
            1, style()->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), this).height());
    }
    return m_rowHeight;
}

int ResultView::visibleRows() const {
    return std::max(1, (viewport()->height() + rowHeight() - 1) / rowHeight());
}

int ResultView::firstRow() const {
    return verticalScrollBar()->value();
}

int ResultView::verticalOffset() const {
    const qint64 offset = qint64(firstRow()) * rowHeight();
    return static_cast<int>(std::min<qint64>(offset, std::numeric_limits<int>::max()));
}

QRect ResultView::visualRect(const QModelIndex& index) const {
    if (!index.isValid())
        return {};
    const qint64 y = (qint64(index.row()) - firstRow()) * rowHeight();
    if (y < -rowHeight() || y > viewport()->height())
        return {};
    return QRect(0, static_cast<int>(y), viewport()->width(), rowHeight());
}

QModelIndex ResultView::indexAt(const QPoint& point) const {
    if (point.y() < 0)
        return {};
    const qint64 row = firstRow() + point.y() / rowHeight();
    return row < m_model->rowCount() ? m_model->index(static_cast<int>(row)) : QModelIndex();
}

void ResultView::scrollTo(const QModelIndex& index, ScrollHint hint) {
    if (!index.isValid())
        return;
    const int row = index.row();
    const int fullRows = std::max(1, viewport()->height() / rowHeight());
    QScrollBar* bar = verticalScrollBar();
    if (hint == PositionAtTop || (hint == EnsureVisible && row < firstRow()))
        bar->setValue(row);
    else if (hint == PositionAtBottom || (hint == EnsureVisible && row >= firstRow() + fullRows))
        bar->setValue(row - fullRows + 1);
    else if (hint == PositionAtCenter)
        bar->setValue(row - fullRows / 2);
}

QModelIndex ResultView::moveCursor(CursorAction action, Qt::KeyboardModifiers) {
    const int rows = m_model->rowCount();
    if (rows == 0)
        return {};
    const int current = currentIndex().isValid() ? currentIndex().row() : firstRow();
    const int page = std::max(1, viewport()->height() / rowHeight());
    int row = current;
    switch (action) {
    case MoveUp:
    case MovePrevious:
        row = current - 1;
        break;
    case MoveDown:
    case MoveNext:
        row = current + 1;
        break;
    case MovePageUp:
        row = current - page;
        break;
    case MovePageDown:
        row = current + page;
        break;
    case MoveHome:
        row = 0;
        break;
    case MoveEnd:
        row = rows - 1;
        break;
    default:
        break;
    }
    return m_model->index(std::clamp(row, 0, rows - 1));
}

void ResultView::updateGeometries() {
    const int rows = m_model->rowCount();
    const int fullRows = std::max(1, viewport()->height() / rowHeight());
    QScrollBar* bar = verticalScrollBar();
    bar->setSingleStep(1);
    bar->setPageStep(fullRows);
    bar->setRange(0, std::max(0, rows - fullRows));
    QAbstractItemView::updateGeometries();
}

void ResultView::scrollContentsBy(int, int) {
    // The scroll bar counts rows: the first row shown changed, draw again from it.
    viewport()->update();
}

void ResultView::paintEvent(QPaintEvent*) {
    QPainter painter(viewport());
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    const int height = rowHeight();
    const int rows = m_model->rowCount();
    const int last = static_cast<int>(std::min<qint64>(rows, qint64(firstRow()) + visibleRows()));
    for (int row = firstRow(); row < last; ++row) {
        option.rect = QRect(0, (row - firstRow()) * height, viewport()->width(), height);
        itemDelegate()->paint(&painter, option, m_model->index(row));
    }
}

void ResultView::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        m_rowHeight = 0;
        updateGeometries();
    }
    QAbstractItemView::changeEvent(event);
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
