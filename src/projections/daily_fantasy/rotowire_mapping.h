#pragma once

#include "league/sport/sport_info.h"

#include <QString>

#include <optional>

namespace tessellor::RotoWireProjectionMapping {

/// Finds a player of RotoWire's files in the sport data by name and returns his first ID. The one found takes the
/// position and team of `player`, who in turn may lose the bracketed part of his name.
std::optional<QString> mapPlayer(SportInfo::Player& player);

} // namespace tessellor::RotoWireProjectionMapping
