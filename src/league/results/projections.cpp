/*
 * Holds the simulator's inputs: player records reached by handle or ID, and the grids, accuracies
 * and sum maps that are indexed by number. Calls by ID go through the hash to a handle and from
 * there to the record, and the non-const ones create a missing record on the way. Forgetting a
 * pseudo player removes only his hash entry, so the record table never shrinks before a full
 * clear. Grids are expanded when written, while the accuracy of a lineup slot is worked out at its
 * first read.
 */
#include "league/results/projections.h"

#include "league/setup/league_configuration.h"
#include "league/sport/common_modules.h"
#include "platform/lists.h"

namespace tessellor {

namespace {

bool isByeWeek(const QString& playerID, int week) {
    const Player* player = LeagueConfiguration::instance().getPlayer(playerID);
    // An ID the league does not know counts as having no bye, so callers treat him as having a
    // game.
    return player && CommonModules::getByePeriod(player->nflTeam) == week;
}

} // namespace

void Projections::clear() {
    // Lets holders of records or handles notice that theirs are void; handles start again from 0
    // after this.
    ++_releases;
    _projections.clear();
    _handles.clear();
    _accuracy.clear();
    _starterAccuracy.clear();
    _rows.clear();
    _f4BinMap.clear();
    _teamBinValues = {};
    _seasonBinValues = {};
}

PlayerHandle Projections::handleOf(const QString& playerID) {
    PlayerHandle handle = findHandle(playerID);
    if (handle == PlayerHandle::None) {
        // The count must be taken before the record is appended, because it is the index the new
        // record will get. With three records held, the next handle is 3.
        handle = static_cast<PlayerHandle>(handleCount());
        // Making a record also advances `Projection::distributionsSet`, so even a read by ID of an
        // unknown player outdates results that were checked against that count.
        _projections.push_back(std::make_unique<Projection>(playerID));
        _handles.insert(playerID, handle);
    }
    return handle;
}

const Projection* Projections::find(const QString& playerID) const {
    const PlayerHandle handle = findHandle(playerID);
    return handle == PlayerHandle::None ? nullptr : &(*this)[handle];
}

std::vector<const Projection*> Projections::projections() const {
    std::vector<const Projection*> held;
    for (const auto& player : _projections) {
        // A removed record stays in the table, so that the handles after it keep their meaning.
        if (find(player->playerID()) == player.get())
            held.push_back(player.get());
    }
    return held;
}

const Distribution& Projections::getPlayerProbDist(const QString& playerID, int week) {
    return record(playerID).getProbDist(week);
}

void Projections::setPlayerProbDist(const QString& playerID, int week, const Distribution& distribution) {
    record(playerID).setProbDist(week, distribution);
}

double Projections::getPlayerFantasyPoints(const QString& playerID, int week) {
    return record(playerID).getFantasyPoints(week);
}

void Projections::setPlayerFantasyPoints(const QString& playerID, int week, double points) {
    record(playerID).setFantasyPoints(week, points);
}

double Projections::getPlayerFantasyPointsForRanking(const QString& playerID) {
    return record(playerID).fantasyPointsForRanking();
}

double Projections::getPlayerProbZero(const QString& playerID, int week) {
    return record(playerID).getProbZero(week);
}

void Projections::setPlayerProbZero(const QString& playerID, int week, double probability) {
    record(playerID).setProbZero(week, probability);
}

double Projections::getActualFantasyPoints(const QString& playerID, int week) {
    return record(playerID).getActualFantasyPoints(week);
}

bool Projections::hasActualFantasyPoints(const QString& playerID, int week) const {
    const Projection* player = find(playerID);
    return player && player->hasActualFantasyPoints(week);
}

void Projections::setActualFantasyPoints(const QString& playerID, int week, double points) {
    Projection& projection = record(playerID);
    projection.setActualFantasyPoints(week, points);

    auto& league = LeagueConfiguration::instance();
    // Points of other weeks are stored, but leave every lock as it was.
    if (week != league.nflWeek())
        return;
    const bool hasGame = !isByeWeek(playerID, week);
    // A starter lock has to be set before the points arrive, or the player is locked to the bench.
    // In a bye week this clears a bench lock set earlier.
    projection.setIsLockedBench(hasGame && !projection.isLockedStarter());
    // The league's own player is only ever locked here, not unlocked.
    if (Player* player = league.getPlayer(playerID); player && hasGame)
        player->isLocked = true;
}

bool Projections::hasPlayed(const QString& playerID, int week) const {
    return hasActualFantasyPoints(playerID, week) && !isByeWeek(playerID, week);
}

bool Projections::isLockedStarter(const QString& playerID) const {
    const Projection* player = find(playerID);
    return player && player->isLockedStarter();
}

void Projections::setIsLockedStarter(const QString& playerID, bool locked) {
    record(playerID).setIsLockedStarter(locked);
}

bool Projections::isLockedBench(const QString& playerID) const {
    const Projection* player = find(playerID);
    // Without a record the two locks differ: the starter lock reads false, this one true.
    return !player || player->isLockedBench();
}

void Projections::setIsLockedBench(const QString& playerID, bool locked) {
    record(playerID).setIsLockedBench(locked);
}

QStringList Projections::getPseudoPlayers() const {
    QStringList playerIDs;
    for (const Projection* player : projections()) {
        if (isStandInID(player->playerID()))
            playerIDs.append(player->playerID());
    }
    return playerIDs;
}

void Projections::removePseudoPlayers() {
    ++_releases;
    // Only the ID is forgotten. The record keeps its place, so later handles still index correctly
    // and references to it stay valid; asking for the same ID again makes a fresh record at the
    // end.
    for (const QString& playerID : getPseudoPlayers())
        _handles.remove(playerID);
}

void Projections::setAccuracy(int positionID, double accuracy) {
    growTo(_accuracy, positionID) = accuracy;
}

double Projections::getStarterAccuracy(int slot) const {
    std::optional<double>& mean = growTo(_starterAccuracy, slot);
    // Accuracies of all the slot's positions must be set before this read: a missing one throws
    // and leaves the mean unset, and one changed later has no effect until `clear`. Accuracies of
    // 6 and 8 give 7.
    if (!mean) {
        const LineupSlot& positionIDs = LeagueConfiguration::instance().lineupRequirements().at(slot);
        double sum = 0;
        for (const int positionID : positionIDs)
            sum += getAccuracy(positionID);
        mean = sum / static_cast<double>(positionIDs.size());
    }
    return *mean;
}

void Projections::setBinValues(int row, const BinValues& values) {
    Grid week{.values = values};
    // A top is the midpoint between neighbouring values, so values of 4 and 6 put the top at 5.
    // There is one top fewer than there are values, as the last value has no upper neighbour.
    for (int bin = 0; bin < MAX_BIN; ++bin)
        week.tops[bin] = (values[bin] + values[bin + 1]) / 2;

    const auto& league = LeagueConfiguration::instance();
    // Once the last week has passed the factor is 1 and both grids are equal. The league's weeks
    // must therefore be set before the grids are written.
    const int weeks = league.nflWeek() <= league.lastWeek() ? league.lastWeek() : 1;
    Grid fullSeason = week;
    for (double& value : fullSeason.values)
        value *= weeks;
    for (double& top : fullSeason.tops)
        top *= weeks;
    growTo(_rows, row) = {week, fullSeason};
}

void Projections::setF4Level(int level, const SumMap& map) {
    growTo(_f4BinMap, level) = map;
}

void Projections::setF4Bin(int level, int firstBin, int secondBin, int resultBin) {
    // The level is created if needed, but bins outside the map throw. The result is stored in one
    // byte, so it must lie between 0 and 255.
    growTo(_f4BinMap, level).at(firstBin).at(secondBin) = static_cast<std::uint8_t>(resultBin);
}

} // namespace tessellor
