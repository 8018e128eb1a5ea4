/*
 * Walks the site's roster grid team by team and puts each player on the roster, then into a
 * starting slot or on the bench. Starters are placed in two passes: first into slots that their
 * label names exactly, then, once the whole team is read, into an open slot that admits their
 * position. After all teams, roster IDs still without a dictionary entry are entered as unknown
 * players.
 */
#include "sites/cbs/rosters.h"

#include "league/setup/league_configuration.h"
#include "platform/coerce.h"
#include "platform/json.h"
#include "sites/cbs/players.h"
#include "sites/league_assembly.h"
#include "sites/site_text.h"

#include <QStringList>

#include <algorithm>

namespace tessellor::cbs {
namespace {

/// Whether the label, "RB" or "RB-WR", names exactly the positions of the slot.
bool isLabelOf(const LineupSlot& slot, const QString& label, const LeagueConfiguration& league) {
    QStringList names = label.split('-');
    // The label fits when the sizes agree and each position of the slot is among the names. A
    // repeated name would spoil the count, so duplicates go first.
    names.removeDuplicates();
    return names.size() == std::ssize(slot) && std::ranges::all_of(slot, [&](int positionID) {
               return names.contains(league.getPositionName(positionID).section('+', -1));
           });
}

/// Starts the player in the first open slot that `fits`; false when there is none.
bool start(const QString& playerID, int team, LeagueConfiguration& league, const auto& fits) {
    for (int slot = 0; slot < league.numOfLineupSlots(); ++slot) {
        if (fits(league.getLineupRequirement(slot)) && league.getLineup(team, slot).playerID.isEmpty()) {
            league.setLineup(team, slot, {.playerID = playerID, .isStarter = true});
            return true;
        }
    }
    return false;
}

void bench(const QString& playerID, int team, LeagueConfiguration& league) {
    // With 9 slots and 4 entries so far the player goes to index 9, not 4, so he does not take up
    // a starting slot.
    const int entries = static_cast<int>(league.getTeamLineup(team).size());
    league.setLineup(team, std::max(entries, league.numOfLineupSlots()), {.playerID = playerID});
}

void readRoster(const OrderedJson& playersByLabel, int team, LeagueConfiguration& league) {
    struct Starter {
        QString playerID;
        int positionID;
    };
    // These wait until all labels are read. Placed at once, a flex RB could take a slot that a
    // player listed under "RB" needs.
    std::vector<Starter> unplaced;
    for (const auto& [key, entries] : members(playersByLabel)) {
        const QString label = QString::fromStdString(key);
        if (label == "teamName")
            continue;
        for (const OrderedJson& value : elements(entries)) {
            const QString entry = toText(value);
            const QString id = replaceFirst(entry, " (R)");
            if (id.isEmpty())
                continue;
            // Enters placeholder IDs now, so that the last step of parseRostersXML does not make
            // them unknown players.
            addSpecialPlayers(id, label, league);
            league.setPlayerOnTeam(team, {.playerID = id});

            // "123 (R)" has its R at index 5, which makes the player a reserve; a plain "123"
            // gives -1.
            if (const bool isReserve = entry.indexOf('R', 1) > 0; isReserve) {
                bench(id, team, league);
            } else if (!start(id, team, league,
                              [&](const LineupSlot& slot) { return isLabelOf(slot, label, league); })) {
                // His own position counts, and the label's only when the dictionary lacks him.
                const Player* player = league.getPlayer(id);
                unplaced.push_back({id, player ? player->positionID : league.getPositionID(label)});
            }
        }
    }
    // The site lists a flex starter under "FLEX" or under his own position, neither of which names his slot.
    for (const Starter& starter : unplaced) {
        // When no open slot fits, he stays on the roster without a lineup entry.
        start(starter.playerID, team, league,
              [&](const LineupSlot& slot) { return std::ranges::count(slot, starter.positionID) > 0; });
    }
}

int positionForUnknowns(LeagueConfiguration& league) {
    if (const int receiver = league.getPositionID("WR"); receiver >= 0)
        return receiver;
    const std::vector<int>& used = league.usedPositionIDs();
    return used.empty() ? 0 : used.front();
}

} // namespace

void parseRostersXML(const OrderedJson& rosterGrid, const LeagueFacts& facts, LeagueConfiguration& league) {
    for (const auto& [number, playersByLabel] : members(rosterGrid)) {
        // Grid numbers that belong to no team are skipped.
        if (const auto team = facts.teamWithNumber(toInt(QString::fromStdString(number))))
            readRoster(playersByLabel, *team, league);
    }
    for (const Team& team : league.teams()) {
        for (const PlayerOnTeam& entry : team.roster) {
            if (!league.getPlayer(entry.playerID))
                league.setPlayer(entry.playerID,
                                 LeagueAssembly::unknownPlayer(entry.playerID, positionForUnknowns(league)));
        }
    }
}

} // namespace tessellor::cbs
