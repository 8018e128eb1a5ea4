#pragma once

#include "ui/shell/progress/progress_line.h"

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
    Q_PROPERTY(double fraction READ fraction NOTIFY changed)
    Q_PROPERTY(QString timeRemaining READ timeRemaining NOTIFY changed)

public:
    void start(const QString& task);
    void update(double fraction);
    void hide();

    bool isVisible() const { return _isVisible; }
    const QString& percent() const { return _line.percent(); }
    double fraction() const { return _line.fraction(); }
    const QString& timeRemaining() const { return _line.estimate(); }

signals:
    void changed();

private:
    bool _isVisible = false;
    QString _task;
    ProgressLine _line{{.trail = " remaining", .almostDone = "Almost done", .shortMinutes = true}};
};

} // namespace tessellor
