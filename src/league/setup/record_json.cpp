/*
 * Converts the set-up's records to JSON objects and back by means of one table per record type,
 * which pairs each key with a pointer to a member. `writeRecord` and `recordFromJson` both walk
 * that table, so a new row extends writing and reading at once, and the two cannot disagree about
 * a key. `FieldJson` converts the values themselves. `WeekMatchups` and `WeekResults` are lists,
 * not records, and go to `FieldJson` whole.
 */
#include "league/setup/record_json.h"

#include "league/setup/field_json.h"

#include <tuple>

namespace tessellor {
namespace {

// One row of a record's table. The pointer carries the member's type, and that type picks the
// conversion when reading. A record type without a table of its own gets the empty one below: it
// would compile, but be written without keys and read as plain defaults.
template <typename Record, typename Value>
struct Field {
    const char* key;
    Value Record::*member;
};
// Lets a row such as `Field{"name", &Player::name}` deduce both types from the member pointer.
template <typename Record, typename Value>
Field(const char*, Value Record::*) -> Field<Record, Value>;

/// Each record's keys, for writing and reading alike.
template <typename Record>
constexpr auto FIELDS = std::tuple();

// clang-format off
template <> constexpr auto FIELDS<Player> = std::tuple{
    Field{"name", &Player::name},
    Field{"positionID", &Player::positionID},
    Field{"nflTeam", &Player::nflTeam},
    Field{"playerID", &Player::playerID},
    Field{"isLocked", &Player::isLocked},
    Field{"isOnWaivers", &Player::isOnWaivers},
};
template <> constexpr auto FIELDS<PlayerOnTeam> = std::tuple{
    Field{"playerID", &PlayerOnTeam::playerID},
    Field{"isKeeper", &PlayerOnTeam::isKeeper},
    Field{"draftPick", &PlayerOnTeam::draftPick},
    Field{"keeperPick", &PlayerOnTeam::keeperPick},
};
template <> constexpr auto FIELDS<Team> = std::tuple{
    Field{"teamID", &Team::teamID},
    Field{"name", &Team::name},
    Field{"divisionID", &Team::divisionID},
    Field{"conferenceID", &Team::conferenceID},
    Field{"waiverBiddingBucks", &Team::waiverBiddingBucks},
    Field{"auctionBiddingBucks", &Team::auctionBiddingBucks},
    Field{"draftPicks", &Team::draftPicks},
    Field{"roster", &Team::roster},
};
template <> constexpr auto FIELDS<LineupInfo> = std::tuple{
    Field{"playerID", &LineupInfo::playerID},
    Field{"isLocked", &LineupInfo::isLocked},
    Field{"isStarter", &LineupInfo::isStarter},
    Field{"timeRemaining", &LineupInfo::timeRemaining},
    Field{"accuredFantasyPoints", &LineupInfo::accuredFantasyPoints},
};
// The ID is not among the keys because it is the position's index in the league's list, so the
// order of that list has to be kept.
template <> constexpr auto FIELDS<Position> = std::tuple{
    Field{"name", &Position::name},
    Field{"type", &Position::type},
};
template <> constexpr auto FIELDS<StarterMaximum> = std::tuple{
    Field{"positionIDs", &StarterMaximum::positionIDs},
    Field{"maximum", &StarterMaximum::maximum},
};
template <> constexpr auto FIELDS<Matchup> = std::tuple{
    Field{"homeTeam", &Matchup::homeTeam},
    Field{"awayTeam", &Matchup::awayTeam},
};
template <> constexpr auto FIELDS<WeeklyResults> = std::tuple{
    Field{"fantasyPoints", &WeeklyResults::fantasyPoints},
    Field{"victoryPoints", &WeeklyResults::victoryPoints},
    Field{"winLoss", &WeeklyResults::winLoss},
};
// `calendar` has no row, so a record that is written and read back comes out with no dates, and
// compares unequal to an original that had some.
template <> constexpr auto FIELDS<WaiverRules> = std::tuple{
    Field{"firstWeek", &WaiverRules::firstWeek},
    Field{"lastWeek", &WaiverRules::lastWeek},
    Field{"type", &WaiverRules::type},
    Field{"isOpen", &WaiverRules::isOpen},
    Field{"maxRounds", &WaiverRules::maxRounds},
};
template <> constexpr auto FIELDS<TradeRules> = std::tuple{
    Field{"firstWeek", &TradeRules::firstWeek},
    Field{"lastWeek", &TradeRules::lastWeek},
};
template <> constexpr auto FIELDS<KeeperRules> = std::tuple{
    Field{"isKeeperLeague", &KeeperRules::isKeeperLeague},
    Field{"maxNumberOfKeepers", &KeeperRules::maxNumberOfKeepers},
    Field{"isHybridLeague", &KeeperRules::isHybridLeague},
    Field{"earliestRound", &KeeperRules::earliestRound},
    Field{"roundPenalty", &KeeperRules::roundPenalty},
    Field{"roundUFA", &KeeperRules::roundUFA},
};
template <> constexpr auto FIELDS<VictoryPointRules> = std::tuple{
    Field{"pointsPerRank", &VictoryPointRules::pointsPerRank},
    Field{"pointsPerWin", &VictoryPointRules::pointsPerWin},
};
// The group's number is not written, but type and category together still tell the groups apart.
// `points` is indexed by position ID, so the nulls of positions without an entry must stay in
// place.
template <> constexpr auto FIELDS<ScoringRule> = std::tuple{
    Field{"type", &ScoringRule::type},
    Field{"category", &ScoringRule::category},
    Field{"ruleSet", &ScoringRule::ruleSet},
    Field{"points", &ScoringRule::points},
};
// clang-format on

template <typename Record>
Json writeRecord(const Record& record) {
    Json json = Json::object();
    // The fold assigns the keys in the table's order. `.` binds tighter than `.*`, so
    // `record.*field.member` is the record's member that the row points to.
    std::apply([&](auto... field) { ((json[field.key] = FieldJson::write(record.*field.member)), ...); },
               FIELDS<Record>);
    return json;
}

// `member(json, ...)` is the lookup by key, not the row's pointer of the same name.
template <typename Record, typename Value>
void readField(const Json& json, Field<Record, Value> field, Record& record) {
    record.*field.member = FieldJson::read<Value>(member(json, field.key));
}

} // namespace

// The argument's type selects the overload and with it the table. `writeRecord` and the tables are
// local to this file, so other code writes records through these functions.
Json toJson(const Player& player) {
    return writeRecord(player);
}

Json toJson(const PlayerOnTeam& entry) {
    return writeRecord(entry);
}

Json toJson(const Team& team) {
    return writeRecord(team);
}

Json toJson(const LineupInfo& info) {
    return writeRecord(info);
}

Json toJson(const Position& position) {
    return writeRecord(position);
}

Json toJson(const StarterMaximum& maximum) {
    return writeRecord(maximum);
}

Json toJson(const Matchup& matchup) {
    return writeRecord(matchup);
}

Json toJson(const WeeklyResults& result) {
    return writeRecord(result);
}

Json toJson(const WaiverRules& rules) {
    return writeRecord(rules);
}

Json toJson(const TradeRules& rules) {
    return writeRecord(rules);
}

Json toJson(const KeeperRules& rules) {
    return writeRecord(rules);
}

Json toJson(const VictoryPointRules& rules) {
    return writeRecord(rules);
}

Json toJson(const ScoringRule& rule) {
    return writeRecord(rule);
}

// Gaps are written as null and not dropped, since a matchup's index tells which of the week's
// games it belongs to.
Json toJson(const WeekMatchups& games) {
    return FieldJson::write(games);
}

Json toJson(const WeekResults& results) {
    return FieldJson::write(results);
}

template <typename Record>
Record recordFromJson(const Json& json) {
    // Without this branch a list type would still compile, but it would find the empty table and
    // come back as an empty list.
    if constexpr (FieldJson::IS_LIST<Record>) {
        return FieldJson::read<Record>(json);
    } else {
        // Members that have no row, such as `WaiverRules::calendar`, keep the value they get here.
        Record record;
        std::apply([&](auto... field) { (readField(json, field, record), ...); }, FIELDS<Record>);
        return record;
    }
}

// The template's body is visible only in this file, so other files link against these
// instantiations. A new record type needs a table, a `toJson` overload and a line here; without
// the line, its callers elsewhere fail to link. Callers must name the type, as in
// `recordFromJson<Team>(json)`, because the argument does not reveal it.
template Player recordFromJson(const Json&);
template PlayerOnTeam recordFromJson(const Json&);
template Team recordFromJson(const Json&);
template LineupInfo recordFromJson(const Json&);
template Position recordFromJson(const Json&);
template StarterMaximum recordFromJson(const Json&);
template Matchup recordFromJson(const Json&);
template WeeklyResults recordFromJson(const Json&);
template WaiverRules recordFromJson(const Json&);
template TradeRules recordFromJson(const Json&);
template KeeperRules recordFromJson(const Json&);
template VictoryPointRules recordFromJson(const Json&);
template ScoringRule recordFromJson(const Json&);
template WeekMatchups recordFromJson(const Json&);
template WeekResults recordFromJson(const Json&);

} // namespace tessellor
