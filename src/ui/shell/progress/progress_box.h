#pragma once

#include "platform/single_instance.h"
#include "ui/shell/progress/progress_line.h"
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
    Q_PROPERTY(double fraction READ fraction NOTIFY changed)
    Q_PROPERTY(QString completionTime READ completionTime NOTIFY changed)

public:
    static constexpr auto ESTIMATED_TIME = "Estimated time to complete: ";
    static constexpr auto ALMOST_DONE = "Almost done";

    /// `title` says what the work is for. `doneAtOpening` is the fraction of the work done before, as for a task that
    /// goes on where it stopped: the bar starts there, and the estimate counts only the progress made since.
    void openProgressBox(const QString& title, const QStringList& tasks, double doneAtOpening = 0);
    /// Marks the first `doneCount` tasks. One that is marked stays so.
    void updateProgressBox(int doneCount, double fraction);
    void closeProgressBox() { close(); }

    RowModel* taskList() { return &_taskList; }
    double fraction() const { return _line.fraction(); }
    const QString& completionTime() const { return _line.estimate(); }

protected:
    explicit TaskListDialog(Palette::Color doneColor);
    void show(const QStringList& tasks, int doneCount);
    void report(double fraction);

private:
    Palette::Color _doneColor;
    QStringList _tasks;
    int _doneCount = 0;
    QString _title;
    RowModel _taskList;
    ProgressLine _line{{.lead = ESTIMATED_TIME, .almostDone = ALMOST_DONE}};
};

/// The trade finder's progress dialog.
class ProgressBox final : public TaskListDialog, public SingleInstance<ProgressBox> {
public:
    ProgressBox() : TaskListDialog(Palette::GREEN) {}

    /// Replaces the tasks. The estimate still counts from the opening.
    void editProgressBox(const QStringList& tasks, int doneCount, double fraction) {
        show(tasks, doneCount);
        report(fraction);
    }
    /// Opens with the tasks of the start-up run.
    void ShowTaskProgress();
};

/// The trade evaluation's progress dialog.
class SecondaryProgressBox final : public TaskListDialog, public SingleInstance<SecondaryProgressBox> {
public:
    SecondaryProgressBox() : TaskListDialog(Palette::WHITE) {}
};

} // namespace tessellor
