#pragma once

#include "platform/single_instance.h"
#include "simulator/team_distributions.h"

#include <array>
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

    /// The player behind an ID, as the evaluations since the last evaluation of everything found him, while his record
    /// lasts: a search tries the same few players in one slot after another, and hashing their IDs would cost it a
    /// tenth of its time. One without a record or position is looked up each time, since he may gain them.
    RosterPlayer player(const QString& playerID);

private:
    void lookUpAgain(int team);
    void forgetFound();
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
    /// Whom `player` found, by where the text of the ID is kept. An entry keeps its text alive, so that no other ID can
    /// come to be kept where it is.
    struct Found {
        QString playerID;
        RosterPlayer player;
    };
    static constexpr int FOUND_BITS = 6;
    std::array<Found, std::size_t{1} << FOUND_BITS> _found;
    /// `Projections::releases` when `_found` was last emptied.
    std::uint64_t _foundReleases = 0;
    std::uint64_t _builds = 0;
};

} // namespace tessellor
