#pragma once

#include "platform/clock.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace tessellor {

class PopupController;

/// The strip that follows the start-up run: its task, how far it has come and how long it will still take.
class CustomProgressBar : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Controllers are made in C++.")
    Q_PROPERTY(bool visible READ isVisible NOTIFY changed)
    Q_PROPERTY(QString currentTask MEMBER _currentTask NOTIFY changed)
    Q_PROPERTY(QString percent MEMBER _percent NOTIFY changed)
    Q_PROPERTY(double fraction MEMBER _fraction NOTIFY changed)
    Q_PROPERTY(QString timeRemaining MEMBER _timeRemaining NOTIFY changed)

public:
    /// Showing the strip also starts it from nothing.
    void toggleVisibility(bool show);
    void updateProgressBar(const QStringList& tasks, int task, double fraction);
    /// The load waits for the user while the popup is open: a form that a site asked for, say. Until then the strip
    /// makes no estimate, and afterwards it estimates only from the progress made since.
    void waitWhileOpen(PopupController& popup);

    bool isVisible() const { return _isVisible; }

signals:
    void changed();

private:
    bool waitsForUser();

    bool _isVisible = false;
    Millis _startTime{0};
    double _fractionAtStart = 0;
    bool _hasWaited = false;
    std::vector<QPointer<PopupController>> _awaited;
    QString _currentTask;
    QString _percent;
    double _fraction = 0;
    QString _timeRemaining;
};

} // namespace tessellor
