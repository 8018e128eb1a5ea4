#include "ui/draft/draft_recommendations.h"

#include "engines/outlook.h"
#include "engines/recommend_draft_picks.h"
#include "league/services/global.h"
#include "league/setup/element_status.h"
#include "league/setup/league_configuration.h"
#include "platform/pacing.h"
#include "simulator/start_up_stages.h"
#include "startup/draft_updater.h"
#include "startup/start_up.h"
#include "ui/dialogs/alert_box.h"
#include "ui/draft/draft_picks.h"
#include "ui/shell/home_view.h"
#include "ui/shell/page_status.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace tessellor {

namespace {

constexpr int SYNC_IS_OFF_WARNING = 1;
constexpr int AUCTION_WARNING = 2;

LeagueConfiguration& league() {
    return LeagueConfiguration::instance();
}

bool areRostersOverridden() {
    return LC_Status::instance().getStatus(LC_OBJECT_INDEXES::TEAMS_ROSTER) != LC_Status::DEFAULT;
}

bool canFollowSite() {
    using namespace LeagueProvider;
    return QStringList{CBS, MY_FANTASY_LEAGUE, RTFSPORTS, YSS, ESPNSS}.contains(league().leagueProvider());
}

} // namespace

DraftRecommendations::DraftRecommendations()
    : _leagueWorkEnding(StartUp::leagueWorkEnding().connect([this] { clearPage(); })) {}

// ---- Building

void DraftRecommendations::refresh() {
    emit searchesEnded();
    if (StartUp::runningCalculations())
        return _calculationWait.start(pace::PAGE_CALCULATION_POLL, [this] { refresh(); });

    if (league().draftType() == DraftType::AUCTION && league().hasSeparateRookieDraft())
        Global::utility().reportWarning(moduleID, AUCTION_WARNING);
    resetRecommendation();
    if (PageStatus::needsToBeCleared(PageStatus::DraftRecommendations)) {
        init();
        PageStatus::markCleared(PageStatus::DraftRecommendations);
    }
    refreshPage();
    checkForManualMode();
}

void DraftRecommendations::initPage() {
    _currentTeam = _nextTeam = league().myTeamID();
    _created = true;
    init();
    refreshPage();
}

void DraftRecommendations::init() {
    if (!_created)
        return;
    _isRunning = _isAutoSync = _isTabClick = false;
    _currentMode = _nextMode = SEQUENTIAL_MODE;
    _draftPickToRemove.reset();
    _winProbArr.clear();
    clearRecommendationTable();
    if (areRostersOverridden() || league().leagueProvider() == LeagueProvider::MANUAL)
        setManualMode(true);
    emit initialised();
}

void DraftRecommendations::refreshPage() {
    if (!_created)
        return;
    populateDraftBoard();
    emit freeAgentsChanged();
    armTick(pace::DRAFT_TICK);
}

void DraftRecommendations::clearPage() {
    _created = false;
    _firstSeqEmptyDraftBoardPick = _firstEmptyDraftBoardPick = _firstMyTeamPick = std::nullopt;
    clearRecommendationTable();
    emit cleared();
    emit changed();
}

void DraftRecommendations::clearAllTimeouts() {
    _tick.stop();
    _calculationWait.stop();
    stopRecommendation();
}

// ---- The tick

void DraftRecommendations::armTick(Millis delay) {
    _tick.start(delay, [this] { updateDraftBoard(); });
}

void DraftRecommendations::updateDraftBoard() {
    // New projections have the league calculated again, and nothing may be tried out on half of it.
    if (!StartUp::hasResults())
        return armTick(pace::DRAFT_TICK_IDLE);

    if (!isEvaluating())
        applyRequests();
    const bool hasNewPicks = DraftUpdater::changed();
    if (hasNewPicks) {
        DraftUpdater::changeUpdated();
        updateDraftBoardChange();
    }
    runRecommendation();

    if (!isEvaluating())
        return armTick(hasNewPicks ? pace::DRAFT_TICK : pace::DRAFT_TICK_IDLE);
    if (_recommendationPickIteration < RecommendDraftPicks::iterationsPerPick())
        return armTick(pace::DRAFT_TICK_IN_RUN);
    completeRun();
    armTick(pace::DRAFT_TICK_AFTER_RUN);
}

void DraftRecommendations::applyRequests() {
    if (_draftPickToRemove && _isManualMode) {
        const int pick = *_draftPickToRemove;
        _draftPickToRemove.reset();
        if (DraftPicks::remove(pick))
            updateDraftBoardChange();
    }
    if (_nextMode != _currentMode || _nextTeam != _currentTeam) {
        _currentMode = _nextMode;
        _currentTeam = _nextTeam;
        populateDraftBoard();
    }
}

void DraftRecommendations::updateDraftBoardChange() {
    resetRecommendation();
    clearRecommendationTable();
    StaticSeasonCalculator::runAllStages();
    _winProbArr.clear();
    for (int team = 0; team < league().numOfTeams(); ++team)
        _winProbArr.push_back(weightedTitleChance(LeagueDetails::instance().PlayoffProjections(), team));
    populateDraftBoard();
    emit freeAgentsChanged();
}

// ---- The board

void DraftRecommendations::populateDraftBoard() {
    _firstSeqEmptyDraftBoardPick = DraftPicks::firstOpen();
    _firstEmptyDraftBoardPick = DraftPicks::firstOpen(shownTeam());
    _firstMyTeamPick = DraftPicks::firstOpen(league().myTeamID());

    if (const std::optional<int> pick = getPreviousPick()) {
        DraftPick& entry = *Drafts::instance().getDraftPick(*pick);
        if (entry.team < std::ssize(_winProbArr))
            entry.winProb = _winProbArr[entry.team];
    }
    emit picksChanged();
    emit changed();
}

/// The pick shown just above the first open one.
std::optional<int> DraftRecommendations::getPreviousPick() const {
    const std::vector<int> picks = DraftPicks::of(shownTeam());
    const auto open = std::ranges::find(picks, _firstEmptyDraftBoardPick.value_or(0));
    return open == picks.begin() || open == picks.end() ? std::nullopt : std::optional(*std::prev(open));
}

void DraftRecommendations::modeSwitchCallback() {
    _nextMode = _currentMode == SEQUENTIAL_MODE ? TEAM_MODE : SEQUENTIAL_MODE;
    emit changed();
}

std::optional<int> DraftRecommendations::shownTeam() const {
    return _currentMode == TEAM_MODE ? std::optional(_currentTeam) : std::nullopt;
}

const std::vector<double>& DraftRecommendations::winProbabilities() const {
    return _winProbArr.empty() ? Drafts::instance().previousResult : _winProbArr;
}

// ---- The recommendation

void DraftRecommendations::runRecommendation() {
    if (_recommendationFinished && !_recommendNow)
        return;
    if (!isEvaluating()) {
        clearRecommendationTable();
        if (!startRun())
            return;
    }
    RecommendDraftPicks::recommendPick(_firstMyTeamPick.value_or(0), _recommendationPickIteration++);
    _candidates = Drafts::instance().draftRecommendations;
    emit candidatesChanged();
    emit changed();
}

bool DraftRecommendations::startRun() {
    if (!_firstSeqEmptyDraftBoardPick)
        return false;
    const bool isOnTheClock = _firstMyTeamPick == _firstSeqEmptyDraftBoardPick;
    if (!isOnTheClock && !(_recommendNow && _firstMyTeamPick)) {
        if (std::exchange(_isAutoSync, false))
            homeView().pageNavigation(PageNumber::DraftBoard, false);
        return false;
    }

    _isRunning = true;
    if (!std::exchange(_isTabClick, false)) {
        _isAutoSync = true;
        homeView().pageNavigation(_isManualMode ? PageNumber::ManualDraftBoard : PageNumber::DraftPickRecommendations,
                                  false);
    }
    return true;
}

void DraftRecommendations::completeRun() {
    _hasAllCandidates = true;
    stopRecommendation();
    emit candidatesChanged();
    emit freeAgentsChanged();
}

void DraftRecommendations::stopRecommendation() {
    resetRecommendation();
    _recommendationFinished = true;
    emit changed();
}

void DraftRecommendations::resetRecommendation() {
    _recommendationPickIteration = 0;
    _recommendationFinished = false;
    _recommendNow = false;
    _isRunning = false;
}

void DraftRecommendations::clearRecommendationTable() {
    _hasAllCandidates = false;
    if (!std::exchange(_candidates, {}).empty())
        emit candidatesChanged();
}

// ---- Manual mode

void DraftRecommendations::setManualMode(bool manual) {
    _isManualMode = manual;
    emit changed();
}

void DraftRecommendations::checkForManualMode() {
    if (_isManualMode && areRostersOverridden() && canFollowSite())
        Global::utility().reportWarning(moduleID, SYNC_IS_OFF_WARNING);
}

void DraftRecommendations::SwitchToManualOperation(Task onSwitched) {
    AlertBox::instance().setYesLabel("Confirm");
    AlertBox::instance().setNoLabel("Cancel");
    Global::utility().showAlert("Switching to manual operation stops the automatic draft synchronization. To turn it "
                                "back on, tap your league on My Leagues.",
                                "Switch to manual operation", Alert::YES | Alert::NO,
                                [this, onSwitched = std::move(onSwitched)](int button) {
                                    if (button != Alert::YES || !_created)
                                        return;
                                    setManualMode(true);
                                    if (onSwitched)
                                        onSwitched();
                                });
}

void DraftRecommendations::draftPlayer(const QString& playerID) {
    if (!_isManualMode || !_firstEmptyDraftBoardPick || !StartUp::hasResults())
        return;
    if (DraftPicks::record(*_firstEmptyDraftBoardPick, playerID))
        updateDraftBoardChange();
    armTick(pace::DRAFT_TICK_AFTER_MANUAL_PICK);
}

} // namespace tessellor
