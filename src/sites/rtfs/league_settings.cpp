/*
 * Turns the parsed standings and rules into the league's set-up. `applyStandings` must run before
 * `applyRules`, because the playoff estimate is capped by the number of teams and victory points
 * are dealt out by rank among them. `applyRules` then works in order: the season, the roster size,
 * the fixed choices for this site, the lineup, and last the scoring, which writes points for the
 * positions that the lineup has created. The steps share nothing but the `LeagueConfiguration`:
 * what one stores there, a later one reads back.
 */
#include "sites/rtfs/league_settings.h"

#include "league/calendar/week.h"
#include "league/setup/league_configuration.h"
#include "platform/coerce.h"
#include "platform/look_up.h"
#include "sites/league_assembly.h"
#include "sites/rtfs/scoring.h"
#include "sites/site_text.h"

#include <algorithm>
#include <bit>
#include <map>

namespace tessellor::rtfs {

namespace {

// Counts only the divisions that some team is in. Without teams the map is empty, and `all_of` is
// true without calling the lambda, so `begin()` is not dereferenced.
bool hasBalancedDivisions(const Standings& standings) {
    std::map<int, int> sizes;
    for (const StandingsTeam& team : standings.teams)
        ++sizes[team.division];
    return std::ranges::all_of(sizes, [&](const auto& size) { return size.second == sizes.begin()->second; });
}

// ---- The season

/// The rules give only the weeks, so we take a bracket that is three quarters full.
void estimatePlayoffTeams(LeagueConfiguration& league, int weeks) {
    // The limit keeps the playoffs inside the NFL season and the shift below small. Three weeks
    // give 24 / 4 = 6 teams and four give 12; two give 3, which is raised to 4; none gives 0.
    weeks = std::clamp(weeks, 0, std::max(0, NFL_WEEKS - league.numRegSeasonWeeks()));
    const int teams = std::min((3 << weeks) / 4, league.numOfTeams());
    league.setNumPlayoffTeams(teams == 3 ? 4 : teams);
}

/// The week's best third of the teams earns 2 points, the next 1.
void setVictoryPoints(LeagueConfiguration& league) {
    VictoryPointRules& rules = league.victoryPointRules();
    const int teams = league.numOfTeams();
    // With 10 teams the limits are 3 and 6: ranks 0 to 2 get 2 points, ranks 3 to 5 get 1 and the
    // others 0.
    for (int rank = 0; rank < teams; ++rank)
        rules.setPointsPerRank(rank, int(rank < teams / 3) + int(rank < 2 * teams / 3));
    rules.pointsPerWin = 2;
}

void setStandingsRule(LeagueConfiguration& league, const QString& rule) {
    if (rule == "victory-points") {
        league.setRegSeasonWinCriteria(RegSeasonWinCriteria::VICTORY_POINTS);
        setVictoryPoints(league);
    } else {
        // A value that is neither of the two known ones falls back to wins.
        league.setRegSeasonWinCriteria(rule == "total-points" ? RegSeasonWinCriteria::FANTASY_POINTS
                                                              : RegSeasonWinCriteria::WINS);
    }
}

void applySeason(LeagueConfiguration& league, const Rules& rules) {
    league.setWeeksPerPlayoffMatchup(1);
    for (const auto& [name, value] : rules.settings) {
        if (name == "regular-season-weeks")
            league.setNumRegSeasonWeeks(std::clamp(toInt(value), 0, NFL_WEEKS));
        else if (name == "playoff-weeks")
            estimatePlayoffTeams(league, toInt(value));
        else if (name == "standings")
            setStandingsRule(league, value);
        else if (name == "keeper")
            league.setIsDynastyLeague(value == "true");
    }

    // The site's total may include consolation brackets, so it counts only if it takes as many weeks.
    if (rules.playoffTeams) {
        // At least 1, so that the unsigned subtraction below cannot wrap. The bit width is the
        // number of knockout rounds: 5 to 8 teams take 3, as 4 to 7 are three bits wide. This
        // follows the loop, which settles the playoffs that it is compared with.
        const int teams = std::max(1, *rules.playoffTeams);
        if (static_cast<int>(std::bit_width(static_cast<unsigned>(teams - 1))) == league.numPlayoffWeeks())
            league.setNumPlayoffTeams(teams);
    }
}

// ---- Positions and lineup slots

std::optional<int> basePosition(const QString& name) {
    using namespace StandardPosition;
    static const std::map<QString, int> bases{
        {"QB", QB},   {"TMQB", QB}, {"RB", RB},      {"TMRB", RB},     {"WR", WR},     {"TMWR", WR}, {"TE", TE},
        {"TMTE", TE}, {"K", K},     {"TMK", K},      {"DL", DL},       {"TMDL", DL},   {"LB", LB},   {"TMLB", LB},
        {"DB", DB},   {"TMDB", DB}, {"DEF", DEF_ST}, {"D/ST", DEF_ST}, {"ST", DEF_ST}, {"OFF", OFF}, {"HC", HC},
    };
    return lookUp(bases, name);
}

/// The first row that names a position decides whether it is a team unit.
std::optional<int> findOrAddPosition(LeagueConfiguration& league, const QString& name, bool isTeamUnit) {
    // Either spelling will do, so a plain "RB" row and a team unit's row share one position
    // instead of adding two.
    for (const QString& known : {name, QString("TM" + name)}) {
        if (const int positionID = league.getPositionID(known); positionID >= 0)
            return positionID;
    }
    if (league.numOfPositions() == LeagueConfiguration::MAX_COUNT)
        return std::nullopt;

    const QString fullName = isTeamUnit ? "TM" + name : name;
    return LeagueAssembly::addPosition(league, fullName, basePosition(fullName));
}

QStringList positionNames(const LineupRow& row, const Rules& rules) {
    // The order matters: "DFlex" and "OFlex" contain "Flex" and must go first, and the upper case
    // comes last because the names searched for are in mixed case. With DL and LB as the defensive
    // flex, "DFlex" becomes "DL/LB" and then two names.
    QString text = replaceFirst(row.position, "D/ST", "D-ST"); // It is one name, for all its slash.
    text = replaceFirst(text, "DFlex", rules.defensiveFlex.join('/'));
    text = replaceFirst(text, "OFlex", rules.offensiveFlex.join('/'));
    text = replaceFirst(text, "Flex", rules.offensiveFlex.join('/'));
    return text.toUpper().split('/', Qt::SkipEmptyParts).replaceInStrings("D-ST", "D/ST");
}

// The first name decides for a row of several. "D/ST" is compared whole, since cutting it at the
// slash would leave "D".
bool isDefensive(const LineupRow& row) {
    return row.position == "D/ST" || QStringList{"DFlex", "DL", "LB", "DB"}.contains(row.position.section('/', 0, 0));
}

// A position that no longer fits into the league is left out of its row, but the row itself stays.
void applyLineup(LeagueConfiguration& league, const Rules& rules) {
    std::vector<LeagueAssembly::StarterRow> rows;
    for (const LineupRow& row : rules.lineup) {
        LeagueAssembly::StarterRow& starters = rows.emplace_back();
        starters.limits = {row.minimum, row.maximum, rules.defensiveStarters > 0 && isDefensive(row)};
        for (const QString& name : positionNames(row, rules)) {
            if (const std::optional<int> positionID = findOrAddPosition(league, name, row.isTeamUnit))
                starters.positionIDs.push_back(*positionID);
        }
    }
    LeagueAssembly::setLineupSlots(league, rules.starters, rules.defensiveStarters, rows);
}

} // namespace

void applyStandings(LeagueConfiguration& league, const Standings& standings) {
    league.setLeagueName(standings.leagueName);
    if (!standings.conferences.empty())
        league.setMultiRostersPerPlayer(true);

    const bool isBalanced = hasBalancedDivisions(standings);
    // The old divisions go before the new names are set. If the sizes differ, no name is set and
    // all teams go to division 0.
    league.removeAllDivisions();
    for (int division = 0; isBalanced && division < standings.divisions.size(); ++division)
        league.setDivisionName(division, standings.divisions[division]);

    // A team's ID is its place in the standings, counted from 0.
    for (int teamID = 0; const StandingsTeam& row : standings.teams) {
        Team team = LeagueAssembly::newTeam(row.name);
        team.divisionID = isBalanced ? row.division : 0;
        team.conferenceID = row.conferenceID;
        league.setTeam(teamID++, std::move(team));
    }
}

QStringList applyRules(LeagueConfiguration& league, const Rules& rules, int myTeamID) {
    applySeason(league, rules);
    league.setRosterSize(rules.rosterSize);
    league.setDraftRounds(rules.rosterSize);

    league.setLeagueProvider(LeagueProvider::RTFSPORTS);
    league.setMyTeamID(myTeamID);
    LeagueAssembly::openWaivers(league, WaiverType::RTFS_WAIVER_GROUPS);
    LeagueAssembly::openTrades(league);
    league.setKeeperRules({});
    league.setLeagueGmtOffset(0);
    league.setUserGmtOffset(LeagueAssembly::EASTERN_GMT_OFFSET);

    applyLineup(league, rules);
    return applyScoring(league, rules.scoring);
}

} // namespace tessellor::rtfs
