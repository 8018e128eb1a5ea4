/*
 * Turns the raw bytes of the site's answers into the plain structs of the header and touches no
 * league data. Each XML parser passes a lambda to `parse`, which settles what the root element is;
 * the lambda then walks the children and reads attributes through the small helpers, which supply
 * the fallback for absent values. `parseLineupReply` goes round that wrapper, because it has to
 * give a reply even when the answer is not XML. No state is kept between calls, so the parsers may
 * run in any order.
 */
#include "sites/rtfs/answers.h"

#include "league/setup/league_configuration.h"
#include "platform/coerce.h"
#include "sites/xml_answer.h"

#include <algorithm>
#include <string>

namespace tessellor::rtfs {

namespace {

// Caps the conferences, divisions, teams and lineup rows kept, and bounds a valid week or draft
// place. Surplus entries are dropped, while a round count above it is cut down to it.
constexpr int MAX_COUNT = LeagueConfiguration::MAX_COUNT;

/// What `read` makes of the answer's root, which some answers wrap in one more element.
template <class Read>
auto parse(const QByteArray& answer, Read read) {
    return readXml(answer, [&](const XmlNode& root) {
        // An absent child is a node that tests false, so the parsers can ask for the same children
        // whether or not the wrapper is there.
        const XmlNode inner = root.child("realtime-fantasy-sports");
        return read(inner ? inner : root);
    });
}

int wholeNumber(const XmlNode& node, const char* name) {
    // A value such as "-3" becomes 0, so callers have to test only for 0 and for an upper bound.
    return std::max(0, toInt(node.attribute(name)));
}

std::optional<int> optionalWholeNumber(const XmlNode& node, const char* name) {
    // Keeps "not given" apart from 0: an absent or empty attribute gives nothing, whereas "0"
    // gives 0.
    return node.attribute(name).isEmpty() ? std::nullopt : std::optional(wholeNumber(node, name));
}

double number(const XmlNode& node, const char* name) {
    return toNumber(node.attribute(name), 0);
}

bool isTrue(const XmlNode& node, const char* name) {
    return node.attribute(name) == "true";
}

QStringList positionsOf(const std::vector<XmlNode>& nodes) {
    QStringList positions;
    for (const XmlNode& node : nodes)
        positions.append(node.attribute("position"));
    return positions;
}

// Joins the texts with nothing between them, so an empty result means that no node had any text;
// `parseLineupReply` relies on that.
QString textOf(const std::vector<XmlNode>& nodes) {
    QString text;
    for (const XmlNode& node : nodes)
        text += node.text();
    return text;
}

void addTeam(Standings& standings, const XmlNode& team, int division = 0, const QString& conferenceID = {}) {
    if (standings.teams.size() < MAX_COUNT)
        standings.teams.push_back({team.attribute("id"), team.attribute("name"), division, conferenceID});
}

void addDivision(Standings& standings, const XmlNode& division, const Conference* conference = nullptr) {
    // Taken before the name is appended, so it is the position the name is about to get, and the
    // teams below can store it.
    const auto index = static_cast<int>(standings.divisions.size());
    // A division beyond the cap is left out together with its teams, which would otherwise point
    // at an entry that does not exist.
    if (index == MAX_COUNT)
        return;
    standings.divisions.append((conference ? conference->name + '-' : QString()) + division.attribute("name"));
    for (const XmlNode& team : division.children())
        addTeam(standings, team, index, conference ? conference->id : QString());
}

void addConference(Standings& standings, const XmlNode& conference) {
    if (standings.conferences.size() == MAX_COUNT)
        return;
    standings.conferences.push_back({conference.attribute("conference-id"), conference.attribute("name")});
    // The pointer to the last conference stays valid throughout the loop, because `addDivision`
    // appends to the divisions and teams but not to the conferences.
    for (const XmlNode& division : conference.children())
        addDivision(standings, division, &standings.conferences.back());
}

std::vector<LineupRow> readLineup(const XmlNode& lineup, const XmlNode& roster) {
    const std::vector<XmlNode> rosterRows = roster.children();
    const QStringList rosterPositions = positionsOf(rosterRows);
    std::vector<LineupRow> rows;
    for (const XmlNode& node : lineup.children()) {
        LineupRow row{.position = node.attribute("position"), .minimum = wholeNumber(node, "min")};
        // The maximum is never below the minimum: min 2 with no max reads as 2 and 0, and becomes
        // 2 to 2.
        row.maximum = std::max(row.minimum, wholeNumber(node, "max"));
        if (row.maximum == 0 || rows.size() == MAX_COUNT)
            continue;
        // `rosterPositions` runs parallel to `rosterRows`, so one index serves both. The first
        // roster row with exactly the same position text counts; without a match the index is -1
        // and the row is no team unit.
        const qsizetype index = rosterPositions.indexOf(row.position);
        row.isTeamUnit = index >= 0 && rosterRows[index].attribute("team-player") == "1";
        rows.push_back(row);
    }
    return rows;
}

SiteRule readSiteRule(const XmlNode& rule) {
    return {.statistic = rule.attribute("statistic"),
            .category = rule.attribute("category"),
            .type = rule.attribute("type"),
            .initial = optionalWholeNumber(rule, "initial"),
            .end = optionalWholeNumber(rule, "end"),
            .points = number(rule, "points"),
            .interval = number(rule, "interval"),
            .intervalPoints = number(rule, "interval-pts"),
            .positions = positionsOf(rule.children())};
}

GameSide readSide(const XmlNode& game, const std::string& side) {
    // `side` is the prefix of the attribute names, so "away" reads "away-id", "away-score" and so
    // on. Each joined string lives until its full expression ends, which keeps the `c_str()`
    // pointer valid during the call.
    return {.teamID = game.attribute((side + "-id").c_str()),
            .score = number(game, (side + "-score").c_str()),
            .tieBreak = number(game, (side + "-tie-break").c_str()),
            .isLeagueAverage = game.attribute((side + "-name").c_str()) == "League Average"};
}

ScoresWeek readWeek(const XmlNode& node) {
    // The week number is not checked here; `parseFantasyScoresXML` drops those out of range.
    ScoresWeek week{wholeNumber(node, "nfl-week"), node.attribute("week-name").contains("Playoff Week")};
    for (const XmlNode& game : node.children("fantasy-game")) {
        // A winner of "0" names no team and is stored as empty, just like an absent attribute.
        const QString winnerID = game.attribute("winner-id");
        week.games.push_back({readSide(game, "away"), readSide(game, "home"), isTrue(game, "final"),
                              winnerID == "0" ? QString() : winnerID});
    }
    // These entries carry only a team and a score; the other fields of `GameSide` keep their
    // defaults.
    for (const XmlNode& score : node.children("fantasy-score"))
        week.scores.push_back({score.attribute("team-id"), number(score, "score")});
    return week;
}

// Serves both the available players and the rosters. Rows without an ID are kept here, and only
// `parseRostersXML` removes them.
std::vector<PlayerRow> readPlayers(const XmlNode& list) {
    std::vector<PlayerRow> rows;
    for (const XmlNode& player : list.children()) {
        rows.push_back({.rtfsID = player.attribute("rtfs-id"),
                        .statsID = player.attribute("stats-id"),
                        .name = player.attribute("name"),
                        .position = player.attribute("position").toUpper(),
                        .nflTeam = player.attribute("nfl-team"),
                        .teamPlayer = player.attribute("team-player"),
                        .isStarter = isTrue(player, "starter"),
                        .isFinal = isTrue(player, "final"),
                        .points = number(player, "points")});
    }
    return rows;
}

Pick readPick(const XmlNode& pick) {
    const QString rtfsID = pick.attribute("rtfs-id");
    // Matters only while "selection" is "0". Such a pick with "rtfs-id" "0" is open, and one with
    // "rtfs-id" "512" is a keeper; any other "selection" makes it a made pick, whatever the player
    // ID.
    const Pick::Kind unmade = rtfsID == "0" ? Pick::Open : Pick::Keeper;
    return {wholeNumber(pick, "round"), wholeNumber(pick, "number"),
            pick.attribute("selection") == "0" ? unmade : Pick::Made, pick.attribute("team-id"), rtfsID};
}

} // namespace

std::optional<bool> parseGuestAccess(const QByteArray& answer) {
    return parse(answer, [](const XmlNode& root) {
        // Only the word "false", in any case, closes the league. A missing element or attribute
        // counts as open.
        return root.child("league").attribute("guest-access").toLower() != "false";
    });
}

std::optional<QString> parseSessionId(const QByteArray& answer) {
    // An empty string is still a successful read, which lets the caller tell a refused sign-in
    // from an unreadable answer.
    return parse(answer, [](const XmlNode& root) { return root.child("session-id").text(); });
}

std::optional<Standings> parseStandingsXML(const QByteArray& answer) {
    return parse(answer, [](const XmlNode& root) {
        const XmlNode table = root.child("league-standings");
        Standings standings;
        standings.leagueName = table.attribute("league-name");
        // The three layouts can be handled in one loop: conferences hold divisions, divisions hold
        // teams, and any other element at this level is taken as a team.
        for (const XmlNode& node : table.children()) {
            if (node.name() == "conference")
                addConference(standings, node);
            else if (node.name() == "division")
                addDivision(standings, node);
            else
                addTeam(standings, node);
        }
        return standings;
    });
}

std::optional<Rules> parseRulesXML(const QByteArray& answer) {
    return parse(answer, [](const XmlNode& root) {
        const XmlNode all = root.child("league-rules");
        const XmlNode lineup = all.child("lineup");
        Rules rules;
        // Runs over all children, so sections such as the lineup also leave an entry here, with an
        // empty name and value where they lack those attributes.
        for (const XmlNode& rule : all.children())
            rules.settings.emplace_back(rule.attribute("name"), rule.attribute("value"));
        rules.playoffTeams = optionalWholeNumber(all.child("playoffs"), "total-teams");
        rules.rosterSize = wholeNumber(all.child("roster"), "max-players");
        rules.starters = wholeNumber(lineup, "max-starters");
        // Never more than all starters: 9 starters with a defensive limit of 11 gives 9.
        rules.defensiveStarters = std::min(rules.starters, wholeNumber(lineup, "max-defensive-starters"));
        rules.lineup = readLineup(lineup, all.child("roster"));
        // The flex entries are children of the same lineup element, so `readLineup` meets them too
        // and drops those with neither a min nor a max above 0.
        rules.offensiveFlex = positionsOf(lineup.children("offensive-flex-eligible"));
        rules.defensiveFlex = positionsOf(lineup.children("defensive-flex-eligible"));
        rules.scoring = readAll(all.child("scoring").children(), readSiteRule);
        return rules;
    });
}

std::optional<std::vector<ScoresWeek>> parseFantasyScoresXML(const QByteArray& answer) {
    return parse(answer, [](const XmlNode& root) {
        std::vector<ScoresWeek> weeks;
        for (const XmlNode& node : root.children("fantasy-scores")) {
            // A missing "nfl-week" reads as 0 and so falls out here as well.
            if (ScoresWeek week = readWeek(node); week.week >= 1 && week.week <= MAX_COUNT)
                weeks.push_back(std::move(week));
        }
        return weeks;
    });
}

std::optional<std::vector<PlayerRow>> parseAvailablePlayersXML(const QByteArray& answer) {
    return parse(answer, [](const XmlNode& root) { return readPlayers(root.child("available-players")); });
}

std::optional<std::vector<Roster>> parseRostersXML(const QByteArray& answer) {
    return parse(answer, [](const XmlNode& root) {
        std::vector<Roster> rosters;
        for (const XmlNode& node : root.children()) {
            Roster roster{node.attribute("team-id"), node.name() == "roster", readPlayers(node)};
            // Runs before the team check and can leave a roster empty; an empty roster is still
            // returned, as long as its team is named.
            std::erase_if(roster.players, [](const PlayerRow& row) { return row.rtfsID.isEmpty(); });
            if (!roster.teamID.isEmpty())
                rosters.push_back(std::move(roster));
        }
        return rosters;
    });
}

std::optional<Draft> parseDraftXML(const QByteArray& answer) {
    return parse(answer, [](const XmlNode& root) {
        const XmlNode node = root.child("draft");
        Draft draft;
        // An absent type counts as serpentine, but any value other than "S-Style", even an empty
        // one, does not.
        draft.isSerpentine = !node.hasAttribute("draft-type") || node.attribute("draft-type") == "S-Style";
        draft.isOnline = isTrue(node, "online");
        draft.rounds = std::min(wholeNumber(node, "rounds"), MAX_COUNT);
        draft.countdown = wholeNumber(node, "countdown");
        draft.made = wholeNumber(node, "made");
        for (const XmlNode& pick : node.children()) {
            // The children include the order element besides the picks; having a round is what
            // marks a pick.
            if (!pick.attribute("round").isEmpty())
                draft.picks.push_back(readPick(pick));
        }

        const XmlNode order = node.child("order");
        // The two flags differ when "established" is absent: with slots listed, `hasOrder` is true
        // and `isEstablished` false. With "true" both hold, and with "false" neither does.
        draft.hasOrder = !order.children().empty() && order.attribute("established") != "false";
        draft.isEstablished = isTrue(order, "established");
        for (const XmlNode& slot : order.children()) {
            if (const int place = wholeNumber(slot, "number"); place >= 1 && place <= MAX_COUNT)
                draft.order.emplace_back(slot.attribute("team-id"), place);
        }
        return draft;
    });
}

LineupReply parseLineupReply(const QByteArray& answer) {
    // An unreadable answer becomes an empty node, in which neither element is found, so the reply
    // ends up carrying the raw text.
    const XmlNode root = parseXml(answer).value_or(XmlNode());
    if (const QString success = textOf(root.children("success")); !success.isEmpty())
        return {true, success};
    const QString status = textOf(root.children("status"));
    return {false, status.isEmpty() ? QString::fromUtf8(answer) : status};
}

} // namespace tessellor::rtfs
