/*
 * Keeps the user's roster, his ticks and the optimiser's lineup in step. sortThePlayers() reads
 * the roster and stores the first lineup as the recommended one; each toggle changes an entry and
 * the two lists of ticks and has updateLineup() ask the optimiser again. Lineup and bench are held
 * as player IDs and looked up in _playersArray when they are read.
 */
#include "ui/season/lineup/lineup_sheet.h"

#include "league/calendar/nfl_week.h"
#include "league/results/projections.h"
#include "league/setup/league_configuration.h"
#include "projections/blended_projections.h"
#include "simulator/lineup_optimiser.h"

#include <algorithm>

namespace tessellor {

namespace {

double pointsThisWeek(const QString& playerID) {
    const int week = adviceWeek();
    return ActualStatistics::instance().hasPlayed(playerID, week)
               ? Projections::instance().getActualFantasyPoints(playerID, week)
               : Projections::instance().getPlayerFantasyPoints(playerID, week);
}

const QString& idOf(const LineupSheet::Entry& entry) {
    return entry.player.playerID;
}

void setListed(QStringList& list, const QString& playerID, bool isListed) {
    // Removing first keeps an ID from being listed twice, and a renewed tick goes to the end of
    // the order.
    list.removeAll(playerID);
    if (isListed)
        list.push_back(playerID);
}

} // namespace

void LineupSheet::sortThePlayers() {
    *this = {};
    LeagueConfiguration& league = LeagueConfiguration::instance();
    for (const PlayerOnTeam& held : league.getTeamRoster(league.myTeamID())) {
        const LineupInfo* place = league.getLineupPlayer(league.myTeamID(), held.playerID);
        // A player without a place in the stored lineup counts as unlocked. The start flag below
        // tests locked first, so a null place is not dereferenced.
        const bool locked = place && place->isLocked;
        _playersArray.push_back({.player = DropPlayer::of(held.playerID, static_cast<int>(_playersArray.size())),
                                 .basicFPNum = pointsThisWeek(held.playerID),
                                 .locked = locked,
                                 .start = locked && place->isStarter});
    }
    // The lists of ticks are still empty here, so this lineup is the optimiser's own choice.
    updateLineup();
    _recommended = _lineup;
    // Only the copy is sorted, because the index in _lineup is the slot number.
    _recommended.sort();
}

void LineupSheet::toggleStart(const QString& playerID) {
    if (Entry* entry = findUnlocked(playerID)) {
        entry->start = !entry->start;
        // The two boxes exclude each other: ticking one clears the other, both in the entry and in
        // the lists given to the optimiser.
        entry->dont_start = false;
        setListed(_userStarters, playerID, entry->start);
        _userBench.removeAll(playerID);
        updateLineup();
    }
}

void LineupSheet::toggleBench(const QString& playerID) {
    if (Entry* entry = findUnlocked(playerID)) {
        entry->dont_start = !entry->dont_start;
        entry->start = false;
        setListed(_userBench, playerID, entry->dont_start);
        _userStarters.removeAll(playerID);
        updateLineup();
    }
}

double LineupSheet::total() const {
    double points = 0;
    for (const Entry* entry : starters())
        points += entry ? entry->basicFPNum : 0;
    return points;
}

bool LineupSheet::isRecommended() const {
    // Sorting a copy makes the comparison ignore slots: B, A, C matches a recommended A, B, C.
    QStringList players = _lineup;
    players.sort();
    return players == _recommended;
}

std::vector<LineupChoice> LineupSheet::choices() const {
    std::vector<LineupChoice> rows;
    rows.reserve(_playersArray.size());
    for (const Entry& entry : _playersArray)
        rows.push_back({idOf(entry), _lineup.contains(idOf(entry))});
    return rows;
}

LineupSheet::Entry* LineupSheet::findUnlocked(const QString& playerID) {
    const auto found = std::ranges::find(_playersArray, playerID, idOf);
    // The pointer leads into _playersArray and is valid only until that vector changes.
    return found == _playersArray.end() || found->locked ? nullptr : &*found;
}

std::vector<const LineupSheet::Entry*> LineupSheet::entriesOf(const QStringList& playerIDs) const {
    std::vector<const Entry*> entries;
    for (const QString& playerID : playerIDs) {
        const auto found = std::ranges::find(_playersArray, playerID, idOf);
        // An unknown ID becomes a null rather than being skipped, so the entries after it keep
        // their slot numbers.
        entries.push_back(found == _playersArray.end() ? nullptr : &*found);
    }
    return entries;
}

void LineupSheet::updateLineup() {
    QStringList roster;
    for (const Entry& entry : _playersArray)
        roster.push_back(idOf(entry));

    RecommendLineup& optimiser = RecommendLineup::instance();
    const int team = LeagueConfiguration::instance().myTeamID();
    const auto sitsOut = [this](const QString& playerID) { return !_lineup.contains(playerID); };
    // The optimiser may leave out a ticked starter. His tick is then removed and the lineup worked
    // out again without it: if A, B and C are ticked and only A and B are placed, the second pass
    // asks for A and B. Each repeat needs at least one removed tick, so the loop ends.
    do {
        _lineup =
            optimiser.recommendLineup(adviceWeek(), team, roster, _userStarters, _userBench, true, true).playerIDs;
    } while (_userStarters.removeIf(sitsOut) > 0);
    // Read after the last pass, so that the bench goes with the final lineup.
    _benchPlayers = optimiser.getBenchPlayerIds();

    // This only clears boxes. A starter whom the optimiser chose by itself stays unticked.
    for (Entry& entry : _playersArray)
        entry.start = entry.start && !sitsOut(idOf(entry));
}

QString lineupSlotLabel(int slot) {
    const LeagueConfiguration& league = LeagueConfiguration::instance();
    QStringList names;
    for (const int position : league.getLineupRequirement(slot))
        names.push_back(league.getPositionName(position));
    return names.join(" | ");
}

} // namespace tessellor
