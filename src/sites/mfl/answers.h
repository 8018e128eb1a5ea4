#pragma once

#include <QByteArray>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

/// MyFantasyLeague's answers as plain data. IDs are the site's own, and nothing has been checked against a league.
/// Each parser gives nothing for bytes that are not an XML document.
namespace tessellor::mfl {

struct Franchise {
    QString id; ///< Four digits, counting from "0001".
    QString name;
    QString division;
    int biddingBalance = 0;
};

struct Division {
    QString id;
    QString name;
    QString conference;
};

/// How many players of some positions a team may start, or hold.
struct PositionLimit {
    QStringList positions; ///< Never empty.
    QString limit;         ///< "2" or "1-3".
};

/// The league's home page in one of its seasons.
struct HistoryEntry {
    QString year;
    QString url;
};

struct LeagueAnswer {
    QString name; ///< Empty when the site knows no such league.
    int lastRegularSeasonWeek = 0;
    int endWeek = 0;
    QString currentWaiverType;
    int maxKeepers = 0;
    QStringList standingsSort; ///< Never empty.
    bool isAllPlay = false;
    int victoryPointsWin = 0;
    int victoryPointsLoss = 0;
    std::vector<double> victoryPointsBuckets;
    int rosterSize = 0;
    QString playerLimitUnit; ///< Within what a player is unique: "LEAGUE", "CONFERENCE" or "DIVISION".
    int rostersPerPlayer = 0;
    QString loadRosters;
    int draftLimitSeconds = 0;

    int franchiseCount = 0;
    std::vector<Franchise> franchises;
    std::vector<Division> divisions;
    int starterCount = 0;
    int defensiveStarterCount = 0;
    std::vector<PositionLimit> starters;
    std::vector<PositionLimit> rosterLimits;
    std::vector<HistoryEntry> history;
};

struct PlayoffBracket {
    int startWeek = 0;
    int teamsInvolved = 0;
};

struct PlayerRow {
    QString id;
    QString statsID;
    QString name;
    QString position;
    QString team;
};

struct LineupPlayer {
    QString id;
    bool isStarter = false;
    std::optional<double> score;
};

/// A franchise's week. In a game its ID may also be "AVG", the league average, or "BYE".
struct FranchiseWeek {
    QString id;
    double score = 0;
    QString result;
    bool isSystemLineup = false; ///< The site picks the best starters after the games, so nobody is locked.
    std::vector<LineupPlayer> players;
};

struct Game {
    std::vector<FranchiseWeek> sides;   ///< Away, then home.
    std::vector<FranchiseWeek> grouped; ///< Listed one level further down; they have a score but no result.
};

struct WeekAnswer {
    int week = 0;
    std::vector<Game> games;
    std::vector<FranchiseWeek> franchises; ///< Those outside any game.
};

struct Roster {
    QString franchiseID;
    QStringList playerIDs;
};

struct DraftPick {
    QString franchiseID;
    QString playerID; ///< Empty while the pick is open.
    int round = 0;
    bool isKeeper = false; ///< The pick has no time: it was entered beforehand rather than made.

    bool isMade() const { return !playerID.isEmpty(); }
};

/// The draft of the whole league, or of one division or conference.
struct DraftUnit {
    QString unit;
    std::vector<DraftPick> picks;
};

struct DraftAnswer {
    bool isError = false;
    std::vector<DraftUnit> units;
};

struct ScoringRuleText {
    QString event;
    QString range;
    QString points;
};

struct PositionRules {
    QStringList positions;
    std::vector<ScoringRuleText> rules;
};

/// The short answer to a sign-in or an import.
struct Reply {
    bool isError = false;
    QString text;   ///< All text inside the root, without its markup.
    QString userID; ///< A secret; only a successful sign-in has it.
};

/// The site's own words, when it has answered with an error document in place of what was asked for.
std::optional<QString> errorText(const QByteArray& xml);
/// Whether the words of an error document say that there is no league of the ID asked for, rather than that the site
/// would not or could not answer.
bool saysLeagueIsUnknown(const QString& siteText, const QString& leagueID);

std::optional<LeagueAnswer> parseLeague(const QByteArray& xml);
/// The free agents who cannot be signed at present.
std::optional<QSet<QString>> parseLockedPlayers(const QByteArray& xml);
std::optional<std::vector<PlayoffBracket>> parsePlayoffBrackets(const QByteArray& xml);
std::optional<std::vector<PlayerRow>> parsePlayersXML(const QByteArray& xml);
/// The professional teams whose game has begun.
std::optional<QSet<QString>> parseNflScheduleXML(const QByteArray& xml);
/// The season so far.
std::optional<std::vector<WeekAnswer>> parseWeeklyResultsXML(const QByteArray& xml);
/// The answer for a single week.
std::optional<WeekAnswer> parseOneWeek(const QByteArray& xml);
std::optional<std::vector<Roster>> parseRostersXML(const QByteArray& xml);
std::optional<DraftAnswer> parseDraftResultsXML(const QByteArray& xml);
/// Also gives nothing for an error document, which would otherwise read as a league in which nothing scores.
std::optional<std::vector<PositionRules>> parseRulesXML(const QByteArray& xml);
std::optional<Reply> parseReply(const QByteArray& xml);

} // namespace tessellor::mfl
