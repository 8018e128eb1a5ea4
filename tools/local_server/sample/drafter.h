#pragma once

#include "local_server/sample/league.h"

#include <vector>

namespace tessellor {

/// The league before its draft: teams, rules, the regular-season schedule, the draft order and empty lineups.
SampleLeague makeUndraftedLeague(const SampleSeason& season, const SampleLeagueOptions& options, const QString& name);

/// Records a pick, and puts the player on his new team's roster and bench.
void makeSamplePick(SampleLeague& league, SamplePick& pick, int player, qint64 now);

/// Drafts as a sensible owner would: starters before reserves, scarce positions first, kickers and defences last, and
/// each team with opinions of its own.
class SampleDrafter {
public:
    SampleDrafter(const SampleSeason& season, SampleLeague& league);

    void makePick(SamplePick& pick, qint64 now);

private:
    struct Pool {
        std::vector<int> players; ///< Those not taken, best first.
        double floor = 0;         ///< The points per game that are still to be had after the draft.
    };

    int choose(const SamplePick& pick) const;

    const SampleSeason& _season;
    SampleLeague& _league;
    std::vector<Pool> _pools; ///< By `SamplePosition`, up to the defences.
};

} // namespace tessellor
