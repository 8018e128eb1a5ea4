#pragma once

#include "platform/json_fwd.h"
#include "sites/gateway/player_feed.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>
#include <stdexcept>
#include <vector>

/// Yahoo's answers as plain data, with the fields under Yahoo's own names. A parser gives nothing only when the bytes
/// are not XML: a missing element reads as an empty text, a missing list as an empty list.
///
/// A league's key is "390.l.12", the key of its third team "390.l.12.t.3" and that of a player "390.p.7200".
namespace tessellor::yahoo {

/// The answers could be read, but make no league.
class AssemblyError : public std::runtime_error {
public:
    explicit AssemblyError(const QString& text) : std::runtime_error(text.toStdString()) {}
};

struct LeagueEntry {
    QString providerLeagueID{};
    QString league_key{};
    QString name{};
    QString draft_status{};
    QString scoring_type{};
    QString start_week{};
    QString end_week{};
    QString num_teams{};
    QString renew{}; ///< Last season's league that this one continues, written "390_12".

    bool renews(const QString& leagueKey) const;
    /// That of a slot which is linked to this league.
    QString accountString() const;
};

struct RosterEntry {
    QString player_id{};
    QString display_position{};
    QString editorial_team_abbr{};
    QString selected_position{};
};

/// Which of the fields are filled depends on the resource.
struct TeamEntry {
    QString team_key{};
    QString name{};
    QString division_id{};
    bool is_owned_by_current_login = false;
    std::vector<RosterEntry> players{};

    /// The team's number within its league, from 1.
    int team_id() const;
};

struct DraftResult {
    QString team_key{};
    QString player_key{};

    /// Empty while the pick is open.
    QString playerID() const;
};

struct RosterPosition {
    QString position; ///< "QB", a combination such as "W/R/T", "BN" or "IR".
    int count = 0;
};

struct StatCategory {
    QString stat_id;
    QString name;
    QString position_type;
    /// For every position type that it is listed for: it scores nobody.
    bool is_only_display_stat = false;
    /// The position types that it scores, where its `stat_position_types` name them: one can be shown only for one
    /// type and score the next. Empty for `position_type` alone.
    QStringList scoredPositionTypes{};
};

struct StatModifier {
    QString stat_id;
    double value = 0;
};

struct Division {
    QString division_id;
    QString name;
};

struct LeagueSettings {
    bool is_auction_draft = false;
    bool uses_playoff = false;
    int playoff_start_week = 0; ///< 0 for none.
    int num_playoff_teams = 0;
    QString waiver_type{};
    int max_teams = 0;
    std::vector<RosterPosition> roster_positions{};
    std::vector<StatCategory> stat_categories{};
    std::vector<StatModifier> stat_modifiers{};
    std::vector<Division> divisions{};

    int regularSeasonWeeks() const;
};

struct ScoreboardTeam {
    QString team_key;
    QString name;
    double team_points_total = 0;
};

struct ScoreboardMatchup {
    int week = 0;
    QString winner_team_key{};
    bool is_tied = false;
    std::vector<ScoreboardTeam> teams{};

    bool isPlayed() const { return is_tied || !winner_team_key.isEmpty(); }
};

/// What a full load collects before any of it is written into the league set-up.
struct LeagueAnswers {
    LeagueEntry selectedLeague{};
    std::vector<TeamEntry> TeamDataArray{};
    /// The teams with their players but without lineups; it has them even before the draft.
    std::vector<TeamEntry> teamPlayers{};
    TeamEntry MyTeam{};
    std::vector<DraftResult> DraftResultArray{};
    std::vector<LeagueSettings> LeagueSettingsArray{};
    std::vector<ScoreboardMatchup> LeagueScoreboardArray{};
    std::vector<TeamEntry> TeamRosterArray{};
};

using PlayerList = std::vector<gateway::FeedPlayer>;

std::optional<std::vector<LeagueEntry>> parseMyLeagues(const QByteArray& answer);
std::optional<std::vector<LeagueEntry>> parseLeagues(const QByteArray& answer);
std::optional<std::vector<TeamEntry>> parseMyTeams(const QByteArray& answer);
/// With the rosters, if the answer has them.
std::optional<std::vector<TeamEntry>> parseTeams(const QByteArray& answer);
/// Teams of one name get numbers.
std::optional<std::vector<TeamEntry>> parseTeamPlayers(const QByteArray& answer);
std::optional<std::vector<DraftResult>> parseDraftResults(const QByteArray& answer);
std::optional<std::vector<LeagueSettings>> parseSettings(const QByteArray& answer);
std::optional<std::vector<ScoreboardMatchup>> parseScoreboard(const QByteArray& answer);
/// The gateway's JSON; nothing when it lists nobody.
std::optional<PlayerList> parsePlayerList(const QByteArray& answer);

QString teamKey(const QString& leagueKey, int team_id);
/// The last of the teams that plays in that league; an empty entry when none does.
TeamEntry teamInLeague(const std::vector<TeamEntry>& teams, const QString& leagueKey);

/// The form in which the account keeps the user's leagues. The forms store theirs with running numbers.
enum class Numbering { None, FromOne };
Json leagueListToJson(const std::vector<LeagueEntry>& leagues, Numbering numbering);
std::vector<LeagueEntry> leagueListFromJson(const Json& list);

} // namespace tessellor::yahoo
