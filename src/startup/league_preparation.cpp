/*
 * Turns a selected slot into a league that can be simulated, in stages that the start-up run calls
 * in order: start the load, complete the set-up and blend projections, settle the roster state,
 * build the rosters. The stages hand over through the shared `LeagueConfiguration`, so each relies
 * on what the earlier ones left there.
 */
#include "startup/league_preparation.h"

#include "league/setup/league_configuration.h"
#include "league/sport/common_modules.h"
#include "projections/blended_projections.h"
#include "projections/intermediate_projections.h"
#include "projections/manual_players.h"
#include "server/league.h"
#include "simulator/free_agents.h"
#include "simulator/player_distributions.h"
#include "simulator/pseudo_players.h"
#include "simulator/team_rosters.h"
#include "sites/site_client.h"
#include "sites/site_clients.h"

#include <stdexcept>

namespace tessellor {

namespace {

/// The share of the draft that passes before kickers and team defences are recommended.
constexpr double LATE_ROUNDS_FROM = 0.6;

void loadPreset(League& slot) {
    auto& league = LeagueConfiguration::instance();
    // This mode writes the slot's account string itself, so the string is not read for names here.
    if (OperationMode::mode() == OperationMode::BRING_IT_ON) {
        slot.accountNum = league.setDaraExpertsContest();
        return;
    }
    league.setDefaultData();
    // The slot's account string holds the names that the user gave the league and the team; stored edits come later.
    const QString leagueName = slot.accountNum.section(':', 0, 0).trimmed();
    // Without an end index the section runs to the end, so a team name may contain colons:
    // "Home:A:B" gives the league "Home" and the team "A:B".
    const QString teamName = slot.accountNum.section(':', 1).trimmed();
    if (!leagueName.isEmpty())
        league.setLeagueName(leagueName);
    if (Team* myTeam = league.getTeam(league.myTeamID()); myTeam && !teamName.isEmpty())
        myTeam->name = teamName;
}

} // namespace

void startLeagueLoad(League& slot) {
    const bool isRealTimeSite = slot.provider == LeagueProvider::RTFSPORTS;
    if (isRealTimeSite && slot.isMockDraft())
        throw std::runtime_error("this site has no mock drafts");

    // A site's load is only started here and must be polled for its end, whereas a preset is
    // complete on return.
    if (SiteClient* client = SiteClients::instance().client(slot.provider)) {
        if (!isRealTimeSite)
            client->clear();
        client->startLoad(slot, LoadKind::Full);
    } else if (slot.provider == LeagueProvider::MANUAL && !slot.isMockDraft()) {
        loadPreset(slot);
    }
}

bool prepareLeague(League& slot) {
    auto& league = LeagueConfiguration::instance();
    const QString site = league.leagueProvider();
    slot.checkLeagueAndTeamName();
    if (site == LeagueProvider::MANUAL)
        fillManualLeaguePlayers();

    // Distributions of an earlier computation go before the projections are made anew, as a run
    // may re-enter with the same league.
    BuildProjectionDistributions::instance().clear();
    IntermediateProjections::instance().run();
    if (!BlendedProjections::instance().check())
        return false;

    if (site == LeagueProvider::ESPNSS || site == LeagueProvider::YSS || site == LeagueProvider::MANUAL)
        CommonModules::lockLineup();
    else if (site == LeagueProvider::CBS)
        CommonModules::limitDraftPriority({"K", "D", "ST", "DST"}, LATE_ROUNDS_FROM, true);
    else if (site == LeagueProvider::RTFSPORTS)
        CommonModules::limitDraftPriority({"K", "D/ST"}, LATE_ROUNDS_FROM, true);
    // Comes last, so that the changes made while preparing do not count as changes to the league.
    league.resetChanged();
    return true;
}

bool settleRosterState() {
    auto& league = LeagueConfiguration::instance();
    // With several legal values the league's own state must be among them. A false result makes
    // the start-up run read the stored set-up again.
    const QStringList& legal = RosterState::LEGAL_VALUES();
    if (legal.size() == 1)
        league.setRosterState(legal.first());
    return legal.contains(league.rosterState());
}

void buildWorkingRosters() {
    // In season the order of the pseudo players is only marked as not calculated. Otherwise it is
    // found now and used at once to fill the rosters.
    const bool inSeason = LeagueConfiguration::instance().rosterState() == RosterState::INSEASON;
    TeamRosters::instance().initFill(inSeason);
    GenerateFreeAgents::generate();
    if (inSeason)
        PseudoPlayers::instance().setPseudoPlayerOrderCalculated(false);
    else
        TeamRosters::instance().addPseudoPlayers(PseudoPlayers::instance().findPseudoPlayerOrder(), true);
}

} // namespace tessellor
