/*
 * Stands in for the screens during a run: opening a slot prepares the account and starts the run,
 * and the overrides add to the recorder's notes the few effects that a run depends on.
 */
#include "support/app/headless_screens.h"

#include "league/setup/league_configuration.h"
#include "server/account_profile.h"
#include "server/server_synchronization.h"
#include "startup/auto_cycle.h"
#include "startup/start_up.h"

namespace tessellor {

void HeadlessScreens::open(const LeaguePtr& slot) {
    using Functions::ServerSynchronization;
    AccountProfile::setSelectedLeague(slot);
    AccountProfile::loadRightProductType(*slot);
    ServerSynchronization::setNeedToSaveJSON(true);
    ServerSynchronization::setNeedToSaveWinMetrics(true);
    ServerSynchronization::setNeedToUpdateLoginCount(true);
    // Comes last, so that the run finds the selection and the flags set. It also replaces a run
    // already under way.
    StartUp::restart();
}

bool HeadlessScreens::isStartupCalculationRunning() const {
    return StartUp::runningCalculations();
}

void HeadlessScreens::restartSeasonCalculator() {
    RecordingUtility::restartSeasonCalculator();
    StartUp::restart();
}

void HeadlessScreens::refreshMenu() {
    RosterState::LEGAL_VALUES() = {RosterState::DRAFT, RosterState::INSEASON};
    RecordingUtility::refreshMenu();
}

void HeadlessScreens::displayLeagueSetupPopup() {
    auto& league = LeagueConfiguration::instance();
    // PREVIOUS is not among the values set by refreshMenu, so it becomes DRAFT, the first of them;
    // INSEASON stays. The base notes the call afterwards, so a reaction sees a legal state.
    if (!RosterState::LEGAL_VALUES().contains(league.rosterState()))
        league.setRosterState(RosterState::LEGAL_VALUES().first());
    RecordingUtility::displayLeagueSetupPopup();
}

void HeadlessScreens::reportError(const QString& moduleID, int number, const QStringList& params,
                                  const QStringList& params2, const QStringList& attachments) {
    // A diverted error leaves nothing in errors, messageIDs or calls, and runs no reaction.
    if (!AutoCycle::instance().divertError(messageID(moduleID, number)))
        RecordingUtility::reportError(moduleID, number, params, params2, attachments);
}

} // namespace tessellor
