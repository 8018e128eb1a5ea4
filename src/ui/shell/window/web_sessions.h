#pragma once

#include "platform/signal.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace tessellor {

/// The web views of a run share one store of cookies, and in it whatever a user has signed in to inside them, Yahoo
/// above all. A log-off has to empty it, whether or not a web view is open then, or the next account would find the
/// last one still signed in.
class WebSessions : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    WebSessions();

    /// Every web view calls this as it is made. Until then the store is empty, and emptying it would only start the
    /// browser engine for nothing.
    Q_INVOKABLE void noteView() { _hasViews = true; }

signals:
    /// The store is to be emptied now.
    void clearing();

private:
    bool _hasViews = false;
    Subscription _signOff;
};

} // namespace tessellor
