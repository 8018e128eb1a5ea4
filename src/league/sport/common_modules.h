#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace tessellor {
struct Matchup;
}

/// The toolbox of the league-site clients, also used by the simulator and the screens. It works on the league set-up
/// and the sport data in use, and reports nothing.
namespace tessellor::CommonModules {

// Professional teams. `team` is a code in the spelling of the league's site; an unknown one has stats ID 0, bye week 0
// and no game.

int getDefStatsID(const QString& team);
/// The site's code for a stats ID; empty if it has none.
QString getNflTeam(int statsID);
QString getNflTeamFullName(const QString& team);
/// The bye week.
int getByePeriodByStatsID(int statsID);
int getByePeriod(const QString& team);
/// The team's game of the league's current week has begun.
bool isTeamPlaying(const QString& team);
/// This week's opponent; empty without a game.
QString getOpponentNFLTeam(const QString& team);
/// This week's kick-off in the user's time zone, "09-09 08:30 PM"; empty without a game.
QString getDateFormat(const QString& team);

// Lineups and player IDs.

/// Locks exactly those lineup entries whose game has begun. A player missing from the dictionary gets a placeholder.
void lockLineup();
/// Where one player can be on several rosters, gives each lineup entry the ID of its own team's copy of him.
void adjustLineupPlayerIDs();
/// Merges the conferences' player pools of a RealTime Fantasy Sports league into one.
void changePlayerPool();

// The league's structure.

/// Stores a week's games in rounds in which no team plays twice. Each round starts where `LeagueDetails::gameOfMatchup`
/// looks for it, so the teams must be stored first.
void reorderMatchups(int week, const std::vector<std::optional<Matchup>>& matchups);

/// A site's starter limits for one position, or for one of its own flex combinations.
struct StarterLimits {
    int minimum = 0;
    int maximum = 0;
    bool isDefensive = false; ///< It counts against the defensive starters.
};

/// Turns starter limits into lineup slots, each a list of indexes into `entries`; the starters that the minimums leave
/// over become flex slots. `starters` includes the defensive ones.
std::vector<std::vector<int>> ConvertFlexPositions(int starters, int defensiveStarters,
                                                   std::vector<StarterLimits> entries);

/// Lets fantasy points decide the standings when the schedule lacks a week or gives some teams more games.
void ForceFantasyPointWinCriteria();
/// Drops the divisions unless all are of one size.
void balanceDivisions();
/// Keeps positions that fill a single lineup slot out of the first `fraction` of the draft and, with `capRoster`,
/// limits how many of them a team may hold. The user's own settings stand.
void limitDraftPriority(const QStringList& positions, double fraction, bool capRoster);

} // namespace tessellor::CommonModules
