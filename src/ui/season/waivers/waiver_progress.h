#pragma once

#include "platform/clock.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace tessellor {

/// A progress row of the waiver page: how far a task has come and how long it will still take.
class WaiverProgress : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Controllers are made in C++.")
    Q_PROPERTY(bool visible READ isVisible NOTIFY changed)
    Q_PROPERTY(QString task MEMBER _task NOTIFY changed)
    Q_PROPERTY(QString percent READ percent NOTIFY changed)
    Q_PROPERTY(double fraction MEMBER _fraction NOTIFY changed)
    Q_PROPERTY(QString timeRemaining READ timeRemaining NOTIFY changed)

public:
    void start(const QString& task);
    void update(double fraction);
    void hide();

    bool isVisible() const { return _isVisible; }
    const QString& percent() const { return _percent; }
    const QString& timeRemaining() const { return _timeRemaining; }

signals:
    void changed();

private:
    bool _isVisible = false;
    Millis _startTime{0};
    QString _task;
    QString _percent;
    double _fraction = 0;
    QString _timeRemaining;
};

} // namespace tessellor
