/*
 * Finds waiver moves for one team in two phases, each handed to `EngineRunner` as steps that run
 * in slices. The drop analysis evaluates the team without each of its players in turn and keeps
 * the losses in `_drops`. The search then pairs the least costly player of each chosen position
 * with the signable free agents, values each pair and passes the helpful ones on to `_lists`. It
 * needs `_team` and `_drops` from a finished drop analysis, which `_hasAllDrops` records. Both
 * phases open with `begin` and call `complete` before their last report.
 */
#include "engines/recommend_waivers.h"

#include "engines/engine_runner.h"
#include "engines/what_if.h"
#include "league/calendar/nfl_week.h"
#include "league/results/projections.h"
#include "league/services/global.h"
#include "league/setup/league_configuration.h"
#include "platform/lists.h"
#include "platform/pacing.h"
#include "simulator/free_agents.h"
#include "simulator/roster_player.h"
#include "simulator/team_rosters.h"

#include <array>
#include <set>

namespace tessellor {

namespace {

/// A weighted value up to this is rounding noise.
constexpr double NO_GAIN = 1e-9;

// One source is enough to make a player locked. An ID that the league does not know skips the
// first test, but is still checked against the projections.
bool isLocked(const QString& playerID) {
    const Projections& projections = Projections::instance();
    const Player* player = LeagueConfiguration::instance().getPlayer(playerID);
    return (player && player->isLocked) || projections.hasPlayed(playerID, adviceWeek()) ||
           projections.isLockedStarter(playerID) || projections.isLockedBench(playerID);
}

/// The free agents of a position, best first, who are expected to score and whom the team could sign. Where a player
/// may be on several rosters he counts once, and not at all if the team has him.
std::vector<const Player*> signableAt(int positionID, int team) {
    // Starting with the team's own players lets one failed insertion below reject both those and
    // repeated free agents.
    std::set<QString> seen;
    for (const PlayerOnRoster& entry : TeamRosters::instance().getTeamRoster(team))
        seen.insert(basePlayerID(entry.playerID));

    std::vector<const Player*> players;
    for (const FreeAgent& agent : FreeAgents::instance().getFreeAgents(positionID)) {
        const Player* player = LeagueConfiguration::instance().getPlayer(agent.playerID);
        // The insertion has to be the last test. An entry that fails an earlier one then leaves no
        // mark, and another entry of the same player can still be taken.
        if (player && agent.fantasyPoints > 0 && !agent.playerID.contains(u"_oos_") &&
            seen.insert(basePlayerID(agent.playerID)).second)
            players.push_back(player);
    }
    return players;
}

} // namespace

void RecommendWaivers::startDropAnalysis(int team, const QString& pageTag, std::optional<Millis> drawTime) {
    begin(pageTag);
    _team = team;
    _drops.clear();
    _hasAllDrops = false;

    // The steps may run after this method has returned, so they work on their own copy of the
    // roster. It also keeps each slot number matched to its player for the whole run.
    const std::vector<PlayerOnRoster> roster = TeamRosters::instance().getTeamRoster(team);
    const int players = static_cast<int>(roster.size());
    EngineRunner::instance().work({
        .steps = players,
        .step =
            [=, this](int slot) {
                // The loss is the gain with its sign turned: a gain of -0.03 without the player is
                // stored as a loss of 0.03. A team that does better without him gives a negative
                // loss.
                WhatIf::instance().evaluate(std::array{dropOf(team, slot, roster[slot].playerID)});
                _drops.push_back({roster[slot].playerID, -WhatIf::instance().gain(team), slot});
            },
        .slice = pace::ENGINE_SLICE,
        .pause = drawTime.value_or(pace::ENGINE_DRAW_TIME),
        .onSlice =
            [=, this](int done) {
                // The last report is left to `.onDone`, which sends it once `completed()` is true.
                // An empty roster also returns here, before the division by zero.
                if (done == players)
                    return;
                _percentComplete = static_cast<double>(done) / players;
                Global::utility().updateDropAnalysisProgress(pageTag);
            },
        .onDone =
            [=, this] {
                // The report comes last because its receiver may start the waiver search at once,
                // as `Scorvin` does. That needs `_hasAllDrops`, and its `begin` resets what
                // `complete` has set.
                _hasAllDrops = true;
                complete();
                Global::utility().updateDropAnalysisProgress(pageTag);
            },
    });
}

// A refused call returns before `begin`, so earlier results stay as they are. The lambdas copy
// `search` and `pageTag`, so the caller may pass temporaries.
bool RecommendWaivers::startWaiverRecommendations(const WaiverSearch& search, const QString& pageTag) {
    if (!_hasAllDrops || search.dropPositionIDs.empty() || search.addPositionIDs.empty())
        return false;
    begin(pageTag);
    _trials = listTrials(search);

    const int trials = static_cast<int>(_trials.size());
    // The points without a change are worked out once, as the common yardstick for the trials.
    const double currentPoints = WhatIf::instance().lineupPoints(_team, {});
    EngineRunner::instance().work({
        .steps = trials,
        .step = [=, this](int index) { value(_trials[index], search.currentWeekWeight, currentPoints); },
        .slice = pace::ENGINE_SLICE,
        .pause = pace::ENGINE_DRAW_TIME,
        .onSlice =
            [=, this](int done) {
                if (done == trials)
                    return;
                _percentComplete = static_cast<double>(done) / trials;
                Global::utility().updateWaiverRecommendationsProgress(pageTag);
            },
        .onDone =
            [=, this] {
                // The lists must be filled before `complete`, since whoever sees `completed()`
                // goes on to read them.
                listMoves(search.waiverType);
                complete();
                Global::utility().updateWaiverRecommendationsProgress(pageTag);
            },
    });
    return true;
}

// Cancels only a run of its own, so that another engine's work goes on. Afterwards a new drop
// analysis is needed before a search is accepted.
void RecommendWaivers::clear() {
    if (_isRunning)
        EngineRunner::instance().cancel();
    _completed = false;
    _hasAllDrops = false;
    _percentComplete = 0;
    _drops.clear();
    _lists = {};
}

void RecommendWaivers::begin(const QString& pageTag) {
    EngineRunner::instance().begin([this, pageTag] {
        _isRunning = false;
        _trials.clear();
        // A stopped drop analysis leaves a partial list, which is useless. After a stopped search
        // the list is whole and stays, so another search can start from it.
        if (!_hasAllDrops)
            _drops.clear();
        stopped(pageTag);
    });
    _isRunning = true;
    _completed = false;
    _percentComplete = 0;
    _lists = {};
    // `value` reads this baseline, so it has to be taken before the first step runs.
    WhatIf::instance().takeBaseline();
}

void RecommendWaivers::complete() {
    EngineRunner::instance().finish();
    _isRunning = false;
    _completed = true;
    _percentComplete = 1;
}

// Null when no valued player at the position may be dropped. Of equal losses the first in roster
// order wins. The result points into `_drops` and is good only until that list changes.
const DropValue* RecommendWaivers::cheapestDrop(int positionID, const QStringList& keptPlayerIDs) const {
    const DropValue* cheapest = nullptr;
    for (const DropValue& drop : _drops) {
        if (RosterPlayer::of(drop.playerID).positionID == positionID && !keptPlayerIDs.contains(drop.playerID) &&
            (!cheapest || drop.loss < cheapest->loss))
            cheapest = &drop;
    }
    return cheapest;
}

// Just one player per drop position is tried, which keeps the number of evaluations down: two drop
// positions and two add positions with 30 free agents each make at most 120 trials, not that many
// for each player on the roster.
std::vector<RecommendWaivers::Trial> RecommendWaivers::listTrials(const WaiverSearch& search) const {
    const std::vector<int> held = TeamRosters::instance().getPositionDepth(_team);
    // A position without a limit has room. With a limit of 4, three held players leave room and
    // four do not.
    const auto hasRoomAt = [&](int position) {
        const std::optional<int> limit = LeagueConfiguration::instance().rosterLimit(position);
        return !limit || (holds(held, position) && held[position] < *limit);
    };

    std::vector<Trial> trials;
    for (const int dropPosition : search.dropPositionIDs) {
        const DropValue* drop = cheapestDrop(dropPosition, search.keptPlayerIDs);
        for (const int addPosition : search.addPositionIDs) {
            // A swap within one position leaves its depth unchanged, so it is allowed even at the
            // limit. Adding elsewhere raises that position's count by one.
            if (!drop || (addPosition != dropPosition && !hasRoomAt(addPosition)))
                continue;
            for (const Player* player : signableAt(addPosition, _team)) {
                trials.push_back({drop->slot,
                                  {.droppedPlayerID = drop->playerID,
                                   .playerID = player->playerID,
                                   .droppedPosID = dropPosition,
                                   .isLocked = isLocked(drop->playerID) || isLocked(player->playerID),
                                   .isOnWaivers = player->isOnWaivers}});
            }
        }
    }
    return trials;
}

// Blends two relative changes. With a weight of 0.5, 120 current points, 6 more from the move and
// a relative gain of 0.03, the value is 0.5 * 0.05 + 0.5 * 0.03 = 0.04. Without current points the
// first part counts as 0.
void RecommendWaivers::value(Trial& trial, double currentWeekWeight, double currentPoints) const {
    WhatIf& whatIf = WhatIf::instance();
    WaiverMove& move = trial.move;
    const std::array change{SlotChange{_team, trial.slot, move.playerID}};
    move.deltaFP = whatIf.lineupPoints(_team, change) - currentPoints;
    whatIf.evaluate(change);
    move.gain = whatIf.gain(_team);

    const double weekShare = currentPoints > 0 ? move.deltaFP / currentPoints : 0;
    move.weightedValue =
        currentWeekWeight * weekShare + (1 - currentWeekWeight) * whatIf.baseline(_team).relative(move.gain);
}

// Moves are taken out of the trials rather than copied, so the trials are spent afterwards and
// cleared. At a `currentWeekWeight` of 0, a move that only adds points this week is not listed.
void RecommendWaivers::listMoves(const QString& waiverType) {
    WaiverMoves helpful;
    for (Trial& trial : _trials) {
        if (trial.move.weightedValue > NO_GAIN)
            helpful.push_back(std::move(trial.move));
    }
    _trials.clear();

    const LeagueConfiguration& league = LeagueConfiguration::instance();
    _lists = WaiverLists::of(std::move(helpful), {.type = waiverType,
                                                  .teams = league.numOfTeams(),
                                                  .maxRounds = league.waiverRules().maxRounds,
                                                  .budget = league.teams().at(_team).waiverBiddingBucks,
                                                  .minimumBid = league.isZeroBidsAllowed() ? 0 : 1});
}

} // namespace tessellor
