/*
 * Values the players of the user's team and of a chosen opponent, lets the user tick who changes
 * hands, and shows what the trade does for both teams. The rosters and their ticks live in the
 * shared engine; the tables here are redrawn from them. The engine reports through two signals,
 * and once a task is completed their handlers go on to proceed(), which picks the next one.
 * _isAnalysisWanted marks a request that still waits for the engine; it is cleared when the trade
 * is handed over or its terms change.
 */
#include "ui/season/trade_analysis/trade_analysis.h"

#include "engines/trade_analyzer.h"
#include "league/services/global.h"
#include "league/setup/league_configuration.h"
#include "platform/lists.h"
#include "platform/pacing.h"
#include "simulator/what_if_stages.h"
#include "ui/dialogs/alert_box.h"
#include "ui/season/common/season_texts.h"
#include "ui/season/common/tick_list.h"
#include "ui/season/common/traded_players.h"
#include "ui/season/trade_analysis/trade_balance.h"
#include "ui/season/trade_analysis/trade_effect.h"
#include "ui/shell/popups/dropdown_popup.h"
#include "ui/shell/popups/team_picker.h"

#include <utility>

namespace tessellor {

namespace {

constexpr int NO_CHANCE_TO_WIN = 1;

constexpr auto INSTRUCTIONS =
    "Choose a team and tick the players who would change hands. The figure beside a player is what he adds to his "
    "team's chance to win the league, in percentage points. Analyze shows what the trade would do for both teams.";

constexpr auto UNBALANCED_TRADE =
    "To analyze a trade with an unequal number of players correctly, "
    "Tessellor considers what players must be dropped by the team receiving the greater number of players. "
    "If you proceed, Tessellor will assume the player(s) with the lowest value will be dropped. "
    "For a more accurate analysis, you might want to select the players to be dropped as part of the trade. "
    "Tessellor will automatically make waiver assumptions for the team receiving the dropped player and replace that "
    "player with a better player if available as part of the analysis.";
constexpr auto UNBALANCED_TITLE = "Unbalanced Trades";

TradeAnalyzer& engine() {
    return TradeAnalyzer::instance();
}

int myTeam() {
    return LeagueConfiguration::instance().myTeamID();
}

/// Null until the engine has begun to value the team.
std::vector<DropPlayer>* rosterOf(std::optional<int> teamID) {
    TradeAnalyzer::RowsByTeam& rosters = engine().teamPlayers();
    // No team chosen and a team not yet valued both end in a null, so callers need one check only.
    const auto found = teamID ? rosters.find(*teamID) : rosters.end();
    return found == rosters.end() ? nullptr : &found->second;
}

/// Gives the number of ticks.
int showRoster(RowModel& table, const std::vector<DropPlayer>* roster) {
    if (!roster) {
        table.clear();
        return 0;
    }
    RowModel::Rows rows;
    for (const DropPlayer& player : *roster) {
        // Shares are relative to the first player's value: if that is 2, a player worth 0.5 gets
        // 0.25. If it is 0 or below, the share is 0 for the whole roster, which avoids a division
        // by zero. Inside the loop the roster cannot be empty, so front() is valid.
        const double largest = roster->front().playerValue;
        rows.push_back(playerRow(player));
        rows.back().insert({{"ticked", player.isTraded},
                            {"value", changeText(player.playerValue)},
                            {"share", largest > 0 ? player.playerValue / largest : 0}});
    }
    table.setRows(std::move(rows));
    return static_cast<int>(std::ranges::count_if(*roster, TradeAnalyzer::filterTradePlayersArr));
}

QVariantMap lineRow(const TradeEffect::Line& line) {
    return {{"label", line.label}, {"figure", line.figure}, {"share", line.share}};
}

} // namespace

TradeAnalysis::TradeAnalysis()
    : SeasonPage(PageNumber::TradeAnalysis, "Season/TradeAnalysisView", {"Trade analysis", INSTRUCTIONS}),
      _dropAnalysisProgressed(engine().dropAnalysisProgressed.connect([this] { onDropAnalysis(); })),
      _evalTradeProgressed(engine().evalTradeProgressed.connect([this] { onEvalTrade(); })) {}

void TradeAnalysis::rebuild() {
    if (isOutOfTheRace())
        Global::utility().showInfo(moduleID, NO_CHANCE_TO_WIN);
    clearPage();
    _myTeamName = nameOfTeam(myTeam());
    // The engine starts only after the delay, which leaves the page time to appear, and not at all
    // if the user has left by then.
    continueAfter(pace::SEASON_DRAW_TIME, [this] { initPage(); });
}

void TradeAnalysis::clearPage() {
    // The engine is cleared before showRosters() reads from it; the other way round, the tables
    // would show the rosters from before the clearing.
    engine().clear();
    _selectedTeamID.reset();
    _opponentName.clear();
    _isAnalysisWanted = false;
    _effects.clear();
    showRosters();
    withdrawResults();
}

void TradeAnalysis::initPage() {
    engine().init();
    engine().dropAnalysis(myTeam());
}

void TradeAnalysis::onDropAnalysis() {
    // Runs on each progress signal, so the tables follow the engine while it works. The steps
    // below wait until it has completed.
    showRosters();
    if (!engine().isCompleted())
        return;
    // After the user's own team has been valued, the first opponent is selected unless the user
    // has already picked one. In a league without opponents, proceed() finds no selection and does
    // nothing.
    if (const std::vector<int> opponents = opposingTeamIDs(); !_selectedTeamID && !opponents.empty()) {
        _selectedTeamID = opponents.front();
        _opponentName = nameOfTeam(opponents.front());
        emit changed();
        // proceed() reads the selection when the delay is over, so a team picked in the meantime
        // is the one that gets valued.
        continueAfter(pace::OPPONENT_ANALYSIS_DELAY, [this] { proceed(); });
    } else {
        proceed();
    }
}

/// Gives an idle engine its next task: the opponent's players, and then the trade.
void TradeAnalysis::proceed() {
    // Can be called at any time: if something is lacking or the engine is busy, it returns without
    // losing the request, and the completion signal leads back here.
    if (!isShown() || engine().isRunning() || !rosterOf(myTeam()) || !_selectedTeamID)
        return;
    const int opponent = *_selectedTeamID;
    // An opponent who has been valued before is not valued again. If his values are lacking, the
    // wanted flag stays set, and the trade follows on a later call. The exchange clears the flag
    // as it reads it, so one request starts one analysis.
    if (!rosterOf(opponent))
        engine().dropAnalysis(opponent);
    else if (std::exchange(_isAnalysisWanted, false))
        analyzeTrade(opponent);
}

void TradeAnalysis::pickOpponent() {
    std::vector<DropdownPopup::Choice> teams;
    for (const int team : opposingTeamIDs())
        teams.push_back({nameOfTeam(team), team});
    DropdownPopup::choose("Select A Team", std::move(teams), _opponentName,
                          [this](const DropdownPopup::Choice& choice) { selectTeam(choice.value.toInt()); });
}

void TradeAnalysis::selectTeam(int teamID) {
    // The popup can be answered after the league has stopped being ready.
    if (!isReady())
        return;
    // An analysis that still waits for the engine was asked for another trade.
    if (std::exchange(_isAnalysisWanted, false))
        withdrawResults();
    _selectedTeamID = teamID;
    _opponentName = nameOfTeam(teamID);
    showRosters();
    // While the engine is busy this does nothing, and the new team gets its turn when the current
    // task completes.
    proceed();
}

void TradeAnalysis::toggleGiven(int index) {
    toggle(myTeam(), index);
}

void TradeAnalysis::toggleReceived(int index) {
    toggle(_selectedTeamID, index);
}

void TradeAnalysis::toggle(std::optional<int> teamID, int index) {
    // A team without a roster and an index outside it are ignored.
    if (std::vector<DropPlayer>* roster = rosterOf(teamID); roster && holds(*roster, index)) {
        if (std::exchange(_isAnalysisWanted, false))
            withdrawResults();
        (*roster)[index].isTraded = !(*roster)[index].isTraded;
        // The tick is stored in the engine's roster, so the user's own ticks remain when he
        // selects another opponent.
        showRosters();
    }
}

void TradeAnalysis::showRosters() {
    _givenCount = showRoster(_myTeamTable, rosterOf(myTeam()));
    _receivedCount = showRoster(_tradePlayersTable, rosterOf(_selectedTeamID));
    emit changed();
}

void TradeAnalysis::analyze() {
    if (isEven())
        return requestAnalysis();
    AlertBox& alert = AlertBox::instance();
    alert.setYesLabel("Continue");
    alert.setNoLabel("Select Players to Drop");
    // With any answer but Continue the ticks stay as they are, and the user can add the players to
    // be dropped.
    alert.show(UNBALANCED_TRADE, UNBALANCED_TITLE, Alert::YES | Alert::NO, [this](int button) {
        if (button == Alert::YES)
            requestAnalysis();
    });
}

void TradeAnalysis::requestAnalysis() {
    // Checked after the alert has been answered, so it goes by the state at that moment.
    if (!canAnalyze())
        return;
    // Must be set before proceed(), which starts a trade only if it finds the flag. The results
    // pane opens at once and stays empty until the figures arrive.
    _isAnalysisWanted = true;
    _effects.clear();
    openResults();
    proceed();
}

void TradeAnalysis::analyzeTrade(int opponent) {
    // Both rosters are dereferenced unchecked: proceed(), the only caller, has made sure that they
    // exist.
    std::vector<DropPlayer>& mine = *rosterOf(myTeam());
    std::vector<DropPlayer>& theirs = *rosterOf(opponent);
    // On failure the results pane that requestAnalysis() opened is withdrawn, since no figures
    // will come for it.
    if (!balanceTrade(mine, theirs)) {
        withdrawResults();
        return Global::utility().showAlert(
            "This trade cannot be balanced, because the team that receives more players has too few to drop.",
            UNBALANCED_TITLE);
    }
    // Balancing works on the engine's rosters themselves, so the tables and counts are drawn again
    // to match.
    showRosters();

    // Each party is paired with what it receives, so the user gets the other team's ticked
    // players. These are copies made after balancing; later ticks do not alter what onEvalTrade()
    // lists.
    _parties = {{myTeam(), tradedPlayers(theirs)}, {opponent, tradedPlayers(mine)}};
    InSeasonInit::instance().rerunFullEval(false, false);
    // What the opponent receives is what the user gives. If he gives A for B, his own entry holds
    // B and the opponent's holds A, and the engine is passed A and then B.
    engine().evalTrade(myTeam(), opponent, _parties.back().received, _parties.front().received);
}

void TradeAnalysis::onEvalTrade() {
    if (!engine().isCompleted())
        return;
    // The answer to an earlier question would pass for that of the one that waits.
    if (!_isAnalysisWanted) {
        RowModel::Rows rows;
        for (const auto& [team, received] : _parties) {
            const TradeEffect effect = TradeEffect::of({.winProbBefore = engine().winProbsBeforeTrade(team),
                                                        .winProbAfter = engine().winProbsAfterTrade(team),
                                                        .pointsBefore = engine().teamFantasyPointsBeforeTrade(team),
                                                        .pointsAfter = engine().teamFantasyPointsAfterTrade(team)});
            rows.push_back({{"team", nameOfTeam(team)},
                            {"received", playerRows(received)},
                            {"before", lineRow(effect.before)},
                            {"after", lineRow(effect.after)},
                            {"change", lineRow(effect.change)},
                            {"isGain", effect.isGain}});
        }
        _effects.setRows(std::move(rows));
    }
    // Also reached when the figures were skipped, which is how the waiting request gets the engine
    // that has just become free.
    proceed();
}

} // namespace tessellor
