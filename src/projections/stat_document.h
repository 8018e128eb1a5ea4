#pragma once

#include "projections/stat_vectors.h"

#include <QString>

#include <map>
#include <optional>
#include <string_view>

namespace tessellor {

/// One provider's projections by stats ID. A player's entries 0 to 16 are the weeks; 17 and 18 the next two seasons.
using StatDocument = std::map<QString, StatVectors>;

/// Reads the JSON form, `{"stats ID": [[stat, ...], ...], ...}`; nothing when the text is no well-formed object.
/// A player or period that is not a list is left out. A stat may be a number in quotes; null counts as 0, and anything
/// else as NaN.
std::optional<StatDocument> readStatDocument(std::string_view json);

} // namespace tessellor
