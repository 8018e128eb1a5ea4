/*
 * Runs the trade finder page from the user's ticks to the offer that is sent. StartTradeRec hands
 * the choices to the shared engine and opens the progress box; while `_isSearching` holds,
 * fillRecommendations moves the engine's trades into `_found`, and showTrades derives the list,
 * the rows and the headline from it. The engine's searchEnded signal leads to onSearchEnded, which
 * takes the last trades and keeps a stopped search in `_stopped`, from where goOn can resume it.
 * `_isSearching` and `_stopped` together decide which of the found trades may be listed.
 */
#include "ui/season/trade_finder/trade_recommendations.h"

#include "engines/drop_player.h"
#include "league/services/global.h"
#include "league/setup/league_configuration.h"
#include "league/sport/common_modules.h"
#include "platform/lists.h"
#include "sites/mfl/senders.h"
#include "startup/start_up.h"
#include "ui/season/common/season_texts.h"
#include "ui/season/trade_finder/search_texts.h"
#include "ui/shell/page_status.h"
#include "ui/shell/popups/dropdown_popup.h"
#include "ui/shell/popups/team_picker.h"
#include "ui/shell/progress/progress_box.h"

#include <algorithm>

namespace tessellor {

namespace {

constexpr auto SEARCH_TITLE = "Looking for trades";
constexpr int CONFIRM_OFFER = 1;

constexpr auto INSTRUCTIONS =
    "Choose the players you would part with, the positions you want in return and the teams you would deal with. The "
    "finder tries every such trade and lists those that raise your chance to win the league, with what each does for "
    "the other team. A trade that helps both is the one to offer.";

constexpr auto LONG_SEARCH_WARNING =
    "Warning: Trade Recommendations can run for hours and may require a large amount of data. You should connect to "
    "Wi-Fi for the best performance and so the run does not impact your device or data plan.";

RecommendTrades& engine() {
    return RecommendTrades::instance();
}

// A bye week of 0 or less counts as unknown and is shown as "Bye -".
RowModel::Row rowWithBye(const DropPlayer& player) {
    const int byeWeek = CommonModules::getByePeriod(player.team);
    RowModel::Row row = playerRow(player);
    row["detail"] = "Bye " + (byeWeek > 0 ? QString::number(byeWeek) : "-");
    return row;
}

QVariantList rowsWithByes(const QStringList& playerIDs) {
    QVariantList rows;
    for (const QString& playerID : playerIDs)
        rows.push_back(rowWithBye(DropPlayer::of(playerID, 0)));
    return rows;
}

QString namesOf(const QStringList& playerIDs) {
    QStringList names;
    for (const QString& playerID : playerIDs)
        names.push_back(DropPlayer::of(playerID, 0).name);
    return names.join("; ");
}

} // namespace

TradeRecommendations::TradeRecommendations()
    : SeasonPage(PageNumber::TradeFinder, "Season/TradeFinderView", {"Trade finder", INSTRUCTIONS}),
      _searchEnded(engine().searchEnded.connect([this] { onSearchEnded(); })) {}

// Choices and trades outlive a visit to another page: they are cleared only when PageStatus asks
// for it, and the mark is removed afterwards so that the next visit keeps them. The last call
// takes in what a search still under way has found by now.
void TradeRecommendations::rebuild() {
    if (PageStatus::needsToBeCleared(PageStatus::TradeFinder)) {
        clearPage();
        initPage();
        PageStatus::markCleared(PageStatus::TradeFinder);
    }
    _isAvailableSendTrade = LeagueConfiguration::instance().leagueProvider() == LeagueProvider::MY_FANTASY_LEAGUE;
    fillRecommendations();
}

// The engine goes first: should it report the end of a search from within clear(), onSearchEnded
// would fill `_stopped` and `_found` again, and the lines after it empty both. showTrades then
// runs on an empty `_found`, which also blanks the headline.
void TradeRecommendations::clearPage() {
    engine().clear();
    _stopped.reset();
    _found = {};
    showTrades();
    withdrawResults();
}

void TradeRecommendations::initPage() {
    _possibleTeamsToTradeWith.listOpponents();
    _positions.listPositions();
    listRoster();
    // This comes last because bindPlayers can pass the ticks of all three lists to the engine, so
    // they have to be filled by then.
    bindPlayers(1);
}

void TradeRecommendations::listRoster() {
    const LeagueConfiguration& league = LeagueConfiguration::instance();
    std::vector<DropPlayer> players;
    // The size before each insertion numbers the players 0, 1, 2 and so on in roster order. The
    // sort below groups them by position, keeps that order within a position and leaves the
    // numbers as they are.
    for (const PlayerOnTeam& held : league.getTeamRoster(league.myTeamID()))
        players.push_back(DropPlayer::of(held.playerID, static_cast<int>(players.size())));
    std::ranges::stable_sort(players, {}, &DropPlayer::posID);

    RowModel::Rows rows;
    for (const DropPlayer& player : players) {
        rows.push_back(rowWithBye(player));
        // Everyone starts ticked, so a search without further choices offers the whole roster.
        rows.back().insert({{"id", player.playerID}, {"ticked", true}});
    }
    _myTeamRoster.setRows(std::move(rows));
}

void TradeRecommendations::pickTradeWidth() {
    DropdownPopup::choose("Select Max Number of Players", QStringList{"1", "2"}, QString::number(_maxTradeWidth),
                          [this](const DropdownPopup::Choice& choice) { bindPlayers(choice.text.toInt()); });
}

// The width is stored even when there are no results yet; the engine is asked to count the trades
// only once there are.
void TradeRecommendations::bindPlayers(int maxTradeWidth) {
    _maxTradeWidth = maxTradeWidth;
    if (StartUp::hasResults())
        fillPossibleOptions();
    emit changed();
}

// Gives the engine the ticks as they stand at this moment. A tick changed later does not come
// through here by itself, which is why StartTradeRec calls this again right before it starts.
void TradeRecommendations::fillPossibleOptions() {
    engine().calculateRuntime({.maxWidth = _maxTradeWidth,
                               .playerIDs = _myTeamRoster.tickedIDs<QStringList>(),
                               .positionIDs = _positions.tickedIDs(),
                               .teamIDs = _possibleTeamsToTradeWith.tickedIDs()});
}

void TradeRecommendations::showNotificationPopup() {
    Global::utility().showAlert(LONG_SEARCH_WARNING, {}, Alert::OK | Alert::CANCEL, [this](int button) {
        if (button == Alert::OK)
            StartTradeRec();
    });
}

void TradeRecommendations::StartTradeRec() {
    if (!isReady() || !StartUp::hasResults())
        return;
    if (_myTeamRoster.tickedIDs<QStringList>().isEmpty())
        return Global::utility().showAlert("Please select at least one player to trade.");

    // The order matters: clearPage clears the engine and the trades of the last search, then the
    // current choices are handed over, and only then does the search start.
    clearPage();
    fillPossibleOptions();
    // If the engine does not start, the page stays cleared and neither the results nor the
    // progress box open.
    _isSearching = engine().startTradeRecommendations();
    if (!_isSearching)
        return;
    // Element 0 of the counts is the total over all widths; updateTradeFinderProgressBar needs it
    // for the sum line.
    _tradesToEvaluate = engine().numberPossibleTrades()[0];
    openResults();
    ProgressBox::instance().openProgressBox(
        SEARCH_TITLE, searchPlanLines(engine().numberPossibleTrades(), _maxTradeWidth, engine().fullRunTime()));
}

// Unlike StartTradeRec this does not clear the page, so the trades found before the stop remain
// and new ones join them. It uses the width and totals of the stopped search, not the user's
// present choices. A search stopped after 100 of 400 trades reopens the progress box at 0.25.
void TradeRecommendations::goOn() {
    if (!_stopped || _isSearching || !isReady() || !StartUp::hasResults())
        return;
    const QStringList plan = searchPlanLines(_stopped->total, _stopped->maxWidth, engine().fullRunTime());
    _tradesToEvaluate = _stopped->total[0];
    // The engine's fraction counts the trades tried before the stop as well.
    const double triedBefore =
        _stopped->total[0] > 0 ? static_cast<double>(_stopped->processed[0]) / static_cast<double>(_stopped->total[0])
                               : 0;
    // The exchange empties `_stopped`, so the plan, the total and the fraction have to be read
    // from it before this line.
    engine().resumeTradeRecommendations(*std::exchange(_stopped, std::nullopt));
    _isSearching = true;
    openResults();
    ProgressBox::instance().openProgressBox(SEARCH_TITLE, plan, triedBefore);
    emit changed();
}

QString TradeRecommendations::stoppedText() const {
    if (!_stopped)
        return {};
    return QString(
               "%1 of %2 trades were tried before another task needed the engine. Go on from there, or start again.")
        .arg(_stopped->processed[0])
        .arg(_stopped->total[0]);
}

// The condition is the one by which showTrades keeps to the standing trades, so the note appears
// exactly while the list is held back; the two must change together.
QString TradeRecommendations::interimNote() const {
    if (!_isSearching && !_stopped)
        return {};
    return QString(
               "Until the search ends, only trades that help both teams are listed. Each team keeps its %1 best for "
               "both sides and your best with it, so a better one can still take the place of one.")
        .arg(FoundTrades::MOST_PER_TEAM);
}

// Reports that arrive while this page has no search of its own are ignored. The sum line is part
// of what finishedLines counts: with two widths, both complete and adding up to the total, it
// returns 3.
void TradeRecommendations::updateTradeFinderProgressBar(const QStringList& lines, double fraction) {
    if (_isSearching) {
        const QStringList shown = searchProgressLines(lines, _tradesToEvaluate);
        ProgressBox::instance().editProgressBox(shown, finishedLines(shown), fraction);
    }
}

void TradeRecommendations::fillRecommendations() {
    if (!_isSearching)
        return;
    std::vector<TradeRecommendation> found = engine().takeTradeRecommendations();
    // Trades that break the roster limits are removed before takeIn, so that they cannot take a
    // place from one that could be made.
    std::erase_if(found, [](const TradeRecommendation& trade) { return !engine().respectsRosterLimits(trade); });
    _found.takeIn(found, [](int team) { return engine().bestOppWinImprovement(team); });
    showTrades();
}

/// Whether it was completed or stopped, and whichever page is shown.
void TradeRecommendations::onSearchEnded() {
    if (!_isSearching)
        return;
    // The last trades must be taken in before the flag falls, because fillRecommendations does
    // nothing without it. showTrades runs again at the end, since only with `_isSearching` false
    // and `_stopped` known can it choose between the standing trades and the full list.
    fillRecommendations();
    _isSearching = false;
    _stopped = engine().takeStoppedSearch();
    ProgressBox::instance().closeProgressBox();
    showTrades();
}

void TradeRecommendations::showTrades() {
    // A trade that hurts the other team is listed only where no better one is found for it, which only the end tells.
    _listed = _isSearching || _stopped ? _found.standing() : _found.shown();
    // By the change for the user, as the headline goes.
    std::ranges::stable_sort(_listed, std::ranges::greater{}, &TradeRecommendation::myChange);
    // The rows are built in the order of `_listed`, so a row's index is also the index that
    // confirmSendTrade looks up in trades().
    RowModel::Rows rows;
    for (const TradeRecommendation& trade : trades()) {
        rows.push_back({{"otherTeamName", nameOfTeam(trade.otherTeamID)},
                        {"given", rowsWithByes(trade.givenPlayerIDs)},
                        {"received", rowsWithByes(trade.receivedPlayerIDs)},
                        {"myTeamImprovement", percentChangeText(trade.myChange)},
                        {"otherTeamImprovement", percentChangeText(trade.otherChange)},
                        {"hurtsOtherTeam", trade.otherChange < 0}});
    }
    _recommendations.setRows(std::move(rows));

    _bestChange.clear();
    _summary.clear();
    // With no trades listed both texts stay empty, as cleared above.
    if (const auto best = std::ranges::max_element(trades(), {}, &TradeRecommendation::myChange);
        best != trades().end()) {
        _bestChange = percentChangeText(best->myChange);
        _summary = QString("%1 at best, with %2").arg(measureOfValue(), nameOfTeam(best->otherTeamID));
    }
    emit changed();
}

// Does nothing where the league's site takes no offers from here or the index is outside the list.
void TradeRecommendations::confirmSendTrade(int index) {
    if (!_isAvailableSendTrade || !holds(trades(), index))
        return;
    const TradeRecommendation& trade = trades()[index];
    // The callback holds this proposal and not the index or the reference, because showTrades can
    // replace `_listed` before the user answers.
    const TradeProposal proposal{trade.givenPlayerIDs, trade.receivedPlayerIDs, trade.otherTeamID};
    Global::utility().showInfo(
        moduleID, CONFIRM_OFFER,
        {namesOf(trade.receivedPlayerIDs), namesOf(trade.givenPlayerIDs), nameOfTeam(trade.otherTeamID)}, true,
        [proposal] { MyFantasyLeagueSendTrade::instance().sendTrade(proposal); });
}

} // namespace tessellor
