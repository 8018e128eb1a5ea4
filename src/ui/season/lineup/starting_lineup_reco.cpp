/*
 * Shows the lineup sheet as table rows and sends the lineup to the league's site. rebuild() reads
 * the roster, draws the lineup and the chances, and on the auto-pilot's turn goes on to
 * setLineup(). A toggle changes the sheet and redraws the lineup, but not the chances. A send is
 * followed by polling the site until it is done, and onSetLineupCompleted() then lets the
 * auto-pilot move on.
 */
#include "ui/season/lineup/starting_lineup_reco.h"

#include "league/calendar/nfl_week.h"
#include "league/services/global.h"
#include "league/setup/league_configuration.h"
#include "league/sport/common_modules.h"
#include "platform/pacing.h"
#include "sites/site_clients.h"
#include "startup/auto_cycle.h"
#include "ui/season/common/season_texts.h"
#include "ui/shell/figure_texts.h"
#include "ui/shell/popups/team_picker.h"
#include "ui/team/home/own_lineup.h"
#include "ui/team/home/team_outlook.h"

namespace tessellor {

namespace {

constexpr auto INSTRUCTIONS =
    "This is the lineup that is expected to score the most this week. Tick Start to put a player in or Bench to keep "
    "him out, and the other slots are filled around your choice. A player whose game has begun is locked.";

const LeagueConfiguration& league() {
    return LeagueConfiguration::instance();
}

LineupSender* lineupSender() {
    return SiteClients::instance().lineupSender(league().leagueProvider());
}

// Asked before sending and again on completion, because the cycle can be switched off or continue
// while the site is working.
bool isAutoPilotsTurn() {
    return AutoCycle::instance().isOn() && !AutoCycle::instance().hasContinued();
}

RowModel::Row rowOf(const LineupSheet::Entry& entry) {
    RowModel::Row row = playerRow(entry.player);
    row.insert({{"playerID", entry.player.playerID},
                {"points", oneDecimal(entry.basicFPNum)},
                {"start", entry.start},
                {"bench", entry.dont_start},
                {"locked", entry.locked},
                {"onBye", CommonModules::getByePeriod(entry.player.team) == adviceWeek()}});
    return row;
}

RowModel::Row emptySlotRow() {
    // There is no playerID in this row, since there is nobody to tick.
    return {{"player", "Nobody"}, {"points", "0.0"}, {"start", false}, {"bench", false}};
}

} // namespace

StartingLineUpReco::StartingLineUpReco()
    : SeasonPage(PageNumber::Lineup, "Season/LineupView", {"Lineup", INSTRUCTIONS}) {}

void StartingLineUpReco::rebuild() {
    _setLineupLabel = lineupSender() ? "Set Lineup to " + league().leagueProvider() : QString();
    _sheet.sortThePlayers();
    showLineup();
    update();
    // Last, because handing the cycle on may end this league's work.
    if (isAutoPilotsTurn())
        setLineup();
}

void StartingLineUpReco::clearPage() {
    // Stopping the poll makes isSending() false again. A lineup still on its way is then not
    // recorded as sent, and does not complete the league for the auto-pilot.
    _completionPoll.stop();
    _sheet = {};
    OwnLineup::setChosen(false);
    for (RowModel* list : {&_lineupRecsList, &_benchLineupRecsList, &_chances, &_matchups})
        list->clear();
}

void StartingLineUpReco::showLineup() {
    RowModel::Rows starters;
    // The slot number advances for empty slots as well, so each label belongs to the entry at the
    // same index: the first row gets the label of slot 0.
    for (int slot = 0; const LineupSheet::Entry* entry : _sheet.starters()) {
        starters.push_back(entry ? rowOf(*entry) : emptySlotRow());
        starters.back()["required"] = lineupSlotLabel(slot++);
    }
    _total = oneDecimal(_sheet.total());
    // The season is calculated with the recommended lineup only: the chances do not follow the ticks.
    _chancesNote = _sheet.isRecommended() ? QString()
                                          : "The chances and points here and below are for the recommended lineup, not "
                                            "for the one above.";
    OwnLineup::setChosen(!_sheet.isRecommended());
    // Added after the loop, so that the total has no slot label and does not shift the slots.
    starters.push_back({{"required", "Total"}, {"points", _total}, {"isTotal", true}});
    _lineupRecsList.setRows(std::move(starters));

    RowModel::Rows bench;
    for (const LineupSheet::Entry* entry : _sheet.bench())
        bench.push_back(rowOf(*entry));
    _benchLineupRecsList.setRows(std::move(bench));
    emit changed();
}

void StartingLineUpReco::update() {
    const int team = league().myTeamID();
    _week = adviceWeek();
    _myTeamName = nameOfTeam(team) + " Win Probabilities";
    _matchups.setRows(FantasyPointsVsTeams::ofTeam(team));

    RowModel::Rows chances{
        {{"title", championshipOf(Global::getCurrentYear())}, {"chance", chanceText(championshipChance(team))}}};
    // A league without playoff weeks gets no playoff row, rather than one with a chance of 0.
    if (league().numPlayoffWeeks() > 0)
        chances.push_back({{"title", "to make the playoffs"}, {"chance", chanceText(playoffChance(team))}});
    chances.push_back(
        {{"title", "points in week " + QString::number(_week)}, {"chance", oneDecimal(projectedPoints(team))}});
    // The returned list lives until the loop ends, so its rows can be moved out.
    for (RowModel::Row& season : laterSeasonChances(team))
        chances.push_back(std::move(season));
    _chances.setRows(std::move(chances));
}

void StartingLineUpReco::toggle(const QString& playerID, const QString& box) {
    if (box == "start")
        _sheet.toggleStart(playerID);
    else
        _sheet.toggleBench(playerID);
    showLineup();
}

void StartingLineUpReco::setLineup() {
    // A second press during a send is ignored, as is one before the league is calculated.
    if (!isReady() || isSending())
        return;
    LineupSender* site = lineupSender();
    // Where no lineup can be sent, the work counts as completed at once; otherwise the auto-pilot
    // would wait here for good.
    if (!site)
        return onSetLineupCompleted();
    site->setLineup(_sheet.choices());
    // Whether the lineup differs from the recommended one is captured now, because the user can go
    // on ticking while the site works, and setSent() must describe the lineup that was sent.
    _completionPoll.poll(
        pace::WRITE_BACK_POLL, [site] { return site->loadCompleted(); },
        [this, site, leavesRecommended = !_sheet.isRecommended()] {
            // Only a success is recorded, but a failure completes the attempt too, so that it does
            // not hold up the auto-pilot.
            if (site->isLineupSetSuccessfully())
                OwnLineup::setSent(leavesRecommended);
            onSetLineupCompleted();
        });
    // The poll is active by now, so the page learns that isSending() has become true.
    emit changed();
}

void StartingLineUpReco::onSetLineupCompleted() {
    emit changed();
    if (isAutoPilotsTurn())
        AutoCycle::instance().completeLeague();
}

} // namespace tessellor
