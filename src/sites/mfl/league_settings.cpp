/*
 * Translates the site's league answer into the league set-up and works out which teams share a
 * pool of players with the user's. applyLeagueSettings runs the steps in a fixed order: the user's
 * division leads to his unit, the unit to the player pools, and the starters create the positions
 * that the roster limits look up. The number of playoff teams is first guessed from the weeks and
 * teams just set; applyPlayoffBrackets may replace it afterwards. The returned Units carry the
 * user's division and unit, and the uniquifiers of the other teams, on to later readers.
 */
#include "sites/mfl/league_settings.h"

#include "league/calendar/week.h"
#include "league/setup/league_configuration.h"
#include "league/setup/sparse_list.h"
#include "platform/coerce.h"
#include "platform/look_up.h"
#include "sites/league_assembly.h"

#include <QRegularExpression>

#include <algorithm>

namespace tessellor::mfl {

namespace {

constexpr int MAX_COUNT = LeagueConfiguration::MAX_COUNT;

// ---- Rules

const QString& waiverType(const QString& siteType) {
    // "BBID_FCFS" is blind bidding that settles ties by who bid first.
    if (siteType == "BBID" || siteType == "BBID_FCFS")
        return WaiverType::MFL_WAIVER_BBID;
    if (siteType == "REVERSE")
        return WaiverType::MFL_WAIVER_REVERSE;
    // A word that is not known, or an empty one, counts as MFL_WAIVER_FCFS.
    return siteType == "NONE" ? WaiverType::MFL_WAIVER_NONE : WaiverType::MFL_WAIVER_FCFS;
}

/// A league sorted by nothing that we know keeps the site's word, which the check of the set-up then reports.
QString winCriteria(const LeagueAnswer& answer) {
    // All-play overrides whatever the standings are sorted by.
    if (answer.isAllPlay)
        return RegSeasonWinCriteria::WINS;
    // The first key that is known decides, so "PTS" ahead of "PCT" gives FANTASY_POINTS.
    for (const QString& key : answer.standingsSort) {
        if (key == "VICTORY_POINTS")
            return RegSeasonWinCriteria::VICTORY_POINTS;
        if (key == "PTS")
            return RegSeasonWinCriteria::FANTASY_POINTS;
        if (key == "PCT" || key == "H2H")
            return RegSeasonWinCriteria::WINS;
    }
    // For an empty list, value(0) gives an empty string.
    return answer.standingsSort.value(0);
}

/// The week's ranks are shared out evenly among the buckets.
VictoryPointRules victoryPointRules(const LeagueAnswer& answer) {
    // Only the margin of a win over a loss counts: 3 for a win and 1 for a loss make 2.
    VictoryPointRules rules{.pointsPerWin = double(answer.victoryPointsWin) - answer.victoryPointsLoss};
    std::vector<double> buckets = answer.victoryPointsBuckets;
    // Without usable buckets, the upper third of the ranks gets a win's points, the middle half of
    // them and the rest none.
    if (buckets.size() < 2 || buckets.front() <= 0)
        buckets = {rules.pointsPerWin, rules.pointsPerWin / 2, 0};

    const int ranks = std::min(answer.franchiseCount, MAX_COUNT);
    int rank = 0;
    for (qsizetype bucket = 0; bucket < std::ssize(buckets); ++bucket) {
        // Ten ranks in three buckets end at 10 / 3 = 3, 20 / 3 = 6 and 30 / 3 = 10, so the buckets
        // take 3, 3 and 4 ranks. The last bound equals the number of ranks, so none is left out.
        // Points lose their fraction: 1.5 becomes 1.
        for (; rank < (bucket + 1) * ranks / std::ssize(buckets); ++rank)
            rules.setPointsPerRank(rank, truncateToInt(buckets[bucket]));
    }
    return rules;
}

void applySeasonRules(LeagueConfiguration& league, const LeagueAnswer& answer) {
    // A league without head-to-head games calls week 1 its last regular week.
    const int weeks = answer.lastRegularSeasonWeek == 1 ? answer.endWeek : answer.lastRegularSeasonWeek;
    // The cap keeps the weeks left for playoffs, which guessPlayoffTeams uses as a shift count,
    // from falling below zero.
    league.setNumRegSeasonWeeks(std::min(weeks, NFL_WEEKS));
    LeagueAssembly::openWaivers(league, waiverType(answer.currentWaiverType), LeagueAssembly::WaiverCalendar::Default);
    LeagueAssembly::openTrades(league);
    league.setKeeperRules(answer.maxKeepers > 0 ? LeagueAssembly::usualKeeperRules(answer.maxKeepers) : KeeperRules{});
    league.setIsDynastyLeague(false);

    league.setRegSeasonWinCriteria(winCriteria(answer));
    if (league.regSeasonWinCriteria() == RegSeasonWinCriteria::VICTORY_POINTS)
        league.setVictoryPointRules(victoryPointRules(answer));

    league.setLeagueGmtOffset(0);
    league.setUserGmtOffset(LeagueAssembly::EASTERN_GMT_OFFSET);
}

void applyDraftRules(LeagueConfiguration& league, const LeagueAnswer& answer) {
    static const QStringList drafts{"email_draft", "live_draft", "fflm_draft", "none"};
    static const QStringList auctions{"email_auction", "live_auction", "contest", "email_draft_email_auction", "setem"};

    league.setRosterSize(answer.rosterSize);
    // A starting value: DraftReader settles the length again from the actual board in a full load.
    league.setDraftRounds(answer.rosterSize);
    // A word in neither list leaves the draft type as it was.
    if (drafts.contains(answer.loadRosters))
        league.setDraftType(DraftType::SERPENTINE);
    else if (auctions.contains(answer.loadRosters))
        league.setDraftType(DraftType::AUCTION);
}

// Expects no more regular weeks than NFL_WEEKS. With five weeks left and 12 teams, the default
// case gives min(32, 6) = 6.
int guessPlayoffTeams(int regularWeeks, int teams) {
    switch (const int weeksLeft = NFL_WEEKS - regularWeeks) {
    case 0:
    case 1: return 1;
    case 2:
    case 3: return std::min(4, teams);
    case 4: return std::min(6, teams);
    default: return std::min(1 << weeksLeft, teams / 2);
    }
}

// ---- Divisions and player pools

int sizeOf(const LeagueAnswer& answer, const QString& divisionID) {
    // IDs are compared as text, so "00" and "0" would be two divisions here.
    return static_cast<int>(std::ranges::count(answer.franchises, divisionID, &Franchise::division));
}

// Also true of a league that lists no divisions and whose franchises all have the same, perhaps
// empty, division ID. The call to front() is reached only from within the loop over franchises, so
// an empty list does no harm.
bool areDivisionsEven(const LeagueAnswer& answer) {
    const auto isAsLargeAsFirst = [&](const Franchise& franchise) {
        return sizeOf(answer, franchise.division) == sizeOf(answer, answer.franchises.front().division);
    };
    // Looks for divisions without a single franchise, which the test above cannot see.
    return std::ranges::all_of(answer.franchises, isAsLargeAsFirst) &&
           std::ranges::all_of(answer.divisions, [&](const Division& each) { return sizeOf(answer, each.id) > 0; });
}

// Sizes may differ between conferences: 4 and 4 in one with 3 and 3 in another passes here, though
// not in areDivisionsEven.
bool areDivisionsEvenWithinConferences(const LeagueAnswer& answer) {
    std::map<QString, int> sizeByConference;
    for (const Division& division : answer.divisions) {
        const int size = sizeOf(answer, division.id);
        // A conference met for the first time starts at 0, which stands for no size known yet.
        int& expected = sizeByConference[division.conference];
        if (expected != 0 && size != expected)
            return false;
        expected = size;
    }
    return true;
}

/// The simulator wants divisions of one size. Where they decide who drafts from which pool, it has to take them anyway.
bool usesDivisions(const LeagueAnswer& answer) {
    return areDivisionsEven(answer) || answer.playerLimitUnit == "DIVISION" ||
           (answer.playerLimitUnit == "CONFERENCE" && areDivisionsEvenWithinConferences(answer));
}

/// The unit within which the players of a division's teams are unique; empty when that is the whole league.
QString unitOf(const LeagueAnswer& answer, const QString& divisionID) {
    if (answer.playerLimitUnit == "DIVISION")
        return divisionID;
    // A division that the answer does not list falls back to the whole league.
    const auto division = std::ranges::find(answer.divisions, divisionID, &Division::id);
    return answer.playerLimitUnit == "CONFERENCE" && division != answer.divisions.end() ? division->conference
                                                                                        : QString();
}

void applyDivisionNames(LeagueConfiguration& league, const LeagueAnswer& answer) {
    for (const Division& division : answer.divisions) {
        // The conference ID is appended so that divisions of the same name in two conferences stay
        // distinct: "East" in "01" becomes "East01". A division with neither name nor teams is
        // passed over.
        if (!division.name.isEmpty())
            league.setDivisionName(toInt(division.id), division.name + division.conference);
        else if (sizeOf(answer, division.id) > 0)
            league.setDivisionName(toInt(division.id), division.id);
    }
}

/// No unit can roster a player more often than it has teams, whatever the site allows: some leagues say 65536.
int largestUnit(const LeagueAnswer& answer) {
    std::map<QString, int> teamsPerUnit;
    int largest = 0;
    for (const Franchise& franchise : answer.franchises) {
        // With 12 teams in two divisions of 6, a limit per division gives 6 and one for the whole
        // league 12. Franchises whose ID gives no team index are not counted.
        if (teamIndex(franchise.id))
            largest = std::max(largest, ++teamsPerUnit[unitOf(answer, franchise.division)]);
    }
    return largest;
}

void applyPlayerPools(LeagueConfiguration& league, const LeagueAnswer& answer, Units& units) {
    // Each player is on one roster at most, so no copies are needed and the uniquifiers stay
    // empty.
    if (answer.rostersPerPlayer == 1 && answer.playerLimitUnit == "LEAGUE")
        return;
    league.setMultiRostersPerPlayer(true);
    league.setNumberInstancesPlayerAllowed(std::min({answer.rostersPerPlayer, largestUnit(answer), MAX_COUNT}));

    for (const Franchise& franchise : answer.franchises) {
        const QString unit = unitOf(answer, franchise.division);
        const std::optional<int> teamID = teamIndex(franchise.id);
        // Teams in the user's own unit get no uniquifier. Under a league-wide limit both sides are
        // empty, so nobody gets one, and DraftReader then hands out numbered copies instead.
        if (!teamID || unit == units.myConferenceID)
            continue;
        units.uniquifierOfTeam[*teamID] = unit;
        if (!units.uniquifiers.contains(unit))
            units.uniquifiers.append(unit);
    }
}

// ---- Positions

void applyStarters(LeagueConfiguration& league, const LeagueAnswer& answer) {
    std::vector<LeagueAssembly::StarterRow> rows;
    for (const PositionLimit& starter : answer.starters) {
        if (starter.positions.front() == "KR")
            continue; // Nobody projects kick returners.

        LeagueAssembly::StarterRow& row = rows.emplace_back();
        // Adds the positions to the league as a side effect; applyRosterLimits depends on this.
        for (const QString& name : starter.positions)
            row.positionIDs.push_back(LeagueAssembly::addPosition(league, name, basePosition(name)));

        // "1-3" gives 1 and 3. A lone "2" has no second part, so the maximum is raised to the
        // minimum and both are 2.
        row.limits.minimum = toInt(starter.limit.section('-', 0, 0));
        row.limits.maximum = std::max(row.limits.minimum, toInt(starter.limit.section('-', 1, 1)));
        // The first position speaks for the whole row, and no row is defensive unless the league
        // starts defensive players.
        row.limits.isDefensive = answer.defensiveStarterCount > 0 &&
                                 league.getPositionType(row.positionIDs.front()) == PositionType::DEFENSIVE_PLAYER;
    }
    LeagueAssembly::setLineupSlots(league, answer.starterCount, answer.defensiveStarterCount, rows);
}

void applyRosterLimits(LeagueConfiguration& league, const LeagueAnswer& answer) {
    for (const PositionLimit& row : answer.rosterLimits) {
        // Goes through the positions that applyStarters has added, so a limit on a position that
        // nobody starts has no effect.
        for (int positionID = 0; positionID < league.numOfPositions(); ++positionID) {
            // Takes the part after the last dash: "2-5" and "5" both give "5".
            if (row.positions.contains(league.getPositionName(positionID)))
                league.setMaxRosterLimit(positionID, row.limit.section('-', -1));
        }
    }
}

// ---- Teams

void applyTeams(LeagueConfiguration& league, const LeagueAnswer& answer, bool hasDivisions) {
    static const QRegularExpression markup("<[^>]*>");

    QStringList names;
    for (const Franchise& franchise : answer.franchises)
        names.append(franchise.name);
    // The loop below pairs names and franchises by index, so the list must keep the franchises'
    // order and length.
    names = LeagueAssembly::distinctNames(names, LeagueAssembly::Namesakes::FirstKeepsName);

    for (qsizetype index = 0; index < names.size(); ++index) {
        const Franchise& franchise = answer.franchises[index];
        const std::optional<int> teamID = teamIndex(franchise.id);
        if (!teamID)
            continue;

        Team team = LeagueAssembly::newTeam(names[index].remove(markup));
        // A team whose division is unused or out of the list's range keeps what newTeam gave it.
        if (const int division = toInt(franchise.division); hasDivisions && SparseList::accepts(division)) {
            team.divisionID = division;
            // Holds the unit of the player limit rather than always a conference: the division ID
            // under a limit per division, and nothing under one for the whole league.
            team.conferenceID = unitOf(answer, franchise.division);
        }
        // A balance of zero leaves the value from newTeam in place.
        if (franchise.biddingBalance > 0)
            team.waiverBiddingBucks = franchise.biddingBalance;
        league.setTeam(*teamID, std::move(team));
    }
}

} // namespace

// Franchise IDs count from 1 and team IDs from 0: "0001" is team 0 and "0012" team 11, while
// "0000" has no team.
std::optional<int> teamIndex(const QString& franchiseID) {
    const int number = toInt(franchiseID);
    return number >= 1 && number <= MAX_COUNT ? std::optional(number - 1) : std::nullopt;
}

// Stricter than teamIndex, as the team must also be within the league's current size. It is
// therefore of use only once applyTeams has run.
std::optional<int> findTeam(const LeagueConfiguration& league, const QString& franchiseID) {
    const std::optional<int> teamID = teamIndex(franchiseID);
    return teamID && *teamID < league.numOfTeams() ? teamID : std::nullopt;
}

Units applyLeagueSettings(LeagueConfiguration& league, const LeagueAnswer& answer, const QString& myFranchise) {
    Units units;
    league.setLeagueName(answer.name);
    for (const Franchise& franchise : answer.franchises) {
        const std::optional<int> teamID = teamIndex(franchise.id);
        // The user's franchise may be given by ID or by name. If none matches, the league's own
        // team stays as it was and myDivisionID stays empty.
        if (teamID && (franchise.id == myFranchise || franchise.name == myFranchise)) {
            league.setMyTeamID(*teamID);
            units.myDivisionID = franchise.division;
        }
    }

    applySeasonRules(league, answer);
    applyDraftRules(league, answer);

    const bool hasDivisions = usesDivisions(answer);
    if (hasDivisions) {
        applyDivisionNames(league, answer);
        // Despite its name this is the user's unit as unitOf sees it, so a division ID under a
        // limit per division. applyPlayerPools compares against it and has to come later.
        units.myConferenceID = unitOf(answer, units.myDivisionID);
    }
    applyPlayerPools(league, answer, units);
    applyStarters(league, answer);
    applyRosterLimits(league, answer);
    applyTeams(league, answer, hasDivisions);

    league.setWeeksPerPlayoffMatchup(1);
    // Has to follow applySeasonRules and applyTeams, which set the two numbers it reads.
    league.setNumPlayoffTeams(guessPlayoffTeams(league.numRegSeasonWeeks(), league.numOfTeams()));
    return units;
}

void applyPlayoffBrackets(LeagueConfiguration& league, const std::vector<PlayoffBracket>& brackets) {
    const int weeksLeft = NFL_WEEKS - league.numRegSeasonWeeks();
    const auto fits = [&](int teams) {
        // Three weeks left admit 3 to 9 teams, four weeks 6 to 16. With one week or none the lower
        // bound exceeds the upper, so nothing fits and the earlier guess stands.
        return teams >= (weeksLeft - 2) * (weeksLeft - 2) + 2 && teams <= weeksLeft * weeksLeft;
    };

    // Consolation brackets start in the same week, so the largest is the best guess. Where that is too small, the
    // playoffs are probably several brackets side by side.
    int largest = 0;
    int total = 0;
    league.setWeeksPerPlayoffMatchup(1);
    for (const PlayoffBracket& bracket : brackets) {
        // Brackets that start later than the first week after the regular season are not counted.
        if (bracket.startWeek == league.numRegSeasonWeeks() + 1) {
            const int teams = std::min(bracket.teamsInvolved, MAX_COUNT);
            largest = std::max(largest, teams);
            total += teams;
        }
        // Decided anew after each bracket, so the last fitting number stays. With three weeks
        // left, brackets of 6 and 4 give 6, the largest; two brackets of 2 fail on their own but
        // fit together as 4.
        if (largest > 2 && fits(largest))
            league.setNumPlayoffTeams(largest);
        else if (fits(total))
            league.setNumPlayoffTeams(total);
    }
}

// Names are matched by exact case, and one outside the table has no base position.
std::optional<int> basePosition(const QString& name) {
    using namespace StandardPosition;
    // clang-format off
    static const std::map<QString, int> bases{
        {"QB", QB},      {"TMQB", QB},
        {"RB", RB},      {"TMRB", RB},   {"FB", RB},
        {"WR", WR},      {"TMWR", WR},
        {"TE", TE},      {"TMTE", TE},
        {"PN", P},       {"TMPN", P},
        {"PK", K},       {"TMPK", K},
        {"Off", OFF},    {"TM", OFF},
        {"Def", DEF_ST}, {"ST", DEF_ST},
        {"DT", DL},      {"DE", DL},     {"TMDL", DL},
        {"LB", LB},      {"TMLB", LB},
        {"CB", DB},      {"S", DB},      {"TMDB", DB},
        {"Coach", HC},
    };
    // clang-format on
    return lookUp(bases, name);
}

} // namespace tessellor::mfl
