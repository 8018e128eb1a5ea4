#pragma once

namespace tessellor {

/// A hand-made league has no site to name its players. This fills its dictionary with the sport data's players of the
/// positions it uses, and gives every rostered player a lineup entry that is locked once his game has begun.
void fillManualLeaguePlayers();

} // namespace tessellor
