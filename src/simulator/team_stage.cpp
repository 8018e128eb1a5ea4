#include "simulator/team_stage.h"

#include "league/results/league_details.h"
#include "league/setup/league_configuration.h"
#include "simulator/calculator_store.h"
#include "simulator/lineup_optimiser.h"
#include "simulator/standings.h"
#include "simulator/team_rosters.h"

namespace tessellor {

void TeamStage::run(int team, std::vector<int>& changedPositions, CurrentWeek currentWeek, StoreOptions store) {
    const LeagueConfiguration& league = LeagueConfiguration::instance();
    BuildTeamDistribution& builder = BuildTeamDistribution::instance();
    lookUpRoster(team);
    _marks.mark(builder.plan(), changedPositions);

    for (const int week : league.allFutureWeeks()) {
        const bool startersOnly = week == league.nflWeek() && currentWeek == CurrentWeek::RecommendedStarters;
        if (startersOnly)
            pickStarters(team, week);
        const Distribution& total = builder.run(team, Week{week}, startersOnly ? _starters : _roster, _marks, store);
        Variables::instance().setTeamDist(week, team, total);
    }
    if (store.toLeagueDetails && team < league.numOfTeams())
        recordLineups(team);
}

double TeamStage::lineupPoints(int team) {
    lookUpRoster(team);
    return RecommendLineup::instance().pickStarters(adviceWeek(), team, _roster, true).points;
}

void TeamStage::lookUpRoster(int team) {
    _roster.clear();
    for (const PlayerOnRoster& entry : TeamRosters::instance().getTeamRoster(team))
        _roster.push_back(RosterPlayer::of(entry.playerID));
}

void TeamStage::pickStarters(int team, int week) {
    _starters.clear();
    for (const int player : RecommendLineup::instance().pickStarters(week, team, _roster, true).players) {
        if (player != LineupPlaces::NOBODY)
            _starters.push_back(_roster[player]);
    }
}

/// The lineups that the screens show come from the league roster, which has no pseudo players.
void TeamStage::recordLineups(int team) {
    const LeagueConfiguration& league = LeagueConfiguration::instance();
    _roster.clear();
    for (const PlayerOnTeam& entry : league.getTeamRoster(team))
        _roster.push_back(RosterPlayer::of(entry.playerID));

    for (const int week : league.allFutureWeeks()) {
        const LineupPlaces& lineup = RecommendLineup::instance().pickStarters(week, team, _roster, true);
        LeagueDetails::instance().setBasicTeamFantasyPoints(Week{week}, team, lineup.points);
        LeagueDetails::instance().setStartingLineup(Week{week}, team, lineup.playerIDs(_roster));
    }
}

} // namespace tessellor
