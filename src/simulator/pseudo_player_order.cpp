#include "simulator/pseudo_player_order.h"

#include "league/setup/league_configuration.h"
#include "platform/lists.h"
#include "simulator/free_agents.h"
#include "simulator/team_rosters.h"

#include <algorithm>

namespace tessellor {

namespace {

/// A team's standing at one position.
struct Demand {
    int positionID = 0;
    double need = 0; ///< In starters; every player who is taken meets a share of one.
    int held = 0;
    int added = 0;

    bool isMissing() const { return held + added == 0; }
};

/// The share of a starter that the average roster place is.
double needMetByOnePlayer() {
    const LeagueConfiguration& league = LeagueConfiguration::instance();
    return static_cast<double>(league.numOfLineupSlots()) / league.rosterSize();
}

std::vector<Demand> lineupDemands() {
    LeagueConfiguration& league = LeagueConfiguration::instance();
    std::vector<Demand> demands;
    for (const int position : league.usedPositionIDs()) {
        double need = 0;
        for (const LineupSlot& slot : league.lineupRequirements()) {
            if (contains(slot, position))
                need += 1.0 / static_cast<double>(slot.size());
        }
        // A position with more than one starter also wants a backup.
        demands.push_back({.positionID = position, .need = need > 1 ? need + 1 : need});
    }
    return demands;
}

/// What waiting costs at the position: the fall from the best player left to the one left once every team has met
/// this need, but no more than the latter is worth.
double gainOf(const Demand& demand) {
    const FreeAgents& freeAgents = FreeAgents::instance();
    const int teams = LeagueConfiguration::instance().numOfTeams();
    const int rankNow = demand.added * teams;
    const int rankLater = rankNow + static_cast<int>(demand.need * teams);
    const double later = freeAgents.getFreeAgent(demand.positionID, rankLater).fantasyPoints;
    return std::min(freeAgents.getFreeAgent(demand.positionID, rankNow).fantasyPoints - later, later);
}

bool isAvailable(const Demand& demand) {
    const LeagueConfiguration& league = LeagueConfiguration::instance();
    const std::optional<int> limit = league.rosterLimit(demand.positionID);
    const int playersGone = demand.added * league.numOfTeams();
    return std::ssize(FreeAgents::instance().getFreeAgents(demand.positionID)) > playersGone &&
           (!limit || demand.held + demand.added < *limit);
}

Demand* mostRewarding(std::vector<Demand>& demands) {
    Demand* best = nullptr;
    double bestGain = -1;
    for (Demand& demand : demands) {
        if (const double gain = gainOf(demand); gain > bestGain && isAvailable(demand)) {
            best = &demand;
            bestGain = gain;
        }
    }
    return best;
}

} // namespace

std::vector<int> planOpenPlaces(int team) {
    const LeagueConfiguration& league = LeagueConfiguration::instance();
    const std::vector<PlayerOnRoster>& roster = TeamRosters::instance().getTeamRoster(team);
    std::vector<Demand> demands = lineupDemands();

    const int filled = std::min(league.rosterSize(), static_cast<int>(roster.size()));
    for (int slot = 0; slot < filled; ++slot) {
        const Player* player = league.getPlayer(roster[slot].playerID);
        const auto demand = std::ranges::find(demands, player ? player->positionID : 0, &Demand::positionID);
        if (demand != demands.end()) {
            demand->need -= needMetByOnePlayer();
            ++demand->held;
        }
    }

    std::vector<int> order;
    for (int open = league.rosterSize() - filled; open > 0; --open) {
        // The last places go to the positions that still have nobody.
        const bool hasSpareRoom = std::ranges::count_if(demands, &Demand::isMissing) < open;
        Demand* choice = hasSpareRoom ? mostRewarding(demands) : &*std::ranges::find_if(demands, &Demand::isMissing);
        if (!choice)
            break;
        order.push_back(choice->positionID);
        choice->need -= needMetByOnePlayer();
        ++choice->added;
    }
    return order;
}

} // namespace tessellor
