#pragma once

#include <QString>

// How the pages write their numbers. One that is not there is written as nothing.

namespace tessellor {

/// "12.5": points, wins and the like.
QString oneDecimal(double value);

/// A probability in per cent, to about three digits: "23.5%", "4.20%".
QString chanceText(double probability);

} // namespace tessellor
