#include "server/league_history.h"

#include "league/calendar/dates.h"
#include "league/results/league_details.h"
#include "league/services/global.h"
#include "league/setup/league_configuration.h"
#include "league/setup/sparse_list.h"
#include "platform/coerce.h"
#include "platform/json.h"

#include <cmath>
#include <limits>

namespace tessellor {

namespace {

constexpr double NO_PLAYOFFS = -1;
/// Few enough that a new result cannot make a small document look as though it had lost something.
constexpr int STORED_DECIMALS = 4;

double playoffProbability(const LeagueConfiguration& setup) {
    if (setup.numPlayoffTeams() <= 1)
        return NO_PLAYOFFS;
    const auto* seeding =
        SparseList::find(LeagueDetails::instance().PlayoffProjections(), setup.numRegSeasonWeeks() + 1);
    const auto* seeds = seeding ? SparseList::find(*seeding, setup.myTeamID()) : nullptr;
    double sum = 0;
    for (const double seed : seeds ? *seeds : std::vector<double>())
        sum += std::isnan(seed) ? 0 : seed;
    return sum;
}

} // namespace

void LeagueHistory::read(const Json& document) {
    _firstLoginDate = toText(member(document, "firstLoginDate"), _firstLoginDate);
    _lastLoginDate = toText(member(document, "lastLoginDate"), _lastLoginDate);
    _loginCount = toInt(member(document, "loginCount"), _loginCount);
    for (const Json& entry : elements(member(document, "winMetrics"))) {
        _winMetrics[toInt(member(entry, "week"))] = {toNumber(member(entry, "winLeague")),
                                                     toNumber(member(entry, "makePlayoffs")),
                                                     toInt(member(entry, "loginCount"))};
    }
}

void LeagueHistory::write(Json& document) const {
    document["firstLoginDate"] = _firstLoginDate;
    document["lastLoginDate"] = _lastLoginDate;
    document["loginCount"] = _loginCount;
    Json& list = document["winMetrics"] = Json::array();
    for (const auto& [week, metrics] : _winMetrics) {
        list.push_back({{"week", week},
                        {"winLeague", metrics.winLeague},
                        {"makePlayoffs", metrics.makePlayoffs},
                        {"loginCount", metrics.loginCount}});
    }
}

void LeagueHistory::countLogin() {
    if (_loginCount < std::numeric_limits<int>::max())
        ++_loginCount;
    _lastLoginDate = Dates::dateToIso(Global::currentDate());
    if (_firstLoginDate.isEmpty())
        _firstLoginDate = _lastLoginDate;
}

bool LeagueHistory::recordWinMetrics() {
    const auto& setup = LeagueConfiguration::instance();
    const double title =
        LeagueDetails::instance().getPlayoffProjection(Week{setup.lastWeek() + 1}, setup.myTeamID(), 0);
    if (std::isnan(title))
        return false;
    _winMetrics[setup.nflWeek()] = {roundHalfUp(title, STORED_DECIMALS),
                                    roundHalfUp(playoffProbability(setup), STORED_DECIMALS), _loginCount};
    return true;
}

} // namespace tessellor
