#include "engines/what_if.h"

#include "league/setup/league_configuration.h"
#include "platform/lists.h"
#include "simulator/playoffs.h"
#include "simulator/regular_season.h"
#include "simulator/team_rosters.h"
#include "simulator/team_stage.h"
#include "simulator/what_if_stages.h"

#include <QScopeGuard>

#include <algorithm>

namespace tessellor {

void WhatIf::takeBaseline(bool storeToLeagueDetails) {
    clear();
    _playoffs = &InSeasonInit::instance().rerunFullEval(storeToLeagueDetails, true);
    for (int team = 0; team < LeagueConfiguration::instance().numOfTeams(); ++team)
        _baseline.push_back(outlook(team));
}

void WhatIf::evaluate(std::span<const SlotChange> move) {
    apply(move);
    const auto putBack = qScopeGuard([&] { undo(move); });
    rebuildStaleTeams();
}

Outlook WhatIf::outlook(int team) const {
    Q_ASSERT(_playoffs);
    return {titleChance(*_playoffs, team), weightedTitleChance(*_playoffs, team),
            BuildTeamDistribution::instance().futurePoints(team)};
}

double WhatIf::lineupPoints(int team, std::span<const SlotChange> move) {
    apply(move);
    const auto putBack = qScopeGuard([&] { undo(move); });
    return TeamStage::instance().lineupPoints(team);
}

void WhatIf::restore() {
    if (!std::ranges::all_of(_stalePositions, &std::vector<int>::empty))
        rebuildStaleTeams();
}

void WhatIf::clear() {
    _baseline.clear();
    _stalePositions.clear();
    _playoffs = nullptr;
}

void WhatIf::apply(std::span<const SlotChange> move) {
    TeamRosters& rosters = TeamRosters::instance();
    for (const SlotChange& change : move) {
        const std::vector<PlayerOnRoster>& roster = rosters.getTeamRoster(change.team);
        markStale(change.team, change.playerID);
        if (holds(roster, change.slot)) {
            markStale(change.team, roster[change.slot].playerID);
            _replaced.emplace_back(roster[change.slot].playerID);
            rosters.setPlayer(change.team, change.slot, {change.playerID, roster[change.slot].draftPick});
        } else {
            _replaced.emplace_back();
            rosters.addPlayer(change.team, {change.playerID});
        }
    }
}

void WhatIf::undo(std::span<const SlotChange> move) {
    TeamRosters& rosters = TeamRosters::instance();
    for (auto change = move.rbegin(); change != move.rend(); ++change) {
        const std::vector<PlayerOnRoster>& roster = rosters.getTeamRoster(change->team);
        markStale(change->team, change->playerID);
        if (const std::optional<QString>& replaced = _replaced.back()) {
            markStale(change->team, *replaced);
            rosters.setPlayer(change->team, change->slot, {*replaced, roster[change->slot].draftPick});
        } else {
            rosters.removePlayer(change->team, static_cast<int>(roster.size()) - 1);
        }
        _replaced.pop_back();
    }
}

void WhatIf::markStale(int team, const QString& playerID) {
    const Player* player = LeagueConfiguration::instance().getPlayer(playerID);
    std::vector<int>& positions = growTo(_stalePositions, team);
    if (player && !contains(positions, player->positionID))
        positions.push_back(player->positionID);
}

void WhatIf::rebuildStaleTeams() {
    for (int team = 0; team < std::ssize(_stalePositions); ++team) {
        if (!_stalePositions[team].empty())
            InSeasonCalculator::Stage1::run(team, _stalePositions[team], true);
        _stalePositions[team].clear();
    }
    CalculateRegSeasonResults::instance().run(false);
    _playoffs = &CalculatePlayoffResults::instance().run();
}

SlotChange dropOf(int team, int slot, const QString& playerID) {
    const Player* player = LeagueConfiguration::instance().getPlayer(playerID);
    return {team, slot, player ? placeholderID(player->positionID) : QString()};
}

} // namespace tessellor
