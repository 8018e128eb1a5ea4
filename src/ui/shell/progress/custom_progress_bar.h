#pragma once

#include "ui/shell/progress/progress_line.h"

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
    Q_PROPERTY(QString percent READ percent NOTIFY changed)
    Q_PROPERTY(double fraction READ fraction NOTIFY changed)
    Q_PROPERTY(QString timeRemaining READ timeRemaining NOTIFY changed)

public:
    /// Showing the strip also starts it from nothing.
    void toggleVisibility(bool show);
    void updateProgressBar(const QStringList& tasks, int task, double fraction);
    /// The load waits for the user while the popup is open: a form that a site asked for, say. Until then the strip
    /// holds still, and afterwards it estimates only from the progress made since.
    void waitWhileOpen(PopupController& popup);

    bool isVisible() const { return _isVisible; }
    const QString& percent() const { return _line.percent(); }
    double fraction() const { return _line.fraction(); }
    const QString& timeRemaining() const { return _line.estimate(); }

signals:
    void changed();

private:
    bool waitsForUser();

    bool _isVisible = false;
    std::vector<QPointer<PopupController>> _awaited;
    QString _currentTask;
    ProgressLine _line{{.lead = "Loading will take approx ", .almostDone = "Loading is almost done"}};
};

} // namespace tessellor
