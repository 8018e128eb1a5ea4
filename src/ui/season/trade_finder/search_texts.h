#pragma once

#include "engines/trade_candidates.h"

#include <QStringList>

#include <cstdint>

// What the trade finder's progress dialog says.

namespace tessellor {

/// In milliseconds, as is `fullRunTime`, the time of one evaluation of all teams.
double estimatedSearchTime(double fullRunTime, std::int64_t trades);

/// To one decimal, in the largest unit of which there is at least one: "59.9 seconds", "1 minutes".
QString searchTimeText(double milliseconds);

/// Before the first report: the number of trades of each width and in all, and the estimate.
QStringList searchPlanLines(const TradeCounts& counts, int maxWidth, double fullRunTime);

/// The engine's lines, one for each width, and under them their sum.
QStringList searchProgressLines(QStringList lines, std::int64_t trades);

/// How many of the progress lines, from the first, count every trade of theirs as evaluated ("400 of 400").
int finishedLines(const QStringList& lines);

} // namespace tessellor
