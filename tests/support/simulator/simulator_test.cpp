/*
 * Takes a loaded sample league through the simulator's steps and offers ways to reshape it
 * beforehand. calculate() runs the steps in their required order: distributions, then rosters,
 * then the stages that work on both. The helpers change the shared league configuration, so they
 * belong between loading and calculating.
 */
#include "support/simulator/simulator_test.h"

#include "simulator/start_up_stages.h"

#include <array>

namespace tessellor {

void SimulatorWorld::calculate() {
    buildDistributions();
    fillRosters();
    runStages();
}

void SimulatorWorld::buildDistributions() {
    blend();
    // Clears the distributions of an earlier build before the three steps run in ascending order.
    simulator.playerDistributions.clear();
    for (const int step : {0, 1, 2})
        simulator.playerDistributions.run(Sport::NATIONAL_FOOTBALL_LEAGUE, step);
}

void SimulatorWorld::fillRosters() {
    const bool isInSeason = league.rosterState() == RosterState::INSEASON;
    simulator.teamRosters.initFill(isInSeason);
    GenerateFreeAgents::generate();
    if (!isInSeason)
        simulator.teamRosters.addPseudoPlayers(simulator.pseudoPlayers.findPseudoPlayerOrder(), true);
}

void SimulatorWorld::runStages() {
    StaticSeasonCalculator::runAllStages();
}

QStringList SimulatorWorld::playersOf(int team, int positionID) const {
    QStringList playerIDs;
    for (const PlayerOnTeam& entry : league.getTeamRoster(team)) {
        // Relies on the league knowing each player on the roster; the result is not checked for
        // null.
        if (league.getPlayer(entry.playerID)->positionID == positionID)
            playerIDs.push_back(entry.playerID);
    }
    return playerIDs;
}

std::vector<std::vector<PlayerOnRoster>> SimulatorWorld::workingRosters() const {
    std::vector<std::vector<PlayerOnRoster>> rosters(league.numOfTeams());
    for (int team = 0; team < league.numOfTeams(); ++team)
        rosters[team] = simulator.teamRosters.getTeamRoster(team);
    return rosters;
}

void SimulatorWorld::swapLeaguePlayers(const QString& first, const QString& second) {
    for (int team = 0; team < league.numOfTeams(); ++team) {
        for (PlayerOnTeam& entry : league.getTeam(team)->roster) {
            // Each entry is changed at most once in a single pass, so two players on the same team
            // also trade places correctly. If only one of them is on a roster, the other simply
            // takes that place.
            if (entry.playerID == first || entry.playerID == second)
                entry.playerID = entry.playerID == first ? second : first;
        }
    }
}

void SimulatorWorld::makeRoundsOfTwoWeeks(int week) {
    // With 14 regular weeks, the semi-finals take weeks 15 and 16, and the final weeks 17 and 18.
    const int semiFinal = league.numRegSeasonWeeks() + 1;
    const int final = semiFinal + 2;
    league.setWeeksPerPlayoffMatchup(2);
    league.setNumPlayoffTeams(4); // which works out the weeks anew
    league.setNflWeek(week);
    const WeekMatchups semiFinals = league.getMatchups(semiFinal);
    // The second week repeats the pairings of the first, and their number has to be set along with
    // them.
    league.setMatchups(semiFinal + 1, semiFinals);
    league.setNumOfMatchups(semiFinal + 1, static_cast<int>(semiFinals.size()));
    std::vector<int> finalists;
    for (const std::optional<Matchup>& game : semiFinals) {
        const auto scored = [&](int team) {
            return league.getWeeklyResult(semiFinal, team).fantasyPoints +
                   league.getWeeklyResult(semiFinal + 1, team).fantasyPoints;
        };
        // Equal totals send the home team on. Both semi-finals must be filled in, since the games
        // are read without a check.
        finalists.push_back(scored(game->homeTeam) >= scored(game->awayTeam) ? game->homeTeam : game->awayTeam);
    }
    // With the final starting in week 17, `week` 16 adds nothing, 17 adds one game and 18 adds the
    // same game in both weeks.
    for (int later = final; later <= week; ++later) {
        league.setMatchups(later, {Matchup{finalists[0], finalists[1]}});
        league.setNumOfMatchups(later, 1);
    }
    if (week > final) {
        for (int team = 0; team < league.numOfTeams(); ++team)
            league.setWeeklyResultFantasyPoints(final, team, league.getWeeklyResult(semiFinal + 1, team).fantasyPoints);
    }
}

std::vector<double> titleRow(const PlayoffTable& playoffs) {
    std::vector<double> odds;
    // The entry after the last week holds the state once the final is decided; the first number of
    // each team's row there is its title probability.
    for (const std::vector<double>& team : playoffs.at(LeagueConfiguration::instance().lastWeek() + 1))
        odds.push_back(team.at(0));
    return odds;
}

void divide(LeagueConfiguration& league, int divisions) {
    constexpr std::array NAMES = {"East", "Central", "West", "North"};
    league.removeAllDivisions();
    // More than four divisions make NAMES.at throw.
    for (int division = 0; division < divisions; ++division)
        league.addDivisionName(NAMES.at(division));
    const int teams = league.numOfTeams();
    for (int teamID = 0; teamID < teams; ++teamID) {
        Team team = league.teams()[teamID];
        // Integer division keeps neighbours together and the sizes within one of each other: 10
        // teams in 4 divisions give 3, 2, 3 and 2. With no divisions, each team gets ID 0 and no
        // names are left.
        team.divisionID = teamID * divisions / teams;
        league.setTeam(teamID, team);
    }
}

} // namespace tessellor
