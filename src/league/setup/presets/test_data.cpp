/*
 * Takes the default league and overwrites its settings, teams, scoring and players to give a
 * keeper league in week 4. Position IDs tie the tables together: they index the player counts and
 * the list of positions, and they are part of each player ID. The order of steps in `preset`
 * matters: teams must exist before the draft fills their rosters, and the trade offers then pick
 * from those rosters. Nothing is random, so the same default league gives the same result.
 */
#include "league/setup/presets/test_data.h"

#include "league/setup/presets/default_data.h"

#include <array>

namespace tessellor::TestData {
namespace {

using namespace PresetTables;

// The order must match the names that `preset` hands to `positionsOf`, because a position's ID is
// its index there.
enum PositionID : int { QB, RB, WR, TE, P, K, DEF_ST, DL, LB, DB, POSITION_COUNT };

// Each count must cover what the draft takes, or rosters would name players that `players` does
// not make. `DEF_ST` is drafted in two rounds, so twelve teams take 24 of the 32.
constexpr std::array<int, POSITION_COUNT> PLAYERS_PER_POSITION{70, 159, 168, 85, 42, 37, 32, 248, 236, 322};
/// The position that every team drafts in each round.
constexpr std::array DRAFT_PLAN{RB, WR, QB, RB, WR, TE, LB, DL, DB, WR, RB, QB, DEF_ST, K, P,
                                LB, DL, DB, TE, WR, RB, LB, DL, DB, QB, WR, RB, DEF_ST, K, TE};
constexpr std::array NFL_TEAMS{"ARI", "ATL", "BAL", "BUF", "CAR", "CHI", "CIN", "CLE", "DAL", "DEN", "DET",
                               "GB",  "HOU", "IND", "JAC", "KC",  "MIA", "MIN", "NE",  "NO",  "NYG", "NYJ",
                               "OAK", "PHI", "PIT", "SD",  "SEA", "SF",  "STL", "TB",  "TEN", "WAS"};
constexpr int KEEPERS = 14;

// Ranks count from 0: the first QB is "1000" and the last DB "10321". IDs stay unique as long as
// no position has more than 1000 players.
QString playerID(int positionID, int rank) {
    return QString::number((positionID + 1) * 1000 + rank);
}

std::vector<Player> players(const std::vector<Position>& positions) {
    std::vector<Player> all;
    for (int positionID = 0; positionID < POSITION_COUNT; ++positionID) {
        for (int rank = 0; rank < PLAYERS_PER_POSITION.at(positionID); ++rank) {
            all.push_back({.name = positions[positionID].name + " Player " + QString::number(rank + 1),
                           .positionID = positionID,
                           .nflTeam = NFL_TEAMS.at(rank % NFL_TEAMS.size()),
                           .playerID = playerID(positionID, rank)});
        }
    }
    return all;
}

/// The keepers are the first players taken after the fifth round.
void draftRosters(std::vector<Team>& teams) {
    // With twelve teams the keepers are picks 61 to 74, which is the whole sixth round and the
    // first two picks of the seventh. Teams 0 and 1 thus have two keepers and the others one.
    const int firstKeeper = 5 * static_cast<int>(teams.size()) + 1;
    std::array<int, POSITION_COUNT> taken{};
    for (std::size_t round = 0; round < DRAFT_PLAN.size(); ++round) {
        const PositionID positionID = DRAFT_PLAN.at(round);
        for (Team& team : teams) {
            // Players are handed out in team order even where the picks run backwards: in the
            // second round team 0 gets the first WR, with pick 24. `roster[round]` and
            // `draftPicks[round]` belong together, which `tradeOffers` relies on.
            const int pick = team.draftPicks[round];
            team.roster.push_back({.playerID = playerID(positionID, taken.at(positionID)++),
                                   .isKeeper = pick >= firstKeeper && pick < firstKeeper + KEEPERS,
                                   .draftPick = pick});
        }
    }
}

/// In weeks 8 and 13 everyone also replays the games of the two weeks before.
void addTripleHeaders(std::vector<std::vector<Matchup>>& weeks) {
    // Week 8 gains the games of weeks 6 and 7, week 13 those of 11 and 12. The list must already
    // reach week 13.
    for (const int week : {8, 13}) {
        for (const int earlier : {week - 2, week - 1})
            weeks[week].insert(weeks[week].end(), weeks[earlier].begin(), weeks[earlier].end());
    }
}

std::vector<TradeOffer> tradeOffers(const std::vector<Team>& teams, int myTeamID) {
    std::vector<TradeOffer> offers;
    for (const int teamID : {0, 3, 7, 11}) {
        const Team& theirs = teams[teamID];
        const Team& mine = teams[myTeamID];
        // The number of offers so far doubles as the round, so each offer asks for a different
        // player: team 0 trades first-round players, team 3 second-round ones.
        const std::size_t round = offers.size();
        offers.push_back({.teamIDOffering = teamID,
                          .playerIDsOffered = {theirs.roster[round].playerID},
                          .picksOffered = {theirs.draftPicks[round]},
                          .playerIDsRequested = {mine.roster[round].playerID},
                          .picksRequested = {mine.draftPicks[round]}});
    }
    offers.front().waiverBiddingBucksOffered = 10;
    offers.back().waiverBiddingBucksRequested = 10;
    return offers;
}

/// Scattered, but the same at every load.
void addResults(std::vector<std::vector<double>>& weeks, std::size_t teamCount) {
    // Week 0 is left as it is. Scores lie between 120 and 370: in week 1, team 3 gets 120 + (53 +
    // 291) % 251 = 213. As 251 is prime, no two of the twelve teams tie within a week.
    for (std::size_t week = 1; week < weeks.size(); ++week) {
        for (std::size_t teamID = 0; teamID < teamCount; ++teamID)
            weeks[week].push_back(static_cast<double>(120 + (week * 53 + teamID * 97) % 251));
    }
}

// These lists keep their own lengths. `scoringOf` would size them by the group's items instead:
// passing has 13 numbers here, but 14 items in `RULE_SETS`.
std::vector<PresetScoring> scoring() {
    const std::vector<int> offense = idsBetween(QB, K);
    return {
        {ScoringRule::PASSING, offense, {0, 0, 0.05, 0, 0, 0, 2, 3, 3, 3, 0, -1, -1}},
        {ScoringRule::RUSHING, offense, {0, 0, 0.1, 0, 0, 0, 2, 6, 6, 6, -1}},
        {ScoringRule::RECEIVING, offense, {1, 0.1, 0, 0, 0, 2, 6, 6, 6}},
        {ScoringRule::KICKING, offense, {0, 0, 3, 4, 5, 0, 0, 0, 1, 0}},
        {ScoringRule::TEAM_DEFENSE, {DEF_ST}, {0, 1, 1, 6, 0, 1, 6, 0, 0,  6, 0, 6, 0, 6, 0, 2, 0,
                                               0, 0, 0, 0, 0, 0, 0, 0, 10, 7, 5, 3, 1, 0, 0, 0, 0}},
        {ScoringRule::DEFENSIVE_PLAYER, {DL, LB, DB}, {1, 0.5, 1, 2, 2, 6, 2, 2, 6, 2}},
    };
}

} // namespace

LeaguePreset preset() {
    LeaguePreset league = DefaultData::preset();
    league.leagueName = "QRW Test Case";
    league.myTeamID = 1;
    league.nflWeek = 4;
    league.numRegSeasonWeeks = 13;
    league.regSeasonWinCriteria = RegSeasonWinCriteria::VICTORY_POINTS;
    league.leagueGmtOffset = EASTERN_DAYLIGHT_OFFSET;
    league.rosterState = RosterState::INSEASON;
    league.rosterSize = DRAFT_PLAN.size();
    league.draftRounds = DRAFT_PLAN.size();
    league.positions = positionsOf({
        {PositionType::OFFENSIVE_PLAYER, {"QB", "RB", "WR", "TE", "P", "K"}},
        {PositionType::DEFENSE_OR_SPECIAL_TEAM_PLAYER, {"DEF-ST"}},
        {PositionType::DEFENSIVE_PLAYER, {"DL", "LB", "DB"}},
    });
    league.lineupRequirements = {{QB}, {RB},     {WR}, {TE}, {RB, WR, TE}, {WR, TE},    {P},
                                 {K},  {DEF_ST}, {DL}, {LB}, {DB},         {DL, LB, DB}};
    // Weeks index this list directly, so 13 weeks need 14 entries.
    league.matchups.resize(league.numRegSeasonWeeks + 1);
    addTripleHeaders(league.matchups);
    league.waiverRules.firstWeek = 2;
    // At the league's daylight offset of four hours, 04:00 UTC is midnight.
    league.waiverRules.calendar = weeklyDates(2, QDate(2012, 9, 8), 4);
    league.keeperRules = {
        .isKeeperLeague = true, .maxNumberOfKeepers = 3, .earliestRound = 3, .roundPenalty = 2, .roundUFA = 12};
    league.teams = twelveTeams("Team", 3, league.draftRounds, 100);
    draftRosters(league.teams);
    league.tradeOffers = tradeOffers(league.teams, league.myTeamID);
    addResults(league.weeklyResults, league.teams.size());
    league.scoring = scoring();
    league.players = players(league.positions);
    return league;
}

} // namespace tessellor::TestData
