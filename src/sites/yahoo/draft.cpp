// The draft. Yahoo lists the picks in order, made or not, so a pick's number is its place in the list.

#include "league/setup/league_configuration.h"
#include "sites/league_assembly.h"
#include "sites/yahoo/loaded_league.h"

#include <algorithm>
#include <numeric>

namespace tessellor::yahoo {

SiteDraftBoard LoadedLeague::readDraftBoard(const std::vector<DraftResult>& results) {
    SiteDraftBoard board;
    int pick = 0;
    for (const DraftResult& result : results) {
        SitePick& entry = board[++pick];
        entry.teamID = findTeam(result.team_key).value_or(SitePick::UNKNOWN_TEAM);
        entry.player = draftedPlayer(result, pick);

        if (Team* team = _league.getTeam(entry.teamID); team && _mockTeamNames.contains(result.team_key))
            team->name = _mockTeamNames[result.team_key];
        if (const auto holder = _draftedPlayersFoundOnRosters.find(pick);
            entry.player && holder != _draftedPlayersFoundOnRosters.end())
            entry.teamID = holder->second;
    }
    return board;
}

SiteDraftBoard LoadedLeague::applyDraft(const std::vector<DraftResult>& results) {
    const auto isMade = [](const DraftResult& result) { return !result.playerID().isEmpty(); };
    if (!results.empty() && isMade(results.front()))
        _league.setRosterState(RosterState::DRAFT);
    else if (!_isMockDraft)
        _league.setRosterState(RosterState::PREVIOUS);
    applyPicks(results);

    // The last round counts even when its final pick is not listed.
    const int rounds = static_cast<int>(results.size() + 1) / _league.numOfTeams();
    if (rounds == 0) {
        dealPicks();
    } else {
        _league.setDraftRounds(rounds);
        // A draft that cannot fill the rosters implies that players are carried over.
        if (rounds < _league.rosterSize())
            _league.setIsDynastyLeague(true);
        if (std::ranges::all_of(results, isMade))
            _league.setRosterState(RosterState::INSEASON);
    }
    return readDraftBoard(results);
}

/// Gives each team its picks, and each drafted player who is still on a roster his.
void LoadedLeague::applyPicks(const std::vector<DraftResult>& results) {
    if (results.empty())
        return;
    for (int teamID = 0; teamID < _league.numOfTeams(); ++teamID)
        _league.getTeam(teamID)->draftPicks.clear();

    int pick = 0;
    for (const DraftResult& result : results) {
        ++pick;
        const std::optional<int> teamID = findTeam(result.team_key);
        if (!teamID)
            throw AssemblyError(QString("Pick %1 belongs to no team of the league").arg(pick));
        _league.getTeam(*teamID)->draftPicks.push_back(pick);

        const std::optional<PlayerOnTeam> player = draftedPlayer(result, pick);
        if (const auto holder = player ? LeagueAssembly::markDraftedOnRoster(_league, *player) : std::nullopt)
            _draftedPlayersFoundOnRosters[pick] = *holder;
    }
}

/// For want of a draft order, the teams pick in the order of their IDs.
void LoadedLeague::dealPicks() {
    std::vector<int> order(_league.numOfTeams());
    std::iota(order.begin(), order.end(), 0);
    _league.setInitDraftOrder(std::move(order));
}

std::optional<PlayerOnTeam> LoadedLeague::draftedPlayer(const DraftResult& result, int pick) const {
    const QString yahooID = result.playerID();
    if (yahooID.isEmpty())
        return std::nullopt;
    return PlayerOnTeam{.playerID = _defenseIDs.value(yahooID, yahooID), .draftPick = pick};
}

} // namespace tessellor::yahoo
