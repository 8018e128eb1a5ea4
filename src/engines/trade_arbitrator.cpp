/*
 * Computes every team's outlook after a trade in one blocking call and keeps the results by team
 * ID until the next trade or `clear`. The trade becomes a list of slot changes that `WhatIf`
 * evaluates.
 */
#include "engines/trade_arbitrator.h"

#include "engines/engine_runner.h"
#include "engines/what_if.h"
#include "league/setup/league_configuration.h"
#include "platform/lists.h"
#include "simulator/team_rosters.h"
#include "simulator/what_if_stages.h"

namespace tessellor {

namespace {

// A traded player empties his old slot and takes a new one on the other side, so the lists may
// differ in length: two players for one makes six changes.
void addTransfers(std::vector<SlotChange>& trade, int from, int to, const std::vector<DropPlayer>& players) {
    for (const DropPlayer& player : players) {
        if (const int slot = TeamRosters::instance().getRosterSlot(from, player.playerID); slot >= 0) {
            trade.push_back({from, slot, {}});
            trade.push_back({to, SlotChange::NEW_SLOT, player.playerID});
        }
    }
}

} // namespace

void TradeArbitrator::clear() {
    _afterTrade.clear();
}

void TradeArbitrator::evalTrade(int team1, int team2, const std::vector<DropPlayer>& players1,
                                const std::vector<DropPlayer>& players2) {
    InSeasonInit::instance().resetTeamRoster(team1);
    InSeasonInit::instance().resetTeamRoster(team2);
    std::vector<SlotChange> trade;
    addTransfers(trade, team1, team2, players1);
    addTransfers(trade, team2, team1, players2);

    // Runs that work in steps use the same `WhatIf`, so they must stop before its baseline is
    // replaced.
    EngineRunner::instance().cancel();
    WhatIf& whatIf = WhatIf::instance();
    whatIf.takeBaseline();
    whatIf.evaluate(trade);
    clear();
    for (int team = 0; team < LeagueConfiguration::instance().numOfTeams(); ++team)
        _afterTrade.push_back(whatIf.outlook(team));
    // Comes after the outlooks are read, since it takes the trade back.
    whatIf.restore();
}

double TradeArbitrator::winProbsAfterTrade(int teamID) const {
    // The range check also covers the time before a trade, when the list is empty.
    return holds(_afterTrade, teamID) ? _afterTrade[teamID].titleChance : NaN;
}

double TradeArbitrator::fantasyPointsAfterTrade(int teamID) const {
    return holds(_afterTrade, teamID) ? _afterTrade[teamID].points : NaN;
}

void TradeArbitrator::rerunFullEval() {
    InSeasonInit::instance().rerunFullEval(false, false);
}

} // namespace tessellor
