#pragma once

#include "platform/signal.h"
#include "platform/single_instance.h"
#include "platform/timer.h"

#include <QString>

#include <exception>

namespace tessellor {

/// Takes the selected league from an empty model to its title odds, one step per timer tick so that the screen stays
/// live. Whoever must not see a half-built league polls `runningCalculations`.
///
/// A run ends on the landing page or with one message: that of a failed check, that of a load which gave up, or its own
/// for a step that keeps throwing and, as a warning, for a site's sign-in form that was closed. It waits without limit
/// only for the user.
class StartUp : public SingleInstance<StartUp> {
public:
    static constexpr auto moduleID = "STARTUP";

    /// With T teams, the pseudo-team included, `FIRST_TEAM` + T is the regular season, the next step the playoffs and
    /// the one after that the last.
    enum Step : int {
        RESET = 0,
        AWAIT_LEAGUE = 1,
        IMPORT_PROJECTIONS = 2,
        FANTASY_POINTS = 3,
        BIN_GRIDS = 4,
        DISTRIBUTIONS = 5,
        ROSTERS = 6,
        FIRST_TEAM = 7,
    };

    StartUp();

    /// `RESET` loads the selected league, unless a run is busy. `IMPORT_PROJECTIONS` computes the loaded one again
    /// under the current blend. The first step is done before this returns.
    static void run(int step);
    static bool runningCalculations() { return instance()._running; }
    /// The last run reached its end, and its league is still there: the engines can be asked.
    static bool hasResults() { return instance()._hasResults; }

    /// Ends all that is under way for the league, in silence: the run and its loads, every site's requests, the draft
    /// updater, the engines and, through `leagueWorkEnding`, the screens' work. A save already sent may finish.
    static void endLeagueWork();
    /// `endLeagueWork`, then a run from the start for the selected slot.
    static void restart();
    /// `endLeagueWork`, and empties the league model. For a change of slot; a sign-off brings it about by itself.
    static void closeLeague();

    /// The screens are to stop their timers and remove any set-up popup without saving.
    static Signal<>& leagueWorkEnding() { return instance()._leagueWorkEnding; }
    /// What the pages show is out of date: at the first step of a load and at the last of any run.
    static Signal<>& pagesOutdated() { return instance()._pagesOutdated; }

private:
    void work();
    void doStep();
    void advance();
    void advance(int task, double fraction);
    void stop();
    void stopAtFailedCheck();
    void giveUp();
    bool mayRetry(const std::exception& failure) const;
    void reportFailure(const std::exception& failure);

    void reset();
    void awaitLeague();
    void importProjections();
    bool awaitProjections();
    void buildDistributions();
    void fillRosters();
    void simulateTeam(int team);
    void simulateRegularSeason();
    void simulatePlayoffs();
    void finish();

    bool _running = false;
    bool _hasResults = false;
    int _step = RESET;
    int _runNumber = 0;  ///< Tells a step that its run was ended or replaced by something that it called.
    int _retryCount = 0; ///< Over all steps of the run.
    bool _isNewTabLoaded = false;
    bool _wasSignInDeclined = false;
    bool _bringsNewProjections = false; ///< The run was started by the reload that new projections call for.
    Timer _timer;
    Signal<> _leagueWorkEnding;
    Signal<> _pagesOutdated;
    Subscription _signOff;
    Subscription _declinedSignIns;
};

} // namespace tessellor
