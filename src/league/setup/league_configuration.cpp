// The set-up's life cycle, and its league, season and playoff settings.

#include "league/setup/league_configuration.h"

#include "league/calendar/week.h"
#include "league/services/global.h"
#include "league/setup/element_status.h"
#include "league/setup/sparse_list.h"

#include <algorithm>
#include <bit>

namespace tessellor {
namespace {

/// Counts size lists and loops long before `check` sees them. The bound is small enough for that and too large to pass.
int bounded(int count) {
    // A negative count becomes the maximum and not 0, which could pass for a real count: -1 and
    // 5000 both give 300, while 17 stays 17.
    return count < 0 ? LeagueConfiguration::MAX_COUNT : std::min(count, LeagueConfiguration::MAX_COUNT);
}

/// Stores a value and tells whether it differs from the one before.
template <typename Value>
bool update(Value& field, const Value& value) {
    // std::exchange hands back the old value, so the field is written in either case and the
    // comparison is between old and new.
    return std::exchange(field, value) != value;
}

std::vector<int> weeksBetween(int first, int last, bool withNextSeasons) {
    std::vector<int> weeks;
    // When first is past last, no week is added: from 18 to 17 the list holds at most the next
    // seasons.
    for (int week = first; week <= last; ++week)
        weeks.push_back(week);
    if (withNextSeasons)
        weeks.insert(weeks.end(), {NEXT_YEAR_WEEK, YEAR_PLUS_TWO_WEEK});
    return weeks;
}

} // namespace

LeagueConfiguration::LeagueConfiguration() {
    // The members' own initialisers give the rest of the cleared state; the scoring rules have to
    // be built by this call.
    resetScoringRules();
}

void LeagueConfiguration::clear() {
    // Assigning an empty group brings back the initial values from the header, so a field added to
    // a group is cleared without a change here. A member outside the groups needs its own line.
    _settings = {};
    _positions = {};
    _starters = {};
    _season = {};
    _rules = {};
    _teams.clear();
    _teamsInDraft.clear();
    _lineups.clear();
    _starterSlots.clear();
    _players.clear();
    resetScoringRules();

    // Emitted after the set-up has been emptied, so a listener that reads it finds nothing of the
    // old league.
    clearing();
    Global::utility().setIsManualDraft(false);
    // Statuses left over from the old league would show up as overrides and unsaved changes of the
    // next one.
    LC_Status::instance().clear();
    Global::utility().clear();
}

// Copies member by member, so a new piece of state needs a line here, one in restore and a field
// in Snapshot. Otherwise a restore would leave it as the load wrote it.
LeagueConfiguration::Snapshot LeagueConfiguration::snapshot() const {
    Snapshot snapshot;
    snapshot.settings = _settings;
    snapshot.positions = _positions;
    snapshot.starters = _starters;
    snapshot.season = _season;
    snapshot.rules = _rules;
    snapshot.scoringRules = _scoringRules;
    snapshot.teams = _teams;
    snapshot.teamsInDraft = _teamsInDraft;
    snapshot.lineups = _lineups;
    snapshot.starterSlots = _starterSlots;
    snapshot.players = _players.entries();
    snapshot.changed = _changed;
    // clear leaves these three alone, but the setters that a load calls overwrite them, so they
    // have to be part of the snapshot.
    snapshot.weeksPerPlayoffMatchup = _weeksPerPlayoffMatchup;
    snapshot.allWeeks = _allWeeks;
    snapshot.allFutureWeeks = _allFutureWeeks;
    return snapshot;
}

// Owns its argument and moves the contents out of it, so a caller who wants to restore twice has
// to pass a copy the first time. The members are assigned directly because the setters would work
// out weeks again and replace the change note.
void LeagueConfiguration::restore(Snapshot snapshot) {
    _settings = std::move(snapshot.settings);
    _positions = std::move(snapshot.positions);
    _starters = std::move(snapshot.starters);
    _season = std::move(snapshot.season);
    _rules = std::move(snapshot.rules);
    _scoringRules = std::move(snapshot.scoringRules);
    _teams = std::move(snapshot.teams);
    _teamsInDraft = std::move(snapshot.teamsInDraft);
    _lineups = std::move(snapshot.lineups);
    _starterSlots = std::move(snapshot.starterSlots);
    _players.assign(snapshot.players);
    _changed = std::move(snapshot.changed);
    _weeksPerPlayoffMatchup = snapshot.weeksPerPlayoffMatchup;
    _allWeeks = std::move(snapshot.allWeeks);
    _allFutureWeeks = std::move(snapshot.allFutureWeeks);
}

void LeagueConfiguration::resetChanged() {
    _changed = QStringLiteral("false");
}

void LeagueConfiguration::setLeagueProvider(const QString& site) {
    _settings.leagueProvider = site;
    // Replaces whatever lock was set before, so a lock that differs from the site's usual one has
    // to be set after the site.
    _rules.isLineupOrderLocked = site == LeagueProvider::CBS;
    _changed = QStringLiteral("leagueProvider");
}

void LeagueConfiguration::setLeagueName(const QString& name) {
    _settings.leagueName = name;
    _changed = QStringLiteral("leagueName");
}

void LeagueConfiguration::setMyTeamID(int teamID) {
    _settings.myTeamID = teamID;
    // The draft teams can depend on the user's conference, and an emptied list makes teamsInDraft
    // work them out again.
    _teamsInDraft.clear();
    _changed = QStringLiteral("myTeamID");
}

void LeagueConfiguration::setNflWeek(int week) {
    if (!update(_settings.nflWeek, week))
        return;
    // The current week decides where the list of future weeks starts.
    fillWeeks();
    _changed = QStringLiteral("nflWeek");
}

void LeagueConfiguration::setNumRegSeasonWeeks(int weeks) {
    // The bounded value is what gets compared, so 400 after 5000 counts as no change: both are
    // stored as 300.
    if (!update(_settings.numRegSeasonWeeks, bounded(weeks)))
        return;
    updateLastWeek();
    _changed = QStringLiteral("numRegSeasonWeeks");
}

void LeagueConfiguration::setRegSeasonWinCriteria(const QString& criteria) {
    if (update(_settings.regSeasonWinCriteria, criteria))
        _changed = QStringLiteral("regSeasonWinCriteria");
}

void LeagueConfiguration::setWeeksPerPlayoffMatchup(int weeks) {
    _weeksPerPlayoffMatchup = bounded(weeks);
}

// Runs in full even for an unchanged count, because the weeks per matchup may have changed since
// the last call.
void LeagueConfiguration::setNumPlayoffTeams(int count) {
    _settings.numPlayoffTeams = std::max(1, bounded(count));
    // Uses the weeks per matchup as they stand now, so those have to be set first. With 4 teams
    // and 2 weeks per matchup, 2 rounds take 4 weeks; after 13 regular weeks, lastWeek becomes 17.
    _settings.numPlayoffWeeks = numPlayoffRounds() * _weeksPerPlayoffMatchup;
    updateLastWeek();
    _changed = QStringLiteral("numPlayoffTeams");
}

int LeagueConfiguration::numPlayoffRounds() const {
    // Rounds the teams up to a power of two, whose trailing zero bits count the halvings down to
    // one: 6 teams become 8, binary 1000, hence 3 rounds. One team, or the initial 0, gives 0
    // rounds. The cast is needed because the bit functions take unsigned types only.
    return std::countr_zero(std::bit_ceil(static_cast<unsigned>(_settings.numPlayoffTeams)));
}

void LeagueConfiguration::setNumOfPlayoffGames(int games) {
    _settings.numOfPlayoffGames = games;
    _changed = QStringLiteral("numOfGames");
}

void LeagueConfiguration::updateLastWeek() {
    // The sum comes first because fillWeeks reads lastWeek.
    _settings.lastWeek = _settings.numRegSeasonWeeks + _settings.numPlayoffWeeks;
    fillWeeks();
    endWaiversWithSeason();
}

void LeagueConfiguration::fillWeeks() {
    _allWeeks = weeksBetween(1, lastWeek(), isDynastyLeague() || isKeeperLeague());
    // Before the season nflWeek is below 1, and the lower limit keeps such weeks out of the list.
    // In a dynasty league at week 15 with lastWeek 17, the list is 15, 16, 17, 19, 20.
    _allFutureWeeks = weeksBetween(std::max(1, nflWeek()), lastWeek(), isDynastyLeague());
}

void LeagueConfiguration::setRosterState(const QString& state) {
    _settings.rosterState = state;
    _changed = QStringLiteral("rosterState");
}

void LeagueConfiguration::setRosterSize(int size) {
    if (update(_settings.rosterSize, bounded(size)))
        _changed = QStringLiteral("rosterSize");
}

void LeagueConfiguration::setDraftRounds(int rounds) {
    _settings.draftRounds = bounded(rounds);
}

void LeagueConfiguration::setDraftType(const QString& type) {
    if (update(_settings.draftType, type))
        _changed = QStringLiteral("draftType");
}

QString LeagueConfiguration::getDivisionName(int divisionID) const {
    return SparseList::valueAt(_settings.divisionNames, divisionID);
}

void LeagueConfiguration::setDivisionName(int divisionID, const QString& name) {
    SparseList::store(_settings.divisionNames, divisionID, name);
}

void LeagueConfiguration::addDivisionName(const QString& name) {
    _settings.divisionNames.push_back(name);
    _changed = QStringLiteral("addDivisionName");
}

void LeagueConfiguration::removeDivision(int index) {
    // After index 1 is removed, the name of division 2 stands at 1, while its teams still hold 2;
    // a caller who wants them to follow has to renumber them.
    SparseList::remove(_settings.divisionNames, index);
    _changed = QStringLiteral("removeDivision");
}

void LeagueConfiguration::removeAllDivisions() {
    _settings.divisionNames.clear();
    // The teams hold indexes into the list just emptied. With all of them at 0, the first name
    // added later applies to every team.
    for (Team& team : _teams)
        team.divisionID = 0;
    _changed = QStringLiteral("removeAllDivisions");
}

} // namespace tessellor
