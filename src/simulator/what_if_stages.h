#pragma once

#include "league/results/league_details.h"
#include "platform/single_instance.h"

#include <vector>

// A what-if changes the working rosters, runs these stages and puts the rosters back. Only the slots that
// `changedPositions` touch are rebuilt, and the list grows by every position that shares a slot with them.
// `LeagueDetails` is left alone. A returned table holds until the next evaluation.

/// During the draft: every team, its open places filled with pseudo players.
namespace tessellor::PSSeasonCalculator {

namespace Stage1 {
void run(int team, std::vector<int>& changedPositions);
} // namespace Stage1

namespace Stage2 {
void run(std::vector<int>& changedPositions);
} // namespace Stage2

namespace Stage3 {
const PlayoffTable& run(std::vector<int>& changedPositions);
} // namespace Stage3

} // namespace tessellor::PSSeasonCalculator

/// In season: one team is rebuilt, its current week from its recommended starters.
namespace tessellor::InSeasonCalculator {

namespace Stage1 {
void run(int team, std::vector<int>& changedPositions, bool storeTeamFantasyPoints);
} // namespace Stage1

namespace Stage2 {
void run(int team, std::vector<int>& changedPositions, bool storeTeamFantasyPoints);
} // namespace Stage2

namespace Stage3 {
const PlayoffTable& run(int team, std::vector<int>& changedPositions, bool storeTeamFantasyPoints);
} // namespace Stage3

} // namespace tessellor::InSeasonCalculator

namespace tessellor {

/// Brings the working rosters and the evaluation back to the league as it stands.
class InSeasonInit : public SingleInstance<InSeasonInit> {
public:
    void resetAllTeamRoster();
    /// The working roster becomes the league roster, followed by the pseudo players that stood beyond its end.
    void resetTeamRoster(int team);

    /// Evaluates every real team from its working roster. The result holds until the next evaluation.
    const PlayoffTable& rerunFullEval(bool storeToLeagueDetails, bool storeTeamFantasyPoints);

    /// The team's expected points over all future weeks, if the last full evaluation kept them; else NaN.
    double getTeamFantasyPoints(int team) const;

private:
    std::vector<double> _teamFantasyPoints;
};

} // namespace tessellor
