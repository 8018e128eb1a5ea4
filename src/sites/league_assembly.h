#pragma once

#include "league/setup/league_configuration.h"
#include "league/sport/common_modules.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

/// Steps that several sites take alike when they turn their answers into a league set-up.
namespace tessellor::LeagueAssembly {

inline constexpr int STANDARD_WAIVER_BUDGET = 100;
inline constexpr int STANDARD_AUCTION_BUDGET = 1000;
/// Until the start-up run sets the user's own: five hours behind UTC, in milliseconds.
inline constexpr double EASTERN_GMT_OFFSET = -18'000'000;
inline constexpr auto MOCK_ROOM_NAME = "Mock Draft Room";

// ---- Rules. Set the weeks of the regular season first.

enum class WaiverCalendar { None, Default };
/// Waivers of a `WaiverType` that are open for the whole regular season.
void openWaivers(LeagueConfiguration& league, const QString& type, WaiverCalendar calendar = WaiverCalendar::None);
/// Trades for the whole regular season.
void openTrades(LeagueConfiguration& league);
/// The terms that we assume of a keeper league, since no site tells them.
KeeperRules usualKeeperRules(int maxNumberOfKeepers);

/// A league that claims more playoff teams than it has teams gets a single final after 16 weeks, seeded by points.
void keepPlayoffsPossible(LeagueConfiguration& league);
/// A mock-draft room has no season behind it, so all are given the same one.
void setMockRoomRules(LeagueConfiguration& league, int rosterSize, const QString& waiverType);

// ---- Positions and lineup slots

/// The `PositionType` of the positions that play like a `StandardPosition`.
const QString& positionTypeOf(int basePosition);
/// Appends a position that plays like a `StandardPosition`, which also decides its type, and returns its ID. Without
/// one it has no known type and plays like the position before it.
int addPosition(LeagueConfiguration& league, const QString& name, std::optional<int> basePosition);
/// The ID of a player's position, or for a defender of the wider one that the league has instead; -1 without either.
int positionFor(const LeagueConfiguration& league, const QString& name);
/// Whether the name of a place in a team's lineup is that of the bench or the injured reserve.
bool isReservePlace(const QString& name);

/// One line of a site's lineup rules, which may stand for several positions.
struct StarterRow {
    std::vector<int> positionIDs;
    CommonModules::StarterLimits limits;
};

/// Stores the fixed and flex slots that the rows amount to. `starters` includes the defensive ones. Counts that no
/// league has are cut down first.
void setLineupSlots(LeagueConfiguration& league, int starters, int defensiveStarters,
                    const std::vector<StarterRow>& rows);

// ---- Teams and players

/// A team in division 0 with the standard budgets.
Team newTeam(const QString& name);

enum class Namesakes {
    FirstKeepsName, ///< "Sharks", "Sharks#1"
    AllNumbered,    ///< "Sharks#1", "Sharks#2"
};
/// Tells apart the names that are equal but for letter case.
QStringList distinctNames(const QStringList& names, Namesakes style);

/// Stands in for a player of whom a site gives only the ID.
Player unknownPlayer(const QString& playerID, int positionID);

// ---- Scoring

/// Tells the user once, with the warning `moduleID`-`number`, and the event log which of the league's scoring rules our
/// scoring cannot count, by the site's codes. Nothing when there are none.
void reportUncountedRules(const QString& moduleID, int number, const QString& site, const QStringList& codes);

// ---- Results

/// The `WeeklyResults` value of a game for the team that scored `points`.
double gameResult(double points, double pointsAgainst);
/// Stores both teams' points and results.
void storeGame(LeagueConfiguration& league, int week, const Matchup& game, double homePoints, double awayPoints);

} // namespace tessellor::LeagueAssembly
