// The draft. Yahoo lists the picks in order, made or not, so a pick's number is its place in the list.

#include "league/setup/league_configuration.h"
#include "platform/look_up.h"
#include "sites/yahoo/loaded_league.h"

#include <algorithm>

namespace tessellor::yahoo {

SiteDraftBoard LoadedLeague::readDraftBoard(const std::vector<DraftResult>& results) {
    return _draftedPlayersFoundOnRosters.credit(listedPicks(results));
}

SiteDraftBoard LoadedLeague::applyDraft(const std::vector<DraftResult>& results) {
    SiteDraftBoard board = listedPicks(results);
    const auto isMade = [](const auto& pick) { return pick.second.player.has_value(); };
    if (!board.empty() && isMade(*board.begin()))
        _league.setRosterState(RosterState::DRAFT);
    else if (!_isMockDraft)
        _league.setRosterState(RosterState::PREVIOUS);

    applyPicks(board);
    if (!DraftAssembly::settleDraftLength(_league, std::ssize(board)))
        DraftAssembly::dealPicksInTeamOrder(_league);
    else if (std::ranges::all_of(board, isMade))
        _league.setRosterState(RosterState::INSEASON);
    return _draftedPlayersFoundOnRosters.credit(std::move(board));
}

/// Gives each team its picks, and each drafted player who is still on a roster his.
void LoadedLeague::applyPicks(const SiteDraftBoard& board) {
    for (const auto& [overall, pick] : board) {
        Team* team = _league.getTeam(pick.teamID);
        if (!team)
            throw AssemblyError(QString("Pick %1 belongs to no team of the league").arg(overall));
        team->draftPicks.push_back(overall);
    }
    _draftedPlayersFoundOnRosters.find(_league, board);
}

/// Each under the team that made it. In a mock draft that team also takes the name under which it joined.
SiteDraftBoard LoadedLeague::listedPicks(const std::vector<DraftResult>& results) {
    SiteDraftBoard board;
    int overall = 0;
    for (const DraftResult& result : results) {
        SitePick& pick = board[++overall];
        pick.teamID = lookUp(_teamIDs, result.team_key).value_or(SitePick::UNKNOWN_TEAM);
        if (const QString yahooID = result.playerID(); !yahooID.isEmpty())
            pick.player = {.playerID = _defenseIDs.value(yahooID, yahooID), .draftPick = overall};
        if (Team* team = _league.getTeam(pick.teamID); team && _mockTeamNames.contains(result.team_key))
            team->name = _mockTeamNames[result.team_key];
    }
    return board;
}

} // namespace tessellor::yahoo
