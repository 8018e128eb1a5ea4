/*
 * Derives a draft contest's league from the default preset by overwriting what differs. Whatever
 * preset() doesn't set, such as the waiver and trade rules, comes from DefaultData and changes
 * with it. The position list is replaced by a shorter one, so everything that refers to position
 * IDs, namely the lineup and the scoring, has to be replaced with it.
 */
#include "league/setup/presets/dara_experts_contest.h"

#include "league/setup/presets/default_data.h"

namespace tessellor::DaraExpertsContest {
namespace {

using namespace PresetTables;

// These are indexes into the position list in preset(), counted from "OFF" at 0. They lie one
// below the default league's IDs, where "HC" comes first (QB is 3 there). A position inserted into
// that list shifts them.
enum PositionID : int { QB = 2, RB = 4, WR = 6, TE = 8, K = 12, DEF_ST = 13, ST = 15 };

// Only the value of a catch differs between positions. For 6 catches and 100 yards, WR and TE get
// 10 + 6 = 16, RB 10 + 3 = 13, and QB and K 10.
PresetScoring receiving(std::vector<int> positionIDs, double perReception) {
    return scoringOf(ScoringRule::RECEIVING, std::move(positionIDs),
                     withTouchdowns(6, {{"Reception", perReception}, {"Yard", 0.1}, {"Lost Fumble", -1}}));
}

std::vector<PresetScoring> scoring() {
    const std::vector<int> offense = idsBetween(0, K);
    // In each group a list without weights covers the whole range of IDs, and further lists then
    // give weights to the positions that start. Team positions such as "TMQB" appear only in the
    // former.
    return {
        scoringOf(ScoringRule::PASSING, offense),
        scoringOf(ScoringRule::PASSING, {QB, RB, WR, TE, K},
                  withTouchdowns(3, {{"Yard", 0.03333}, {"Interception", -1}, {"Lost Fumble", -1}})),
        scoringOf(ScoringRule::RUSHING, offense),
        scoringOf(ScoringRule::RUSHING, {QB, RB, WR, TE, K}, withTouchdowns(6, {{"Yard", 0.1}, {"Lost Fumble", -1}})),
        scoringOf(ScoringRule::RECEIVING, offense),
        receiving({QB, K}, 0),
        receiving({RB}, 0.5),
        receiving({WR, TE}, 1),
        scoringOf(ScoringRule::KICKING, offense),
        scoringOf(ScoringRule::KICKING, {K},
                  {{"0-39 Yard Fieldgoal", 3.5},
                   {"40-49 Yard Fieldgoal", 5},
                   {"50+ Yard Fieldgoal", 6},
                   {"Point After Touchdown", 1}}),
        scoringOf(ScoringRule::TEAM_DEFENSE, idsBetween(DEF_ST, ST)),
        scoringOf(ScoringRule::TEAM_DEFENSE, {DEF_ST},
                  {{"Sack", 1},
                   {"Interception", 2},
                   {"Interception Touchdown", 6},
                   {"Recovered Fumble", 2},
                   {"Recovered Fumble Touchdown", 6},
                   {"Blocked Punt or Field Goal Touchdown", 6},
                   {"Punt Return Touchdown", 6},
                   {"Kickoff Return Touchdown", 6},
                   {"Safety", 2},
                   {"0 Game Points Allowed", 6},
                   {"1-6 Game Points Allowed", 3},
                   {"7-13 Game Points Allowed", 0.42857}}),
    };
}

} // namespace

LeaguePreset preset() {
    LeaguePreset league = DefaultData::preset();
    league.leagueName = "DARA Experts' Draft Contest";
    league.myTeamID = 9;
    league.nflWeek = -12;
    league.numPlayoffTeams = 4;
    league.leagueGmtOffset = EASTERN_DAYLIGHT_OFFSET;
    league.userGmtOffset = EASTERN_DAYLIGHT_OFFSET;
    league.rosterState = RosterState::DRAFT;
    league.rosterSize = 16;
    league.draftRounds = 16;
    league.draftType = DraftType::SERPENTINE;
    league.divisionNames = {"DARA"};
    league.positions = positionsOf({
        {PositionType::OFFENSIVE_PLAYER,
         {"OFF", "TMQB", "QB", "TMRB", "RB", "TMWR", "WR", "TMTE", "TE", "TMP", "P", "TMK", "K"}},
        {PositionType::DEFENSE_OR_SPECIAL_TEAM_PLAYER, {"DEF-ST", "D", "ST"}},
    });
    // Ten starters, the eighth place being a flex slot for RB, WR or TE. With a roster of 16, six
    // places remain for the bench.
    league.lineupRequirements = {{QB}, {RB}, {RB}, {WR}, {WR}, {WR}, {TE}, {RB, WR, TE}, {K}, {DEF_ST}};
    // Without this the default league's schedule would remain.
    league.matchups.clear();
    // Assigns the whole struct, so the default's points per rank go as well.
    league.victoryPointRules = {.pointsPerWin = 0};
    // Reads draftRounds, so it must follow the assignment above.
    league.teams = twelveTeams("Team", 1, league.draftRounds, 100);
    // The number of weeks is inherited, 17 from the default preset. Each week gets one value of
    // 100 per team, which is why the teams must be set first.
    for (std::vector<double>& week : league.weeklyResults)
        week.assign(league.teams.size(), 100);
    league.scoring = scoring();
    return league;
}

} // namespace tessellor::DaraExpertsContest
