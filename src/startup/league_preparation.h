#pragma once

namespace tessellor {

struct League;

/// Has the slot's site start filling the cleared league set-up, or loads the preset of a hand-made league. Throws for a
/// slot that cannot be loaded at all.
void startLeagueLoad(League& slot);

/// Completes the loaded set-up and blends the projections for its players. False, after a message, if there are none
/// to compute with.
bool prepareLeague(League& slot);

/// Whether the league's roster state is one that the slot allows. Where it allows only one, the league takes that.
bool settleRosterState();

/// Builds the working rosters and the free agents and, before the season, fills the open places with pseudo players.
void buildWorkingRosters();

} // namespace tessellor
