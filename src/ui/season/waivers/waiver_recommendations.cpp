/*
 * Leads the waiver page through two engine runs. initPage starts the drop analysis, whose reports
 * refresh `_roster`; when it completes, bindChoices opens the positions and waiver rules for
 * input. getRecommendations then packs the choices into a search, and
 * updateWaiverRecommendationsProgress fills `_results` at its end. `_isChoosing` is true only
 * between runs and guards the inputs that would start a search or change the waiver type or
 * rounds, while `_progress` serves both runs in turn.
 */
#include "ui/season/waivers/waiver_recommendations.h"

#include "engines/recommend_waivers.h"
#include "league/services/global.h"
#include "league/setup/league_configuration.h"
#include "platform/lists.h"
#include "platform/pacing.h"
#include "simulator/what_if_stages.h"
#include "ui/season/common/season_texts.h"
#include "ui/shell/popups/dropdown_popup.h"
#include "ui/style/palette.h"

namespace tessellor {

namespace {

constexpr auto INSTRUCTIONS =
    "Each of your players shows what dropping him would do to your chance to win the league. Tick those whom you want "
    "to keep whatever happens, choose the positions to drop from and to add at, and check your league's waiver system. "
    "Get recommendations then tries every free agent and ranks the moves that help you.";

LeagueConfiguration& league() {
    return LeagueConfiguration::instance();
}

RecommendWaivers& engine() {
    return RecommendWaivers::instance();
}

int usedPositions() {
    return static_cast<int>(league().usedPositionIDs().size());
}

} // namespace

WaiverRecommendations::WaiverRecommendations()
    : SeasonPage(PageNumber::Waivers, "Season/WaiversView", {"Waivers", INSTRUCTIONS}) {}

void WaiverRecommendations::rebuild() {
    // A search from an earlier visit must not report to this one.
    engine().clear();
    // This also empties `_roster`, so ticks from an earlier visit are not carried over and
    // retainRows sets the defaults anew.
    clearPage();
    initPage();
}

void WaiverRecommendations::clearPage() {
    _roster.clear();
    _retainPlayers.clear();
    _dropPositions.clear();
    _addPositions.clear();
    _progress.hide();
    _results.clear();
    _waiverSystemType.clear();
    _controls = {};
    _isChoosing = false;
    withdrawResults();
}

void WaiverRecommendations::initPage() {
    // The rosters are reset and evaluated again before the drop analysis, which is started only
    // after a pause that lets the progress row be drawn.
    InSeasonInit::instance().resetAllTeamRoster();
    InSeasonInit::instance().rerunFullEval(false, false);
    _measure = measureOfValue();
    _progress.start("Valuing your players");
    continueAfter(pace::SEASON_DRAW_TIME, [] {
        engine().startDropAnalysis(league().myTeamID(), PageTag::WAIVER_RECOMMENDATIONS, pace::SEASON_DRAW_TIME);
    });
}

void WaiverRecommendations::endLeagueWork() {
    _results.cancelRequests();
    SeasonPage::endLeagueWork();
}

void WaiverRecommendations::updateDropAnalysisProgress() {
    _progress.update(engine().percentComplete());
    // The present roster goes in as the earlier one, so ticks set while the analysis is still
    // running survive each refresh.
    _roster = retainRows(engine().dropDeltaWinProbs(), _roster);
    showRoster();
    // Until the analysis is complete the page shows partial values, and the choices stay closed.
    if (engine().completed())
        continueAfter(pace::SEASON_DRAW_TIME, [this] { bindChoices(); });
}

void WaiverRecommendations::showRoster() {
    RowModel::Rows rows;
    for (const DropPlayer& player : _roster) {
        RowModel::Row row = playerRow(player);
        // The sign turns a loss into the effect of dropping the player: a value of 0.025 becomes a
        // change of -2.5. The width of 0 to 100 becomes a share of 1, and base 0 lets toUInt read
        // the "0x" prefix of the colour as hexadecimal.
        row.insert({{"ticked", player.isRetained},
                    {"value", changeText(-100 * player.playerValue)},
                    {"share", player.width / 100},
                    {"color", toColor(player.bgColor.toUInt(nullptr, 0))}});
        rows.push_back(std::move(row));
    }
    _retainPlayers.setRows(std::move(rows));
}

void WaiverRecommendations::toggleRetained(int index) {
    if (!holds(_roster, index))
        return;
    // The tick lives in `_roster`, and the rows are only a copy of it, so it is changed there and
    // the rows are built again.
    _roster[index].isRetained = !_roster[index].isRetained;
    showRoster();
}

void WaiverRecommendations::bindChoices() {
    _progress.hide();
    _dropPositions.listPositions();
    _addPositions.listPositions();
    // Set before showRules, whose changed signal then announces this as well.
    _isChoosing = true;
    showRules();
}

// Reads everything afresh from the league's rules, so it can be called after any edit of them. A
// missing team shows a budget of 0.
void WaiverRecommendations::showRules() {
    const WaiverRules& rules = league().waiverRules();
    const Team* team = league().getTeam(league().myTeamID());
    _waiverSystemType = rules.type;
    _controls = waiverControlsOf(league().leagueProvider(), rules.type);
    _maxRounds = maxRoundsText(rules.maxRounds, usedPositions());
    _biddingBucks = QString::number(team ? team->waiverBiddingBucks : 0);
    emit changed();
}

void WaiverRecommendations::pickWaiverType() {
    DropdownPopup::choose("Waiver System Type", waiverTypesOf(league().leagueProvider()), _waiverSystemType,
                          [this](const DropdownPopup::Choice& choice) { applyWaiverType(choice.text); });
}

void WaiverRecommendations::applyWaiverType(const QString& type) {
    // The popup can be answered after the page was cleared or a search was started, so the state
    // is checked when the choice arrives and not when the popup opens.
    if (!_isChoosing)
        return;
    league().editWaiverRules().type = type;
    // The type decides whether rounds and a budget apply, so the controls have to be worked out
    // again.
    showRules();
}

void WaiverRecommendations::pickMaxRounds() {
    QStringList counts;
    for (int count = 1; count <= usedPositions(); ++count)
        counts.push_back(QString::number(count));
    DropdownPopup::choose("Select Number of Rounds", counts, _maxRounds, [this](const DropdownPopup::Choice& choice) {
        if (!_isChoosing)
            return;
        league().editWaiverRules().maxRounds = choice.text.toInt();
        _maxRounds = choice.text;
        emit changed();
    });
}

void WaiverRecommendations::setBiddingBucks(const QString& text) {
    if (!_controls.isBudgetEditable)
        return;
    // The field keeps the text as typed, but only a whole number from 0 up reaches the team: "12"
    // is stored, while "", "1.5" and "-5" leave the previous budget in place.
    _biddingBucks = text;
    bool isWhole = false;
    const int budget = text.toInt(&isWhole);
    if (Team* team = league().getTeam(league().myTeamID()); team && isWhole && budget >= 0)
        team->waiverBiddingBucks = budget;
    emit changed();
}

void WaiverRecommendations::getRecommendations() {
    if (!_isChoosing || !allowsSearch())
        return;
    if (_dropPositions.tickedIDs().empty() || _addPositions.tickedIDs().empty())
        return Global::utility().showAlert("Please select at least one position to drop and one to add.");

    // The search is a snapshot of the choices and is captured by value below, so a tick changed
    // during the pause before the start does not affect it.
    WaiverSearch search{.keptPlayerIDs = {},
                        .dropPositionIDs = _dropPositions.tickedIDs(),
                        .addPositionIDs = _addPositions.tickedIDs(),
                        .waiverType = _waiverSystemType,
                        .currentWeekWeight = DEFAULT_CURRENT_WEEK_WEIGHT};
    for (const DropPlayer& player : _roster) {
        if (player.isRetained)
            search.keptPlayerIDs.push_back(player.playerID);
    }

    // Cleared before the start is scheduled, so a second request is refused until the completed
    // search sets it again.
    _isChoosing = false;
    _results.clear();
    _progress.start("Trying the free agents");
    openResults();
    continueAfter(pace::SEASON_DRAW_TIME,
                  [search] { engine().startWaiverRecommendations(search, PageTag::WAIVER_RECOMMENDATIONS); });
}

void WaiverRecommendations::updateWaiverRecommendationsProgress() {
    _progress.update(engine().percentComplete());
    // Earlier reports only move the progress row; the results are filled once, from the completed
    // search.
    if (!engine().completed())
        return;
    _progress.hide();
    _results.fill({.immediate = engine().immediateRecommendations(),
                   .final = engine().finalRecommendations(),
                   .rounds = engine().finalRecommendedRounds(),
                   .locked = engine().lockedRecommendations()});
    // The roster and its ticks are still in place, so the user can change the choices and search
    // again without another drop analysis.
    _isChoosing = true;
    emit changed();
}

} // namespace tessellor
