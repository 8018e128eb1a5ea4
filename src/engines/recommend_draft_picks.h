#pragma once

#include <QString>

#include <map>
#include <vector>

/// Finds the players who would raise a drafting team's probability to win the league the most. Its state is `Drafts`.
namespace tessellor::RecommendDraftPicks {

/// Builds the board from the teams' picks and working rosters. The season must have been calculated.
void init();
/// The same with other picks for the teams listed, and optionally without the players whom the rosters hold.
void initForKeepers(const std::map<int, std::vector<int>>& picksByTeam, bool placeRosteredPlayers = true);
/// Empties `Drafts` and stops the following of a live draft.
void clear();

/// How many calls of `recommendPick` make up the advice for one pick.
int iterationsPerPick();

/// Tries one more free agent for the pick's owner, if one is left, and leaves the rosters as they were. Iteration 0
/// starts afresh; the first iterations try each allowed position, the later ones those of the best candidates again.
void recommendPick(int pick, int iteration);

/// Puts a drafted player on a working roster and places the pseudo players anew. The caller takes him out of the pool.
void insertPlayerOnRoster(const QString& playerID, int team, int pick);
/// The reverse; the caller puts him back into the pool.
void removePlayerOnRoster(const QString& playerID, int team);

/// One step of drafting automatically: the last iteration records the pick. True when the pick was made already.
bool makePick(int pick, int iteration, int lastIteration);
/// Drafts the best candidate for the pick's owner.
void recordPick(int pick);

} // namespace tessellor::RecommendDraftPicks
