#pragma once

#include "platform/json_fwd.h"

#include <initializer_list>

namespace tessellor {

class LeagueConfiguration;
struct Team;

/// The stored form of those elements of a league's set-up that take more than a getter and a setter. The readers skip
/// whatever names a position or a team that the league does not have.
namespace SetupOverrides {

void readWeeksPerPlayoffMatchup(LeagueConfiguration& setup, const Json& weeks);
void readWaiverRules(LeagueConfiguration& setup, const Json& rules);
void readMatchups(LeagueConfiguration& setup, int week, const Json& games);
void readResults(LeagueConfiguration& setup, int week, const Json& results);

// Positions and slots are stored as they were before interchangeable positions were merged, since the next load brings
// the players under their own positions again.
Json writePositions(LeagueConfiguration& setup);
void readPositions(LeagueConfiguration& setup, const Json& positions);
Json writeLineupRequirements(LeagueConfiguration& setup);
void readLineupRequirements(LeagueConfiguration& setup, const Json& requirements);
void readOffPositions(LeagueConfiguration& setup, const Json& positionIDs);
Json writeRosterLimits(const LeagueConfiguration& setup);
void readRosterLimits(LeagueConfiguration& setup, const Json& limits);
Json writeFirstRounds(const LeagueConfiguration& setup);
void readFirstRounds(LeagueConfiguration& setup, const Json& rounds);
Json writeScoringRules(const LeagueConfiguration& setup);
void readScoringRules(LeagueConfiguration& setup, const Json& groups);

/// A record for each team, with its "teamID" and the named fields.
Json writeTeams(const LeagueConfiguration& setup, std::initializer_list<const char*> fields);
/// The team with the stored record's "teamID", which need not be its index; null when there is none.
Team* findTeam(LeagueConfiguration& setup, const Json& stored);
/// Names and divisions. A hand-made league also gains and loses teams; a site's has the teams that the site gives it.
void readTeams(LeagueConfiguration& setup, const Json& teams);
void readDivisionNames(LeagueConfiguration& setup, const Json& names);
void readMyTeamID(LeagueConfiguration& setup, const Json& teamID);
Json writeLineups(const LeagueConfiguration& setup);
void readLineups(LeagueConfiguration& setup, const Json& teams);

} // namespace SetupOverrides
} // namespace tessellor
