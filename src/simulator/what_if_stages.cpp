/*
 * Turns working rosters into playoff tables by chaining stages: each stage first runs the one
 * before it, so a roster becomes distributions, then regular season results, then the playoff
 * table. What the stages work out is kept in single instances rather than passed along, so each
 * call builds on whatever the last evaluation left there. The full evaluation goes through the
 * same steps for every team, and it alone can store results to the league details.
 */
#include "simulator/what_if_stages.h"

#include "league/setup/league_configuration.h"
#include "platform/lists.h"
#include "platform/numbers.h"
#include "simulator/playoffs.h"
#include "simulator/regular_season.h"
#include "simulator/team_rosters.h"
#include "simulator/team_stage.h"

namespace tessellor {

void PSSeasonCalculator::Stage1::run(int team, std::vector<int>& changedPositions) {
    TeamStage::instance().run(team, changedPositions, CurrentWeek::WholeRoster, {});
}

void PSSeasonCalculator::Stage2::run(std::vector<int>& changedPositions) {
    // Every team is told the positions as they were given, not those that an earlier team's slots tied to them: a
    // team re-ranks only the positions that it is told. The list ends up grown as it would for any one team.
    const std::size_t given = changedPositions.size();
    // With 2 positions given and 4 in the list after team 0, the list is cut back to 2 before team
    // 1 runs.
    for (int team = 0; team < std::ssize(LeagueConfiguration::instance().teams()); ++team) {
        changedPositions.resize(given);
        Stage1::run(team, changedPositions);
    }
    CalculateRegSeasonResults::instance().run(false);
}

const PlayoffTable& PSSeasonCalculator::Stage3::run(std::vector<int>& changedPositions) {
    Stage2::run(changedPositions);
    return CalculatePlayoffResults::instance().run();
}

void InSeasonCalculator::Stage1::run(int team, std::vector<int>& changedPositions, bool storeTeamFantasyPoints) {
    TeamStage::instance().run(team, changedPositions, CurrentWeek::RecommendedStarters,
                              {.teamFantasyPoints = storeTeamFantasyPoints});
}

// Only this team's distributions are rebuilt, so the season step relies on those that an earlier
// evaluation left for the other teams.
void InSeasonCalculator::Stage2::run(int team, std::vector<int>& changedPositions, bool storeTeamFantasyPoints) {
    Stage1::run(team, changedPositions, storeTeamFantasyPoints);
    CalculateRegSeasonResults::instance().rerunForChangedTeams();
}

const PlayoffTable& InSeasonCalculator::Stage3::run(int team, std::vector<int>& changedPositions,
                                                    bool storeTeamFantasyPoints) {
    Stage2::run(team, changedPositions, storeTeamFantasyPoints);
    return CalculatePlayoffResults::instance().run();
}

void InSeasonInit::resetAllTeamRoster() {
    for (int team = 0; team < LeagueConfiguration::instance().numOfTeams(); ++team)
        resetTeamRoster(team);
}

void InSeasonInit::resetTeamRoster(int team) {
    TeamRosters& rosters = TeamRosters::instance();
    const std::vector<PlayerOnTeam>& leagueRoster = LeagueConfiguration::instance().getTeamRoster(team);
    const int length = static_cast<int>(leagueRoster.size());
    for (int slot = 0; slot < length; ++slot)
        rosters.setPlayer(team, slot, {leagueRoster[slot].playerID, leagueRoster[slot].draftPick});

    // Goes from the end down, so that a removal cannot shift a slot that is still to be visited.
    // With 3 league players and 5 working slots, a pseudo player in slot 4 stays and a real one in
    // slot 3 goes.
    for (int slot = static_cast<int>(rosters.getTeamRoster(team).size()) - 1; slot >= length; --slot) {
        if (!isPseudoPlayerID(rosters.getTeamRoster(team)[slot].playerID))
            rosters.removePlayer(team, slot);
    }
}

const PlayoffTable& InSeasonInit::rerunFullEval(bool storeToLeagueDetails, bool storeTeamFantasyPoints) {
    LeagueConfiguration& league = LeagueConfiguration::instance();
    std::vector<int> allPositions = league.usedPositionIDs();
    // Emptied even when no points are to be kept, so that `getTeamFantasyPoints` answers NaN
    // instead of a figure from an older evaluation.
    _teamFantasyPoints.clear();
    for (int team = 0; team < league.numOfTeams(); ++team) {
        InSeasonCalculator::Stage1::run(team, allPositions, storeTeamFantasyPoints);
        if (storeTeamFantasyPoints)
            _teamFantasyPoints.push_back(BuildTeamDistribution::instance().futurePoints(team));
    }
    // Waits until the loop has rebuilt every team, since a game needs the distributions of both
    // sides.
    CalculateRegSeasonResults::instance().run(storeToLeagueDetails);

    const PlayoffTable& playoffs = CalculatePlayoffResults::instance().run();
    if (storeToLeagueDetails)
        LeagueDetails::instance().setPlayoffProjections(playoffs);
    return playoffs;
}

double InSeasonInit::getTeamFantasyPoints(int team) const {
    return holds(_teamFantasyPoints, team) ? _teamFantasyPoints[team] : NaN;
}

} // namespace tessellor
