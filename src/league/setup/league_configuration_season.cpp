// The schedule, the results of past weeks and this week's lineups.

#include "league/results/projections.h"
#include "league/setup/league_configuration.h"
#include "league/setup/sparse_list.h"
#include "platform/numbers.h"

#include <algorithm>

namespace tessellor {

// Stores the schedule and past results by week, and the current lineups by team. Readers fall back
// to an empty list or a zero result when nothing is stored, so the separate has-methods tell a
// missing entry from an empty one. Result setters go through reachWeeklyResult and skip the write
// when it returns null. Lineup changes also pass through publishLock, which keeps the shared
// Projections instance informed of locked players.
bool LeagueConfiguration::hasMatchupList(int week) const {
    return SparseList::findPresent(_season.matchups, week) != nullptr;
}

const WeekMatchups& LeagueConfiguration::getMatchups(int week) const {
    return SparseList::orEmpty(SparseList::findPresent(_season.matchups, week));
}

std::optional<Matchup> LeagueConfiguration::getMatchup(int week, int index) const {
    return SparseList::valueAt(getMatchups(week), index);
}

// Gives one opponent per game in schedule order, so a team with two games in a week gets two
// entries. setWeeklyResult relies on that length.
std::vector<int> LeagueConfiguration::getTeamMatchups(int week, int teamID) const {
    std::vector<int> opponents;
    for (const std::optional<Matchup>& game : getMatchups(week)) {
        if (game && game->involves(teamID))
            opponents.push_back(game->opponentOf(teamID));
    }
    return opponents;
}

void LeagueConfiguration::setMatchups(int week, WeekMatchups games) {
    SparseList::store(_season.matchups, week, std::move(games));
}

void LeagueConfiguration::setMatchup(int week, int index, Matchup matchup) {
    if (WeekMatchups* games = SparseList::reachPresent(_season.matchups, week))
        SparseList::store(*games, index, matchup);
    _changed = QStringLiteral("setMatchup");
}

void LeagueConfiguration::removeMatchup(int week) {
    if (WeekMatchups* games = SparseList::findPresent(_season.matchups, week))
        games->clear();
}

int LeagueConfiguration::getNumOfMatchups(int week) const {
    return SparseList::valueAt(_season.numOfMatchups, week);
}

// The count is stored apart from the games. setMatchups and setMatchup do not update it, so a
// caller that needs both to agree has to set it too.
void LeagueConfiguration::setNumOfMatchups(int week, int count) {
    SparseList::store(_season.numOfMatchups, week, count);
}

bool LeagueConfiguration::hasWeeklyResultList(int week) const {
    return SparseList::findPresent(_season.results, week) != nullptr;
}

bool LeagueConfiguration::hasWeeklyResult(int week, int teamID) const {
    return SparseList::findPresent(getWeeklyResultByWeek(week), teamID) != nullptr;
}

const WeekResults& LeagueConfiguration::getWeeklyResultByWeek(int week) const {
    return SparseList::orEmpty(SparseList::findPresent(_season.results, week));
}

// The fallback is static so that the returned reference stays valid after the call.
const WeeklyResults& LeagueConfiguration::getWeeklyResult(int week, int teamID) const {
    static const WeeklyResults ZERO{.fantasyPoints = 0, .victoryPoints = 0};
    const WeeklyResults* result = SparseList::findPresent(getWeeklyResultByWeek(week), teamID);
    return result ? *result : ZERO;
}

WeeklyResults* LeagueConfiguration::reachWeeklyResult(int week, int teamID) {
    WeekResults* results = SparseList::reachPresent(_season.results, week);
    return results ? SparseList::reachPresent(*results, teamID) : nullptr;
}

void LeagueConfiguration::setWeeklyResult(int week, int teamID, WeeklyResults result) {
    // Keeps at most one win or loss per scheduled game: three results for two games become two,
    // while one result stays one. The week's games must be stored first, or all of these results
    // are cut off.
    result.winLoss.resize(std::min(result.winLoss.size(), getTeamMatchups(week, teamID).size()));
    if (WeeklyResults* stored = reachWeeklyResult(week, teamID))
        *stored = std::move(result);
    _changed = QStringLiteral("setWeeklyResult");
}

void LeagueConfiguration::setWeeklyResultFantasyPoints(int week, int teamID, double points) {
    if (WeeklyResults* stored = reachWeeklyResult(week, teamID))
        stored->fantasyPoints = points;
    _changed = QStringLiteral("setWeeklyResultFantasyPoints");
}

void LeagueConfiguration::setWeeklyResultVictoryPoints(int week, int teamID, double points) {
    if (WeeklyResults* stored = reachWeeklyResult(week, teamID))
        stored->victoryPoints = points;
    _changed = QStringLiteral("setWeeklyResultVictoryPoints");
}

// Appends, so calls have to come in game order, and a repeated call adds another entry.
// setWeeklyResultWinLossByIndex overwrites the entry of a given game instead.
void LeagueConfiguration::setWeeklyResultWinLoss(int week, int teamID, double result) {
    if (WeeklyResults* stored = reachWeeklyResult(week, teamID))
        stored->winLoss.push_back(result);
    _changed = QStringLiteral("setWeeklyResultWinLoss");
}

void LeagueConfiguration::setWeeklyResultWinLossByIndex(int week, int teamID, int game, double result) {
    if (WeeklyResults* stored = reachWeeklyResult(week, teamID)) {
        if (double* entry = SparseList::reach(stored->winLoss, game, NaN))
            *entry = result;
    }
    _changed = QStringLiteral("setWeeklyResultWinLossByIndex");
}

const TeamLineup& LeagueConfiguration::getTeamLineup(int teamID) const {
    const auto lineup = _lineups.find(teamID);
    return SparseList::orEmpty(lineup == _lineups.end() ? nullptr : &lineup->second);
}

// A refused team or entry number yields a shared scratch entry, blanked on each such call, so what
// is written to it does not reach a lineup. For accepted numbers the team's lineup is created on
// first use.
LineupInfo& LeagueConfiguration::getLineup(int teamID, int entry) {
    if (!SparseList::accepts(teamID) || !SparseList::accepts(entry))
        return _discardedEntry = {};
    return *SparseList::reach(_lineups[teamID], entry);
}

// A blank player ID must not match, or the search could return a vacant entry.
LineupInfo* LeagueConfiguration::getLineupPlayer(int teamID, const QString& playerID) {
    TeamLineup& lineup = getTeamLineup(teamID);
    const auto info = std::ranges::find(lineup, playerID, &LineupInfo::playerID);
    return playerID.isEmpty() || info == lineup.end() ? nullptr : &*info;
}

void LeagueConfiguration::setLineup(int teamID, int entry, LineupInfo info) {
    // Publishing may set isLocked on the entry, so it comes before the entry is moved into the
    // lineup.
    publishLock(info);
    getLineup(teamID, entry) = std::move(info);
    _changed = QStringLiteral("isLocked");
}

void LeagueConfiguration::publishLock(LineupInfo& info) const {
    if (info.playerID.isEmpty())
        return;
    Projections& projections = Projections::instance();
    // A lock once set stays set. Week 0 is asked about as week 1.
    info.isLocked = info.isLocked || projections.hasPlayed(info.playerID, std::max(1, nflWeek()));
    // Both flags are written each time, so a player who moves from starter to bench loses the old
    // one. A locked starter gives true and false, an unlocked player false for both.
    projections.setIsLockedStarter(info.playerID, info.isLocked && info.isStarter);
    projections.setIsLockedBench(info.playerID, info.isLocked && !info.isStarter);
}

void LeagueConfiguration::transferLineupsToProjections() {
    for (auto& [teamID, lineup] : _lineups) {
        for (LineupInfo& info : lineup)
            publishLock(info);
    }

    // Rebuilds the starters by team and slot. getLineup adds missing entries, so a vacant slot
    // still contributes an ID and the list index remains the slot number. It can also add teams to
    // _lineups, which is why this stays outside the loop above.
    _starterSlots.assign(_teams.size(), {});
    for (int teamID = 0; teamID < std::ssize(_teams); ++teamID) {
        for (int slot = 0; slot < numOfLineupSlots(); ++slot)
            _starterSlots[teamID].push_back(getLineup(teamID, slot).playerID);
    }
}

// Shows the starters as of the last transferLineupsToProjections; a later setLineup does not
// change them.
const std::vector<QString>& LeagueConfiguration::getStarterSlots(int teamID) const {
    return SparseList::valueAt(_starterSlots, teamID);
}

} // namespace tessellor
