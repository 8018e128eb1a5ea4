/*
 * Holds one table that ties each overridable element of the set-up to its key, its expected shape
 * and a pair of functions that write and read it. `saved` walks the table to build a document,
 * `findMalformed` to check one and `apply` to lay one over the set-up. The check has to come
 * before `apply`, which hands values to the readers without looking at their shape. The order of
 * the table is the order of application, so a new element must come after those its reader relies
 * on.
 */
#include "server/setup_elements.h"

#include "league/calendar/week.h"
#include "league/setup/element_status.h"
#include "league/setup/league_configuration.h"
#include "league/setup/record_json.h"
#include "league/sport/common_modules.h"
#include "platform/coerce.h"
#include "platform/json.h"
#include "server/setup_overrides.h"

#include <cmath>
#include <functional>
#include <type_traits>

namespace tessellor::SetupElements {

namespace {

using namespace LC_OBJECT_INDEXES;
using namespace SetupOverrides;
using Setup = LeagueConfiguration;

// What `findMalformed` demands of a value. It covers the outermost level only; what lies inside a
// list or record is left to the element's reader.
enum class Shape { Number, Scalar, List, Record };

// `index` is the element's place in `LC_Status`, `key` its name in the document. Both functions
// take a mutable `Setup`, which lets helpers with const and non-const parameters, and plain
// getters such as `&Setup::offPositions`, fit the same table.
struct Element {
    int index;
    std::string key;
    Shape shape;
    std::function<Json(Setup&)> write;
    std::function<void(Setup&, const Json&)> read;
};

bool hasShape(const Json& value, Shape shape) {
    switch (shape) {
    // Judged by what `toNumber` makes of the value rather than by its JSON type; infinity and NaN
    // fail.
    case Shape::Number: return std::isfinite(toNumber(value));
    // Lists and objects fail; a text, flag or number passes and is converted by `fromJson`.
    case Shape::Scalar: return value.is_primitive();
    case Shape::List: return value.is_array();
    case Shape::Record: return value.is_object();
    }
    return false;
}

// The target type picks the conversion. Whatever is not `bool`, `int` or `double` is taken as
// text, so a new property of another type needs its own branch.
template <class T>
T fromJson(const Json& value) {
    if constexpr (std::is_same_v<T, bool>)
        return toBool(value);
    else if constexpr (std::is_same_v<T, int>)
        return toInt(value);
    else if constexpr (std::is_same_v<T, double>)
        return toNumber(value);
    else
        return toText(value);
}

/// A number, flag or text with a plain getter and setter.
template <class Result, class Argument>
Element property(int index, const char* key, Result (Setup::*get)() const, void (Setup::*set)(Argument)) {
    using T = std::remove_cvref_t<Result>;
    // `T` is the getter's result without const and reference, so a getter that returns `const
    // int&` still counts as a number. The same `T` picks the conversion for the setter, whose
    // parameter may then be a value or a const reference.
    constexpr bool IS_NUMBER = std::is_same_v<T, int> || std::is_same_v<T, double>;
    return {index, key, IS_NUMBER ? Shape::Number : Shape::Scalar, [get](Setup& setup) { return Json((setup.*get)()); },
            [set](Setup& setup, const Json& value) { (setup.*set)(fromJson<T>(value)); }};
}

/// A record that is stored whole.
template <class Result, class Record>
Element record(int index, const char* key, Result (Setup::*get)() const, void (Setup::*set)(Record)) {
    // Here the type to read comes from the setter's parameter, not from the getter as in
    // `property`, so the setter should take its record by value.
    return {index, key, Shape::Record, [get](Setup& setup) { return toJson((setup.*get)()); },
            [set](Setup& setup, const Json& value) { (setup.*set)(recordFromJson<Record>(value)); }};
}

/// One field of every team.
template <class Field>
Element teamField(int index, const char* key, const char* fieldName, Field Team::*field) {
    // The lambda keeps the bare pointer `fieldName`, so it must outlive the table, as the string
    // literals passed in `makeTable` do. `writeTeams` adds the `teamID` by which the reader finds
    // the team again.
    return {index, key, Shape::List, [fieldName](Setup& setup) { return writeTeams(setup, {fieldName}); },
            [field](Setup& setup, const Json& teams) {
                // An entry is read as a whole `Team`, but only the one field is taken from it, so
                // the name, division and other fields of the real team stay. Entries that match no
                // team are passed over.
                for (const Json& stored : elements(teams)) {
                    if (Team* team = findTeam(setup, stored))
                        team->*field = recordFromJson<Team>(stored).*field;
                }
            }};
}

Element matchupsOf(int week) {
    // Counts on the indexes of the weeks being consecutive: week 3 gets `MATCHUP_WEEK1 + 2` and
    // the key "MATCHUP_WEEK3".
    return {MATCHUP_WEEK1 + week - 1, "MATCHUP_WEEK" + std::to_string(week), Shape::List,
            [week](Setup& setup) { return toJson(setup.getMatchups(week)); },
            [week](Setup& setup, const Json& games) { readMatchups(setup, week, games); }};
}

Element resultsOf(int week) {
    // Indexed like the matchups, so week 2 gets `WEEKLY_RESULTS1 + 1`. The reader goes by a team's
    // place in the list, not by its `teamID`.
    return {WEEKLY_RESULTS1 + week - 1, "WEEKLY_RESULTS" + std::to_string(week), Shape::List,
            [week](Setup& setup) { return toJson(setup.getWeeklyResultByWeek(week)); },
            [week](Setup& setup, const Json& results) { readResults(setup, week, results); }};
}

/// In the order in which they must be applied: what a setter works from comes before it.
std::vector<Element> makeTable() {
    // An example of the order: `lineupRequirements` drops position IDs that the set-up does not
    // have at that moment, so with 6 positions in place a stored ID of 7 would be lost if
    // `positions` had not been read first. `myTeamID` is likewise checked against the number of
    // teams. `playoffRoundsChange` carries no value of its own: it writes `true` and reads
    // nothing, so that only its status is kept.
    std::vector<Element> table{
        // The season. The waiver rules are cut to its length.
        property(ROSTER_STATE, "rosterState", &Setup::rosterState, &Setup::setRosterState),
        property(NUM_REG_SEASON_WEEKS, "numRegSeasonWeeks", &Setup::numRegSeasonWeeks, &Setup::setNumRegSeasonWeeks),
        property(REG_SEASON_WIN_CRITERIA, "regSeasonWinCriteria", &Setup::regSeasonWinCriteria,
                 &Setup::setRegSeasonWinCriteria),
        {WEEKS_PER_PLAYOFF_MATCHUP, "weeksPerPlayoffMatchup", Shape::Number, &Setup::weeksPerPlayoffMatchup,
         readWeeksPerPlayoffMatchup},
        property(NUM_PLAYOFF_TEAMS, "numPlayoffTeams", &Setup::numPlayoffTeams, &Setup::setNumPlayoffTeams),
        property(NUM_PLAYOFF_GAMES, "numOfPlayoffGames", &Setup::numOfPlayoffGames, &Setup::setNumOfPlayoffGames),
        {PLAYOFF_ROUNDS_CHANGE, "playoffRoundsChange", Shape::Scalar, [](Setup&) { return true; },
         [](Setup&, const Json&) {}},

        // Rules.
        property(ROSTER_SIZE, "rosterSize", &Setup::rosterSize, &Setup::setRosterSize),
        property(DRAFT_ROUNDS, "draftRounds", &Setup::draftRounds, &Setup::setDraftRounds),
        property(DRAFT_TYPE, "draftType", &Setup::draftType, &Setup::setDraftType),
        {WAIVER_RULES, "waiverRules", Shape::Record, [](Setup& setup) { return toJson(setup.waiverRules()); },
         readWaiverRules},
        record(TRADE_RULES, "tradeRules", &Setup::tradeRules, &Setup::setTradeRules),
        record(VICTORY_POINT_RULES, "victoryPointRules", &Setup::victoryPointRules, &Setup::setVictoryPointRules),
        record(KEEPER_RULES, "keeperRules", &Setup::keeperRules, &Setup::setKeeperRules),
        property(IS_DYNASTY_LEAGUE, "DynastyLeague", &Setup::isDynastyLeague, &Setup::setIsDynastyLeague),
        property(DYNASTY_THIS_YEAR_FACTOR, "dynastyThisYearFactor", &Setup::dynastyThisYearFactor,
                 &Setup::setDynastyThisYearFactor),
        property(DYNASTY_NEXT_YEAR_FACTOR, "dynastyNextYearFactor", &Setup::dynastyNextYearFactor,
                 &Setup::setDynastyNextYearFactor),
        property(DYNASTY_THIRD_YEAR_FACTOR, "dynastyThirdYearFactor", &Setup::dynastyThirdYearFactor,
                 &Setup::setDynastyThirdYearFactor),
        property(HAS_SEPARATE_ROOKIE_DRAFT, "hasSeparateRookieDraft", &Setup::hasSeparateRookieDraft,
                 &Setup::setHasSeparateRookieDraft),
        property(IS_LINEUP_ORDER_LOCKED, "isLineupOrderLocked", &Setup::isLineupOrderLocked,
                 &Setup::setIsLineupOrderLocked),
        property(IS_ZERO_BIDS_ALLOWED, "isZeroBidsAllowed", &Setup::isZeroBidsAllowed, &Setup::setIsZeroBidsAllowed),
        property(IS_SEPARATE_PLAYER_POOL, "isSeparatePlayerPool", &Setup::isSeparatePlayerPool,
                 &Setup::setIsSeparatePlayerPool),

        // Positions, then what is listed by position.
        {POSITIONS, "positions", Shape::List, writePositions, readPositions},
        {LINEUP_REQUIREMENTS, "lineupRequirements", Shape::List, writeLineupRequirements, readLineupRequirements},
        {POSITIONS_ON_OFF, "offPositions", Shape::List, &Setup::offPositions, readOffPositions},
        {MAX_ROSTER_LIMITS, "maxRosterLimits", Shape::List, writeRosterLimits, readRosterLimits},
        {POSITION_DRAFTROUND, "firstRoundPerPositionId", Shape::List, writeFirstRounds, readFirstRounds},
        {SCORING_RULES, "scoringRules", Shape::List, writeScoringRules, readScoringRules},

        // Teams, then what is listed by team.
        {DIVISION_NAMES, "divisionNames", Shape::List, &Setup::divisionNames, readDivisionNames},
        {TEAMS_GENERAL, "teams", Shape::List,
         [](Setup& setup) {
             // Only these two fields go under "teams". Draft picks, rosters and budgets have
             // elements, and so statuses, of their own.
             return writeTeams(setup, {"name", "divisionID"});
         },
         readTeams},
        {MY_TEAMID, "myTeamID", Shape::Number, &Setup::myTeamID, readMyTeamID},
        teamField(TEAMS_DRAFTPICKS, "teamsDraftPicks", "draftPicks", &Team::draftPicks),
        teamField(TEAMS_ROSTER, "teamsRoster", "roster", &Team::roster),
        teamField(TEAMS_WAIVER_BIDDING_BUCKS, "teamsWaiverBiddingBucks", "waiverBiddingBucks",
                  &Team::waiverBiddingBucks),
        teamField(TEAMS_AUCTION_BIDDING_BUCKS, "teamsAuctionBiddingBucks", "auctionBiddingBucks",
                  &Team::auctionBiddingBucks),
        {LINEUP, "lineups", Shape::List, writeLineups, readLineups},
    };
    // A team keeps no more results than it has games that week.
    for (int week = 1; week <= NFL_WEEKS; ++week) {
        // Added behind the teams, because `readResults` runs over the teams present and would
        // ignore results of one that is not there yet. Matchups go before the results of the same
        // week.
        table.push_back(matchupsOf(week));
        table.push_back(resultsOf(week));
    }
    return table;
}

const std::vector<Element>& table() {
    // Built on the first call and then shared. The functions in it hold only member pointers, week
    // numbers and literals and are given the set-up when called, so the table does not depend on
    // one particular `LeagueConfiguration`.
    static const std::vector<Element> TABLE = makeTable();
    return TABLE;
}

} // namespace

Json saved() {
    // Starting from an object makes a set-up without overrides come out as `{}`. A null document
    // would be read back as nothing stored.
    Json document = Json::object();
    for (const Element& each : table()) {
        // Elements with another status are left out, so that a later load does not lay a value
        // over them that was never an override.
        if (LC_Status::instance().getStatus(each.index) == LC_Status::SAVED)
            document[each.key] = each.write(Setup::instance());
    }
    return document;
}

std::optional<QString> findMalformed(const Json& document) {
    for (const Element& each : table()) {
        // Null is skipped before the shape is looked at, since it counts as absent and would fail
        // as a list or record.
        if (const Json& value = member(document, each.key); !value.is_null() && !hasShape(value, each.shape))
            return QString::fromStdString(each.key);
    }
    return std::nullopt;
}

void apply(const Json& document) {
    for (const Element& each : table()) {
        const Json& value = member(document, each.key);
        // A roster state left empty was never an answer, and must not hide the site's.
        const bool isUnanswered = each.index == ROSTER_STATE && value.is_string() && toText(value).isEmpty();
        if (!value.is_null() && !isUnanswered) {
            each.read(Setup::instance(), value);
            // The status makes `saved` include the element next time; without it, an applied
            // override would be missing from the next document. Elements that the document lacks
            // keep both their value and their status.
            LC_Status::instance().setStatus(each.index, LC_Status::SAVED);
        }
    }
    // Last, because stored rosters and lineups may name another conference's copies too.
    if (!Setup::instance().isSeparatePlayerPool())
        CommonModules::changePlayerPool();
}

} // namespace tessellor::SetupElements
