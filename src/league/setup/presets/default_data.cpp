/*
 * Builds the league that a manual setup starts from: twelve teams in three divisions, with
 * schedule, lineup, scoring and rules. The position list in preset() fixes the position IDs, and
 * the literal numbers in the scoring lists and the lineup all refer to it. Other presets can copy
 * the result and overwrite parts of it.
 */
#include "league/setup/presets/default_data.h"

#include "league/setup/presets/league_preset.h"

namespace tessellor::DefaultData {
namespace {

using namespace PresetTables;

/// Six games within the division and one against every other team.
std::vector<std::vector<Matchup>> schedule() {
    // The index is the week, and the empty first entry lets weeks count from 1 to 14, as
    // numRegSeasonWeeks has it. Teams 0-3, 4-7 and 8-11 form the divisions. Weeks 1 to 3, 8, 13
    // and 14 are played within them, the last two repeating weeks 1 and 2; team 0 thus meets team
    // 2 three times, team 1 twice and team 3 once. Each week must name every team exactly once.
    return {
        {},
        {{0, 2}, {1, 3}, {4, 6}, {5, 7}, {8, 10}, {9, 11}},
        {{0, 1}, {2, 3}, {4, 5}, {6, 7}, {8, 9}, {10, 11}},
        {{3, 0}, {2, 1}, {7, 4}, {6, 5}, {11, 8}, {10, 9}},
        {{0, 4}, {1, 5}, {2, 8}, {3, 9}, {6, 10}, {7, 11}},
        {{0, 5}, {1, 4}, {2, 9}, {3, 8}, {6, 11}, {7, 10}},
        {{0, 6}, {1, 7}, {2, 10}, {3, 11}, {4, 8}, {5, 9}},
        {{0, 7}, {1, 6}, {2, 11}, {3, 10}, {4, 9}, {5, 8}},
        {{2, 0}, {3, 1}, {6, 4}, {7, 5}, {10, 8}, {11, 9}},
        {{8, 0}, {9, 1}, {6, 2}, {7, 3}, {10, 4}, {11, 5}},
        {{9, 0}, {8, 1}, {7, 2}, {6, 3}, {11, 4}, {10, 5}},
        {{10, 0}, {11, 1}, {4, 2}, {5, 3}, {8, 6}, {9, 7}},
        {{11, 0}, {10, 1}, {5, 2}, {4, 3}, {9, 6}, {8, 7}},
        {{0, 2}, {1, 3}, {4, 6}, {5, 7}, {8, 10}, {9, 11}},
        {{0, 1}, {2, 3}, {4, 5}, {6, 7}, {8, 9}, {10, 11}},
    };
}

std::vector<PresetScoring> scoring() {
    // IDs 1 to 9 run from "OFF" to "TE", 12 and 13 are "TMK" and "K". The gap is "TMP" and "P",
    // listed as punters below.
    const std::vector<int> ballCarriers{1, 2, 3, 4, 5, 6, 7, 8, 9, 12, 13};
    const std::vector<int> punters{10, 11};
    // Groups are split by position ID: punters get lists without weights for passing, rushing and
    // receiving, and only ID 0, the head coach, scores for a team win. 200 passing yards are worth
    // 200 * 0.05 = 10 points.
    return {
        scoringOf(ScoringRule::PASSING, ballCarriers,
                  withTouchdowns(3, {{"Yard", 0.05}, {"Interception", -1}, {"Lost Fumble", -1}})),
        scoringOf(ScoringRule::PASSING, punters),
        scoringOf(ScoringRule::RUSHING, ballCarriers, withTouchdowns(6, {{"Yard", 0.1}, {"Lost Fumble", -1}})),
        scoringOf(ScoringRule::RUSHING, punters),
        scoringOf(ScoringRule::RECEIVING, ballCarriers,
                  withTouchdowns(6, {{"Reception", 1}, {"Yard", 0.1}, {"Lost Fumble", -1}})),
        scoringOf(ScoringRule::RECEIVING, punters),
        scoringOf(ScoringRule::KICKING, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 13},
                  {{"0-39 Yard Fieldgoal", 3},
                   {"40-49 Yard Fieldgoal", 4},
                   {"50+ Yard Fieldgoal", 5},
                   {"Point After Touchdown", 1}}),
        scoringOf(ScoringRule::KICKING, {11}),
        scoringOf(ScoringRule::TEAM_DEFENSE, idsBetween(14, 16),
                  {{"Sack", 1},
                   {"Interception", 1},
                   {"Interception Touchdown", 6},
                   {"Recovered Fumble", 1},
                   {"Recovered Fumble Touchdown", 6},
                   {"Blocked Punt or Field Goal Touchdown", 6},
                   {"Punt Return Touchdown", 6},
                   {"Kickoff Return Touchdown", 6},
                   {"Safety", 2},
                   {"0 Game Points Allowed", 10},
                   {"1-6 Game Points Allowed", 7},
                   {"7-13 Game Points Allowed", 5},
                   {"14-17 Game Points Allowed", 3},
                   {"18-21 Game Points Allowed", 1}}),
        scoringOf(ScoringRule::DEFENSIVE_PLAYER, idsBetween(17, 26)),
        scoringOf(ScoringRule::COACH, {0}, {{"Team Win", 5}}),
    };
}

} // namespace

LeaguePreset preset() {
    LeaguePreset league;
    league.leagueProvider = LeagueProvider::MANUAL;
    league.leagueName = "My League";
    league.numRegSeasonWeeks = 14;
    league.regSeasonWinCriteria = RegSeasonWinCriteria::FANTASY_POINTS;
    league.numPlayoffTeams = 6;
    league.rosterState = RosterState::PREVIOUS;
    league.rosterSize = 18;
    league.draftRounds = 18;
    league.draftType = DraftType::ROUNDROBIN;
    league.divisionNames = {"East", "Central", "West"};
    // The order gives the IDs: "HC" 0, the offense 1 to 13, "DEF-ST", "D" and "ST" 14 to 16, the
    // defensive players 17 to 26. A new position is best appended, since one in the middle would
    // shift every number used in scoring() and in the lineup.
    league.positions = positionsOf({
        {PositionType::COACH, {"HC"}},
        {PositionType::OFFENSIVE_PLAYER,
         {"OFF", "TMQB", "QB", "TMRB", "RB", "TMWR", "WR", "TMTE", "TE", "TMP", "P", "TMK", "K"}},
        {PositionType::DEFENSE_OR_SPECIAL_TEAM_PLAYER, {"DEF-ST", "D", "ST"}},
        {PositionType::DEFENSIVE_PLAYER, {"TMDL", "DL", "TMLB", "LB", "TMDB", "DB", "DT", "DE", "CB", "S"}},
    });
    // QB, RB, two WR, a flex slot for RB or WR, TE, K and DEF-ST: eight starters out of a roster
    // of 18.
    league.lineupRequirements = {{3}, {5}, {7}, {7}, {5, 7}, {9}, {13}, {14}};
    league.matchups = schedule();
    league.waiverRules = {.firstWeek = 1,
                          .lastWeek = 16,
                          .type = WaiverType::OTHER_WAIVER_BBID,
                          .isOpen = true,
                          .calendar = waiverCalendar()};
    league.tradeRules = {.firstWeek = 1, .lastWeek = 12};
    // One value per rank, so the list is as long as the league: four teams get 2, four get 1 and
    // four get 0. A win adds 2, so a winner among the top four collects 4.
    league.victoryPointRules = {.pointsPerRank = {2, 2, 2, 2, 1, 1, 1, 1, 0, 0, 0, 0}, .pointsPerWin = 2};
    // Makes 17 empty weeks; a preset built on this one can fill them in place.
    league.weeklyResults.resize(17);
    // Needs draftRounds, which is set above.
    league.teams = twelveTeams("Team ", 3, league.draftRounds, 1000);
    league.scoring = scoring();
    return league;
}

std::map<int, double> waiverCalendar() {
    // Tied to a fixed starting day, so the calendar doesn't move with the current season.
    return weeklyDates(1, QDate(2012, 8, 30), 5);
}

} // namespace tessellor::DefaultData
