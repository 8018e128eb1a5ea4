/*
 * Turns the XML that MyFantasyLeague sends into the plain structs of the header. Each parser
 * starts from the root element and applies small readers to the elements below it, so a nested
 * answer is built from the inside out, and nothing is kept between calls. Apart from the scoring
 * rules, an error document is read like any other, so callers have to tell it apart themselves,
 * with errorText or an isError flag.
 */
#include "sites/mfl/answers.h"

#include "platform/coerce.h"
#include "sites/xml_answer.h"

#include <QRegularExpression>

#include <algorithm>

namespace tessellor::mfl {

namespace {

constexpr int SECONDS_PER_GAME = 3600;
constexpr int SHORTEST_PICK_CLOCK = 60;

// Negative numbers become 0, so the counts and times read through here cannot fall below it.
int wholeNumber(const QString& text) {
    return std::max(0, toInt(text));
}

int count(const XmlNode& element, const char* attribute) {
    return wholeNumber(element.attribute(attribute));
}

// The name of the root alone marks an error document, in capitals or not.
bool isError(const XmlNode& root) {
    return root.name().compare(u"error", Qt::CaseInsensitive) == 0;
}

// ---- The league

Franchise readFranchise(const XmlNode& element) {
    return {element.attribute("id"), element.attribute("name"), element.attribute("division"),
            count(element, "bbidAvailableBalance")};
}

Division readDivision(const XmlNode& element) {
    return {element.attribute("id"), element.attribute("name"), element.attribute("conference")};
}

PositionLimit readPositionLimit(const XmlNode& element) {
    // "RB+WR" gives one limit that two positions share. A name without a plus gives a list of one,
    // even when the name is empty.
    return {element.attribute("name").split('+'), element.attribute("limit")};
}

HistoryEntry readHistoryEntry(const XmlNode& element) {
    return {element.attribute("year"), element.attribute("url")};
}

/// The site writes "hours:minutes".
int pickClockSeconds(const QString& text) {
    const QStringList parts = text.split(':');
    // "1:30" gives 3600 + 1800 = 5400 seconds. Text without a colon counts as 0, which the next
    // line raises to 60. The sum is done in double because a large number of hours times 3600
    // would overflow an int.
    const double seconds = parts.size() < 2 ? 0 : wholeNumber(parts[0]) * 3600.0 + wholeNumber(parts[1]) * 60.0;
    return std::max(SHORTEST_PICK_CLOCK, truncateToInt(seconds));
}

LeagueAnswer readLeague(const XmlNode& root) {
    std::vector<double> buckets;
    // An empty attribute still yields one bucket, because splitting an empty text gives one empty
    // part.
    for (const QString& bucket : root.attribute("victoryPointsBuckets").split(' '))
        buckets.push_back(toNumber(bucket, 0));

    const XmlNode franchises = root.child("franchises");
    const XmlNode starters = root.child("starters");
    // The starter count is what follows the last hyphen, so "8-10" gives 10 and "9" gives 9. The
    // victory points for a win and a loss are read without wholeNumber, so they may be negative.
    return {.name = root.attribute("name"),
            .lastRegularSeasonWeek = count(root, "lastRegularSeasonWeek"),
            .endWeek = count(root, "endWeek"),
            .currentWaiverType = root.attribute("currentWaiverType"),
            .maxKeepers = count(root, "maxKeepers"),
            .standingsSort = root.attribute("standingsSort").split(','),
            .isAllPlay = root.attribute("h2h") == "ALL",
            .victoryPointsWin = toInt(root.attribute("victoryPointsWin")),
            .victoryPointsLoss = toInt(root.attribute("victoryPointsLoss")),
            .victoryPointsBuckets = std::move(buckets),
            .rosterSize = count(root, "rosterSize"),
            .playerLimitUnit = root.attribute("playerLimitUnit"),
            .rostersPerPlayer = count(root, "rostersPerPlayer"),
            .loadRosters = root.attribute("loadRosters"),
            .draftLimitSeconds = pickClockSeconds(root.attribute("draftLimitHours")),
            .franchiseCount = count(franchises, "count"),
            .franchises = readAll(franchises.children(), readFranchise),
            .divisions = readAll(root.child("divisions").children("division"), readDivision),
            .starterCount = wholeNumber(starters.attribute("count").section('-', -1)),
            .defensiveStarterCount = count(starters, "idp_starters"),
            .starters = readAll(starters.children(), readPositionLimit),
            .rosterLimits = readAll(root.child("rosterLimits").children(), readPositionLimit),
            .history = readAll(root.child("history").children("league"), readHistoryEntry)};
}

PlayoffBracket readBracket(const XmlNode& element) {
    return {count(element, "startWeek"), count(element, "teamsInvolved")};
}

PlayerRow readPlayer(const XmlNode& element) {
    return {element.attribute("id"), element.attribute("stats_id"), element.attribute("name"),
            element.attribute("position"), element.attribute("team")};
}

// ---- The season

LineupPlayer readLineupPlayer(const XmlNode& element) {
    // An empty score leaves the optional unset, which keeps "no score yet" apart from a score of
    // 0.
    const QString score = element.attribute("score");
    return {element.attribute("id"), element.attribute("status") == "starter",
            score.isEmpty() ? std::nullopt : std::optional(toNumber(score, 0))};
}

FranchiseWeek readFranchiseWeek(const XmlNode& element) {
    // The system lineup is known only by the site's exact comment; any other wording leaves the
    // flag false.
    return {.id = element.attribute("id"),
            .score = toNumber(element.attribute("score"), 0),
            .result = element.attribute("result"),
            .isSystemLineup = element.attribute("comments") == "Best Starting Lineup Assigned By System",
            .players = readAll(element.children("player"), readLineupPlayer)};
}

Game readGame(const XmlNode& element) {
    Game game;
    for (const XmlNode& child : element.children()) {
        if (child.name() == "franchise") {
            game.sides.push_back(readFranchiseWeek(child));
            continue;
        }
        // Any child not called "franchise" is taken for a group, and its own children are read as
        // franchises whatever their names are.
        for (const XmlNode& member : child.children())
            game.grouped.push_back(readFranchiseWeek(member));
    }
    return game;
}

WeekAnswer readWeek(const XmlNode& element) {
    return {count(element, "week"), readAll(element.children("matchup"), readGame),
            readAll(element.children("franchise"), readFranchiseWeek)};
}

Roster readRoster(const XmlNode& element) {
    Roster roster{element.attribute("id"), {}};
    for (const XmlNode& player : element.children())
        roster.playerIDs.append(player.attribute("id"));
    return roster;
}

// ---- The draft and the rules

DraftAnswer readDraft(const XmlNode& root) {
    // A time on the root stands for all picks. A pick without a time of its own is then no sign of
    // a keeper.
    const bool hasOneTimeForAll = !root.attribute("timestamp").isEmpty();
    const auto readPick = [&](const XmlNode& element) {
        // The site writes "0000" for a pick that is still open. It becomes an empty ID, which is
        // what isMade tests.
        const QString player = element.attribute("player");
        return DraftPick{.franchiseID = element.attribute("franchise"),
                         .playerID = player == "0000" ? QString() : player,
                         .round = count(element, "round"),
                         .isKeeper = !hasOneTimeForAll && element.attribute("timestamp").isEmpty()};
    };
    // The flag goes along with the units because a refusal and a draft without units would
    // otherwise look the same.
    return {isError(root), readAll(root.children(), [&](const XmlNode& unit) {
                return DraftUnit{unit.attribute("unit"), readAll(unit.children(), readPick)};
            })};
}

ScoringRuleText readRule(const XmlNode& element) {
    return {element.child("event").text(), element.child("range").text(), element.child("points").text()};
}

PositionRules readPositionRules(const XmlNode& element) {
    return {element.attribute("positions").split('|'), readAll(element.children(), readRule)};
}

/// What an answer says, its markup left out: it is shown as it stands.
QString wordsOf(const XmlNode& root) {
    return root.wholeText().simplified();
}

/// The words, however the site cased, spaced or ended them.
QString plainWords(const QString& text) {
    // The pattern takes spaces and marks in any mix at the end, so "Not found. !" is cut to "not
    // found". Being static, it is compiled only once.
    static const QRegularExpression stops(R"([\s.!?]+$)");
    return text.simplified().toLower().remove(stops);
}

} // namespace

// Bytes that are not XML give nothing here, just as a good answer does. It is the parser called
// afterwards that turns them down.
std::optional<QString> errorText(const QByteArray& xml) {
    const std::optional<XmlNode> root = parseXml(xml);
    return root && isError(*root) ? std::optional(wordsOf(*root)) : std::nullopt;
}

bool saysLeagueIsUnknown(const QString& siteText, const QString& leagueID) {
    // Only the whole of one of the site's own answers for a league that it does not have, naming no ID or the one asked
    // for: words such as "league" and "not found" also come in its faults ("Internal error: league database not found")
    // and its refusals ("Missing/Invalid League Access"), after which the league may well be there; and the answer for
    // another league is not about this one.
    const QString id = plainWords(leagueID);
    // Both texts go through the same cleaning before they are compared. For the ID "123", the
    // answer "Invalid league ID 123." becomes "invalid league id 123" and matches, while the same
    // words about 124 do not.
    const QString words = plainWords(siteText);
    return words == u"no such league" || words == u"invalid league id" || words == "invalid league id " + id ||
           words == "league id " + id + " does not exist";
}

std::optional<LeagueAnswer> parseLeague(const QByteArray& xml) {
    return readXml(xml, readLeague);
}

std::optional<QSet<QString>> parseLockedPlayers(const QByteArray& xml) {
    return readXml(xml, [](const XmlNode& root) {
        // All units share one set, so a player who is locked in one unit and free in another
        // counts as locked.
        QSet<QString> locked;
        for (const XmlNode& unit : root.children("leagueUnit")) {
            for (const XmlNode& player : unit.children("player")) {
                if (player.attribute("status") == "locked")
                    locked.insert(player.attribute("id"));
            }
        }
        return locked;
    });
}

std::optional<std::vector<PlayoffBracket>> parsePlayoffBrackets(const QByteArray& xml) {
    return readXml(xml, [](const XmlNode& root) { return readAll(root.children("playoffBracket"), readBracket); });
}

std::optional<std::vector<PlayerRow>> parsePlayersXML(const QByteArray& xml) {
    return readXml(xml, [](const XmlNode& root) { return readAll(root.children(), readPlayer); });
}

std::optional<QSet<QString>> parseNflScheduleXML(const QByteArray& xml) {
    return readXml(xml, [](const XmlNode& root) {
        QSet<QString> playing;
        for (const XmlNode& game : root.children("matchup")) {
            // With the full 3600 seconds left a game has not begun and is skipped. At 3599 its
            // teams count, and at 0 they still do, so the set includes teams that have finished.
            if (count(game, "gameSecondsRemaining") >= SECONDS_PER_GAME)
                continue;
            for (const XmlNode& team : game.children("team"))
                playing.insert(team.attribute("id"));
        }
        return playing;
    });
}

std::optional<std::vector<WeekAnswer>> parseWeeklyResultsXML(const QByteArray& xml) {
    return readXml(xml, [](const XmlNode& root) { return readAll(root.children("weeklyResults"), readWeek); });
}

std::optional<WeekAnswer> parseOneWeek(const QByteArray& xml) {
    // Here the root is itself the week, whereas the season's answer has a weeklyResults element
    // for each week below its root.
    return readXml(xml, readWeek);
}

std::optional<std::vector<Roster>> parseRostersXML(const QByteArray& xml) {
    return readXml(xml, [](const XmlNode& root) { return readAll(root.children(), readRoster); });
}

std::optional<DraftAnswer> parseDraftResultsXML(const QByteArray& xml) {
    return readXml(xml, readDraft);
}

std::optional<std::vector<PositionRules>> parseRulesXML(const QByteArray& xml) {
    // Parsing is separate from reading here, so that the error test can come between them and
    // still give nothing.
    const std::optional<XmlNode> root = parseXml(xml);
    if (!root || isError(*root))
        return std::nullopt;
    return readAll(root->children(), readPositionRules);
}

std::optional<Reply> parseReply(const QByteArray& xml) {
    return readXml(xml, [](const XmlNode& root) {
        // The sign-in takes a non-empty user ID as success without looking at isError.
        return Reply{isError(root), wordsOf(root), root.attribute("MFL_USER_ID")};
    });
}

} // namespace tessellor::mfl
