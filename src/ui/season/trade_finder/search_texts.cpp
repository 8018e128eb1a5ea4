/*
 * Turns trade counts and engine progress into the texts of the search dialog. Before a search,
 * searchPlanLines lists the trades of each width, their total and a time built from
 * estimatedSearchTime and searchTimeText. During it, searchProgressLines reads the counts back out
 * of the engine's lines and adds a sum, and finishedLines tells how many of the leading lines are
 * done. Nothing is stored here, but the last two depend on the wording "label: done of total".
 */
#include "ui/season/trade_finder/search_texts.h"

#include "engines/recommend_trades.h"
#include "platform/numbers.h"
#include "platform/pacing.h"
#include "ui/shell/progress/progress_box.h"
#include "ui/shell/progress/progress_texts.h"

#include <algorithm>

namespace tessellor {

namespace {

/// As measured: a trade rebuilds only two teams, and only some of their slots.
constexpr double FULL_RUNS_PER_TRADE = 0.116417887;

double millisecondsOf(const Pace& pace) {
    return static_cast<double>(pace.standard.count());
}

/// The time that work takes, with a pause to draw after each slice, for each unit of the work alone.
double overheadOf(const Pace& slice) {
    return 1 + millisecondsOf(pace::ENGINE_DRAW_TIME) / millisecondsOf(slice);
}

} // namespace

double estimatedSearchTime(double fullRunTime, std::int64_t trades) {
    const double estimate = FULL_RUNS_PER_TRADE * fullRunTime * static_cast<double>(trades);
    // Only the part of the estimate beyond TIMER_INCREASE_PERIOD runs in the longer slices; a
    // shorter search gives 0 here and keeps its plain estimate.
    const double inLongSlices = std::max(0.0, estimate - millisecondsOf(RecommendTrades::TIMER_INCREASE_PERIOD));
    // Were the overheads 1.2 for long slices and 1.5 for normal ones, the saving would be 1 - 1.2
    // / 1.5 = 0.2, a fifth off that later part.
    const double saving = 1 - overheadOf(RecommendTrades::INCREASED_TABLE_UPDATE_TIME) / overheadOf(pace::ENGINE_SLICE);
    return estimate - inLongSlices * saving;
}

QString searchTimeText(double milliseconds) {
    const double seconds = milliseconds / 1000;
    if (seconds >= 60)
        return displayTime(seconds);
    // Below a minute to a tenth, which 59.96 seconds leave at "60 seconds".
    const double tenths = roundHalfUp(seconds, 1);
    return numberToText(tenths) + (tenths == 1 ? " second" : " seconds");
}

QStringList searchPlanLines(const TradeCounts& counts, int maxWidth, double fullRunTime) {
    QStringList lines;
    for (int width = 1; width <= maxWidth; ++width)
        lines.push_back(QString("Number of %1x%1 trades to evaluate: %2").arg(width).arg(counts.at(width)));
    lines.push_back("Total trades to evaluate: " + QString::number(counts[0]));
    lines.push_back(ProgressBox::ESTIMATED_TIME + searchTimeText(estimatedSearchTime(fullRunTime, counts[0])));
    return lines;
}

QStringList searchProgressLines(QStringList lines, std::int64_t trades) {
    std::int64_t evaluated = 0;
    // From "label: 30 of 400" the first section leaves "30 of 400" and the second "30". Text that
    // is no number adds 0.
    for (const QString& line : std::as_const(lines))
        evaluated += line.section(": ", 1).section(" of", 0, 0).toLongLong();
    lines.push_back(QString("Total trades evaluated: %1 of %2").arg(evaluated).arg(trades));
    return lines;
}

int finishedLines(const QStringList& lines) {
    const auto isFinished = [](const QString& line) {
        const QString counts = line.section(": ", 1);
        return counts.section(" of ", 0, 0) == counts.section(" of ", 1).section(' ', 0, 0);
    };
    const auto firstUnfinished = std::ranges::find_if_not(lines, isFinished);
    return static_cast<int>(firstUnfinished - lines.begin());
}

} // namespace tessellor
