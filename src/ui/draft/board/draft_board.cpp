#include "ui/draft/board/draft_board.h"

#include "league/setup/league_configuration.h"
#include "platform/pacing.h"
#include "ui/draft/board/board_rows.h"
#include "ui/draft/draft_recommendations.h"
#include "ui/shell/popups/team_picker.h"

namespace tessellor {

namespace {

constexpr auto INSTRUCTIONS =
    "The bars show each team's chance to win the league as the draft stands. Under them are the picks, each with the "
    "player's projected points and his team's chance right after it.\n\nThe board follows your league's site. If that "
    "fails, tap Manual and enter the picks yourself; you can then remove wrong ones here, and save the rosters.";

} // namespace

DraftBoard::DraftBoard(DraftRecommendations& draft)
    : AbstractPage(PageNumber::DraftBoard, "Draft/DraftBoardView", {"Draft Board", INSTRUCTIONS}),
      _draft(draft),
      _saveBar(Functions::ServerSynchronization::ROSTER_MANAGEMENT) {
    connect(&draft, &DraftRecommendations::changed, this, &DraftBoard::changed);
    connect(&draft, &DraftRecommendations::cleared, this, &DraftBoard::clearPage);
    connect(&draft, &DraftRecommendations::picksChanged, this, &DraftBoard::showPicks);
}

void DraftBoard::refresh() {
    _draft.stopRecommendation();
    // The list may only just have been made, and has no height yet.
    _scrollTimer.start(pace::DRAFT_BOARD_SCROLL, [this] { refreshSort(); });
}

void DraftBoard::clearPage() {
    _bars.clear();
    _picks.clear();
}

void DraftBoard::showPicks() {
    _bars.setRows(titleOddsBars(_draft.winProbabilities()));
    _picks.setRows(pickRows(_draft.shownTeam(), _draft.firstEmptyDraftBoardPick()));
    _saveBar.refresh();
    refreshSort();
}

void DraftBoard::refreshSort() {
    _picks.scrollTo(rowToScrollTo(_picks.rows()));
}

void DraftBoard::switchModes() {
    _draft.modeSwitchCallback();
}

void DraftBoard::pickTeam() {
    if (const std::optional<int> shown = _draft.shownTeam())
        chooseTeam(*shown, [this](int team) { _draft.requestTeam(team); });
}

void DraftBoard::switchToManual() {
    _draft.SwitchToManualOperation();
}

void DraftBoard::removePick(int row) {
    _draft.removeItem(_picks.at(row)["overallPick"].toInt());
}

void DraftBoard::saveTeamsToServer() {
    _saveBar.btnSave_clickHandler();
}

bool DraftBoard::isManualMode() const {
    return _draft.isManualMode();
}

bool DraftBoard::hasLeftSite() const {
    return isManualMode() && LeagueConfiguration::instance().leagueProvider() != LeagueProvider::MANUAL;
}

bool DraftBoard::isTeamMode() const {
    return _draft.shownTeam().has_value();
}

bool DraftBoard::canSwitchModes() const {
    return !_draft.isEvaluating() && !_draft.isModeSwitchPending();
}

QString DraftBoard::teamName() const {
    const std::optional<int> shown = _draft.shownTeam();
    return shown ? nameOfTeam(*shown) : QString();
}

} // namespace tessellor
