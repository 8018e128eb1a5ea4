#pragma once

#include "platform/single_instance.h"
#include "simulator/team_distributions.h"

#include <cstdint>
#include <vector>

namespace tessellor {

/// Who counts for a team in the current week.
enum class CurrentWeek { WholeRoster, RecommendedStarters };

/// The first stage of every calculator: one team's working roster becomes its distributions for all future weeks.
class TeamStage : public SingleInstance<TeamStage> {
public:
    /// Rebuilds what `changedPositions` touch, and appends to the list the positions that share slots with them.
    void run(int team, std::vector<int>& changedPositions, CurrentWeek currentWeek, StoreOptions store);

    /// Keeps every team's distributions as they stand, for `restoreKept`.
    static void keepAll();
    /// Puts the team's distributions for all future weeks back as `keepAll` found them: the same as rebuilding it from
    /// the roster that it had then, at the price of a copy.
    static void restoreKept(int team);
    /// How many times `run` has been called, so that a caller can tell whether anyone rebuilt a team behind its back.
    std::uint64_t builds() const { return _builds; }

    /// The points of the lineup that the team's working roster would field in the week that advice is given for.
    double lineupPoints(int team);

private:
    void lookUpAgain(int team);
    void pickStarters(int team, int week);
    void recordLineups(int team);

    // Kept between calls, so that an evaluation allocates nothing.
    std::vector<RosterPlayer> _roster;
    std::vector<RosterPlayer> _starters;
    LineupMarks _marks;
    /// By team, whom its working roster held at its last evaluation, slot by slot.
    struct LookedUp {
        std::vector<QString> playerIDs;
        std::vector<RosterPlayer> players;
    };
    std::vector<LookedUp> _lookedUp;
    std::uint64_t _builds = 0;
};

} // namespace tessellor
