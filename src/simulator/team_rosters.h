#pragma once

#include "platform/single_instance.h"

#include <QString>

#include <vector>

namespace tessellor {

/// One place of a working roster.
struct PlayerOnRoster {
    QString playerID;
    int draftPick = 0; ///< the overall pick that took or keeps him; 0 for none

    bool operator==(const PlayerOnRoster&) const = default;
};

/// A player to keep and the pick that he should cost.
struct KeeperChoice {
    QString playerID;
    int bestPickToKeep = 0;
};

/// By team ID, the positions with which its open places are filled, in filling order.
using PseudoPlayerOrder = std::vector<std::vector<int>>;

/// The rosters that the simulator computes with: a copy of the league's, which what-ifs are free to change.
class TeamRosters : public SingleInstance<TeamRosters> {
public:
    /// Also empties the free agents and the pseudo players.
    void clear();

    /// An empty roster for every real team.
    void init();
    /// Copies the league rosters, as far as they count in the league's roster state.
    void initFill(bool updateInitRosters);
    void initFillForKeepers(const std::vector<std::vector<KeeperChoice>>& keepers);

    /// Empty for a team without a roster, such as the league average.
    const std::vector<PlayerOnRoster>& getTeamRoster(int team) const;
    /// The first slot that holds the player, or -1.
    int getRosterSlot(int team, const QString& playerID) const;
    /// By position ID, how many of the team's players are not pseudo players.
    std::vector<int> getPositionDepth(int team) const;

    /// A slot past the end is appended.
    void setPlayer(int team, int slot, const PlayerOnRoster& entry);
    void addPlayer(int team, const PlayerOnRoster& entry);
    void removePlayer(int team, int slot);

    void removePseudoPlayers();
    /// Fills the open places of every real team. A team's k-th pseudo player at a position is the one of depth k.
    void addPseudoPlayers(const PseudoPlayerOrder& order, bool updateInitRosters);
    /// Fills one team's open places towards a wanted composition, given as one position ID per roster place.
    void addPseudoPlayersToTeam(const std::vector<int>& composition, int team, bool updateInitRoster);

    /// Hands the team's roster, with each player's projected points, to `LeagueDetails`.
    void updateInitPlayersOnRoster(int team) const;
    void initFillRosters() const;

private:
    std::vector<PlayerOnRoster>& roster(int team);
    void fillOpenPlaces(int team, const std::vector<int>& positionIDs);

    std::vector<std::vector<PlayerOnRoster>> _rosters;
};

} // namespace tessellor
