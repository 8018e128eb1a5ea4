#pragma once

#include "engines/drafts.h"
#include "platform/timer.h"
#include "ui/shell/shell_links.h"

#include <QObject>

#include <optional>
#include <vector>

namespace tessellor {

/// Drives the screens through a draft. One timer chain, the tick, notices new picks and has every team evaluated
/// again; when the user is on the clock it brings up the recommendation and tries one candidate a tick, so that the
/// list fills while the screen stays live. Picks come from `DraftUpdater` or, in manual mode, from the user.
///
/// It holds the state and announces its changes. The draft pages turn that into rows.
class DraftRecommendations final : public QObject, public DraftControl {
    Q_OBJECT

public:
    static constexpr auto moduleID = "DR";

    enum Mode { SEQUENTIAL_MODE, TEAM_MODE };

    DraftRecommendations();

    void refresh() override;
    void initPage() override;
    void clearAllTimeouts() override;

    // ---- The recommendation

    /// Asks for a run for the user's next pick, even if another team is on the clock.
    void MakeRecommendationNow() override { _recommendNow = true; }
    void stopRecommendation();
    void markTabClick() override { _isTabClick = true; }
    /// The draft updater is to leave the rosters alone.
    bool isRunning() const override { return _isRunning; }
    bool isEvaluating() const { return _recommendationPickIteration > 0; }

    /// Those tried so far, best first.
    const std::vector<DraftRecommendation>& candidates() const { return _candidates; }
    /// The run that found them came to its end.
    bool hasAllCandidates() const { return _hasAllCandidates; }

    // ---- The board. Changes of mode and team wait for the next tick without a run.

    void modeSwitchCallback();
    void requestTeam(int team) { _nextTeam = team; }
    bool isModeSwitchPending() const { return _nextMode != _currentMode; }
    /// The team whose picks alone the board shows; none in sequential mode.
    std::optional<int> shownTeam() const;
    /// The first open pick among those shown, which is the one that a manual pick fills.
    std::optional<int> firstEmptyDraftBoardPick() const { return _firstEmptyDraftBoardPick; }
    std::optional<int> firstMyTeamPick() const { return _firstMyTeamPick; }
    /// The pick that is on the clock.
    std::optional<int> firstSeqEmptyDraftBoardPick() const { return _firstSeqEmptyDraftBoardPick; }
    /// By team ID, the probability to win the league after the latest pick.
    const std::vector<double>& winProbabilities() const;

    // ---- Manual mode. Only the clearing of the league turns it off again.

    bool isManualMode() const override { return _isManualMode; }
    void setManualMode(bool manual) override;
    void checkForManualMode() override;
    /// Asks the user first.
    void SwitchToManualOperation(Task onSwitched = {});
    /// Records the player at `firstEmptyDraftBoardPick`.
    void draftPlayer(const QString& playerID);
    /// Takes effect at the next tick without a run. A later call replaces one that still waits.
    void removeItem(int pick) { _draftPickToRemove = pick; }

signals:
    /// A flag or an open pick.
    void changed();
    /// The league is going: there is nothing to show until `initialised`.
    void cleared();
    /// The pages start afresh.
    void initialised();
    void searchesEnded();
    void picksChanged();
    void candidatesChanged();
    void freeAgentsChanged();

private:
    void init();
    void refreshPage();
    void clearPage();

    void armTick(Millis delay);
    void updateDraftBoard();
    void applyRequests();
    void updateDraftBoardChange();
    void populateDraftBoard();
    std::optional<int> getPreviousPick() const;

    void runRecommendation();
    bool startRun();
    void completeRun();
    void resetRecommendation();
    void clearRecommendationTable();

    bool _created = false; ///< From `initPage` until the league goes.
    bool _isManualMode = false;
    Timer _tick;
    Timer _calculationWait;

    int _recommendationPickIteration = 0; ///< Of the next step; 0 between runs.
    bool _recommendationFinished = false; ///< No run starts until the draft changes or one is asked for.
    bool _recommendNow = false;
    bool _isRunning = false;
    bool _isTabClick = false;
    bool _isAutoSync = false; ///< We brought up the recommendation, so we go back to the board after the pick.
    std::vector<DraftRecommendation> _candidates;
    bool _hasAllCandidates = false;

    Mode _currentMode = SEQUENTIAL_MODE;
    Mode _nextMode = SEQUENTIAL_MODE;
    int _currentTeam = 0;
    int _nextTeam = 0;
    std::optional<int> _firstSeqEmptyDraftBoardPick;
    std::optional<int> _firstEmptyDraftBoardPick;
    std::optional<int> _firstMyTeamPick;
    std::optional<int> _draftPickToRemove;
    std::vector<double> _winProbArr; ///< Empty until the first change.

    Subscription _leagueWorkEnding;
};

} // namespace tessellor
