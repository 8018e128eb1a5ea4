#include "ui/shell/progress/progress_box.h"

#include "league/services/utility.h"
#include "ui/shell/home_view.h"
#include "ui/shell/progress/progress_texts.h"

#include <algorithm>

namespace tessellor {

TaskListDialog::TaskListDialog(Palette::Color doneColor)
    : PopupController("Shell/TaskListView", Modality::Modal, Dismissal::BackKey), _doneColor(doneColor) {}

void TaskListDialog::openProgressBox(const QString& moduleID, int number, const QStringList& tasks,
                                     double doneAtOpening) {
    _startTime = Clock::instance().elapsed();
    _fractionAtStart = doneAtOpening;
    _title = PROGRESS + messageID(moduleID, number);
    show(tasks, 0, doneAtOpening);
    open();
}

void TaskListDialog::updateProgressBox(int doneCount, double fraction) {
    show(_tasks, std::max(_doneCount, doneCount), fraction);
}

void TaskListDialog::show(const QStringList& tasks, int doneCount, double fraction) {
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
    _fraction = fraction;
    _completionTime = remainingTimeText(ESTIMATED_TIME, Clock::instance().elapsed() - _startTime, fraction,
                                        _fractionAtStart, ALMOST_DONE);
    emit changed();
}

void ProgressBox::ShowTaskProgress() {
    openProgressBox(PelmarkMobileFinalHomeView::moduleID, 1, startUpTasks());
}

} // namespace tessellor
