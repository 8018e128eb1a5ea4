/*
 * Ranks a team's players by what dropping each would cost, and compares two teams before and after
 * an even trade. Both operations pass through `begin`, `valuePlayers` and `complete`; in between,
 * `Waivers` delivers the rows one at a time. The callback handed to `begin` throws away
 * half-filled rows if the run is cancelled.
 */
#include "engines/trade_analyzer.h"

#include "engines/engine_runner.h"
#include "engines/waivers.h"
#include "simulator/team_rosters.h"
#include "simulator/what_if_stages.h"

#include <algorithm>

namespace tessellor {

void TradeAnalyzer::init() {
    InSeasonInit::instance().resetAllTeamRoster();
    InSeasonInit::instance().rerunFullEval(false, false);
}

void TradeAnalyzer::clear() {
    // Only this class's own run is cancelled, and before the maps are emptied, since the cancel
    // callback still touches them.
    if (_isRunning)
        EngineRunner::instance().cancel();
    _teamPlayers.clear();
    _teamPlayersAfterTrade.clear();
    _changes.clear();
    _currentTeamID = 0;
    _isCompleted = false;
}

void TradeAnalyzer::dropAnalysis(int teamID) {
    begin([this, teamID] { _teamPlayers.erase(teamID); });
    WhatIf::instance().takeBaseline();
    valuePlayers(teamID, {}, _teamPlayers, dropAnalysisProgressed, [this] { complete(dropAnalysisProgressed); });
}

void TradeAnalyzer::evalTrade(int team1, int team2, const std::vector<DropPlayer>& players1,
                              const std::vector<DropPlayer>& players2) {
    InSeasonInit::instance().resetTeamRoster(team1);
    InSeasonInit::instance().resetTeamRoster(team2);
    std::vector<SlotChange> trade;
    // With three players against two, two pairs are exchanged, which makes four slot changes.
    for (std::size_t pair = 0; pair < std::min(players1.size(), players2.size()); ++pair) {
        trade.push_back({team1, players1[pair].rosterSlot, players2[pair].playerID});
        trade.push_back({team2, players2[pair].rosterSlot, players1[pair].playerID});
    }

    begin([this] { _teamPlayersAfterTrade.clear(); });
    WhatIf& whatIf = WhatIf::instance();
    whatIf.takeBaseline();
    whatIf.evaluate(trade);
    _changes.clear();
    for (const int team : {team1, team2})
        _changes[team] = {whatIf.baseline(team), whatIf.outlook(team)};

    _teamPlayersAfterTrade.clear();
    // The second team waits for the first to finish, because `Waivers` holds a single latest row.
    // `trade` is captured by value, as the local is gone by then.
    valuePlayers(team1, trade, _teamPlayersAfterTrade, evalTradeProgressed, [this, team2, trade] {
        valuePlayers(team2, trade, _teamPlayersAfterTrade, evalTradeProgressed,
                     [this] { complete(evalTradeProgressed); });
    });
}

void TradeAnalyzer::begin(Task dropUnfinished) {
    EngineRunner::instance().begin([this, dropUnfinished = std::move(dropUnfinished)] {
        _isRunning = false;
        Waivers::instance().clear();
        dropUnfinished();
    });
    // Set after the runner's `begin`, so that a cancel callback running inside it cannot reset the
    // flag.
    _isRunning = true;
    _isCompleted = false;
}

void TradeAnalyzer::valuePlayers(int team, const std::vector<SlotChange>& trade, RowsByTeam& rows,
                                 const Signal<>& progressed, Task onDone) {
    _currentTeamID = team;
    rows[team].clear();
    // Keeps references to `rows` and `progressed` beyond this call, so both must be members.
    const auto addRow = [team, &rows, &progressed](const DropPlayer& row) {
        std::vector<DropPlayer>& listed = rows[team];
        // Inserts in descending order; a row equal to earlier ones goes behind them.
        listed.insert(
            std::ranges::upper_bound(listed, row.playerValue, std::ranges::greater(), &DropPlayer::playerValue), row);
        progressed();
    };
    Waivers::instance().dropAnalysis(team, trade, addRow, std::move(onDone));
}

void TradeAnalyzer::complete(const Signal<>& progressed) {
    // The state is settled before the signal, so listeners already see `isCompleted`.
    EngineRunner::instance().finish();
    _isRunning = false;
    _isCompleted = true;
    progressed();
}

TradeAnalyzer::Change TradeAnalyzer::outlookOf(int teamID) const {
    const auto found = _changes.find(teamID);
    return found == _changes.end() ? Change{} : found->second;
}

} // namespace tessellor
