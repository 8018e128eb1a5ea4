#pragma once

#include <QString>

// The season is calculated with the lineup recommended to the user, whatever lineup the user has ticked or sent. The
// lineup page records here when those two part, so that Home can say which lineup its figures are for.

namespace tessellor::OwnLineup {

/// Whether the ticks on the lineup page leave the recommended lineup.
void setChosen(bool leavesRecommended);
/// A lineup has reached the site of the selected league for `adviceWeek`: the recommended one, or another.
void setSent(bool leavesRecommended);

/// Says that the figures are for the recommended lineup, when the user has chosen or sent another one this week;
/// empty otherwise.
QString note();

} // namespace tessellor::OwnLineup
