/*
 * Tries swaps of equally many players between the user's team and the chosen partners, and keeps
 * those that help the user without costing the partner more than earlier finds did.
 * `calculateRuntime` stores the search, so it must come before `startTradeRecommendations`, which
 * takes a baseline, lists the batches and lets `EngineRunner` work through them in slices. The
 * place reached is kept after each trade, so that a cancelled search can be packed into `_stopped`
 * and resumed. Trades gather in `_trades` until they are taken.
 */
#include "engines/recommend_trades.h"

#include "engines/engine_runner.h"
#include "league/services/global.h"
#include "league/setup/league_configuration.h"
#include "platform/lists.h"
#include "platform/numbers.h"
#include "platform/pacing.h"
#include "simulator/developer_dump.h"
#include "simulator/roster_player.h"
#include "simulator/team_rosters.h"
#include "simulator/what_if_stages.h"

#include <algorithm>
#include <utility>

namespace tessellor {

namespace {

/// A trade is worth proposing when it raises the user's probability by more than this share of it.
constexpr double WORTHWHILE_SHARE = 0.015;

QStringList playerIDsOf(const TradePackage& package) {
    QStringList playerIDs;
    for (const TradeCandidate& player : package.players)
        playerIDs.push_back(player.playerID);
    return playerIDs;
}

int countAt(int positionID, const QStringList& playerIDs) {
    return static_cast<int>(
        std::ranges::count(playerIDs, positionID, [](const QString& id) { return RosterPlayer::of(id).positionID; }));
}

} // namespace

const Pace RecommendTrades::TIMER_INCREASE_PERIOD = pace::TRADE_LONG_SLICE_AFTER;
const Pace RecommendTrades::INCREASED_TABLE_UPDATE_TIME = pace::TRADE_LONG_SLICE;

void RecommendTrades::init() {
    // Takes effect with the next batch, since the slice length is fixed when a batch starts.
    _longSliceTimer.start(TIMER_INCREASE_PERIOD, [this] { _hasLongSlices = true; });
}

void RecommendTrades::clear() {
    // Cancelling comes first, because `onStopped` saves the search in `_stopped`, which is then
    // discarded. The check spares a run that belongs to another engine.
    if (_isRunning)
        EngineRunner::instance().cancel();
    _stopped.reset();
    _longSliceTimer.stop();
    _hasLongSlices = false;
    _possibleTrades = {};
    _trades.clear();
    _bestOppWinImprovement.clear();
    _playerPositionsUsed.clear();
}

void RecommendTrades::calculateRuntime(TradeSearch search) {
    _search = std::move(search);
    _possibleTrades = countTrades(_search);
    // Measured once, since 0 means not yet; the minimum of 1 keeps a very fast run from being
    // measured again.
    if (_fullRunTime == 0) {
        const Millis start = Clock::instance().elapsed();
        InSeasonInit::instance().rerunFullEval(true, false);
        _fullRunTime = std::max(1, static_cast<int>((Clock::instance().elapsed() - start).count()));
    }
}

bool RecommendTrades::startTradeRecommendations() {
    if (_search.teamIDs.empty() || _search.positionIDs.empty()) {
        Global::utility().showAlert(_search.teamIDs.empty() ? "Please select at least one team to trade with."
                                                            : "Please select at least one position to trade with.");
        return false;
    }
    // Comes before the members are overwritten, because a search of this class still under way is
    // saved from them as it is cancelled. The new search then discards what was saved.
    EngineRunner::instance().begin([this] { onStopped(); });
    _stopped.reset();
    takeStartingPoint();
    _isRunning = true;
    _maxWidth = std::min(_search.maxWidth, MAX_TRADE_WIDTH);
    _batches = listTrades(_search);
    _nextBatch = 0;
    _nextStep = 0;
    _total = countTrades(_search);
    _processed = {};
    EngineRunner::instance().after(pace::TRADE_SEARCH_DELAY, [this] { searchBatch(0); });
    return true;
}

void RecommendTrades::resumeTradeRecommendations(StoppedTradeSearch stopped) {
    EngineRunner::instance().begin([this] { onStopped(); });
    _stopped.reset();
    _search = std::move(stopped.search);
    _maxWidth = stopped.maxWidth;
    _batches = std::move(stopped.batches);
    _nextBatch = stopped.batch;
    _nextStep = stopped.step;
    _total = stopped.total;
    _processed = stopped.processed;
    _bestOppWinImprovement = std::move(stopped.bestOppWinImprovement);
    _playerPositionsUsed = std::move(stopped.playerPositionsUsed);
    // Another engine has had the rosters meanwhile: they are as they were, but the evaluation is not.
    WhatIf::instance().takeBaseline(true);
    _isRunning = true;
    EngineRunner::instance().after(pace::TRADE_SEARCH_DELAY, [this] { searchBatch(_nextBatch, _nextStep); });
}

std::vector<TradeRecommendation> RecommendTrades::takeTradeRecommendations() {
    // Leaves the list empty, so each trade found is handed out once.
    return std::exchange(_trades, {});
}

double RecommendTrades::bestOppWinImprovement(int team) const {
    const auto found = _bestOppWinImprovement.find(team);
    return found == _bestOppWinImprovement.end() ? NaN : found->second;
}

int RecommendTrades::playerPositionsUsed(int team, int positionID) const {
    const auto found = _playerPositionsUsed.find(team);
    const int held =
        found != _playerPositionsUsed.end() && holds(found->second, positionID) ? found->second[positionID] : 0;
    // A team over the limit counts as being at it: 5 held with a limit of 4 count as 4, so an even
    // swap at the position passes and one more player does not.
    return std::min(held, LeagueConfiguration::instance().rosterLimit(positionID).value_or(held));
}

bool RecommendTrades::respectsRosterLimits(const TradeRecommendation& trade) const {
    LeagueConfiguration& league = LeagueConfiguration::instance();
    return std::ranges::all_of(league.usedPositionIDs(), [&](int position) {
        const std::optional<int> limit = league.rosterLimit(position);
        // What the user gains at a position the partner loses, so one difference serves both
        // sides. Receiving 2 and giving 1 makes it 1, which is added to the user's count and taken
        // from the partner's.
        const int gained = countAt(position, trade.receivedPlayerIDs) - countAt(position, trade.givenPlayerIDs);
        return !limit || (playerPositionsUsed(league.myTeamID(), position) + gained <= *limit &&
                          playerPositionsUsed(trade.otherTeamID, position) - gained <= *limit);
    });
}

void RecommendTrades::takeStartingPoint() {
    const LeagueConfiguration& league = LeagueConfiguration::instance();
    WhatIf::instance().takeBaseline(true);
    for (int team = 0; team < league.numOfTeams(); ++team) {
        if (team == league.myTeamID() || contains(_search.teamIDs, team))
            _playerPositionsUsed[team] = TeamRosters::instance().getPositionDepth(team);
        // A partner can at worst lose the whole chance it has, so its bar starts there: a chance
        // of 0.10 gives -0.10.
        if (contains(_search.teamIDs, team))
            _bestOppWinImprovement[team] = -WhatIf::instance().baseline(team).winProb;
    }
}

void RecommendTrades::searchBatch(int index, int firstStep) {
    EngineRunner& runner = EngineRunner::instance();
    _nextBatch = index;
    _nextStep = firstStep;
    if (!holds(_batches, index)) {
        // Finished before `endSearch` signals, since a run begun by a listener would be ended by a
        // later `finish`.
        runner.finish();
        endSearch();
        Global::utility().onTradeFinderCompleted();
        return;
    }
    runner.work({
        .steps = _batches[index].size(),
        // The partner changes as seldom as possible, since each change leaves one more team to rebuild.
        .step =
            [this, index](int trade) {
                const TradeBatch& batch = _batches[index];
                // With 3 given packages, trade 7 pairs the given package 7 % 3 = 1 with the
                // received package 7 / 3 = 2.
                tryTrade(batch.given[trade % batch.given.size()], batch.received[trade / batch.given.size()]);
                ++_processed[batch.width];
                ++_processed[0];
                // Moved on together with the counts, so that a resumed search neither repeats a
                // trade nor skips one.
                _nextStep = trade + 1;
            },
        .slice = _hasLongSlices ? INCREASED_TABLE_UPDATE_TIME : pace::ENGINE_SLICE,
        .pause = pace::TRADE_SLICE_GAP,
        .onSlice = [this](int) { reportProgress(); },
        .onDone =
            [this, index] {
                // Set before the pause, so that a search cancelled during it resumes with the next
                // batch.
                _nextBatch = index + 1;
                _nextStep = 0;
                EngineRunner::instance().after(pace::ENGINE_DRAW_TIME, [this, index] { searchBatch(index + 1); });
                Global::utility().fillTradeRecommendations();
            },
        .firstStep = firstStep,
    });
}

void RecommendTrades::tryTrade(const TradePackage& given, const TradePackage& received) {
    _move.clear();
    for (std::size_t place = 0; place < given.players.size(); ++place) {
        // Each place is an exchange between two slots, which requires packages of equal size.
        _move.push_back({given.team, given.players[place].slot, received.players[place].playerID});
        _move.push_back({received.team, received.players[place].slot, given.players[place].playerID});
    }
    WhatIf& whatIf = WhatIf::instance();
    whatIf.evaluate(_move);

    const double myChange = whatIf.gain(given.team);
    // With a chance of 0.20 the gain must exceed 0.003; with a chance of 0 any rise will do. The
    // negated form turns down a NaN gain too.
    if (!(myChange > WORTHWHILE_SHARE * whatIf.baseline(given.team).winProb))
        return;
    const double otherChange = whatIf.gain(received.team);
    double& best = _bestOppWinImprovement[received.team];
    // From a bar of -0.10, a change of -0.04 is kept and becomes the bar, -0.06 is dropped, and
    // 0.02 is kept and sets the bar to 0. From then on no trade that costs this partner anything
    // is kept, while harmless ones still are.
    if (otherChange >= 0 || otherChange > best) {
        best = std::min(0.0, otherChange);
        _trades.push_back({playerIDsOf(given), received.team, playerIDsOf(received), myChange, otherChange});
    }
}

void RecommendTrades::reportProgress() const {
    // Nothing is ever pruned: weakening a rival can be worth as much as a better player, so no bound is safe.
    const QString pruned = isDeveloperAccount() ? " (0 pruned.)" : "";
    QStringList lines;
    // Index 0 holds the sum over all widths, so the lines start at 1.
    for (int width = 1; width <= _maxWidth; ++width) {
        lines.push_back(QString("Evaluating %1x%1 Trades: %2 of %3 completed.")
                            .arg(width)
                            .arg(_processed[width])
                            .arg(_total[width]) +
                        pruned);
    }
    Global::utility().updateTradeFinderProgressBar(lines,
                                                   static_cast<double>(_processed[0]) / static_cast<double>(_total[0]));
}

void RecommendTrades::onStopped() {
    // Once the last batch is done, `_nextBatch` lies past the end and there is nothing to resume.
    if (_isRunning && holds(_batches, _nextBatch)) {
        _stopped = StoppedTradeSearch{.search = _search,
                                      .maxWidth = _maxWidth,
                                      .batches = std::move(_batches),
                                      .batch = _nextBatch,
                                      .step = _nextStep,
                                      .total = _total,
                                      .processed = _processed,
                                      .bestOppWinImprovement = _bestOppWinImprovement,
                                      .playerPositionsUsed = _playerPositionsUsed};
    }
    endSearch();
}

void RecommendTrades::endSearch() {
    _isRunning = false;
    _batches.clear();
    // Signalled last, so that listeners find the search already marked as ended.
    searchEnded();
}

} // namespace tessellor
