#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>
#include <vector>

/// The answers of RealTimeFantasySports as plain data. A parser gives nothing for an answer that is not XML, and reads
/// whatever is missing as empty or 0. No whole number is negative.
namespace tessellor::rtfs {

/// Whether guests may read the league.
std::optional<bool> parseGuestAccess(const QByteArray& answer);
/// Empty when the sign-in was refused.
std::optional<QString> parseSessionId(const QByteArray& answer);

// ---- Standings

struct Conference {
    QString id;
    QString name;
};

struct StandingsTeam {
    QString id;
    QString name;
    int division = 0;       ///< Into `Standings::divisions`; 0 also outside any.
    QString conferenceID{}; ///< Empty outside any.
};

struct Standings {
    QString leagueName;
    std::vector<Conference> conferences;
    QStringList divisions; ///< Within a conference, "AFC-East".
    std::vector<StandingsTeam> teams;
};

std::optional<Standings> parseStandingsXML(const QByteArray& answer);

// ---- Rules

struct LineupRow {
    QString position; ///< Several are joined by "/", and "Flex", "OFlex" and "DFlex" stand for the flex lists.
    int minimum = 0;
    int maximum = 0;
    bool isTeamUnit = false; ///< It is filled by all of a professional team's players at the position.
};

/// One of the league's scoring rules.
struct SiteRule {
    QString statistic;
    QString category{};
    QString type{};
    std::optional<int> initial{};
    std::optional<int> end{};
    double points = 0;
    double interval = 0;
    double intervalPoints = 0;
    QStringList positions{};
};

struct Rules {
    std::vector<std::pair<QString, QString>> settings; ///< Name and value, in the order of the answer.
    std::optional<int> playoffTeams;
    int rosterSize = 0;
    int starters = 0;
    int defensiveStarters = 0;
    std::vector<LineupRow> lineup; ///< Only the rows that allow a starter.
    QStringList offensiveFlex;
    QStringList defensiveFlex;
    std::vector<SiteRule> scoring;
};

std::optional<Rules> parseRulesXML(const QByteArray& answer);

// ---- Scores

struct GameSide {
    QString teamID;
    double score = 0;
    double tieBreak = 0;
    bool isLeagueAverage = false;
};

struct Game {
    GameSide away;
    GameSide home;
    bool isFinal = false;
    QString winnerID{}; ///< Empty when the scores decide.
};

struct ScoresWeek {
    int week = 0;
    bool isPlayoffWeek = false;
    std::vector<Game> games{};
    std::vector<GameSide> scores{}; ///< For a league without games.
};

/// Leaves out the weeks that no league has.
std::optional<std::vector<ScoresWeek>> parseFantasyScoresXML(const QByteArray& answer);

// ---- Players

struct PlayerRow {
    QString rtfsID;
    QString statsID;
    QString name;
    QString position; ///< In capitals.
    QString nflTeam;
    QString teamPlayer; ///< "true", or sometimes the position, for a team unit.
    bool isStarter = false;
    bool isFinal = false;
    double points = 0;
};

struct Roster {
    QString teamID;
    bool isWhole = true; ///< False for any other list of a team's players, whose length says nothing.
    std::vector<PlayerRow> players{};
};

std::optional<std::vector<PlayerRow>> parseAvailablePlayersXML(const QByteArray& answer);
std::optional<std::vector<Roster>> parseRostersXML(const QByteArray& answer);

// ---- The draft

struct Pick {
    enum Kind { Open, Made, Keeper };

    int round = 0;
    int number = 0; ///< Within the round, from 1.
    Kind kind = Open;
    QString teamID;
    QString rtfsID;
};

struct Draft {
    bool isSerpentine = true;
    bool isOnline = false;
    int rounds = 0;
    int countdown = 0; ///< Seconds until it begins.
    int made = 0;
    std::vector<Pick> picks;
    bool hasOrder = false;                      ///< The site lists one and does not deny that it is established.
    bool isEstablished = false;                 ///< The site says so.
    std::vector<std::pair<QString, int>> order; ///< A team's ID and its place, from 1.
};

std::optional<Draft> parseDraftXML(const QByteArray& answer);

// ---- Setting a lineup

struct LineupReply {
    bool isConfirmed = false;
    QString text; ///< The site's words; the whole answer if it has none.
};

LineupReply parseLineupReply(const QByteArray& answer);

} // namespace tessellor::rtfs
