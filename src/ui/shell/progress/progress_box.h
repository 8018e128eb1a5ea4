#pragma once

#include "platform/clock.h"
#include "platform/single_instance.h"
#include "ui/style/palette.h"
#include "ui/style/popup_controller.h"
#include "ui/style/row_model.h"

#include <QStringList>

namespace tessellor {

/// A modal list of tasks over a bar and the time left. Closing it stops no work, and later reports do not reopen it.
class TaskListDialog : public PopupController {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Controllers are made in C++.")
    Q_PROPERTY(QString title MEMBER _title NOTIFY changed)
    Q_PROPERTY(tessellor::RowModel* taskList READ taskList CONSTANT)
    Q_PROPERTY(double fraction MEMBER _fraction NOTIFY changed)
    Q_PROPERTY(QString completionTime MEMBER _completionTime NOTIFY changed)

public:
    static constexpr auto PROGRESS = "QRW-Progress: ";
    static constexpr auto ESTIMATED_TIME = "Estimated time to complete: ";
    static constexpr auto ALMOST_DONE = "Almost done";

    /// `doneAtOpening` is the fraction of the work done before, as for a task that goes on where it stopped: the bar
    /// starts there, and the estimate counts only the progress made since.
    void openProgressBox(const QString& moduleID, int number, const QStringList& tasks, double doneAtOpening = 0);
    /// Marks the first `doneCount` tasks. One that is marked stays so.
    void updateProgressBox(int doneCount, double fraction);
    void closeProgressBox() { close(); }

    RowModel* taskList() { return &_taskList; }

protected:
    explicit TaskListDialog(Palette::Color doneColor);
    void show(const QStringList& tasks, int doneCount, double fraction);

private:
    Palette::Color _doneColor;
    Millis _startTime{0};
    double _fractionAtStart = 0;
    QStringList _tasks;
    int _doneCount = 0;
    QString _title;
    RowModel _taskList;
    double _fraction = 0;
    QString _completionTime;
};

/// The trade finder's progress dialog.
class ProgressBox final : public TaskListDialog, public SingleInstance<ProgressBox> {
public:
    ProgressBox() : TaskListDialog(Palette::GREEN) {}

    /// Replaces the tasks. The estimate still counts from the opening.
    void editProgressBox(const QStringList& tasks, int doneCount, double fraction) { show(tasks, doneCount, fraction); }
    /// Opens with the tasks of the start-up run.
    void ShowTaskProgress();
};

/// The trade evaluation's progress dialog.
class SecondaryProgressBox final : public TaskListDialog, public SingleInstance<SecondaryProgressBox> {
public:
    SecondaryProgressBox() : TaskListDialog(Palette::WHITE) {}
};

} // namespace tessellor
