#pragma once

#include "ui/shell/progress/progress_line.h"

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
    Q_PROPERTY(double fraction READ fraction NOTIFY changed)
    Q_PROPERTY(QString percent READ percent NOTIFY changed)
    Q_PROPERTY(QString timeRemaining READ timeRemaining NOTIFY changed)
    Q_PROPERTY(QString result READ result NOTIFY changed)

public:
    explicit RatingAnalysis(QString task) : _task(std::move(task)) {}

    void start();
    void update(double fraction);
    /// Without a result for one that was cut short.
    void end(const QString& result = {});

    bool isRunning() const { return _isRunning; }
    const QString& result() const { return _result; }
    double fraction() const { return _line.fraction(); }
    const QString& percent() const { return _line.percent(); }
    const QString& timeRemaining() const { return _line.estimate(); }

signals:
    void changed();

private:
    QString _task;
    bool _isRunning = false;
    ProgressLine _line{{.trail = " remaining", .almostDone = "Almost done", .shortMinutes = true}};
    QString _result;
};

} // namespace tessellor
