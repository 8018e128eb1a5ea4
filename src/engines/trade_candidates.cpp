/*
 * Counts and lists the even trades that a search allows between the user's team and others. Both
 * functions draw on `candidatesOf`; the count uses combinations alone, while the list builds the
 * packages and groups them by leading position on either side.
 */
#include "engines/trade_candidates.h"

#include "league/setup/league_configuration.h"
#include "platform/lists.h"
#include "simulator/roster_player.h"
#include "simulator/team_rosters.h"

#include <algorithm>
#include <map>
#include <span>

namespace tessellor {

namespace {

/// By the position of their first player.
using Packages = std::map<int, std::vector<TradePackage>>;

int myTeam() {
    return LeagueConfiguration::instance().myTeamID();
}

// The user's own players are chosen by ID, those of other teams by position.
std::vector<TradeCandidate> candidatesOf(int team, const TradeSearch& search) {
    std::vector<TradeCandidate> candidates;
    const std::vector<PlayerOnRoster>& roster = TeamRosters::instance().getTeamRoster(team);
    for (int slot = 0; slot < std::ssize(roster); ++slot) {
        const QString& playerID = roster[slot].playerID;
        const int position = RosterPlayer::of(playerID).positionID;
        const bool isWanted =
            team == myTeam() ? search.playerIDs.contains(playerID) : contains(search.positionIDs, position);
        if (isWanted && !isStandInID(playerID))
            candidates.push_back({playerID, position, slot});
    }
    // Puts the lowest position ID first in a package, which makes it the leading position; roster
    // order holds within a position.
    std::ranges::stable_sort(candidates, {}, &TradeCandidate::positionID);
    return candidates;
}

// Multiplying before dividing keeps each division exact: 3 of 5 runs 5, 10, 10. With fewer
// candidates than `count`, a factor of 0 makes the result 0.
std::int64_t choose(std::int64_t from, int count) {
    std::int64_t ways = 1;
    for (int taken = 0; taken < count; ++taken)
        ways = ways * (from - taken) / (taken + 1);
    return ways;
}

/// Completes `package` to `width` players in every way that the candidates allow.
void addPackages(Packages& packages, TradePackage package, std::span<const TradeCandidate> candidates, int width) {
    if (std::ssize(package.players) == width) {
        packages[package.players.front().positionID].push_back(std::move(package));
        return;
    }
    for (std::size_t next = 0; next < candidates.size(); ++next) {
        TradePackage longer = package;
        longer.players.push_back(candidates[next]);
        // Passing on only later candidates yields each combination once: A, B, C in pairs gives
        // AB, AC, BC. Too few candidates file nothing, so no package list is empty.
        addPackages(packages, std::move(longer), candidates.subspan(next + 1), width);
    }
}

} // namespace

TradeCounts countTrades(const TradeSearch& search) {
    TradeCounts counts{};
    const auto mine = std::ssize(candidatesOf(myTeam(), search));
    for (const int team : search.teamIDs) {
        const auto theirs = team == myTeam() ? 0 : std::ssize(candidatesOf(team, search));
        for (int width = 1; width <= std::min(search.maxWidth, MAX_TRADE_WIDTH); ++width) {
            // Four candidates against five at width 2 make 6 * 10 = 60 trades.
            const std::int64_t trades = choose(mine, width) * choose(theirs, width);
            counts[width] += trades;
            counts[0] += trades;
        }
    }
    return counts;
}

std::vector<TradeBatch> listTrades(const TradeSearch& search) {
    std::vector<TradeBatch> batches;
    for (int width = 1; width <= std::min(search.maxWidth, MAX_TRADE_WIDTH); ++width) {
        Packages mine;
        Packages theirs;
        // The temporary candidate list outlives the recursion, which only views it through a span.
        addPackages(mine, {myTeam()}, candidatesOf(myTeam(), search), width);
        for (const int team : search.teamIDs) {
            if (team != myTeam())
                addPackages(theirs, {team}, candidatesOf(team, search), width);
        }
        // Pairs each leading position given with each one received, in ascending order of position
        // ID.
        for (const auto& [givenPosition, given] : mine) {
            for (const auto& [receivedPosition, received] : theirs)
                batches.push_back({width, given, received});
        }
    }
    return batches;
}

} // namespace tessellor
