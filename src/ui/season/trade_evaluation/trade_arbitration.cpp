/*
 * Lets the user pick two teams, tick the players each gives away, and read a verdict on the trade.
 * Each side keeps its roster rows with their ticks and pushes them into its table after a change.
 * Analysis hands the ticked rows to the evaluation, which signals back as its opinions come in;
 * the results are then redrawn from the evaluation's own copy of the trade, so later ticks do not
 * alter them. A flag set when the evaluation finishes keeps the next rebuild from wiping what it
 * found.
 */
#include "ui/season/trade_evaluation/trade_arbitration.h"

#include "engines/trade_analyzer.h"
#include "engines/trade_arbitrator.h"
#include "league/results/league_details.h"
#include "league/services/global.h"
#include "league/setup/league_configuration.h"
#include "league/sport/sport_info.h"
#include "platform/lists.h"
#include "startup/start_up.h"
#include "ui/season/common/season_texts.h"
#include "ui/season/common/traded_players.h"
#include "ui/shell/figure_texts.h"
#include "ui/shell/page_status.h"
#include "ui/shell/popups/dropdown_popup.h"
#include "ui/shell/popups/team_picker.h"
#include "ui/shell/shell_links.h"

#include <algorithm>
#include <utility>

namespace tessellor {

namespace {

// With fewer released providers, analyze reports an error and starts nothing.
constexpr std::size_t FEWEST_PROVIDERS = 3;
constexpr int TOO_FEW_PROVIDERS = 1;

// Both the title of the picker and the name of a side without a team; teamID finds no team of that
// name and gives 0.
constexpr auto SELECT_TEAM = "Select Team";
constexpr auto INSTRUCTIONS =
    "Is a trade fair to the league? Choose the two teams and tick the players who change hands; the figure beside a "
    "player is his projected points for the rest of the season. The trade is evaluated under each provider's "
    "projections in turn, and then passed or rejected.";

// Returned by reference because callers compare an iterator from one call with the end from
// another, and both must belong to the same vector.
const std::vector<int>& teamsOnOffer() {
    return LeagueConfiguration::instance().teamsInDraft();
}

/// By position, and within one the highest projected total first.
std::vector<DropPlayer> rosterOf(int team) {
    std::vector<DropPlayer> roster;
    for (const InitPlayerOnRoster& held : LeagueDetails::instance().getInitRoster(team)) {
        roster.push_back(DropPlayer::of(held.playerID, static_cast<int>(roster.size())));
        roster.back().total = oneDecimal(held.fantasyPoints[SEASON_TOTAL_WEEK]);
    }
    // The total is negated so that ascending order puts the highest first. The sort is stable, so
    // equal totals stay in roster order.
    std::ranges::stable_sort(roster, {},
                             [](const DropPlayer& row) { return std::pair(row.posID, -row.total.toDouble()); });
    return roster;
}

/// One row for each provider, with the changes for that side once he has been heard.
QVariantList providerRows(const TradeEvaluation& evaluation, std::size_t side) {
    QVariantList rows;
    for (std::size_t step = 0; step < evaluation.providers().size(); ++step) {
        const QString& name = SportInfo::instance().projectionProviders.at(evaluation.providers()[step]).name;
        QVariantMap row{{"provider", Global::getProjectionProviderNameToDisplay(name)}};
        // Opinions come in provider order: with 2 opinions from 5 providers, the first two rows
        // have figures and the other three only a name.
        if (step < evaluation.opinions().size()) {
            const TradeProspects& team = evaluation.opinions()[step][side];
            const double winProb = team.winProbAfter - team.winProbBefore;
            // The plus sign and the gain flag go by the rounded number, so a change that rounds to
            // 0 is not shown as a gain.
            const double points = roundHalfUp(team.pointsAfter - team.pointsBefore);
            row.insert({{"winProb", percentChangeText(winProb)},
                        {"gainsWinProb", winProb > 0},
                        {"points", (points > 0 ? "+" : "") + numberToText(points)},
                        {"gainsPoints", points > 0}});
        }
        rows.push_back(row);
    }
    return rows;
}

} // namespace

int TradeArbitration::Side::teamID() const {
    const auto found = std::ranges::find(teamsOnOffer(), teamName, nameOfTeam);
    return found == teamsOnOffer().end() ? 0 : *found;
}

int TradeArbitration::Side::tickCount() const {
    return static_cast<int>(std::ranges::count_if(roster, &DropPlayer::isTraded));
}

void TradeArbitration::Side::list(std::optional<int> team) {
    listedTeam = team;
    roster = team ? rosterOf(*team) : std::vector<DropPlayer>();
    show();
}

// Builds the rows afresh from the roster. The table does not follow the roster by itself, so a
// change to the ticks must be followed by this call.
void TradeArbitration::Side::show() {
    RowModel::Rows rows;
    for (const DropPlayer& player : roster) {
        rows.push_back(playerRow(player));
        rows.back().insert({{"ticked", player.isTraded}, {"value", player.total}});
    }
    table.setRows(std::move(rows));
}

TradeArbitration::TradeArbitration()
    : SeasonPage(PageNumber::TradeEvaluation, "Season/TradeEvaluationView", {"Trade evaluation", INSTRUCTIONS}),
      _subscriptions{
          _evaluation.progressed.connect([this] { displayResults(); }),
          _evaluation.finished.connect([this] { onFinished(); }),
          ShellLinks::instance().tradeEvaluationOffered.connect([this] { _isResetSeasonCalcRunning = false; }),
      } {}

void TradeArbitration::refresh() {
    // Each of the evaluation's calculations ends by showing this page.
    if (!isEvaluating())
        SeasonPage::refresh();
}

void TradeArbitration::rebuild() {
    // The first rebuild after an evaluation uses up the flag and leaves the page as it is. It does
    // not mark the page as cleared, so a later rebuild goes by the page status again.
    if (std::exchange(_isResetSeasonCalcRunning, false) || !PageStatus::needsToBeCleared(PageStatus::TradeArbitration))
        return;
    clearPage();
    initPage();
    PageStatus::markCleared(PageStatus::TradeArbitration);
}

void TradeArbitration::clearPage() {
    // Comes first, so that the evaluation no longer continues and refills the results that are
    // emptied below.
    _evaluation.abandon();
    for (Side& side : _sides) {
        side.teamName = SELECT_TEAM;
        side.list(std::nullopt);
    }
    TradeAnalyzer::instance().clear();
    TradeArbitrator::instance().clear();
    _isResetSeasonCalcRunning = false;
    _resultHeader.clear();
    _resultLabel.clear();
    _results.clear();
    withdrawResults();
}

void TradeArbitration::initPage() {
    const int myTeam = LeagueConfiguration::instance().myTeamID();
    // Only the name is set here. Selecting the other team then lists both sides, because after
    // clearPage side 0 has no listed team and so differs from its name.
    _sides[0].teamName = nameOfTeam(myTeam);
    const auto other = std::ranges::find_if(teamsOnOffer(), [myTeam](int team) { return team != myTeam; });
    if (other != teamsOnOffer().end())
        selectTeam(1, nameOfTeam(*other));
}

void TradeArbitration::pickTeam(int side) {
    QStringList names;
    for (const int team : teamsOnOffer())
        names.push_back(nameOfTeam(team));
    DropdownPopup::choose(SELECT_TEAM, names, _sides.at(side).teamName,
                          [this, side](const DropdownPopup::Choice& choice) { selectTeam(side, choice.text); });
}

void TradeArbitration::selectTeam(int side, const QString& name) {
    if (!isReady())
        return;
    Side& chosen = _sides.at(side);
    Side& other = _sides.at(1 - side);
    chosen.teamName = name;
    // The new name stays even if the choice is refused, so picker and roster can differ for a
    // while. The next valid choice, on either side, also relists the other side if it lags behind;
    // otherwise the other side keeps its ticks.
    if (checkTeamsDiffer()) {
        chosen.list(chosen.teamID());
        if (other.listedTeam != other.teamID())
            other.list(other.teamID());
    }
    emit changed();
}

bool TradeArbitration::checkTeamsDiffer() const {
    const bool differ = _sides[0].teamID() != _sides[1].teamID();
    if (!differ)
        Global::utility().showAlert("Please select different teams to trade.");
    return differ;
}

void TradeArbitration::toggleTraded(int side, int index) {
    std::vector<DropPlayer>& roster = _sides.at(side).roster;
    if (!holds(roster, index))
        return;
    roster[index].isTraded = !roster[index].isTraded;
    _sides.at(side).show();
    emit changed();
}

QStringList TradeArbitration::listedTeamNames() const {
    QStringList names;
    for (const Side& side : _sides)
        names.push_back(side.listedTeam ? nameOfTeam(*side.listedTeam) : QString());
    return names;
}

void TradeArbitration::analyze() {
    // The evaluation waits for the league's calculations to end and could not tell a run that is
    // already going from its own.
    if (!canAnalyze() || StartUp::runningCalculations())
        return;
    if (TradeEvaluation::releasedProviders().size() < FEWEST_PROVIDERS)
        return Global::utility().reportError(TradeEvaluation::moduleID, TOO_FEW_PROVIDERS);
    // After a refused choice the old rosters still hold their ticks under two equal team names, so
    // having ticks does not prove that the teams differ.
    if (!checkTeamsDiffer())
        return;

    // Drops a flag that no rebuild has used up since the last evaluation; onFinished sets it again
    // for this one.
    _isResetSeasonCalcRunning = false;
    _evaluation.start({{{_sides[0].teamID(), tradedPlayers(_sides[0].roster)},
                        {_sides[1].teamID(), tradedPlayers(_sides[1].roster)}}});
    // No opinion is in yet, so this removes the former verdict and lists the providers by name
    // alone.
    displayResults();
    openResults();
}

void TradeArbitration::displayResults() {
    _resultHeader.clear();
    _resultLabel.clear();
    // Without opinions _passes keeps its former value, so it has a meaning only while the header
    // is not empty.
    if (!_evaluation.opinions().empty()) {
        const TradeVerdict verdict = judgeTrade(_evaluation.opinions());
        _passes = isAllowed(verdict);
        _resultHeader = verdictHeader(verdict);
        _resultLabel = verdictText(verdict, static_cast<int>(_evaluation.providers().size()));
    }

    const TradeEvaluation::Trade& trade = _evaluation.trade();
    RowModel::Rows teams;
    // What one team gives the other receives, hence the players are taken from the opposite side,
    // while the opinions are read for the team's own.
    for (std::size_t side = 0; side < trade.size(); ++side) {
        teams.push_back({{"team", nameOfTeam(trade[side].teamID)},
                         {"received", playerRows(trade[1 - side].given)},
                         {"providers", providerRows(_evaluation, side)}});
    }
    _results.setRows(std::move(teams));
    emit changed();
}

void TradeArbitration::onFinished() {
    _isResetSeasonCalcRunning = true;
    // The evaluation does not notify the view itself, so this is what makes it read canAnalyze and
    // isEvaluating again.
    emit changed();
}

} // namespace tessellor
