/*
 * Evaluates one trade as a chain of league calculations, one for each released provider and a last
 * one under the user's blend. Each link sets the blend, runs the league again from the import of
 * projections, and leaves a task for when a timer finds the calculations ended; that task stores
 * an opinion and starts the next link. The number of opinions is the position in the chain, which
 * keeps opinions and providers matched by index. A failed provider run empties the opinions and
 * goes straight to the last link.
 */
#include "ui/season/trade_evaluation/trade_evaluation.h"

#include "engines/trade_arbitrator.h"
#include "league/results/league_details.h"
#include "league/setup/league_configuration.h"
#include "league/sport/sport_info.h"
#include "platform/pacing.h"
#include "projections/import_stat_projections.h"
#include "projections/projection_customizations.h"
#include "startup/start_up.h"
#include "ui/shell/progress/progress_box.h"
#include "ui/team/home/team_outlook.h"

namespace tessellor {

namespace {

/// Before, as the start-up run left it; after, as the engine has just worked out.
TradeProspects prospectsOf(int team) {
    const LeagueDetails& details = LeagueDetails::instance();
    double points = 0;
    for (const int week : LeagueConfiguration::instance().allFutureWeeks())
        points += details.getTeamFantasyPoints(team, Week{week});
    return {.winProbBefore = championshipChance(team),
            .winProbAfter = TradeArbitrator::instance().winProbsAfterTrade(team),
            .pointsBefore = points,
            .pointsAfter = TradeArbitrator::instance().fantasyPointsAfterTrade(team)};
}

} // namespace

std::vector<int> TradeEvaluation::releasedProviders() {
    const std::vector<ProjectionProvider>& all = SportInfo::instance().projectionProviders;
    std::vector<int> released;
    for (int provider = 0; provider < std::ssize(all); ++provider) {
        if (all[provider].lastUpdated() > 0)
            released.push_back(provider);
    }
    return released;
}

void TradeEvaluation::start(Trade trade) {
    Q_ASSERT(!isRunning());
    _trade = std::move(trade);
    _usedProjectionProviders = releasedProviders();
    _opinions.clear();

    QStringList tasks;
    for (const int provider : _usedProjectionProviders)
        tasks.push_back("Evaluating trade with " + SportInfo::instance().projectionProviders[provider].name +
                        " projections");
    // This extra task matches the + 1 in hearNextProvider: with 3 providers the progress goes 0,
    // 0.25, 0.5 and 0.75, and the last quarter is the reset.
    tasks.push_back("Resetting projection blend");
    SecondaryProgressBox::instance().openProgressBox("Evaluating the trade", tasks);
    hearNextProvider();
}

void TradeEvaluation::abandon() {
    // Stopping the wait drops the task that would carry the chain on. The blend is restored
    // because a provider may still be isolated.
    _wait.stop();
    ProjectionCustomizations::instance().restoreUsersBlend();
}

void TradeEvaluation::hearNextProvider() {
    const auto step = static_cast<int>(_opinions.size());
    const auto providers = static_cast<int>(_usedProjectionProviders.size());
    SecondaryProgressBox::instance().updateProgressBox(step, static_cast<double>(step) / (providers + 1));
    if (step == providers)
        return restoreBlend();
    ProjectionCustomizations::instance().isolateProvider(_usedProjectionProviders[step]);
    recalculate([this] { runTradeArbitrator(); });
}

void TradeEvaluation::recalculate(Task then) {
    // The wait comes first, so that a run which ends the league's work at once also ends it.
    _wait.poll(
        pace::TRADE_EVALUATION_POLL, [] { return !StartUp::runningCalculations(); }, std::move(then));
    ImportStatProjections::instance().clear();
    StartUp::run(StartUp::IMPORT_PROJECTIONS);
}

void TradeEvaluation::runTradeArbitrator() {
    if (StartUp::hasResults()) {
        const auto& [one, other] = _trade;
        // One evaluation covers both teams, and prospectsOf reads its figures, so it has to come
        // before them.
        TradeArbitrator::instance().evalTrade(one.teamID, other.teamID, one.given, other.given);
        _opinions.push_back({prospectsOf(one.teamID), prospectsOf(other.teamID)});
        hearNextProvider();
    } else {
        // The dialog would stand in the way of the run's error.
        SecondaryProgressBox::instance().closeProgressBox();
        _opinions.clear();
        // Calling hearNextProvider here would start over at the first provider, since the opinions
        // are now empty.
        restoreBlend();
    }
    // Sent after a failure too, so that listeners drop the verdict they were showing.
    progressed();
}

void TradeEvaluation::restoreBlend() {
    ProjectionCustomizations::instance().restoreUsersBlend();
    recalculate([this] { finish(); });
}

void TradeEvaluation::finish() {
    // If the last run failed there are no results to evaluate, but the dialog still closes and the
    // listeners still hear of the end.
    if (StartUp::hasResults())
        TradeArbitrator::instance().rerunFullEval();
    SecondaryProgressBox::instance().closeProgressBox();
    finished();
}

} // namespace tessellor
