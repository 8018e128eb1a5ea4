#pragma once

#include "platform/clock.h"

#include <QString>
#include <QStringList>

namespace tessellor {

/// What the start-up run is doing, by the task number that it reports.
QStringList startUpTasks();

/// In the largest unit of which there is at least one, to one decimal: "45 seconds", "1.5 minutes", "1 days".
QString displayTime(double seconds);

/// `lead` and the time that the rest of a task will take at its pace so far: `elapsed` took it from `fractionAtStart`
/// to `fraction`. Empty until it has made any progress.
QString remainingTimeText(const QString& lead, Millis elapsed, double fraction, double fractionAtStart = 0);

} // namespace tessellor
