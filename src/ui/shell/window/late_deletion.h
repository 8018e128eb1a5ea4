#pragma once

#include <QObject>
#include <QPointer>

#include <vector>

class QQuickWindow;

namespace tessellor {

/// Works around a fault of Qt 6.4: a layout goes on using an item that a `Repeater` has taken out of it until its own
/// turn in the next frame, and crashes if it is resized before that. So such items are not deleted until then.
class LateDeletion : public QObject {
public:
    explicit LateDeletion(QQuickWindow& window);
    ~LateDeletion() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void deleteHeldItems();

    QQuickWindow& _window;
    std::vector<QPointer<QObject>> _held;
};

} // namespace tessellor
