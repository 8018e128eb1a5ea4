#pragma once

#include "projections/stat_vectors.h"

#include <QString>

#include <map>
#include <optional>
#include <string_view>

namespace tessellor {

/// One provider's projections by stats ID. A player's entries 0 to 16 are the weeks; 17 and 18 the next two seasons.
using StatDocument = std::map<QString, StatVectors>;

// What one document may hold at most, many times what a provider sends (a few thousand players, over half a million
// stats), so that a document that is merely large cannot make the app run out of memory.
inline constexpr int MOST_PLAYERS_IN_A_STAT_DOCUMENT = 100'000;
inline constexpr int MOST_PERIODS_IN_A_STAT_DOCUMENT = 1'000'000;
inline constexpr int MOST_STATS_IN_A_STAT_DOCUMENT = 8'000'000;

/// Reads the JSON form, `{"stats ID": [[stat, ...], ...], ...}`; nothing when the text is no well-formed object.
/// A player or period that is not a list is left out. A stat may be a number in quotes; null counts as 0, and anything
/// else as NaN. Nothing, too, for a document that holds more than the most above.
std::optional<StatDocument> readStatDocument(std::string_view json);

} // namespace tessellor
