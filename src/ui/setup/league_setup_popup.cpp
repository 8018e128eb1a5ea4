/*
 * Decides while a league loads whether its roster state needs the user's word, and stores the
 * answer. `display` first puts a legal state into the league, then lets the auto-pilot or the
 * doubt test end the matter, and shows the popup otherwise. `closeDialog` records the state as an
 * edit and hands over to the base class to save it.
 */
#include "ui/setup/league_setup_popup.h"

#include "league/calendar/week.h"
#include "league/setup/league_configuration.h"
#include "startup/auto_cycle.h"

#include <algorithm>

namespace tessellor {

namespace {

constexpr int LAST_DRAFT_WEEK = 2;
/// From this week on, at the latest, a league that keeps players may be looking to its next draft.
constexpr int KEEPER_OFF_SEASON_WEEK = 16;

QString legalRosterState() {
    const QStringList& legal = RosterState::LEGAL_VALUES();
    const QString& state = LeagueConfiguration::instance().rosterState();
    return legal.contains(state) ? state : legal.value(0);
}

} // namespace

// Any one clause is enough. For a league that keeps players the doubt starts in its last week or
// in week 16, whichever is earlier: week 14 if it ends in week 14, week 16 if it ends in week 17.
bool isRosterStateInDoubt(const LeagueConfiguration& league) {
    const int week = league.nflWeek();
    const bool keepsPlayers = league.isKeeperLeague() || league.isDynastyLeague();
    return week <= LAST_DRAFT_WEEK || league.rosterState() != RosterState::INSEASON ||
           (keepsPlayers && week >= std::min(league.lastWeek(), KEEPER_OFF_SEASON_WEEK)) ||
           week > std::min(league.lastWeek(), NFL_WEEKS);
}

LeagueSetupPopup::LeagueSetupPopup()
    : SetupPopup("Setup/LeagueSetupView", Functions::ServerSynchronization::LEAGUE_SETUP_POPUP) {}

QStringList LeagueSetupPopup::rosterStates() {
    return RosterState::LEGAL_VALUES();
}

void LeagueSetupPopup::display() {
    LeagueConfiguration& league = LeagueConfiguration::instance();
    league.setRosterState(legalRosterState());
    if (AutoCycle::instance().isOn()) {
        league.setRosterState(RosterState::INSEASON);
        return;
    }
    if (!isRosterStateInDoubt(league))
        return;
    show();
    // With a single legal state there is nothing to choose, so the popup closes at once, but by
    // way of `closeDialog`, so that the state is still stored and saved.
    if (rosterStates().size() == 1)
        closeDialog();
}

void LeagueSetupPopup::closeDialog() {
    // Marking the state as edited has to come before the save, which commits only elements whose
    // status is `OVERWRITTEN`.
    updateRosterState(legalRosterState());
    closeAndSave();
}

} // namespace tessellor
