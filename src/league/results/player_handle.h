#pragma once

#include <cstdint>

namespace tessellor {

/// A player's place in `Projections`, for loops that cannot afford a look-up by ID. Handles count up from 0 and are
/// valid until the store is cleared.
enum class PlayerHandle : std::int32_t { None = -1 };

} // namespace tessellor
