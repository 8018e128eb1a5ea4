/*
 * Fills the page's properties from the league's settings and the last results. `refresh` first
 * clears the page if `PageStatus` asks for it, then `update` sets what holds for the whole league
 * and hands over to `showTeam`, which sets what belongs to one team and emits `changed` for both.
 * Picking a team runs `showTeam` alone, so the league's values stay as the last `update` left
 * them.
 */
#include "ui/team/home/home.h"

#include "league/calendar/nfl_week.h"
#include "league/services/global.h"
#include "league/setup/league_configuration.h"
#include "ui/shell/figure_texts.h"
#include "ui/shell/page_status.h"
#include "ui/shell/popups/team_picker.h"
#include "ui/team/home/own_lineup.h"
#include "ui/team/home/standings_table.h"
#include "ui/team/home/team_outlook.h"

#include <algorithm>
#include <cmath>

namespace tessellor {

namespace {

constexpr auto INSTRUCTIONS =
    "The large figure is the chance that your team wins the league, from a simulation of every game still to be "
    "played. All advice in this app aims to raise it.\n\nTo see another team's chances, pick it above the roster.";

/// A league that drafts after the season has begun has games behind it all the same, whose rosters were empty: the
/// site's results of those weeks, ties as a rule, are what its standings count.
QString standingsNote(const LeagueConfiguration& league) {
    // In week 4 of a 14-week regular season this is 3, in week 17 it is 14, and in week 1 it is 0,
    // which gives no note.
    const int playedWeeks = std::min(league.nflWeek() - 1, league.numRegSeasonWeeks());
    if (league.rosterState() != RosterState::DRAFT || playedWeeks < 1)
        return {};
    const QString weeks = playedWeeks == 1 ? "Week 1 was" : QString("Weeks 1 to %1 were").arg(playedWeeks);
    return weeks + " played before this league's draft, by empty rosters: these standings count those games.";
}

} // namespace

// Nobody has won a game during the draft, so there the roster has more to say than the standings.
Home::Home(PageNumber number)
    : AbstractPage(number, "Team/TeamOverviewView", {number == PageNumber::MyTeam ? "My Team" : "Home", INSTRUCTIONS}),
      _showsRoster(number == PageNumber::MyTeam) {}

void Home::refresh() {
    if (PageStatus::needsToBeCleared(PageStatus::Home)) {
        clearPage();
        PageStatus::markCleared(PageStatus::Home);
    }
    update();
}

void Home::clearPage() {
    // The next `update` then marks the user's team again, as a pick is an index that means nothing
    // in another league.
    _pickedTeamId.reset();
    for (QString* text : {&_teamName, &_winChampionship, &_playOffResults, &_projFP, &_lineupNote})
        text->clear();
    _championshipShare = 0;
    for (RowModel* list : {&_laterSeasons, &_matchups, &_allTeams, &_roster})
        list->clear();
    emit changed();
}

void Home::pickTeam() {
    chooseTeam(_teamId, [this](int team) {
        // Kept apart from `_teamId`, which each `update` sets back to the user's team.
        _pickedTeamId = team;
        showTeam(team);
    });
}

QString Home::myTeamName() const {
    return (_teamName + " Win Probabilities").trimmed();
}

void Home::update() {
    const LeagueConfiguration& league = LeagueConfiguration::instance();
    const QString& criteria = league.regSeasonWinCriteria();
    _seasonProbPanelTitle = championshipOf(Global::getCurrentYear());
    // Must be set before `showTeam` runs, which leaves the playoff text empty when this is false.
    _hasPlayoffs = league.numPlayoffWeeks() > 0;
    _week = adviceWeek();
    // `replace` edits in place, so it works on a copy and leaves the league's own criteria alone.
    _teamStandings = "Team Standings: " + QString(criteria).replace("Points", "Pts");
    _standingsUnit = criteria == RegSeasonWinCriteria::WINS ? "Wins" : "Points";
    _standingsNote = standingsNote(league);
    _allTeams.setRows(standingsRows(_pickedTeamId.value_or(league.myTeamID())));
    // Stays last: its `changed` also announces the values set above.
    showTeam(league.myTeamID());
}

void Home::showTeam(int team) {
    _teamId = team;
    _teamName = nameOfTeam(team);

    const double chance = championshipChance(team);
    _winChampionship = chanceText(chance);
    // A share has to be a number, so an unknown chance counts as 0 here, while the text is made
    // from the chance as it came.
    _championshipShare = std::isnan(chance) ? 0 : chance;
    _laterSeasons.setRows(laterSeasonChances(team));
    _playOffResults = _hasPlayoffs ? chanceText(playoffChance(team)) : QString();

    _projFP = oneDecimal(projectedPoints(team));
    _lineupNote = team == LeagueConfiguration::instance().myTeamID() ? OwnLineup::note() : QString();
    _matchups.setRows(FantasyPointsVsTeams::ofTeam(team));
    _roster.setRows(rosterProjections(team));
    emit changed();
}

} // namespace tessellor
