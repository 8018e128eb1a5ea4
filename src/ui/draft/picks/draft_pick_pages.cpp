/*
 * Turns the draft controller's state into the lists, texts and flags that the two pick pages offer
 * to QML. The controller's signals drive nearly all of it: rows are built from its candidates or
 * the free agent pool and kept in their own order, and `showLists` then derives what is displayed
 * by sorting and filtering copies. Input goes the other way, as a draft button passes the player's
 * ID to the controller, which records the pick. The manual page adds the step into manual mode
 * before it fills its lists.
 */
#include "ui/draft/picks/draft_pick_pages.h"

#include "league/setup/league_configuration.h"
#include "ui/draft/draft_picks.h"
#include "ui/draft/draft_recommendations.h"
#include "ui/shell/popups/dropdown_popup.h"
#include "ui/shell/popups/team_picker.h"

namespace tessellor {

namespace {

constexpr auto RECOMMENDATION_INSTRUCTIONS =
    "Each candidate is tried on your roster, and the rest of the draft and the season are played out. Win is your "
    "chance to win the league with him. The columns show the same for the best player of each position: the taller and "
    "redder, the more you need it.\n\nMake the pick on your league's site; the board follows by itself.";

constexpr auto MANUAL_INSTRUCTIONS =
    "Record every pick of every team, in order, with the plus beside the player. If he is not listed, take the "
    "\"Other\" entry at the end of his position.\n\nWrong picks are removed on the board, which is also where you save.";

LeagueConfiguration& league() {
    return LeagueConfiguration::instance();
}

} // namespace

// The page keeps a reference to the controller, so the controller has to outlive it;
// `DraftScreens` ensures that by declaring the controller ahead of the pages. Its `changed` is
// passed straight on as the page's own, which makes QML read again the properties that are
// computed from the controller on each call.
DraftPickPage::DraftPickPage(PageNumber number, PageHeader header, DraftRecommendations& draft)
    : AbstractPage(number, "Draft/DraftPickView", std::move(header)), _draft(draft) {
    connect(&draft, &DraftRecommendations::changed, this, &DraftPickPage::changed);
    connect(&draft, &DraftRecommendations::cleared, this, &DraftPickPage::clearPage);
    connect(&draft, &DraftRecommendations::initialised, this, &DraftPickPage::selectFirstPosition);
    connect(&draft, &DraftRecommendations::searchesEnded, this, [this] { setSearchText({}); });
    connect(&draft, &DraftRecommendations::candidatesChanged, this, &DraftPickPage::updateDraftRecoTable);
    connect(&draft, &DraftRecommendations::freeAgentsChanged, this, &DraftPickPage::updateFreeAgentsTable);
}

// The sort orders, the search text and the chosen position survive a clearing. `showLists` empties
// the two displayed lists and `_best` along with the rows.
void DraftPickPage::clearPage() {
    _recommendationRows.clear();
    _freeAgentRows.clear();
    _needColumns.clear();
    showLists();
}

void DraftPickPage::selectFirstPosition() {
    const std::vector<int>& positions = league().usedPositionIDs();
    _selectedPosition = positions.empty() ? 0 : positions.front();
}

void DraftPickPage::updateDraftRecoTable() {
    _recommendationRows = recommendationRows(_draft.candidates());
    // The columns wait for the end of the run. Before that, positions whose candidates are still
    // untried would be missing, and the scale would shift with each new result.
    _needColumns.setRows(_draft.hasAllCandidates() ? needByPositionColumns(_draft.candidates()) : RowModel::Rows());
    refreshSort();
}

void DraftPickPage::updateFreeAgentsTable() {
    _freeAgentRows = freeAgentRows(_selectedPosition);
    showLists();
}

// Sorting and filtering work on copies, so a later change of sort or search starts again from the
// complete rows in their own order. The search narrows the free agents only.
void DraftPickPage::showLists() {
    RowModel::Rows recommended = _recommendationRows;
    // Taken before the user's sort, while the first row is still the best candidate. After a sort
    // by name it would be merely the first in the alphabet.
    _best = recommended.empty() ? RowModel::Row() : recommended.front();
    _recommendationSort.apply(recommended);
    _recommendations.setRows(std::move(recommended));

    RowModel::Rows found = _freeAgentRows;
    std::erase_if(found, [&](const RowModel::Row& row) { return !searchPlayer(_searchText, row["name"].toString()); });
    _freeAgentSort.apply(found);
    _freeAgents.setRows(std::move(found));
    emit changed();
}

void DraftPickPage::refreshSort() {
    showLists();
    _recommendations.scrollTo(0);
    _freeAgents.scrollTo(0);
}

void DraftPickPage::sortDG(const QString& column) {
    _recommendationSort.tap(column);
    refreshSort();
}

void DraftPickPage::sortDG1(const QString& column) {
    _freeAgentSort.tap(column);
    refreshSort();
}

void DraftPickPage::setSearchText(const QString& text) {
    _searchText = text;
    showLists();
}

void DraftPickPage::pickPosition() {
    std::vector<DropdownPopup::Choice> choices;
    for (const int position : league().usedPositionIDs())
        choices.push_back({league().getPositionName(position), position});
    DropdownPopup::choose("Select A Position", std::move(choices), positionName(),
                          [this](const DropdownPopup::Choice& choice) {
                              // Asked when the choice arrives, not when the popup opens, since the
                              // mode can change in between. The manual page drops the choice
                              // outside manual mode.
                              if (!takesPositionChoice())
                                  return;
                              _selectedPosition = choice.value.toInt();
                              updateFreeAgentsTable();
                              _freeAgents.scrollTo(0);
                          });
}

void DraftPickPage::draftRecommended(int row) {
    // The row counts in the list as displayed, so the player is looked up in the sorted model and
    // not in `_recommendationRows`.
    _draft.draftPlayer(_recommendations.at(row)["playerID"].toString());
}

void DraftPickPage::draftFreeAgent(int row) {
    _draft.draftPlayer(_freeAgents.at(row)["playerID"].toString());
}

QString DraftPickPage::positionName() const {
    return league().getPositionName(_selectedPosition);
}

/// A pick recorded here fills the first open one of those that the board shows.
std::optional<int> DraftPickPage::nextPick() const {
    // The two can differ in team mode: if the board shows a team whose first open pick is 12 while
    // pick 5 is on the clock, a page that can draft names 12 and the other one 5.
    return canDraft() ? _draft.firstEmptyDraftBoardPick() : _draft.firstSeqEmptyDraftBoardPick();
}

QString DraftPickPage::pickText() const {
    const std::optional<int> pick = nextPick();
    return pick ? "Pick " + DraftPicks::roundAndPick(*pick) : QString();
}

QString DraftPickPage::turnText() const {
    // Without an open pick this looks up 0, so the answer below relies on no entry having that
    // number.
    const DraftPick* entry = Drafts::instance().getDraftPick(nextPick().value_or(0));
    if (!entry)
        return "No pick is open";
    return isMyTurn() ? "You are on the clock" : "On the clock: " + nameOfTeam(entry->team);
}

bool DraftPickPage::isMyTurn() const {
    // The first test matters once the draft is full: two empty optionals compare equal, and it
    // would seem to be the user's turn.
    return nextPick() && nextPick() == _draft.firstMyTeamPick();
}

bool DraftPickPage::isEvaluating() const {
    return _draft.isEvaluating();
}

QString DraftPickPage::emptyText() const {
    const std::optional<int> pick = _draft.firstMyTeamPick();
    return pick ? "Recommendations appear when your pick " + DraftPicks::roundAndPick(*pick) + " comes up."
                : "You have no pick left to make.";
}

DraftPicRecommendations::DraftPicRecommendations(DraftRecommendations& draft)
    : DraftPickPage(PageNumber::DraftPickRecommendations, {"Best Picks", RECOMMENDATION_INSTRUCTIONS}, draft) {}

ManualDraftBoard::ManualDraftBoard(DraftRecommendations& draft)
    : DraftPickPage(PageNumber::ManualDraftBoard, {"Manual Draft", MANUAL_INSTRUCTIONS}, draft) {}

// The old run is stopped before `begin` asks for a new one. Outside manual mode `begin` is only
// handed over, to follow the switch that the user is asked about.
void ManualDraftBoard::refresh() {
    draft().stopRecommendation();
    clearPage();
    if (canDraft())
        begin();
    else
        draft().SwitchToManualOperation([this] { begin(); });
}

void ManualDraftBoard::begin() {
    // This only sets a flag for the controller's tick. The free agents are therefore listed at
    // once, and the recommendations follow through `candidatesChanged`.
    draft().MakeRecommendationNow();
    updateFreeAgentsTable();
}

bool ManualDraftBoard::canDraft() const {
    return draft().isManualMode();
}

QString ManualDraftBoard::emptyText() const {
    return canDraft() ? DraftPickPage::emptyText()
                      : "The draft follows your league's site. Tap Manual again to enter the picks yourself.";
}

} // namespace tessellor
