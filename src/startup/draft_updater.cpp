/*
 * Follows the site's draft by timer ticks that request a load, wait for it and apply what it
 * brought, then begin again. `runUpdate` guards each tick and may end the cycle or put the same
 * state off, while `doStep` does the work and arms the next state. Picks from the site and picks
 * recorded on rosters meet in `handleNewPlayer`, which keeps the league, the free agents, the
 * recommendation and working rosters and the board in step. The start-up run uses the same path
 * once, through `oneTimeUpdate`, before it simulates the first team.
 */
#include "startup/draft_updater.h"

#include "engines/drafts.h"
#include "engines/recommend_draft_picks.h"
#include "league/services/global.h"
#include "league/setup/element_status.h"
#include "league/setup/league_configuration.h"
#include "platform/exception_text.h"
#include "platform/json.h"
#include "platform/pacing.h"
#include "server/account_profile.h"
#include "simulator/free_agents.h"
#include "simulator/team_rosters.h"
#include "sites/site_client.h"
#include "sites/site_clients.h"
#include "startup/start_up.h"

#include <algorithm>
#include <stdexcept>

namespace tessellor {

namespace {

/// The warning that picks disagree and the error that the board cannot be read share this number.
constexpr int DRAFT_MESSAGE = 1;

/// For each second of the pick clock, how long we leave the site alone between two reads.
constexpr Millis GAP_PER_CLOCK_SECOND{55};

LeagueConfiguration& league() {
    return LeagueConfiguration::instance();
}

// Can be null, and the callers here test for it before each use.
SiteClient* siteClient() {
    return SiteClients::instance().client(league().leagueProvider());
}

// A clock of 90 seconds asks for 55 * 90 = 4950 ms before the clamp. A site outside the list, or a
// missing client, counts as 0 seconds and so gets the shortest gap.
Millis gapBetweenReads() {
    const QString& site = league().leagueProvider();
    const bool hasPickClock =
        site == LeagueProvider::MY_FANTASY_LEAGUE || site == LeagueProvider::YSS || site == LeagueProvider::ESPNSS;
    const int clockSeconds = hasPickClock && siteClient() ? siteClient()->draftLimitSeconds() : 0;
    return std::clamp<Millis>(GAP_PER_CLOCK_SECOND * clockSeconds, pace::DRAFT_READ_SHORTEST_GAP,
                              pace::DRAFT_READ_LONGEST_GAP);
}

/// The first team whose picks include this one.
std::optional<int> ownerOf(int pick) {
    const std::vector<Team>& teams = league().teams();
    const auto owner = std::ranges::find_if(teams, [&](const Team& team) { return team.hasPick(pick); });
    // The position in the list serves as the team's number throughout this code.
    return owner == teams.end() ? std::nullopt : std::optional(static_cast<int>(owner - teams.begin()));
}

/// Pick 27 of a draft of twelve is "3.03".
QString roundAndPick(int pick) {
    // At least 1, since the next line divides by it. Counting from `pick - 1` keeps the last pick
    // of a round in its round: of twelve teams, pick 12 is "1.12" and pick 13 is "2.01".
    const int teams = std::max(1, league().numOfTeamsInDraft());
    return QString::asprintf("%d.%02d", (pick - 1) / teams + 1, (pick - 1) % teams + 1);
}

// Undoes what `handleNewPlayer` did for a player, except for the board entry. The ID may refer
// into that entry, so the entry must stay unchanged until this returns.
void takeBack(const QString& playerID, int team) {
    league().removePlayerFromTeam(team, playerID);
    FreeAgents::instance().addFreeAgentByPlayerID(playerID);
    RecommendDraftPicks::removePlayerOnRoster(playerID, team);
    TeamRosters::instance().updateInitPlayersOnRoster(team);
}

/// Whether the pick changed our board.
bool handleNewPlayer(const SitePick& sitePick, int pick) {
    if (!sitePick.player || sitePick.player->playerID.isEmpty())
        return false;
    const QString playerID = sitePick.player->playerID;
    auto& board = Drafts::instance().draftBoard;
    const auto held = board.find(pick);
    const bool isOnBoard = held != board.end();
    // Reading the same board again is harmless, because a pick whose player is already there stops
    // here. Only the player is compared, by base ID.
    if (isOnBoard && basePlayerID(held->second.playerID) == basePlayerID(playerID))
        return false;

    // The site's word on the team comes first, then the team on our board, then the team that owns
    // the pick. If none of these helps, the unknown marker stays and goes into the range check.
    int team = sitePick.teamID;
    if (team == SitePick::UNKNOWN_TEAM)
        team = isOnBoard ? held->second.team : ownerOf(pick).value_or(team);
    if (team < 0 || team >= league().numOfTeams())
        throw std::runtime_error("no team owns pick " + std::to_string(pick));
    // Looked up before anything is moved, so that a pick which throws leaves rosters, free agents
    // and board as they were.
    const Player* player = league().getPlayer(playerID);
    if (!player)
        throw std::runtime_error("the player of pick " + std::to_string(pick) + " is unknown");

    if (isOnBoard && !held->second.playerID.isEmpty())
        takeBack(held->second.playerID, held->second.team);
    // A player whom this pick held before is already back among the free agents, taken from the
    // team of the old entry, which may differ from `team`.
    league().setPlayerOnTeam(team, *sitePick.player);
    FreeAgents::instance().removeByPlayerID(player->positionID, playerID);
    RecommendDraftPicks::insertPlayerOnRoster(playerID, team, pick);
    TeamRosters::instance().updateInitPlayersOnRoster(team);
    // The board is written last, so a new entry shows that the moves above went through.
    board[pick].team = team;
    board[pick].playerID = playerID;
    return true;
}

bool applyPicks(const SiteDraftBoard& picks) {
    bool changed = false;
    // The call stands left of the `||`, because on the right it would be skipped for the picks
    // that follow the first change.
    for (const auto& [pick, sitePick] : picks)
        changed = handleNewPlayer(sitePick, pick) || changed;
    return changed;
}

bool applySitePicks() {
    return siteClient() && applyPicks(siteClient()->newPicks());
}

void applyRosterPicks() {
    for (int team = 0; team < league().numOfTeams(); ++team) {
        // Iterates over a copy, since `handleNewPlayer` changes rosters while the loop runs. A
        // `draftPick` of 0 means that the player was not drafted.
        for (const std::vector<PlayerOnTeam> roster = league().getTeamRoster(team);
             const PlayerOnTeam& player : roster) {
            if (player.draftPick != 0)
                handleNewPlayer({team, player}, player.draftPick);
        }
    }
}

} // namespace

DraftUpdater::DraftUpdater() : _draftAbandoned(Drafts::instance().abandoned.connect(clear)) {}

void DraftUpdater::init() {
    // Also drops the mark of unread changes, even if the league turns out not to be drafting.
    clear();
    if (league().rosterState() != RosterState::DRAFT)
        return;
    RecommendDraftPicks::init();
    instance().arm(State::REQUESTING_FOR_UPDATE, pace::DRAFT_READ_AFTER_PICK);
}

void DraftUpdater::clear() {
    instance()._timer.stop();
    instance()._changed = false;
}

void DraftUpdater::arm(State state, Millis delay) {
    // The state travels in the callback and not in a member, so stopping the timer is enough to
    // forget it.
    _timer.start(delay, [this, state] { runUpdate(state); });
}

// Returning without `arm` ends the following until the next `init`.
void DraftUpdater::runUpdate(State state) {
    IUtility& utility = Global::utility();
    if (league().leagueProvider() == LeagueProvider::MANUAL || StartUp::runningCalculations() ||
        utility.isManualDraft())
        return;
    // A recommendation tries players out on the working rosters, which must not move under it.
    if (utility.isDraftRecommendationsRunning() || utility.isSimulatedDraftPage() ||
        utility.isSimulatedPreDraftPage() || utility.isAccountPage())
        return arm(state, pace::DRAFT_UPDATER_STEP);

    try {
        doStep(state);
    } catch (const std::exception& failure) {
        // In `doStep` arming comes last, so a step that threw has armed nothing and the following
        // ends with this report.
        const QString evidence =
            siteClient() ? QString::fromUtf8(writeJson(Json(siteClient()->draftData()))) : league().Export();
        utility.reportError(moduleID, DRAFT_MESSAGE, {describeException(failure), ""}, {}, {evidence});
    }
}

void DraftUpdater::doStep(State state) {
    SiteClient* site = siteClient();
    switch (state) {
    case State::REQUESTING_FOR_UPDATE:
        if (const LeaguePtr slot = AccountProfile::selectedLeague(); site && slot)
            site->startLoad(*slot, LoadKind::DraftOnly);
        return arm(State::WAITING_FOR_RESPONSE, pace::DRAFT_UPDATER_STEP);
    case State::WAITING_FOR_RESPONSE:
        // A failed load arms nothing, which ends the cycle. Without a site there is nothing to
        // wait for, and the cycle goes on.
        if (!site || !site->loadFailed())
            arm(!site || site->loadCompleted() ? State::UPDATING : state, pace::DRAFT_UPDATER_STEP);
        return;
    case State::UPDATING:
        if (!applySitePicks())
            return arm(State::REQUESTING_FOR_UPDATE, gapBetweenReads());
        _changed = true;
        Global::utility().refreshHomePage();
        return arm(State::REQUESTING_FOR_UPDATE, pace::DRAFT_READ_AFTER_PICK);
    }
}

bool DraftUpdater::oneTimeUpdate() {
    const auto isOverridden = [](int element) {
        return LC_Status::instance().getStatus(element) != LC_Status::DEFAULT;
    };
    // One overridden element is enough to prefer the user's own rosters to the site's picks.
    if (!isOverridden(LC_OBJECT_INDEXES::TEAMS_ROSTER) && !isOverridden(LC_OBJECT_INDEXES::TEAMS_DRAFTPICKS)) {
        applySitePicks();
        return true;
    }
    if (!checkJsonRosterPicksMatchTeamPicks())
        return false;
    // From here on `runUpdate` declines to read the site, so its picks cannot overwrite the
    // user's.
    if (siteClient())
        Global::utility().setIsManualDraft(true);
    applyRosterPicks();
    return true;
}

bool DraftUpdater::checkJsonRosterPicksMatchTeamPicks() {
    for (const Team& team : league().teams()) {
        for (const PlayerOnTeam& rostered : team.roster) {
            const int pick = rostered.draftPick;
            // A pick that no team owns passes. If pick 27 of twelve teams sits on a player of one
            // team but belongs to another, the warning names it "3.03".
            const std::optional<int> owner = pick == 0 || team.hasPick(pick) ? std::nullopt : ownerOf(pick);
            if (!owner)
                continue;
            const Player* player = league().getPlayer(rostered.playerID);
            Global::utility().reportWarning(moduleID, DRAFT_MESSAGE,
                                            {team.name, player ? player->name : rostered.playerID, roundAndPick(pick),
                                             league().getTeam(*owner)->name});
            return false;
        }
    }
    return true;
}

} // namespace tessellor
