#pragma once

#include "platform/clock.h"

#include <QString>

namespace tessellor {

/// What a long job shows of its progress: the share done and the time that the rest will take. Every job's line keeps
/// the same promises, whatever its wording:
/// - the share never goes back within a run, and stays between 0 and 1;
/// - while the user is asked for something the line holds still and makes no estimate, and the pace counts again
///   only from the first report after;
/// - the estimate never says "0 seconds": a job goes on after its last report. Under a second it reads as almost done
///   from 90 % on, and as nothing before that, where quick first steps say little of the slow ones to come.
class ProgressLine {
public:
    struct Words {
        /// Before the time: "Loading will take approx ".
        QString lead;
        /// After it: " remaining".
        QString trail;
        /// In place of an estimate under a second near the end: "Loading is almost done".
        QString almostDone;
        /// "2.1 min" for "2.1 minutes".
        bool shortMinutes = false;
    };

    static constexpr double NEAR_END = 0.9;

    explicit ProgressLine(Words words) : _words(std::move(words)) {}

    /// A new run, from nothing or from the share done before, as for a job that goes on where it stopped. The
    /// estimate counts only the progress made from now.
    void start(double fraction = 0);
    /// `waits` while the job waits for the user.
    void report(double fraction, bool waits = false);

    /// Between 0 and 1.
    double fraction() const { return _fraction; }
    /// "22.1%"; "0%" before the first report.
    const QString& percent() const { return _percent; }
    /// Empty where there is nothing to say.
    const QString& estimate() const { return _estimate; }

private:
    Words _words;
    Millis _startTime{0};
    double _fractionAtStart = 0;
    bool _hasWaited = false;
    double _fraction = 0;
    QString _percent;
    QString _estimate;
};

} // namespace tessellor
