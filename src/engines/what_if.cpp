/*
 * Prices roster moves against a baseline by changing the shared rosters for the length of one
 * call, rebuilding the tables that the move reaches and putting the rosters back. An evaluation
 * returns the teams of the previous move to the baseline, applies the new move, marks the
 * positions it touches, and reruns the regular season and then the playoffs. When it ends, the
 * rosters are the baseline's again while the tables and `_playoffs` still describe the move, which
 * is what `outlook` reads. `gain` needs a baseline taken beforehand.
 */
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
    TeamStage::keepAll();
    _isKept = true;
    _buildsSeen = TeamStage::instance().builds();
    for (int team = 0; team < LeagueConfiguration::instance().numOfTeams(); ++team)
        _baseline.push_back(outlook(team));
}

void WhatIf::evaluate(std::span<const SlotChange> move) {
    // Must come before `apply`: where kept tables cannot be copied back, slots are rebuilt from
    // the rosters, which have to be the baseline's at that point.
    bringTeamsBack();
    apply(move);
    // Runs on return or on an exception, hence only after the rebuild below has read the changed
    // rosters.
    const auto putBack = qScopeGuard([&] { undo(move); });
    // `apply` has noted whom each change replaced, in the same order.
    const std::size_t first = _replaced.size() - move.size();
    for (std::size_t index = 0; index < move.size(); ++index) {
        // The newcomer's position and that of the player replaced both count: if position 2 comes
        // in for position 4, the slots that either one reaches have to be rebuilt.
        markChanged(move[index].team, move[index].playerID);
        if (const std::optional<QString>& replaced = _replaced[first + index])
            markChanged(move[index].team, *replaced);
    }
    rebuildChangedTeams();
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
    // No team is away from the baseline, so the results already match the rosters and the reruns
    // are spared.
    if (std::ranges::all_of(_awayPositions, &std::vector<int>::empty))
        return;
    bringTeamsBack();
    CalculateRegSeasonResults::instance().rerunForChangedTeams();
    _playoffs = &CalculatePlayoffResults::instance().run();
}

void WhatIf::clear() {
    _baseline.clear();
    _changedPositions.clear();
    _awayPositions.clear();
    _isKept = false;
    _playoffs = nullptr;
}

void WhatIf::apply(std::span<const SlotChange> move) {
    TeamRosters& rosters = TeamRosters::instance();
    for (const SlotChange& change : move) {
        const std::vector<PlayerOnRoster>& roster = rosters.getTeamRoster(change.team);
        if (holds(roster, change.slot)) {
            // Noted before `setPlayer` overwrites the entry. The draft pick belongs to the slot
            // and stays with it, whoever stands there.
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
    // Backwards, because changes can share a slot: if A gives way to B and B to C, `_replaced`
    // ends in A, B, and taking them from the back puts B and then A in place. Appended players
    // likewise leave from the end of the roster.
    for (auto change = move.rbegin(); change != move.rend(); ++change) {
        const std::vector<PlayerOnRoster>& roster = rosters.getTeamRoster(change->team);
        if (const std::optional<QString>& replaced = _replaced.back()) {
            rosters.setPlayer(change->team, change->slot, {*replaced, roster[change->slot].draftPick});
        } else {
            rosters.removePlayer(change->team, static_cast<int>(roster.size()) - 1);
        }
        _replaced.pop_back();
    }
}

void WhatIf::markChanged(int team, const QString& playerID) {
    const int position = TeamStage::instance().player(playerID).positionID;
    std::vector<int>& positions = growTo(_changedPositions, team);
    // A player without a position reaches no slot. Each position is listed once, however many
    // changes touch it.
    if (position != RosterPlayer::NO_POSITION && !contains(positions, position))
        positions.push_back(position);
}

/// Between moves the rosters are those of the baseline. If nobody has rebuilt a team since the last move, the kept
/// tables describe them exactly and the teams that the move changed are copied back. Otherwise their changed slots
/// are rebuilt, after which every team's tables describe the rosters and can be kept afresh.
void WhatIf::bringTeamsBack() {
    const bool isUntouched = _isKept && TeamStage::instance().builds() == _buildsSeen;
    for (int team = 0; team < std::ssize(_awayPositions); ++team) {
        if (_awayPositions[team].empty())
            continue;
        if (isUntouched)
            TeamStage::restoreKept(team);
        else
            InSeasonCalculator::Stage1::run(team, _awayPositions[team], true);
        _awayPositions[team].clear();
    }
    if (!isUntouched) {
        TeamStage::keepAll();
        _isKept = true;
    }
}

/// Every team's tables describe the baseline, so a team needs only the slots that its changed positions reach.
void WhatIf::rebuildChangedTeams() {
    for (int team = 0; team < std::ssize(_changedPositions); ++team) {
        if (_changedPositions[team].empty())
            continue;
        InSeasonCalculator::Stage1::run(team, _changedPositions[team], true);
        // Remembers what the next `bringTeamsBack` has to reverse; clearing the changed positions
        // then leaves them ready for another move.
        growTo(_awayPositions, team) = _changedPositions[team];
        _changedPositions[team].clear();
    }
    // Counted after this move's own rebuilds, so that only a later build by someone else makes the
    // kept tables count as outdated.
    _buildsSeen = TeamStage::instance().builds();
    CalculateRegSeasonResults::instance().rerunForChangedTeams();
    _playoffs = &CalculatePlayoffResults::instance().run();
}

SlotChange dropOf(int team, int slot, const QString& playerID) {
    const Player* player = LeagueConfiguration::instance().getPlayer(playerID);
    // The slot gets a placeholder for the dropped player's position; an unknown player gives an
    // empty ID, which stands for nobody.
    return {team, slot, player ? placeholderID(player->positionID) : QString()};
}

} // namespace tessellor
