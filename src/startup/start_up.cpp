#include "startup/start_up.h"

#include "engines/engine_runner.h"
#include "league/services/global.h"
#include "league/setup/element_status.h"
#include "league/setup/league_configuration.h"
#include "platform/exception_text.h"
#include "platform/pacing.h"
#include "projections/projection_services.h"
#include "server/account_profile.h"
#include "server/server_synchronization.h"
#include "simulator/player_distributions.h"
#include "simulator/playoffs.h"
#include "sites/site_clients.h"
#include "startup/auto_cycle.h"
#include "startup/draft_updater.h"

// How a run is paced, repeated and ended. What its steps do is in start_up_steps.cpp.

namespace tessellor {

namespace {

using Functions::ServerSynchronization;

constexpr int LOAD_FAILED = 3;
constexpr int PLAYOFFS_UNRESOLVED = 4;
constexpr int LOAD_FAILED_WITH_OVERRIDES = 5;

constexpr int MOST_RETRIES = 6;

constexpr auto PROJECTIONS_UPDATED = " -- Projection Updated.";

bool isYahooLeague() {
    return LeagueConfiguration::instance().leagueProvider() == LeagueProvider::YSS;
}

bool isPlayoffError(const std::exception& failure) {
    return dynamic_cast<const PlayoffError*>(&failure) != nullptr;
}

/// The account's set-up is left to arrive: it belongs to no league, and the next load may need its sign-ins.
void cancelLoads() {
    SiteClients::instance().cancelAll();
    ProjectionServices::cancelLoads();
    if (ServerSynchronization::isLoading())
        ServerSynchronization::clear();
}

} // namespace

StartUp::StartUp()
    : _signOff(AccountProfile::cleared().connect(closeLeague)),
      _declinedSignIns(SiteClients::instance().signInDeclined.connect([this] { _wasSignInDeclined = true; })) {}

void StartUp::run(int step) {
    StartUp& self = instance();
    if (step == RESET && self._running)
        return;
    // The reload marks itself so; every step of the run clears the mark.
    if (step == RESET)
        self._bringsNewProjections = Global::needToReload();
    EngineRunner::instance().cancel();
    self.stop();
    self._hasResults = false;
    self._step = step;
    self.work();
}

void StartUp::endLeagueWork() {
    instance().stop();
    instance()._hasResults = false;
    cancelLoads();
    DraftUpdater::clear();
    AutoCycle::instance().cancel();
    EngineRunner::instance().cancel();
    leagueWorkEnding()();
    Global::setIsPopupOpen(false);
}

void StartUp::restart() {
    endLeagueWork();
    run(RESET);
}

void StartUp::closeLeague() {
    endLeagueWork();
    Global::utility().toggleStartUpProgressBar(false);
    LeagueConfiguration::instance().clear();
    BuildProjectionDistributions::instance().clear();
    pagesOutdated()();
}

/// Does the current step, again if it throws, and arms the timer for what follows.
void StartUp::work() {
    const int runNumber = _runNumber;
    const auto workAfter = [&](Millis delay) {
        if (_runNumber == runNumber)
            _timer.start(delay, [this] { work(); });
    };

    while (_runNumber == runNumber) {
        Global::setNeedToReload(false);
        _running = true;
        const int step = _step;
        try {
            doStep();
            if (_running)
                Global::utility().refreshHomePage();
            const Pace gap = _step == step ? pace::START_UP_WAIT : pace::START_UP_STEP;
            return workAfter(step == IMPORT_PROJECTIONS ? pace::START_UP_PROJECTIONS_STEP : gap);
        } catch (const std::exception& failure) {
            if (!mayRetry(failure))
                return reportFailure(failure);
            ++_retryCount;
            if (isYahooLeague())
                return workAfter(pace::START_UP_YAHOO_RETRY);
        }
    }
}

void StartUp::advance() {
    ++_step;
    Global::utility().writeTraceOutput(QString("Pelmark.run step %1 Started at").arg(_step));
}

void StartUp::advance(int task, double fraction) {
    advance();
    Global::utility().updateStartUpProgressBar(task, fraction);
}

void StartUp::stop() {
    _running = false;
    _timer.stop();
    ++_runNumber;
}

/// The check has told the user. The league stays as far as it was built.
void StartUp::stopAtFailedCheck() {
    stop();
    Global::utility().refreshHomePage();
    Global::utility().refreshMenu();
}

/// Ends a run that waits for something which will not come. Whatever failed has told the user.
void StartUp::giveUp() {
    stop();
    cancelLoads();
    Global::utility().toggleStartUpProgressBar(false);
    Global::utility().refreshMenu();
}

bool StartUp::mayRetry(const std::exception& failure) const {
    return _retryCount < (isYahooLeague() || isPlayoffError(failure) ? 1 : MOST_RETRIES);
}

void StartUp::reportFailure(const std::exception& failure) {
    const int runNumber = _runNumber;
    _retryCount = 0;
    // The run still counts as busy here, which is how the auto-pilot knows to take the error.
    if (isPlayoffError(failure)) {
        Global::utility().reportError(moduleID, PLAYOFFS_UNRESOLVED);
    } else {
        const int number = LC_Status::instance().isDefaultSettingsChanged() ? LOAD_FAILED_WITH_OVERRIDES : LOAD_FAILED;
        Global::utility().reportError(moduleID, number,
                                      {describeException(failure), _bringsNewProjections ? PROJECTIONS_UPDATED : ""},
                                      {}, {LeagueConfiguration::instance().Export()});
    }
    if (_runNumber == runNumber)
        giveUp();
}

} // namespace tessellor
