/*
 * Keeps the scale and position of the magnified interface. A pinch changes the scale, a drag runs
 * from `press()` through `move()` to `release()`, and `snapBack()` ends both by bringing the
 * position back within bounds.
 */
#include "ui/shell/window/zoom.h"

#include <algorithm>

namespace tessellor {

namespace {

constexpr double MAX_SCALE = 4;

// Searches the visible items below `item`. An interactive flickable answers for its whole subtree.
bool scrollsAt(const QQuickItem& item, QPointF point) {
    if (!item.isVisible())
        return false;
    if (item.inherits("QQuickFlickable") && item.property("interactive").toBool())
        return item.contains(item.mapFromScene(point));
    return std::ranges::any_of(item.childItems(), [&](const QQuickItem* child) { return scrollsAt(*child, point); });
}

} // namespace

void Zoom::setSize(QSizeF size) {
    _size = size.expandedTo({0, 0});
    snapBack();
}

void Zoom::pinch(double horizontalFactor, double verticalFactor) {
    // Factors multiply the present scale: 3 pinched by 2 would be 6 and stays at 4.
    _scale = {std::clamp(_scale.width() * horizontalFactor, 1.0, MAX_SCALE),
              std::clamp(_scale.height() * verticalFactor, 1.0, MAX_SCALE)};
    _isFollowing = false;
    snapBack();
}

void Zoom::press(QQuickItem* content, QPointF point) {
    if (_scale == QSizeF(1, 1) || scrollsAt(*content, point))
        return;
    // Keeps the distance from finger to corner, so the interface does not jump at the first move.
    _grip = point - _position;
    _isFollowing = true;
    emit changed();
}

void Zoom::move(QPointF point) {
    if (!_isFollowing)
        return;
    _position = point - _grip;
    emit changed();
}

void Zoom::release() {
    _isFollowing = false;
    // The view has to learn first that it no longer follows, or it would jump back instead of sliding.
    emit changed();
    snapBack();
}

void Zoom::snapBack() {
    // A width of 400 at scale 2 allows x from -400 to 0. The lower bound cannot exceed 0, as
    // `clamp` requires, because sizes are at least 0 and scales at least 1.
    _position = {std::clamp(_position.x(), _size.width() * (1 - _scale.width()), 0.0),
                 std::clamp(_position.y(), _size.height() * (1 - _scale.height()), 0.0)};
    emit changed();
}

} // namespace tessellor
