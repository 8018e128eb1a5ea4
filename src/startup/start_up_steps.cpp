/*
 * Performs the start-up run step by step, with `doStep` choosing the method for the current
 * `_step` at each timer tick. Loads are started in one step and polled in a later one, so nothing
 * here blocks. A method moves on with `advance`, waits by plain return, or ends the run with
 * `giveUp` or `stopAtFailedCheck`. One that throws may be called again from its beginning, so
 * whatever it did before the throw must bear repeating. The steps share the league model, which
 * `reset` empties and the later ones fill.
 */
#include "engines/recommend_draft_picks.h"
#include "league/calendar/nfl_week.h"
#include "league/calendar/timezones.h"
#include "league/results/league_details.h"
#include "league/services/event_log.h"
#include "league/services/global.h"
#include "league/setup/league_configuration.h"
#include "league/sport/sport_info.h"
#include "projections/projection_services.h"
#include "server/account_profile.h"
#include "server/server_synchronization.h"
#include "simulator/developer_dump.h"
#include "simulator/player_distributions.h"
#include "simulator/playoff_team_adjustment.h"
#include "simulator/start_up_stages.h"
#include "sites/site_client.h"
#include "sites/site_clients.h"
#include "startup/auto_cycle.h"
#include "startup/draft_updater.h"
#include "startup/league_preparation.h"
#include "startup/projection_updater.h"
#include "startup/start_up.h"

#include <algorithm>
#include <array>
#include <stdexcept>

// A step that returns without `advance` or a stop is waiting, and will be called again.

namespace tessellor {

namespace {

using Functions::ServerSynchronization;

/// What the progress strip says we are doing.
enum ProgressTask {
    ReadingLeague,
    ReadingProjections,
    // This and the next two must stay together and in this order, because `buildDistributions`
    // adds its stage to `FantasyPoints`.
    FantasyPoints,
    PlayerDistributions,
    FreeAgentLists,
    Rosters,
    TeamDistributions,
    RegularSeason,
    Playoffs,
};

/// How much of the run's time has passed at each milestone, as measured on a phone.
namespace Progress {
constexpr double LEAGUE_READ = 0.33;
constexpr double IMPORT_STARTED = 0.34;
// Added to `IMPORT_STARTED`, a complete import reaches 0.773478, still below the first
// distribution stage, so the bar does not run backwards.
constexpr double IMPORT_SHARE = 0.433478;
// Indexed by the stage, 0 to 2, of the three steps that begin at `FANTASY_POINTS`.
constexpr std::array DISTRIBUTION_STAGES{0.818257, 0.826413, 0.855939};
constexpr double ROSTERS_FILLED = 0.864761;
constexpr double TEAMS_SHARE = 0.121162;
constexpr double REGULAR_SEASON_DONE = 0.993295;
} // namespace Progress

/// A trade is judged by a majority of the providers.
constexpr int FEWEST_TRADE_JUDGES = 3;
constexpr auto TRADE_EVALUATION_MODULE = "VX";
constexpr int TOO_FEW_JUDGES = 1;

/// A warning, not an error: nothing failed, and the user knows why.
constexpr int SIGN_IN_DECLINED = 6;

// Fetch the slot anew where it is needed instead of storing the reference, as the user may select
// another league between ticks.
League& selectedSlot() {
    const LeaguePtr slot = AccountProfile::selectedLeague();
    if (!slot)
        throw std::runtime_error("no league is selected");
    return *slot;
}

LeagueConfiguration& league() {
    return LeagueConfiguration::instance();
}

/// The injuries and the college profiles are nice to have: we wait for their answer, whatever it is.
bool hasEnded(const auto& feed) {
    return feed.loadCompleted() || feed.loadFailed();
}

bool lacksTradeJudges() {
    // A provider with a `lastUpdated` of 0 has released nothing. Two providers with releases are
    // too few for a trade, three are enough.
    const auto hasReleased = [](const ProjectionProvider& provider) { return provider.lastUpdated() != 0; };
    return selectedSlot().kind() == SlotKind::TradeEvaluation &&
           std::ranges::count_if(SportInfo::instance().projectionProviders, hasReleased) < FEWEST_TRADE_JUDGES;
}

// Asks for nothing while a popup is open. The waiting steps call it again on later ticks.
void readStoredSetup() {
    if (!Global::IsPopupOpen())
        ServerSynchronization::retrieveLeagueSetup();
}

} // namespace

void StartUp::doStep() {
    switch (_step) {
    case RESET: return reset();
    case AWAIT_LEAGUE: return awaitLeague();
    case IMPORT_PROJECTIONS: return importProjections();
    case FANTASY_POINTS:
    case BIN_GRIDS:
    case DISTRIBUTIONS: return buildDistributions();
    case ROSTERS: return fillRosters();
    default: break;
    }

    // The count comes from the loaded league. With 13 entries in `teams()`, steps 7 to 19 simulate
    // teams 0 to 12, step 20 is the regular season, 21 the playoffs and 22 the finish.
    const int team = _step - FIRST_TEAM;
    const auto teams = static_cast<int>(league().teams().size());
    if (team >= 0 && team < teams)
        simulateTeam(team);
    else if (team == teams)
        simulateRegularSeason();
    else if (team == teams + 1)
        simulatePlayoffs();
    else
        finish();
}

void StartUp::reset() {
    IUtility& utility = Global::utility();
    utility.writeTraceOutput("Pelmark.run step 0 Started at");
    // Requests of the previous league are cancelled before the model is emptied and loaded anew.
    SiteClients::instance().cancelAll();
    _wasSignInDeclined = false;
    DraftUpdater::clear();
    DeveloperDump::instance().setCsv({});
    EventLog::instance().clear();
    league().clear();
    BuildProjectionDistributions::instance().clear();
    _pagesOutdated();
    utility.refreshHomePage();
    utility.refreshMenu();

    // Sport data that did load is kept from run to run, and only a failed load is repeated.
    if (Global::sportInfoLoadFailed())
        Global::retrieveSportInfo();
    // Week and provider are set after `clear` and before the load. `awaitLeague` finds its client
    // by this provider.
    league().setNflWeek(calculateNflWeek());
    league().setLeagueProvider(selectedSlot().provider);
    startLeagueLoad(selectedSlot());

    // Only after the load has started, so that a throw from it leaves the run at `RESET` and a
    // retry begins with an empty model again.
    advance();
    NivellaInjuryFeed::instance().retrieveNivellaInjuryFeed();
    utility.toggleStartUpProgressBar(true);
    utility.updateStartUpProgressBar(ReadingLeague, 0);
}

void StartUp::awaitLeague() {
    // Null for a league without a site client. Such a league counts as loaded, with full progress.
    const SiteClient* site = SiteClients::instance().client(league().leagueProvider());
    // Must precede the general failure test, which gives up without a message of its own.
    if (site && site->loadFailed() && _wasSignInDeclined) {
        Global::utility().reportWarning(moduleID, SIGN_IN_DECLINED);
        return giveUp();
    }
    if ((site && site->loadFailed()) || Global::sportInfoLoadFailed())
        return giveUp();
    // A site that is half done shows 0.33 * 0.5 = 0.165.
    Global::utility().updateStartUpProgressBar(ReadingLeague, Progress::LEAGUE_READ * (site ? site->progress() : 1));
    if ((site && !site->loadCompleted()) || !Global::sportInfoLoadComplete() ||
        !hasEnded(NivellaInjuryFeed::instance()))
        return;

    // These requests run side by side. The next step waits for the account's set-up and the
    // profiles, while the stored league set-up may take until `awaitProjections`.
    readStoredSetup();
    Veyrac::instance().load();
    Rotowire::load();
    AccountProfile::getAccountSetup();
    // The offset is in hours, so -5 is stored as -18000000.
    league().setUserGmtOffset(Timezones::instance().timezone().getCurrentOffset() * MILLISECONDS_PER_HOUR);
    advance(ReadingProjections, Progress::LEAGUE_READ);
}

void StartUp::importProjections() {
    // A failed account or league set-up ends the run, while profiles that failed merely count as
    // ended.
    if (AccountProfile::loadFailed() || ServerSynchronization::loadFailed())
        return giveUp();
    if (!AccountProfile::loadCompleted() || !hasEnded(Veyrac::instance()))
        return;
    if (lacksTradeJudges()) {
        Global::utility().reportError(TRADE_EVALUATION_MODULE, TOO_FEW_JUDGES);
        return giveUp();
    }

    ImportStatProjections::instance().init(Sport::NATIONAL_FOOTBALL_LEAGUE);
    ImportStatProjections::instance().importStatProjections();
    // Has no effect if the poll is already started, so computing the league again does not add a
    // second one.
    ProjectionUpdater::init();
    advance(ReadingProjections, Progress::IMPORT_STARTED);
}

/// True once the projections and the user's overrides are there, and the user has left the set-up popups.
bool StartUp::awaitProjections() {
    const ImportStatProjections& import = ImportStatProjections::instance();
    if (import.loadFailed() || ServerSynchronization::loadFailed()) {
        giveUp();
        return false;
    }

    const bool hasOverrides = ServerSynchronization::loadCompleted();
    if (!hasOverrides) {
        readStoredSetup(); // In case a popup stood in the way earlier.
    } else if (!_isNewTabLoaded && AutoCycle::instance().isOn()) {
        // Set before the call, and nothing resets it, so the next tab is loaded once at most.
        _isNewTabLoaded = true;
        AutoCycle::instance().loadNextTab();
    }

    // An open popup holds the run even when all data is there, since the user may still be
    // changing the set-up.
    if (import.loadCompleted() && hasOverrides && !Global::IsPopupOpen())
        return true;
    // Half an import gives 0.34 + 0.433478 * 0.5 = 0.556739.
    Global::utility().updateStartUpProgressBar(
        ReadingProjections, Progress::IMPORT_STARTED + Progress::IMPORT_SHARE * import.percentComplete());
    return false;
}

void StartUp::buildDistributions() {
    // Checked at each of the three steps, so a popup opened between two of them also pauses the
    // run.
    if (!awaitProjections())
        return;
    Global::utility().refreshMenu();
    // Preparation belongs to the first stage only and comes after the wait, when projections and
    // overrides are both there.
    if (_step == FANTASY_POINTS && !prepareLeague(selectedSlot()))
        return stopAtFailedCheck();

    const int stage = _step - FANTASY_POINTS;
    BuildProjectionDistributions::instance().run(Sport::NATIONAL_FOOTBALL_LEAGUE, stage);
    // At `BIN_GRIDS` the stage is 1, which reports `PlayerDistributions` at 0.826413.
    advance(FantasyPoints + stage, Progress::DISTRIBUTION_STAGES.at(stage));
}

void StartUp::fillRosters() {
    // The stored set-up may have been requested again below on an earlier tick, and that request
    // can fail.
    if (ServerSynchronization::loadFailed())
        return giveUp();
    if (Global::IsPopupOpen())
        return;
    // Reading the stored set-up again ends in the popup that offers the legal states.
    if (!settleRosterState())
        return readStoredSetup();

    // Reached only with a legal roster state, which decides how the rosters are filled.
    buildWorkingRosters();
    if (!league().check(LeagueConfiguration::AS_ERROR))
        return stopAtFailedCheck();
    advance(Rosters, Progress::ROSTERS_FILLED);
}

void StartUp::simulateTeam(int team) {
    if (league().rosterState() == RosterState::INSEASON) {
        Global::utility().checkForManualModeInseason();
    } else if (league().rosterState() == RosterState::DRAFT && team == 0) {
        // The picks go onto the rosters before the first team is simulated, so that all teams are
        // computed with the drafted players. If a pick throws, the retry passes over those already
        // on the board.
        if (!DraftUpdater::oneTimeUpdate())
            return stopAtFailedCheck();
        Global::utility().draftRecommendationsCheckForManualMode();
    }
    StaticSeasonCalculator::Stage1::run(team);
    // With `numOfTeams()` at 12, team 6 adds 6 * 0.121162 / 12 = 0.060581, which shows 0.925342.
    advance(TeamDistributions, Progress::ROSTERS_FILLED + team * Progress::TEAMS_SHARE / league().numOfTeams());
}

void StartUp::simulateRegularSeason() {
    StaticSeasonCalculator::Stage2::run();
    advance(RegularSeason, Progress::REGULAR_SEASON_DONE);
}

void StartUp::simulatePlayoffs() {
    // With 14 regular weeks this holds from week 15 on. Playoffs of one team or none need no
    // adjustment.
    const bool havePlayoffsBegun = league().nflWeek() > league().numRegSeasonWeeks() && league().numPlayoffTeams() > 1;
    if (havePlayoffsBegun && !AdjustNumPlayoffTeams::adjustNumPlayoffTeams())
        return stopAtFailedCheck();
    StaticSeasonCalculator::Stage3::run();
    advance(Playoffs, 1);
    // `_step` has already moved on, so a throw from here repeats the finish and not the playoffs.
    Global::utility().initAllPages();
}

void StartUp::finish() {
    IUtility& utility = Global::utility();
    utility.refreshMenu();
    // A draft followed by hand needs the recommendations but no polling. `DraftUpdater::init`
    // itself tests for a league that is not drafting.
    if (league().rosterState() == RosterState::DRAFT && utility.isManualDraft())
        RecommendDraftPicks::init();
    else
        DraftUpdater::init();
    AccountProfile::saveAccountSetup();
    _pagesOutdated();
    league().resetChanged();
    if (!LeagueDetails::instance().check()) {
        LeagueDetails::instance().diagnostic();
        return stopAtFailedCheck();
    }

    // Set only after the last check has passed, and before the pages that may ask the engines are
    // shown.
    _hasResults = true;
    _running = false; // Or the save would leave out this run's title odds.
    // Remembered because the calls below may start another run. If none did, `stop` raises the
    // number, which also keeps `work` from arming the timer again.
    const int runNumber = _runNumber;
    utility.refreshPageOnChange();
    ServerSynchronization::saveLeagueSetup();
    utility.toggleStartUpProgressBar(false);
    utility.writeTraceOutput("Pelmark.run Completed at");
    utility.goToLandingPage();
    if (AutoCycle::instance().isOn())
        utility.goToStartingLineupRecommendations();
    // The landing page may have started a run of its own.
    if (_runNumber == runNumber)
        stop();
    // The retries spent in this run must not shorten the allowance of the next.
    _retryCount = 0;
}

} // namespace tessellor
