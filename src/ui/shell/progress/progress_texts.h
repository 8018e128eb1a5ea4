#pragma once

#include "platform/clock.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace tessellor {

/// What the start-up run is doing, by the task number that it reports.
QStringList startUpTasks();

/// In the largest unit of which there is at least one, to one decimal: "45 seconds", "1.5 minutes", "1 day".
QString displayTime(double seconds);

/// The whole seconds that the rest of a task will take at its pace so far: `elapsed` took it from `fractionAtStart` to
/// `fraction`. None until it has made any progress.
std::optional<double> remainingSeconds(Millis elapsed, double fraction, double fractionAtStart = 0);

} // namespace tessellor
