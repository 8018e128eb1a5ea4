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

// ---- Rules. Set the weeks of the regular season first.

/// Waivers of a `WaiverType` that are open for the whole regular season, on the default calendar.
void openWaivers(LeagueConfiguration& league, const QString& type);
/// Trades for the whole regular season.
void openTrades(LeagueConfiguration& league);
/// The terms that we assume of a keeper league, since no site tells them.
KeeperRules usualKeeperRules(int maxNumberOfKeepers);

// ---- Lineup slots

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

/// Gives the first roster entry of the drafted player his pick and keeper marks, and returns its team; nothing when he
/// is on no roster.
std::optional<int> markDraftedOnRoster(LeagueConfiguration& league, const PlayerOnTeam& drafted);

} // namespace tessellor::LeagueAssembly
