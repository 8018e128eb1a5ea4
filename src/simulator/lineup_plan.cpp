/*
 * Turns the league's lineup slots into a plan of which player each position offers each slot, and
 * finds what must be rebuilt together when some positions change. The plan is built first, from
 * the league configuration and the projections; marking then sizes its flags by that plan and
 * follows shared slots from position to position.
 */
#include "simulator/lineup_plan.h"

#include "league/results/projections.h"
#include "league/setup/league_configuration.h"
#include "platform/lists.h"

#include <algorithm>
#include <map>

namespace tessellor {

LineupPlan LineupPlan::ofLeague() {
    const LeagueConfiguration& league = LeagueConfiguration::instance();
    const Projections& projections = Projections::instance();

    LineupPlan plan;
    plan.depths.resize(league.positions().size());
    std::map<std::vector<int>, int> carryOfLeadingPositions;
    for (int slot = 0; slot < league.numOfLineupSlots(); ++slot) {
        std::vector<Source> sources;
        std::vector<int> leading;
        for (const int position : league.getLineupRequirement(slot)) {
            leading.push_back(position);
            const int nextCarry = static_cast<int>(carryOfLeadingPositions.size());
            // Slots that begin with the same positions share a number. With slots {1}, {1,2} and
            // {1,2,3}, the prefix {1,2} gets 0 in the second slot and again in the third, and
            // {1,2,3} gets 1. The 0 of a first position refers to no carry.
            const int carry =
                leading.size() > 1 ? carryOfLeadingPositions.try_emplace(leading, nextCarry).first->second : 0;
            sources.push_back({position, plan.depths.at(position)++, carry});
        }
        // The last position listed supplies the bin values, so a slot must list at least one.
        const auto noise = [&](bool fullSeason) {
            return F5::Smear(projections.getStarterAccuracy(slot), projections.getBinValues(leading.back(), fullSeason),
                             projections.getTopBinValues(leading.back(), fullSeason));
        };
        plan.lineupSlots.push_back({std::move(sources), noise(false), noise(true)});
    }
    plan.carries = static_cast<int>(carryOfLeadingPositions.size());
    return plan;
}

void LineupMarks::mark(const LineupPlan& plan, std::vector<int>& changedPositions) {
    givenPositionFlags.assign(plan.depths.size(), false);
    changedPositionFlags.assign(plan.depths.size(), false);
    changedSlots.assign(plan.lineupSlots.size(), false);
    for (const int position : changedPositions) {
        if (holds(givenPositionFlags, position))
            givenPositionFlags[position] = true;
    }
    // Positions that no slot lists are not required here.
    isEverything = true;
    for (int position = 0; position < std::ssize(plan.depths); ++position)
        isEverything = isEverything && (plan.depths[position] == 0 || givenPositionFlags[position]);

    // The list grows while it is walked.
    for (std::size_t next = 0; next < changedPositions.size(); ++next) {
        // A copy, since appending may reallocate the list.
        const int changed = changedPositions[next];
        for (int slot = 0; slot < std::ssize(plan.lineupSlots); ++slot) {
            const std::vector<LineupPlan::Source>& sources = plan.lineupSlots[slot].sources;
            // A marked slot has already added all its positions. With slots {1,2} and {2,3}, a
            // change to 3 marks the second and appends 2, which marks the first and appends 1.
            if (changedSlots[slot] ||
                std::ranges::find(sources, changed, &LineupPlan::Source::positionID) == sources.end())
                continue;
            changedSlots[slot] = true;
            for (const LineupPlan::Source& source : sources) {
                changedPositionFlags[source.positionID] = true;
                if (!contains(changedPositions, source.positionID))
                    changedPositions.push_back(source.positionID);
            }
        }
    }
}

} // namespace tessellor
