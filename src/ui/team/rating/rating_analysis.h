#pragma once

#include "platform/clock.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace tessellor {

/// What the rating page shows of one of its two analyses: its progress while it runs, then its result.
class RatingAnalysis : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Controllers are made in C++.")
    Q_PROPERTY(bool running READ isRunning NOTIFY changed)
    Q_PROPERTY(QString task MEMBER _task CONSTANT)
    Q_PROPERTY(double fraction MEMBER _fraction NOTIFY changed)
    Q_PROPERTY(QString percent MEMBER _percent NOTIFY changed)
    Q_PROPERTY(QString timeRemaining MEMBER _timeRemaining NOTIFY changed)
    Q_PROPERTY(QString result READ result NOTIFY changed)

public:
    explicit RatingAnalysis(QString task) : _task(std::move(task)) {}

    void start();
    void update(double fraction);
    /// Without a result for one that was cut short.
    void end(const QString& result = {});

    bool isRunning() const { return _isRunning; }
    const QString& result() const { return _result; }

signals:
    void changed();

private:
    QString _task;
    bool _isRunning = false;
    Millis _startTime{0};
    double _fraction = 0;
    QString _percent;
    QString _timeRemaining;
    QString _result;
};

} // namespace tessellor
