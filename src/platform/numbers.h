#pragma once

#include <QString>

#include <limits>

namespace tessellor {

/// A number that is not there.
inline constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

/// floor(x + 0.5) at the given decimal place: -2.5 becomes -2.
double roundHalfUp(double value, int decimals = 0);

/// Cuts off the fraction. NaN gives `fallback`; what an int cannot hold gives the nearest that it can.
int truncateToInt(double value, int fallback = 0);

/// The shortest text that reads back as the same number: "12", "0.1", "1e-7", "1e+21", "NaN", "Infinity".
QString numberToText(double value);

/// Exactly `decimals` places after rounding half up: "12.50". Never a negative zero.
QString numberToFixed(double value, int decimals);

} // namespace tessellor
