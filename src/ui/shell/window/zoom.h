#pragma once

#include <QObject>
#include <QPointF>
#include <QQuickItem>
#include <QSizeF>

namespace tessellor {

/// Magnifies the whole interface with a pinch, about its top left corner, and lets a finger move it while it is
/// magnified.
class Zoom : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QSizeF size MEMBER _size WRITE setSize NOTIFY changed)
    Q_PROPERTY(QSizeF scale READ scale NOTIFY changed)
    Q_PROPERTY(QPointF position READ position NOTIFY changed)
    Q_PROPERTY(bool following READ isFollowing NOTIFY changed)

public:
    using QObject::QObject;

    /// Of the interface, unmagnified.
    void setSize(QSizeF size);

    Q_INVOKABLE void pinch(double horizontalFactor, double verticalFactor);
    /// Points are in the window's coordinates. A press on something in `content` that scrolls is left to that.
    Q_INVOKABLE void press(QQuickItem* content, QPointF point);
    Q_INVOKABLE void move(QPointF point);
    Q_INVOKABLE void release();

    QSizeF scale() const { return _scale; }
    QPointF position() const { return _position; }
    bool isFollowing() const { return _isFollowing; }

signals:
    void changed();

private:
    /// Leaves no gap at any edge of the window.
    void snapBack();

    QSizeF _size{0, 0};
    QSizeF _scale{1, 1};
    QPointF _position;
    QPointF _grip;
    bool _isFollowing = false;
};

} // namespace tessellor
