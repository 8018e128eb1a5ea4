/*
 * Holds two stores of weekly stat vectors by player, the blend and the actual results, and writes
 * each out as JSON. Both follow one life cycle: `clear` empties a store and marks it made, the
 * setters fill it, and `check` reports a store that has not been cleared first. Clearing the blend
 * clears the actual results too, so these have to be set after it.
 */
#include "projections/blended_projections.h"

#include "league/results/projections.h"
#include "league/services/global.h"
#include "league/setup/player.h"
#include "league/sport/sport_info.h"
#include "platform/json.h"

namespace tessellor {
namespace {

constexpr int STORE_UNDEFINED = 1;

bool checkIsMade(bool isMade, const QString& moduleID) {
    if (!isMade)
        Global::utility().reportError(moduleID, STORE_UNDEFINED);
    return isMade;
}

const StatVectors* find(const StatsByPlayer& players, const QString& id) {
    const auto found = players.find(id);
    return found == players.end() ? nullptr : &found->second;
}

Json toJsonObject(const StatsByPlayer& players) {
    Json object = Json::object();
    for (const auto& [id, weeks] : players) {
        Json& list = object[id.toStdString()] = Json::array();
        for (int week = 0; week < weeks.size(); ++week) {
            const StatVector stats = weeks[week];
            // A week without stats becomes null, so that a place in the list stays the week index:
            // an empty week 0 before a filled week 1 gives a null and then the numbers.
            list.push_back(stats.empty() ? Json() : Json(std::vector(stats.begin(), stats.end())));
        }
    }
    return object;
}

} // namespace

void BlendedProjections::clear() {
    _players.clear();
    _isMade = true;
    Projections::instance().clear();
    ActualStatistics::instance().clear();
}

bool BlendedProjections::check() const {
    return checkIsMade(_isMade, moduleID);
}

QString BlendedProjections::Export() const {
    return QString::fromStdString(Json{{"blendedProjections", toJsonObject(_players)}}.dump());
}

const StatVectors* BlendedProjections::getBlendedProjection(const QString& leagueID) const {
    return find(_players, leagueID);
}

void BlendedProjections::setBlendedProjection(const QString& leagueID, StatVectors weeks) {
    _players[leagueID] = std::move(weeks);
}

int ActualStatistics::actualStatisticsIndex() {
    // One past the last provider: three providers take 0 to 2, and the actual statistics 3. The
    // index moves when a provider is added, so it is worked out at each call.
    return static_cast<int>(SportInfo::instance().projectionProviders.size());
}

void ActualStatistics::clear() {
    _players.clear();
    _isMade = true;
}

bool ActualStatistics::check() const {
    return checkIsMade(_isMade, moduleID);
}

QString ActualStatistics::Export() const {
    const Json store = {{"actualStatistics", toJsonObject(_players)},
                        {"actualStatisticsIndex", actualStatisticsIndex()}};
    return QString::fromStdString(store.dump());
}

const StatVectors* ActualStatistics::getActualStatistics(const QString& playerID) const {
    return find(_players, basePlayerID(playerID));
}

// The ID is stored as given, while the getter looks up the base ID, so this needs the base ID.
void ActualStatistics::setActualStatistics(const QString& leagueID, StatVectors weeks) {
    _players[leagueID] = std::move(weeks);
}

bool ActualStatistics::hasPlayed(const QString& playerID, int week) const {
    const StatVectors* weeks = getActualStatistics(playerID);
    return weeks && !(*weeks)[week].empty();
}

} // namespace tessellor
