/*
 * Turns Yahoo's XML answers into plain records, and the league entries among them into the
 * account's JSON and back. Each XML parser hands parseAll a path of element names and a reader;
 * the elements at that path are collected in document order and the reader makes one record of
 * each. Readers nest in the same way, so a team reads its players and the settings read their
 * positions, categories, modifiers and divisions. The player list alone comes as JSON through the
 * gateway. Nothing is kept between calls.
 */
#include "sites/yahoo/answers.h"

#include "league/calendar/week.h"
#include "league/setup/league_configuration.h"
#include "platform/coerce.h"
#include "platform/json.h"
#include "server/mode_descriptor.h"
#include "sites/gateway/protocol.h"
#include "sites/league_assembly.h"
#include "sites/site_text.h"
#include "sites/xml_answer.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <ranges>

namespace tessellor::yahoo {

namespace {

using Path = std::initializer_list<std::string_view>;

/// Every element at that path, in document order.
std::vector<XmlNode> select(const XmlNode& from, Path path) {
    // The path starts below `from`, whose own name is not part of it. Each step replaces the nodes
    // by their children of the next name, so {"leagues", "league"} gathers the leagues of every
    // "leagues" element. Once a name matches nothing, the list stays empty to the end.
    std::vector<XmlNode> nodes{from};
    for (const std::string_view name : path) {
        std::vector<XmlNode> below;
        for (const XmlNode& node : nodes)
            std::ranges::move(node.children(name), std::back_inserter(below));
        nodes = std::move(below);
    }
    return nodes;
}

// Entry is deduced from the reader, which therefore has to be a plain function; the reader alone
// fixes the record type that a parser returns.
template <class Entry>
std::optional<std::vector<Entry>> parseAll(const QByteArray& answer, Path path, Entry (*read)(const XmlNode&)) {
    return readXml(answer, [&](const XmlNode& root) { return readAll(select(root, path), read); });
}

QString textOf(const XmlNode& node, std::string_view field) {
    return node.child(field).text();
}

// Only the exact text "1" counts as set, so a missing element reads as false.
bool flagOf(const XmlNode& node, std::string_view field) {
    return textOf(node, field) == "1";
}

int countOf(const XmlNode& node, std::string_view field) {
    return toCount(textOf(node, field));
}

/// The fields that have the same name in Yahoo's answer and in the account's copy.
constexpr std::array<std::pair<const char*, QString LeagueEntry::*>, 8> LEAGUE_FIELDS{{
    {"league_key", &LeagueEntry::league_key},
    {"name", &LeagueEntry::name},
    {"draft_status", &LeagueEntry::draft_status},
    {"scoring_type", &LeagueEntry::scoring_type},
    {"start_week", &LeagueEntry::start_week},
    {"end_week", &LeagueEntry::end_week},
    {"num_teams", &LeagueEntry::num_teams},
    {"renew", &LeagueEntry::renew},
}};

// The site's league_id is stored as providerLeagueID and so cannot go through LEAGUE_FIELDS, which
// needs one name for both. A field added to that table is read here and also written to and read
// from the account's JSON.
LeagueEntry readLeague(const XmlNode& node) {
    LeagueEntry league{.providerLeagueID = textOf(node, "league_id")};
    for (const auto& [name, field] : LEAGUE_FIELDS)
        league.*field = textOf(node, name);
    return league;
}

// The values are matched to RosterEntry by order, so a field moved there has to move here too. The
// lineup place lies one level deeper, in selected_position/position, and is empty where the answer
// has no lineup.
RosterEntry readPlayer(const XmlNode& node) {
    return {textOf(node, "player_id"), textOf(node, "display_position"), textOf(node, "editorial_team_abbr"),
            textOf(node.child("selected_position"), "position")};
}

// The players stand either in roster/players or directly in the team's own players element,
// depending on the resource. Taking the team itself where there is no roster lets one reader serve
// both.
TeamEntry readTeam(const XmlNode& node) {
    const XmlNode roster = node.child("roster");
    return {textOf(node, "team_key"), textOf(node, "name"), textOf(node, "division_id"),
            flagOf(node, "is_owned_by_current_login"),
            readAll(select(roster ? roster : node, {"players", "player"}), readPlayer)};
}

DraftResult readDraftResult(const XmlNode& node) {
    return {textOf(node, "team_key"), textOf(node, "player_key")};
}

RosterPosition readRosterPosition(const XmlNode& node) {
    return {textOf(node, "position"), countOf(node, "count")};
}

// With a type O marked as display only and a type DT unmarked, scoredPositionTypes becomes just DT
// and the category still scores. Only when each named type is marked does the list stay empty and
// the whole category become display only.
StatCategory readCategory(const XmlNode& node) {
    StatCategory category{textOf(node, "stat_id"), textOf(node, "name"), textOf(node, "position_type")};
    bool namesTypes = false;
    for (const XmlNode& entry : select(node, {"stat_position_types", "stat_position_type"})) {
        const QString type = textOf(entry, "position_type");
        // Kept apart from the list, because an empty list can mean two things: no entry named a
        // type, or those named are only shown.
        namesTypes = namesTypes || !type.isEmpty();
        if (!type.isEmpty() && textOf(entry, "is_only_display_stat") != "1")
            category.scoredPositionTypes.append(type);
    }
    if (namesTypes) {
        category.is_only_display_stat = category.scoredPositionTypes.isEmpty();
    } else {
        // Without the types, one mark alone speaks for the category.
        const auto marks = select(node, {"stat_position_types", "stat_position_type", "is_only_display_stat"});
        // With no mark, or with several, the category is taken to score.
        category.is_only_display_stat = marks.size() == 1 && marks.front().text() == "1";
    }
    return category;
}

StatModifier readModifier(const XmlNode& node) {
    return {textOf(node, "stat_id"), toNumber(textOf(node, "value"), 0)};
}

Division readDivision(const XmlNode& node) {
    return {textOf(node, "division_id"), textOf(node, "name")};
}

// Categories and modifiers arrive as separate lists of the same shape, and only their stat_id ties
// a modifier's value to its category.
LeagueSettings readSettings(const XmlNode& node) {
    return {.is_auction_draft = flagOf(node, "is_auction_draft"),
            .uses_playoff = flagOf(node, "uses_playoff"),
            .playoff_start_week = countOf(node, "playoff_start_week"),
            .num_playoff_teams = countOf(node, "num_playoff_teams"),
            .waiver_type = textOf(node, "waiver_type"),
            .max_teams = countOf(node, "max_teams"),
            .roster_positions = readAll(select(node, {"roster_positions", "roster_position"}), readRosterPosition),
            .stat_categories = readAll(select(node, {"stat_categories", "stats", "stat"}), readCategory),
            .stat_modifiers = readAll(select(node, {"stat_modifiers", "stats", "stat"}), readModifier),
            .divisions = readAll(select(node, {"divisions", "division"}), readDivision)};
}

ScoreboardTeam readScoreboardTeam(const XmlNode& node) {
    return {textOf(node, "team_key"), textOf(node, "name"), toNumber(textOf(node.child("team_points"), "total"), 0)};
}

// The teams stay in document order, which matters later: applyScoreboard takes the first as the
// away team and the second as the home team.
ScoreboardMatchup readMatchup(const XmlNode& node) {
    return {toInt(textOf(node, "week")), textOf(node, "winner_team_key"), flagOf(node, "is_tied"),
            readAll(select(node, {"teams", "team"}), readScoreboardTeam)};
}

} // namespace

// A renew of "390_12" becomes "390.l.12" before the comparison. The check for an empty text keeps
// a league that continues none from matching an empty key.
bool LeagueEntry::renews(const QString& leagueKey) const {
    return !renew.isEmpty() && replaceFirst(renew, "_", ".l.") == leagueKey;
}

// League "390.l.12" with ten teams gives "390.l.12:0::10".
QString LeagueEntry::accountString() const {
    return league_key + ":0::" + num_teams;
}

// Split at the dots, "390.l.12.t.3" has the number 3 as its fifth part, at index 4.
int TeamEntry::team_id() const {
    return toInt(team_key.section('.', 4, 4));
}

// The ID is the third part of the key: "390.p.7200" gives "7200", while a blank part or "0000"
// stands for no player.
QString DraftResult::playerID() const {
    const QString id = player_key.section('.', 2, 2);
    return id.trimmed().isEmpty() || id == "0000" ? QString() : id;
}

// Playoffs that start in week 15 leave 14 regular weeks; without a start week the season runs
// through NFL_WEEKS. The uses_playoff flag plays no part here.
int LeagueSettings::regularSeasonWeeks() const {
    return playoff_start_week > 0 ? playoff_start_week - 1 : NFL_WEEKS;
}

// The path runs through each game of the user, so leagues of different games end up in one flat
// list.
std::optional<std::vector<LeagueEntry>> parseMyLeagues(const QByteArray& answer) {
    return parseAll(answer, {"users", "user", "games", "game", "leagues", "league"}, readLeague);
}

std::optional<std::vector<LeagueEntry>> parseLeagues(const QByteArray& answer) {
    return parseAll(answer, {"leagues", "league"}, readLeague);
}

std::optional<std::vector<TeamEntry>> parseMyTeams(const QByteArray& answer) {
    return parseAll(answer, {"users", "user", "games", "game", "teams", "team"}, readTeam);
}

std::optional<std::vector<TeamEntry>> parseTeams(const QByteArray& answer) {
    return parseAll(answer, {"leagues", "league", "teams", "team"}, readTeam);
}

std::optional<std::vector<TeamEntry>> parseTeamPlayers(const QByteArray& answer) {
    auto teams = parseAll(answer, {"teams", "team"}, readTeam);
    if (teams) {
        QStringList names;
        std::ranges::transform(*teams, std::back_inserter(names), &TeamEntry::name);
        // The names are handed back to the teams by position, so this relies on getting exactly
        // one name per team in the same order.
        names = LeagueAssembly::distinctNames(names, LeagueAssembly::Namesakes::AllNumbered);
        for (TeamEntry& team : *teams)
            team.name = names.takeFirst();
    }
    return teams;
}

std::optional<std::vector<DraftResult>> parseDraftResults(const QByteArray& answer) {
    return parseAll(answer, {"leagues", "league", "draft_results", "draft_result"}, readDraftResult);
}

std::optional<std::vector<LeagueSettings>> parseSettings(const QByteArray& answer) {
    return parseAll(answer, {"leagues", "league", "settings"}, readSettings);
}

std::optional<std::vector<ScoreboardMatchup>> parseScoreboard(const QByteArray& answer) {
    return parseAll(answer, {"leagues", "league", "scoreboard", "matchups", "matchup"}, readMatchup);
}

std::optional<PlayerList> parsePlayerList(const QByteArray& answer) {
    const std::optional<OrderedJson> json = gateway::decode(answer);
    PlayerList players = json ? gateway::readPlayerFeed(*json, "player_id", "teamabbr") : PlayerList();
    // Bytes that cannot be decoded and a feed without players end alike, so a caller that gets a
    // list has at least one player in it.
    return players.empty() ? std::nullopt : std::optional(std::move(players));
}

// Builds the key that TeamEntry::team_id takes apart: "390.l.12" and 3 give "390.l.12.t.3".
QString teamKey(const QString& leagueKey, int team_id) {
    return leagueKey + ".t." + QString::number(team_id);
}

TeamEntry teamInLeague(const std::vector<TeamEntry>& teams, const QString& leagueKey) {
    for (const TeamEntry& team : teams | std::views::reverse) {
        // The ".t." closes the league number, so that "390.l.1" does not match a team of
        // "390.l.12".
        if (team.team_key.startsWith(leagueKey + ".t."))
            return team;
    }
    return {};
}

Json leagueListToJson(const std::vector<LeagueEntry>& leagues, Numbering numbering) {
    Json list = Json::array();
    for (const LeagueEntry& league : leagues) {
        Json record{{"providerLeagueID", league.providerLeagueID}, {"provider", SiteCode::YAHOO}};
        for (const auto& [name, field] : LEAGUE_FIELDS)
            record[name] = league.*field;
        // The number comes from the list's size before this record is appended, so the first
        // league gets 1.
        if (numbering == Numbering::FromOne)
            record["leagueId"] = list.size() + 1;
        list.push_back(std::move(record));
    }
    return list;
}

// The provider and the running leagueId are not read back: LeagueEntry has no field for them, and
// writing the list sets them anew.
std::vector<LeagueEntry> leagueListFromJson(const Json& list) {
    std::vector<LeagueEntry> leagues;
    for (const Json& record : elements(list)) {
        LeagueEntry league{.providerLeagueID = toText(member(record, "providerLeagueID"))};
        for (const auto& [name, field] : LEAGUE_FIELDS)
            league.*field = toText(member(record, name));
        leagues.push_back(std::move(league));
    }
    return leagues;
}

} // namespace tessellor::yahoo
