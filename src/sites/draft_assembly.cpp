#include "sites/draft_assembly.h"

#include "league/setup/league_configuration.h"

#include <algorithm>
#include <numeric>
#include <utility>
#include <vector>

namespace tessellor::DraftAssembly {

namespace {

struct RosterPlace {
    int teamID;
    PlayerOnTeam* entry;
};

std::optional<RosterPlace> findOnRosters(LeagueConfiguration& league, const QString& playerID) {
    for (int teamID = 0; teamID < std::ssize(league.teams()) && !playerID.isEmpty(); ++teamID) {
        auto& roster = league.getTeam(teamID)->roster;
        if (const auto entry = std::ranges::find(roster, playerID, &PlayerOnTeam::playerID); entry != roster.end())
            return RosterPlace{teamID, &*entry};
    }
    return std::nullopt;
}

} // namespace

void dealPicksInTeamOrder(LeagueConfiguration& league) {
    std::vector<int> order(league.numOfTeams());
    std::iota(order.begin(), order.end(), 0);
    league.setInitDraftOrder(std::move(order));
}

bool settleDraftLength(LeagueConfiguration& league, qsizetype listedPicks) {
    const int teams = league.numOfTeamsInDraft();
    const int rounds = teams == 0 ? 0 : static_cast<int>((listedPicks + 1) / teams);
    if (rounds == 0)
        return false;

    league.setDraftRounds(rounds);
    if (rounds < league.rosterSize()) {
        league.setIsKeeperLeague(false);
        league.setIsDynastyLeague(true);
    }
    return true;
}

void notePickOnRoster(LeagueConfiguration& league, const QString& playerID, int pick) {
    if (const std::optional<RosterPlace> place = findOnRosters(league, playerID))
        place->entry->setDraftPick(pick);
}

std::optional<int> markDraftedOnRoster(LeagueConfiguration& league, const PlayerOnTeam& drafted) {
    const std::optional<RosterPlace> place = findOnRosters(league, drafted.playerID);
    if (!place)
        return std::nullopt;
    *place->entry = drafted;
    return place->teamID;
}

void DraftedOnRosters::find(LeagueConfiguration& league, const SiteDraftBoard& board) {
    for (const auto& [overall, pick] : board) {
        if (const std::optional<int> teamID = pick.player ? markDraftedOnRoster(league, *pick.player) : std::nullopt)
            _teamOfPick[overall] = *teamID;
    }
}

SiteDraftBoard DraftedOnRosters::credit(SiteDraftBoard board) const {
    for (auto& [overall, pick] : board) {
        if (const auto holder = _teamOfPick.find(overall); pick.player && holder != _teamOfPick.end())
            pick.teamID = holder->second;
    }
    return board;
}

} // namespace tessellor::DraftAssembly
