#pragma once

#include <array>
#include <cstdint>

namespace tessellor {

inline constexpr int BINS = 16;
inline constexpr int MAX_BIN = BINS - 1;

/// The probability of each bin of an uncertain quantity. What a bin is worth is told by the `BinValues` of its grid.
using Distribution = std::array<double, BINS>;

/// What each bin stands for, rising in equal steps.
using BinValues = std::array<double, BINS>;

/// The upper edge of each bin but the last, which is open: halfway between its value and the next.
using BinTops = std::array<double, MAX_BIN>;

/// For two grids that are added, the bin of the result grid into which the sum of bins [a] and [b] falls.
using SumMap = std::array<std::array<std::uint8_t, BINS>, BINS>;

/// Certain to score nothing: a bye, an empty slot.
inline constexpr Distribution ZERO_DIST{1.0};

} // namespace tessellor
