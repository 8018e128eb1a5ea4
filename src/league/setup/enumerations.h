#pragma once

#include <QString>
#include <QStringList>

// The vocabulary of a league set-up. A value is its text: that is how it is stored and sent, and two constants with the
// same text are the same value.

namespace tessellor {

/// The phase that a league is in.
namespace RosterState {
inline const QString PREVIOUS = QStringLiteral("Pre-Draft");
inline const QString DRAFT = QStringLiteral("Draft");
inline const QString INSEASON = QStringLiteral("In-Season");

/// The phases that the selected league slot offers. The menu rewrites the list, so read it afresh at each use.
QStringList& LEGAL_VALUES();
} // namespace RosterState

/// The site that hosts a league.
namespace LeagueProvider {
inline const QString MANUAL = QStringLiteral("Manual");
inline const QString MY_FANTASY_LEAGUE = QStringLiteral("MyFantasyLeague");
inline const QString CBS = QStringLiteral("CBS");
inline const QString RTFSPORTS = QStringLiteral("RealTime Fantasy Sports");
inline const QString ESPNSS = QStringLiteral("ESPN");
inline const QString YSS = QStringLiteral("Yahoo");
inline const QString FANDUEL = QStringLiteral("FanDuel");
inline const QString DRAFTKINGS = QStringLiteral("DraftKings");

inline constexpr double MANUAL_VERSION = 1;
inline constexpr double MY_FANTASY_LEAGUE_VERSION = 1.3;
inline constexpr double CBS_VERSION = 1.1;
inline constexpr double RTFSPORTS_VERSION = 1.1;
inline constexpr double ESPNSS_VERSION = 1;
inline constexpr double YSS_VERSION = 1;

inline const QString STATS_ID = QStringLiteral("statsID");
inline const QString CBS_ID = QStringLiteral("cbsID");
inline const QString ESPN_ID = QStringLiteral("espnID");

extern const QStringList LEGAL_VALUES;
/// Each site's player-ID scheme, parallel to `LEGAL_VALUES`.
extern const QStringList AVAILABLE_IDs;
/// The sites whose league slots can be opened.
extern const QStringList LEGAL_SELECTION_VALUES;
extern const QStringList DFS_LEGAL_VALUES;

/// The format version of the set-ups saved for a site; 0 when it has none.
double SETUP_VERSION(const QString& site);
/// The ID system of the sport data that a site's player IDs belong to; empty for an unknown site.
QString playerIDScheme(const QString& site);
/// Whether the site makes its lineup slots of rows of positions, which it always sends.
bool hasLineupRows(const QString& site);
} // namespace LeagueProvider

/// The kind of a roster position, which decides the scoring groups that apply to it.
namespace PositionType {
inline const QString OFFENSIVE_PLAYER = QStringLiteral("Offensive Player");
inline const QString DEFENSIVE_PLAYER = QStringLiteral("Defensive Player");
inline const QString DEFENSE_OR_SPECIAL_TEAM_PLAYER = QStringLiteral("Defense or Special Team Player");
inline const QString COACH = QStringLiteral("Coach");

extern const QStringList LEGAL_VALUES;
} // namespace PositionType

/// Waiver systems, by the site that offers them. Many share a text, so a stored value does not tell its site.
namespace WaiverType {
inline const QString OTHER_WAIVER_FCFS = QStringLiteral("First Come First Served");
inline const QString OTHER_WAIVER_BBID = QStringLiteral("Blind Bidding");
inline const QString OTHER_WAIVERS = QStringLiteral("Waivers");
inline const QString OTHER_FAAB_AUTO = QStringLiteral("FAAB Auto");
inline const QString OTHER_NONE = QStringLiteral("None");

inline const QString& CBS_WAIVERS = OTHER_WAIVERS;
inline const QString& CBS_NONE = OTHER_NONE;
inline const QString CBS_FAAB_APPROVE = QStringLiteral("FAAB Approve");
inline const QString& CBS_FAAB_AUTO = OTHER_FAAB_AUTO;
inline const QString CBS_APPROVE = QStringLiteral("Approve");
inline const QString CBS_FREE_FOR_ALL = QStringLiteral("Free-for-all");
inline const QString CBS_WAIVER_BBIDA = QStringLiteral("Blind Bidding Approve");
inline const QString& CBS_WAIVER_BBID = OTHER_WAIVER_BBID;

inline const QString& MFL_WAIVER_NONE = OTHER_NONE;
inline const QString& MFL_WAIVER_BBID = OTHER_WAIVER_BBID;
inline const QString& MFL_WAIVER_FCFS = OTHER_WAIVER_FCFS;
inline const QString MFL_WAIVER_REVERSE = QStringLiteral("Worst to First");

inline const QString RTFS_WAIVER_GROUPS = QStringLiteral("Waiver Groups");
inline const QString& RTFS_WAIVER_REVERSE = MFL_WAIVER_REVERSE;
inline const QString& RTFS_NONE = OTHER_NONE;

inline const QString& ESPN_WAIVER_FCFS = OTHER_WAIVER_FCFS;
inline const QString ESPN_WAIVER_BBID = QStringLiteral("Free Agent Auction");
inline const QString& ESPN_WAIVERS = OTHER_WAIVERS;
inline const QString& ESPN_NONE = OTHER_NONE;

inline const QString& YAHOO_WAIVER_FCFS = OTHER_WAIVER_FCFS;
inline const QString& YAHOO_WAIVER_BBID = OTHER_WAIVER_BBID;
inline const QString& YAHOO_WAIVERS = OTHER_WAIVERS;
inline const QString YAHOO_FAAB = QStringLiteral("FAAB");
inline const QString& YAHOO_NONE = OTHER_NONE;

extern const QStringList LEGAL_VALUES;
} // namespace WaiverType

/// What the regular-season standings are decided by.
namespace RegSeasonWinCriteria {
inline const QString WINS = QStringLiteral("Wins");
inline const QString FANTASY_POINTS = QStringLiteral("FantasyPoints");
inline const QString VICTORY_POINTS = QStringLiteral("VictoryPoints");

extern const QStringList LEGAL_VALUES;
} // namespace RegSeasonWinCriteria

/// The order in which a draft deals its picks.
namespace DraftType {
inline const QString AUCTION = QStringLiteral("Auction");
inline const QString SERPENTINE = QStringLiteral("Serpentine");
inline const QString ROUNDROBIN = QStringLiteral("Round-Robin");
inline const QString THIRDROUNDREVERSAL = QStringLiteral("Third-Round-Reversal");

extern const QStringList LEGAL_VALUES;
} // namespace DraftType

/// The default weights of three seasons in a dynasty league: each is the one before over the golden ratio.
namespace DynastyRules {
inline constexpr double DYNASTY_THIS_YEAR_FACTOR = 1;
inline constexpr double DYNASTY_NEXT_YEAR_FACTOR = 0.61803398875;
inline constexpr double DYNASTY_THIRD_YEAR_FACTOR = 0.38196601125;
} // namespace DynastyRules

/// How the set-up popups name the combinations of the keeper and dynasty flags.
namespace LeagueType {
inline const QString REDRAFT = QStringLiteral("Redraft");
inline const QString KEEPER = QStringLiteral("Keeper");
inline const QString DYNASTY = QStringLiteral("Dynasty");

/// The types that the selected league slot offers. The menu rewrites the list, so read it afresh at each use.
QStringList& LEGAL_VALUES();
} // namespace LeagueType

namespace Sport {
inline const QString NATIONAL_FOOTBALL_LEAGUE = QStringLiteral("NFL");
inline const QString NATIONAL_HOCKEY_LEAGUE = QStringLiteral("NHL");
inline const QString NATIONAL_BASKETBALL_ASSOCIATION = QStringLiteral("NBA");
inline const QString MAJOR_LEAGUE_BASEBALL = QStringLiteral("MLB");

extern const QStringList LEGAL_VALUES;

/// The sports of a daily-fantasy site; none for any other site.
QStringList getSupportedSportList(const QString& site);
} // namespace Sport

/// The run mode. "BringItOn" is an offline demonstration that nothing switches on.
namespace OperationMode {
inline const QString NORMAL = QStringLiteral("Normal");
inline const QString BRING_IT_ON = QStringLiteral("BringItOn");

inline const QString& mode() {
    return NORMAL;
}
} // namespace OperationMode

} // namespace tessellor
