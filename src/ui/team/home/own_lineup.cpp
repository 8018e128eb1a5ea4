#include "ui/team/home/own_lineup.h"

#include "league/calendar/nfl_week.h"
#include "league/setup/league_configuration.h"
#include "server/account_profile.h"

namespace tessellor::OwnLineup {

namespace {

/// A sent lineup stays at the site when the league is loaded again, so it is kept by the slot, team and week.
QString currentKey() {
    const LeaguePtr slot = AccountProfile::selectedLeague();
    return slot ? QString("%1 %2 %3").arg(slot->leagueId).arg(slot->accountNum).arg(adviceWeek()) : QString();
}

struct State {
    bool chosen = false;
    QString sentKey; ///< Of the last lineup sent that was not the recommended one.
};

State& state() {
    static State held;
    return held;
}

} // namespace

void setChosen(bool leavesRecommended) {
    state().chosen = leavesRecommended;
}

void setSent(bool leavesRecommended) {
    state().sentKey = leavesRecommended ? currentKey() : QString();
}

QString note() {
    const State& held = state();
    constexpr auto FIGURES = "These chances and points are for the recommended lineup, not for the one ";
    if (!held.sentKey.isEmpty() && held.sentKey == currentKey())
        return FIGURES + QString("sent to %1.").arg(LeagueConfiguration::instance().leagueProvider());
    if (held.chosen)
        return FIGURES + QString("chosen on the Lineup page.");
    return {};
}

} // namespace tessellor::OwnLineup
