// Right of the main window first, then left; inside the screen's free area in any case.
#include "WindowPlacement.h"

#include <QRect>
#include <QScreen>
#include <QWidget>

namespace ui {

QPoint besideWindow(const QWidget& main, QSize size, const QWidget* taken) {
    constexpr int kGap = 6;
    const QRect frame = main.frameGeometry();
    QRect right(frame.topRight() + QPoint(kGap, 0), size);
    QRect left(QPoint(frame.left() - kGap - size.width(), frame.top()), size);
    const bool rightTaken = taken && taken->isVisible() && taken->frameGeometry().intersects(right);
    QScreen* screen = main.screen();
    const QRect room = screen ? screen->availableGeometry() : QRect(right.united(left));
    QRect place = right;
    if (rightTaken || right.right() > room.right())
        place = left.left() >= room.left() ? left : right;
    place.moveRight(std::min(place.right(), room.right()));
    place.moveLeft(std::max(place.left(), room.left()));
    place.moveBottom(std::min(place.bottom(), room.bottom()));
    place.moveTop(std::max(place.top(), room.top()));
    return place.topLeft();
}

} // namespace ui
