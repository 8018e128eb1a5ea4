#pragma once

#include "local_server/sample/league.h"
#include "platform/json_fwd.h"

#include <QString>

/// The sample season as the gateway tells it of ESPN.
namespace tessellor::local::espn {

OrderedJson players(const SampleSeason& season);
OrderedJson leagueAnswer(const SampleSeason& season, const SampleLeague& league);
/// Every pick, made or not, by round.
OrderedJson draft(const SampleSeason& season, const SampleLeague& league);

/// As the lobby lists them, before anybody has sat down.
OrderedJson roomSeats(const SampleLeague& league);
/// The scrap of the room's page script that names the teams.
QString roomTeamText(const SampleLeague& league);
OrderedJson roomDraft(const SampleSeason& season, const SampleLeague& league);

} // namespace tessellor::local::espn
