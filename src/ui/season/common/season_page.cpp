/*
 * Moves a page between waiting, ready and failed. While the start-up run is going, refresh() polls
 * for its end and then starts over; otherwise it records whether there are results and rebuilds
 * only if so. The poll and the steps of continueAfter() share one timer, which refresh() stops
 * before anything else.
 */
#include "ui/season/common/season_page.h"

#include "league/setup/league_configuration.h"
#include "platform/pacing.h"
#include "startup/start_up.h"
#include "ui/team/home/team_outlook.h"

namespace tessellor {

void SeasonPage::refresh() {
    _nextStep.stop();
    if (StartUp::runningCalculations())
        return awaitLeague();
    _league = StartUp::hasResults() ? LeagueState::Calculated : LeagueState::Missing;
    if (isReady())
        rebuild();
    emit changed();
}

void SeasonPage::endLeagueWork() {
    clearPage();
    awaitLeague();
}

void SeasonPage::awaitLeague() {
    _league = LeagueState::Loading;
    _nextStep.poll(
        pace::SEASON_LOAD_POLL, [] { return !StartUp::runningCalculations(); },
        [this] {
            if (isShown())
                refresh();
        });
    emit changed();
}

void SeasonPage::setShowsResults(bool shows) {
    // A request to show results that are not on offer is stored as false, so the flag cannot
    // outlive withdrawResults().
    _showsResults = shows && _offersResults;
    emit changed();
}

void SeasonPage::openResults() {
    _offersResults = true;
    setShowsResults(true);
}

void SeasonPage::withdrawResults() {
    _offersResults = false;
    setShowsResults(false);
}

void SeasonPage::continueAfter(Millis delay, Task step) {
    _nextStep.start(delay, [this, step = std::move(step)] {
        if (isShown())
            step();
    });
}

bool SeasonPage::isOutOfTheRace() {
    return championshipChance(LeagueConfiguration::instance().myTeamID()) == 0;
}

} // namespace tessellor
