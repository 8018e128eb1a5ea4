/*
 * Supplies the wording and the arithmetic of the progress displays. `remainingSeconds`
 * extrapolates the pace so far, and `displayTime` puts such a figure into words.
 */
#include "ui/shell/progress/progress_texts.h"

#include "platform/numbers.h"

#include <algorithm>

namespace tessellor {

QStringList startUpTasks() {
    // The position is the task number, counted from 0, so inserting or moving a line changes what
    // the reported numbers show.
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
    struct Unit {
        double length;
        const char* one;
        const char* many;
    };
    // Ordered from the largest down, because the first unit that fits is taken.
    constexpr Unit UNITS[] = {{24 * 3600, " day", " days"}, {3600, " hour", " hours"}, {60, " minute", " minutes"}};
    const auto written = [](double amount, const Unit& unit) {
        const QString number = numberToText(amount);
        // The plural is decided on the rounded text: 62 seconds are 1.03 minutes, rounded to 1,
        // and read "1 minute".
        return number + (number == "1" ? unit.one : unit.many);
    };
    for (const Unit& unit : UNITS) {
        if (seconds >= unit.length)
            return written(roundHalfUp(seconds / unit.length, 1), unit);
    }
    return written(seconds, {1, " second", " seconds"});
}

std::optional<double> remainingSeconds(Millis elapsed, double fraction, double fractionAtStart) {
    const double progress = fraction - fractionAtStart;
    // Written as a negation so that NaN is caught too, along with no progress, which would divide
    // by zero.
    if (!(progress > 0))
        return std::nullopt;
    const double seconds = std::chrono::duration<double>(elapsed).count();
    // Going from 0.2 to 0.5 in 30 seconds leaves 0.5 to do at 0.3 per 30 seconds, which makes 50.
    // A fraction above 1 gives 0, not a negative time.
    return roundHalfUp(seconds * std::max(0.0, 1 - fraction) / progress);
}

} // namespace tessellor
