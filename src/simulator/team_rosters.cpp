/*
 * Builds and edits one list of players per team in `_rosters`, and passes snapshots of the lists
 * to `LeagueDetails`. A fill starts from empty rosters, takes in league players or chosen keepers,
 * and can then be topped up with pseudo players to the league's roster size. A slot is simply an
 * index into a team's list, so removing a player moves everyone behind him down. Single edits do
 * not refresh the snapshots; these are written when a fill is asked to, or by a direct call.
 */
#include "simulator/team_rosters.h"

#include "league/calendar/nfl_week.h"
#include "league/results/league_details.h"
#include "league/results/projections.h"
#include "league/setup/league_configuration.h"
#include "platform/lists.h"
#include "simulator/free_agents.h"
#include "simulator/pseudo_players.h"
#include "simulator/roster_player.h"

#include <algorithm>
#include <map>
#include <optional>

namespace tessellor {

namespace {

/// What a player of a league roster becomes on the working roster; nothing when the draft will start without him.
std::optional<PlayerOnRoster> workingEntry(const PlayerOnTeam& player) {
    const LeagueConfiguration& league = LeagueConfiguration::instance();
    // Until the season starts, a keeper league brings only its marked keepers, each at the pick
    // that he costs rather than the one that he was drafted with.
    if (league.isKeeperLeague() && league.rosterState() != RosterState::INSEASON)
        return player.isKeeper ? std::optional(PlayerOnRoster{player.playerID, player.keeperPick}) : std::nullopt;
    // Reached only outside keeper leagues: a dynasty team carries everyone over without a pick,
    // and any other team starts empty.
    if (league.rosterState() == RosterState::PREVIOUS)
        return league.isDynastyLeague() ? std::optional(PlayerOnRoster{player.playerID, 0}) : std::nullopt;
    return PlayerOnRoster{player.playerID, player.draftPick};
}

InitPlayerOnRoster snapshotOf(const QString& playerID) {
    const Projection& projection = Projections::instance().record(playerID);
    InitPlayerOnRoster snapshot;
    snapshot.playerID = playerID;
    for (int week = 0; week < WEEK_INDEXES; ++week) {
        // Both ends count: the advice week itself is still to come, and so is the last week.
        // Points of earlier weeks are not copied and keep the snapshot's initial value.
        const bool isToCome = week >= adviceWeek() && week <= LeagueConfiguration::instance().lastWeek();
        if (isToCome || week == SEASON_TOTAL_WEEK || week >= NEXT_YEAR_WEEK)
            snapshot.fantasyPoints[week] = projection.getFantasyPoints(week);
    }
    return snapshot;
}

template <typename Roster>
void storeSnapshot(int team, const Roster& roster) {
    for (int slot = 0; slot < std::ssize(roster); ++slot)
        LeagueDetails::instance().setInitPlayerOnRoster(team, slot, snapshotOf(roster[slot].playerID));
}

} // namespace

void TeamRosters::clear() {
    _rosters.clear();
    GenerateFreeAgents::clear();
}

void TeamRosters::init() {
    _rosters.assign(LeagueConfiguration::instance().numOfTeams(), {});
}

void TeamRosters::initFill(bool updateInitRosters) {
    init();
    for (int team = 0; team < std::ssize(_rosters); ++team) {
        for (const PlayerOnTeam& player : LeagueConfiguration::instance().getTeamRoster(team)) {
            if (const std::optional<PlayerOnRoster> entry = workingEntry(player))
                addPlayer(team, *entry);
        }
    }
    if (updateInitRosters)
        initFillRosters();
}

void TeamRosters::initFillForKeepers(const std::vector<std::vector<KeeperChoice>>& keepers) {
    init();
    // Teams beyond the end of `keepers` keep the empty roster that `init` gave them.
    for (int team = 0; team < std::ssize(_rosters) && holds(keepers, team); ++team) {
        for (const KeeperChoice& keeper : keepers[team])
            addPlayer(team, {keeper.playerID, keeper.bestPickToKeep});
    }
}

const std::vector<PlayerOnRoster>& TeamRosters::getTeamRoster(int team) const {
    // Static, so that the returned reference stays valid after the call.
    static const std::vector<PlayerOnRoster> none;
    return holds(_rosters, team) ? _rosters[team] : none;
}

int TeamRosters::getRosterSlot(int team, const QString& playerID) const {
    const std::vector<PlayerOnRoster>& players = getTeamRoster(team);
    const auto found = std::ranges::find(players, playerID, &PlayerOnRoster::playerID);
    return found == players.end() ? -1 : static_cast<int>(found - players.begin());
}

std::vector<int> TeamRosters::getPositionDepth(int team) const {
    std::vector<int> depths(LeagueConfiguration::instance().positions().size());
    for (const PlayerOnRoster& entry : getTeamRoster(team)) {
        const int position = RosterPlayer::of(entry.playerID).positionID;
        // The check on `depths` comes first because a looked-up position may lie outside the
        // league's positions and must not be used as an index.
        if (holds(depths, position) && !isPseudoPlayerID(entry.playerID))
            ++depths[position];
    }
    return depths;
}

void TeamRosters::setPlayer(int team, int slot, const PlayerOnRoster& entry) {
    // An appended entry lands at the next free index, not at the one asked for: slot 7 on a roster
    // of 3 becomes slot 3.
    if (holds(roster(team), slot))
        roster(team)[slot] = entry;
    else
        addPlayer(team, entry);
}

void TeamRosters::addPlayer(int team, const PlayerOnRoster& entry) {
    roster(team).push_back(entry);
}

void TeamRosters::removePlayer(int team, int slot) {
    if (holds(getTeamRoster(team), slot))
        roster(team).erase(roster(team).begin() + slot);
}

void TeamRosters::removePseudoPlayers() {
    for (std::vector<PlayerOnRoster>& players : _rosters)
        std::erase_if(players, [](const PlayerOnRoster& entry) { return isPseudoPlayerID(entry.playerID); });
}

void TeamRosters::addPseudoPlayers(const PseudoPlayerOrder& order, bool updateInitRosters) {
    for (int team = 0; team < LeagueConfiguration::instance().numOfTeams() && holds(order, team); ++team)
        fillOpenPlaces(team, order[team]);
    if (updateInitRosters)
        initFillRosters();
}

void TeamRosters::addPseudoPlayersToTeam(const std::vector<int>& composition, int team, bool updateInitRoster) {
    const int rosterSize = LeagueConfiguration::instance().rosterSize();
    // Players beyond the roster size are left out of the count of held positions.
    const int filled = std::min(rosterSize, static_cast<int>(getTeamRoster(team).size()));
    std::map<int, int> held;
    for (int slot = 0; slot < filled; ++slot)
        ++held[RosterPlayer::of(getTeamRoster(team)[slot].playerID).positionID];

    std::map<int, int> asked;
    std::vector<int> wanted;
    for (const int position : composition) {
        // Held players use up the first requests for their position. With one player held at
        // position 1, the composition 1, 1, 1, 2 leaves 1, 1, 2 wanted.
        if (++asked[position] > held[position])
            wanted.push_back(position);
    }

    // Where there is no room for all, the last backups go; the two most wanted always stay.
    constexpr int ALWAYS_KEPT = 2;
    // Walking backwards keeps the remaining indexes valid after an erase. With 5 places, 2 of them
    // filled at position 4, and 1, 1, 2, 2, 3 wanted, the 3 stays as the only one of its position,
    // the second 2 goes, and the loop ends at index 1 with 1, 1, 2, 3.
    for (auto last = std::ssize(wanted) - 1; last >= ALWAYS_KEPT && std::ssize(wanted) + filled > rosterSize; --last) {
        if (asked[wanted[last]] > 1) {
            --asked[wanted[last]];
            wanted.erase(wanted.begin() + last);
        }
    }

    // The list may still be too long here, in which case its tail is dropped once the roster is
    // full.
    fillOpenPlaces(team, wanted);
    if (updateInitRoster)
        updateInitPlayersOnRoster(team);
}

void TeamRosters::updateInitPlayersOnRoster(int team) const {
    const LeagueConfiguration& league = LeagueConfiguration::instance();
    // Before a keeper league's draft the user is still choosing whom to keep, so all his players are shown.
    if (league.isKeeperLeague() && league.rosterState() == RosterState::PREVIOUS)
        storeSnapshot(team, league.getTeamRoster(team));
    else
        storeSnapshot(team, getTeamRoster(team));
}

void TeamRosters::initFillRosters() const {
    // Storing writes only as many slots as a roster has, so entries of a formerly longer one have
    // to be cleared first.
    LeagueDetails::instance().clearInitRoster();
    for (int team = 0; team < LeagueConfiguration::instance().numOfTeams(); ++team)
        updateInitPlayersOnRoster(team);
}

std::vector<PlayerOnRoster>& TeamRosters::roster(int team) {
    return growTo(_rosters, team);
}

void TeamRosters::fillOpenPlaces(int team, const std::vector<int>& positionIDs) {
    // Depths count from 0 in each call: positions 3, 3, 5 ask for depths 0, 1 and 0.
    std::map<int, int> depths;
    for (const int position : positionIDs) {
        if (std::ssize(roster(team)) >= LeagueConfiguration::instance().rosterSize())
            return;
        addPlayer(team, {PseudoPlayers::getPseudoPlayerID(position, depths[position]++), 0});
    }
}

} // namespace tessellor
