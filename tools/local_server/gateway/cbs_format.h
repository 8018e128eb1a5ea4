#pragma once

#include "local_server/sample/league.h"
#include "platform/json_fwd.h"

#include <QString>

/// The sample season as the gateway tells it of CBS.
namespace tessellor::local::cbs {

/// The site's number of a team. The numbers have gaps, as they do in a league that teams have left.
QString teamNumber(int team);

OrderedJson players(const SampleSeason& season);
OrderedJson leagueAnswer(const SampleSeason& season, const SampleLeague& league);
/// Every pick, made or not, by round.
OrderedJson draft(const SampleSeason& season, const SampleLeague& league);

OrderedJson roomSeats(const SampleLeague& league);
OrderedJson roomAnswer(const SampleLeague& league);

} // namespace tessellor::local::cbs
