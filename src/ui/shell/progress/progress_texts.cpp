#include "ui/shell/progress/progress_texts.h"

#include "platform/numbers.h"

#include <algorithm>

namespace tessellor {

QStringList startUpTasks() {
    return {
        "Reading league setup data",
        "Reading player projections",
        "Calculating fantasy points",
        "Calculating player probability distributions",
        "Building free agent lists",
        "Populating rosters with keepers and pseudo players",
        "Calculating regular season team total distributions",
        "Calculating regular season result distributions",
        "Calculating playoff probabilities",
    };
}

QString displayTime(double seconds) {
    constexpr std::pair<double, const char*> UNITS[] = {{24 * 3600, " days"}, {3600, " hours"}, {60, " minutes"}};
    for (const auto& [length, name] : UNITS) {
        if (seconds >= length)
            return numberToText(roundHalfUp(seconds / length, 1)) + name;
    }
    return numberToText(seconds) + " seconds";
}

QString remainingTimeText(const QString& lead, Millis elapsed, double fraction, double fractionAtStart) {
    const double progress = fraction - fractionAtStart;
    if (!(progress > 0))
        return {};
    const double seconds = std::chrono::duration<double>(elapsed).count();
    return lead + displayTime(roundHalfUp(seconds * std::max(0.0, 1 - fraction) / progress));
}

} // namespace tessellor
