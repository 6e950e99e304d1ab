// Where a window opened from the main one goes: beside it, on a side with room on screen
// and not over another window already standing there.
#pragma once

#include <QPoint>
#include <QSize>

class QWidget;

namespace ui {

// The top-left corner for a window of `size` beside `main`; `taken` (may be null) is a
// window whose place, when it is shown, is avoided.
QPoint besideWindow(const QWidget& main, QSize size, const QWidget* taken);

} // namespace ui
