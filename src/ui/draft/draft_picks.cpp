#include "ui/draft/draft_picks.h"

#include "engines/drafts.h"
#include "engines/recommend_draft_picks.h"
#include "league/setup/element_status.h"
#include "league/setup/league_configuration.h"
#include "simulator/free_agents.h"
#include "simulator/team_rosters.h"

#include <algorithm>
#include <utility>

namespace tessellor::DraftPicks {

namespace {

LeagueConfiguration& league() {
    return LeagueConfiguration::instance();
}

void noteRosterEdit(int team) {
    TeamRosters::instance().updateInitPlayersOnRoster(team);
    LC_Status::instance().setStatus(LC_OBJECT_INDEXES::TEAMS_ROSTER, LC_Status::OVERWRITTEN);
}

} // namespace

std::vector<int> of(std::optional<int> team) {
    const int lastPick = league().numOfTeamsInDraft() * league().draftRounds();
    std::vector<int> picks;
    for (const auto& [pick, entry] : Drafts::instance().draftBoard) {
        if (pick >= 1 && pick <= lastPick && (!team || entry.team == team))
            picks.push_back(pick);
    }
    return picks;
}

std::optional<int> firstOpen(std::optional<int> team) {
    for (const int pick : of(team)) {
        if (Drafts::instance().getDraftPick(pick)->playerID.isEmpty())
            return pick;
    }
    return std::nullopt;
}

QString roundAndPick(int pick) {
    const int teams = std::max(1, league().numOfTeamsInDraft());
    return QString("%1/%2").arg((pick - 1) / teams + 1).arg((pick - 1) % teams + 1);
}

bool record(int pick, QString playerID) {
    DraftPick* entry = Drafts::instance().getDraftPick(pick);
    const Player* player = league().getPlayer(playerID);
    if (!entry || !entry->playerID.isEmpty() || !player)
        return false;

    entry->playerID = playerID;
    FreeAgents::instance().removeByPlayerID(player->positionID, playerID);
    RecommendDraftPicks::insertPlayerOnRoster(playerID, entry->team, pick);
    league().setPlayerOnTeam(entry->team, {.playerID = playerID, .draftPick = pick});
    noteRosterEdit(entry->team);
    return true;
}

bool remove(int pick) {
    DraftPick* entry = Drafts::instance().getDraftPick(pick);
    if (!entry || entry->playerID.isEmpty())
        return false;

    const DraftPick made = std::exchange(*entry, {.team = entry->team});
    league().removePlayerFromTeam(made.team, made.playerID);
    // A placeholder never left the pool.
    if (!isPlaceholderID(made.playerID))
        FreeAgents::instance().addFreeAgentByPlayerID(made.playerID);
    RecommendDraftPicks::removePlayerOnRoster(made.playerID, made.team);
    noteRosterEdit(made.team);
    return true;
}

} // namespace tessellor::DraftPicks
