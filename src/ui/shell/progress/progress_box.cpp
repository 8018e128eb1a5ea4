/*
 * Shows a task list with its progress. `show` rebuilds the rows and `report` moves the bar and the
 * estimate; opening and updating are built from these two, and each emits `changed` for the view.
 */
#include "ui/shell/progress/progress_box.h"

#include "league/services/global.h"
#include "ui/shell/progress/progress_texts.h"

#include <algorithm>

namespace tessellor {

TaskListDialog::TaskListDialog(Palette::Color doneColor)
    : PopupController("Shell/TaskListView", Modality::Modal, Dismissal::BackKey), _doneColor(doneColor) {}

void TaskListDialog::openProgressBox(const QString& title, const QStringList& tasks, double doneAtOpening) {
    // Started before `show` emits `changed`, so the view doesn't read the figures of the previous
    // run.
    _line.start(doneAtOpening);
    _title = title;
    show(tasks, 0);
    open();
}

void TaskListDialog::updateProgressBox(int doneCount, double fraction) {
    // Late or unordered reports can't unmark a task: with 3 done, a report of 2 keeps 3.
    show(_tasks, std::max(_doneCount, doneCount));
    report(fraction);
}

// Takes the count as given, even a lower one, which lets a new opening or a replaced list start
// again from fewer marks.
void TaskListDialog::show(const QStringList& tasks, int doneCount) {
    _tasks = tasks;
    _doneCount = doneCount;
    RowModel::Rows lines;
    for (int index = 0; index < tasks.size(); ++index) {
        const bool isDone = index < doneCount;
        lines.push_back({{"text", (isDone ? "+ " : "    ") + tasks[index]},
                         {"done", isDone},
                         {"color", toColor(isDone ? _doneColor : Palette::WHITE)}});
    }
    _taskList.setRows(std::move(lines));
    emit changed();
}

void TaskListDialog::report(double fraction) {
    // A season calculation that the work runs may wait on a set-up popup.
    _line.report(fraction, Global::IsPopupOpen());
    emit changed();
}

// The tasks start unmarked and the bar at 0.
void ProgressBox::ShowTaskProgress() {
    openProgressBox("Loading your league", startUpTasks());
}

} // namespace tessellor
