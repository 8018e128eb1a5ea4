/*
 * Runs the part of a load that the providers share. `init` resets the loader, keeps the sport and
 * the callbacks and calls the provider's `start`, which gets its files with `fetch`. The load ends
 * in `publish`, which adds the provider and its document, or in `fail` or `giveUp`.
 */
#include "projections/daily_fantasy/daily_loader.h"

#include "league/calendar/nfl_week.h"
#include "league/services/global.h"
#include "league/setup/league_configuration.h"
#include "league/sport/sport_info.h"
#include "projections/daily_fantasy/dfs_info.h"
#include "projections/stat_projections.h"

#include <algorithm>
#include <set>
#include <utility>

namespace tessellor {

// `init` calls this virtually, so an override can drop the provider's own leftovers, but it must
// call this one as well.
void DailyLoader::clear() {
    _request.cancel();
    _request.forgetFailures();
    _sport.clear();
    _onLoaded = {};
    _onFailed = {};
    _loadCompleted = false;
}

void DailyLoader::init(const QString& sport, Callback onLoaded, Callback onFailed) {
    // Clearing comes first because it wipes the sport and the callbacks, and `start` last because
    // it reads the sport.
    clear();
    _sport = sport;
    _onLoaded = std::move(onLoaded);
    _onFailed = std::move(onFailed);
    start();
}

QString DailyLoader::contestDay() {
    return dfsInfo::instance().loadingDate.toString(Qt::ISODate);
}

StatVectors DailyLoader::forEveryWeek(StatVector stats) {
    const LeagueConfiguration& league = LeagueConfiguration::instance();
    // The set adds the current week without doubling it. Weeks count from 1 and indexes from 0:
    // league weeks 1 to 3 and current week 5 fill indexes 0, 1, 2 and 4.
    std::set<int> weeks(league.allWeeks().begin(), league.allWeeks().end());
    weeks.insert(adviceWeek());
    StatVectors periods;
    for (const int week : weeks)
        periods.appendAt(week - 1, stats);
    return periods;
}

void DailyLoader::fetch(const QString& url, std::function<QString(const QByteArray&)> read, Callback onRead) {
    // These providers have no message of their own for a file that cannot be read.
    const auto onGiveUp = [this](FeedRequest::Failure failure, const QString&) {
        fail(failure == FeedRequest::UNREADABLE ? FeedRequest::IO_ERROR : failure);
    };
    _request.start(url, {.read = std::move(read), .onRead = std::move(onRead), .onGiveUp = onGiveUp});
}

void DailyLoader::publish(StatDocument document, double lastUpdated) {
    std::vector<ProjectionProvider>& providers = SportInfo::instance().projectionProviders;
    // The size before the provider is added is the index it will get, so the two steps cannot be
    // swapped: with two providers, both document and provider go to index 2.
    StatProjections::instance().setStatProjections(static_cast<int>(providers.size()), std::move(document));
    ProjectionProvider& provider = providers.emplace_back();
    provider.name = _name;
    provider.logoURL = _logoURL;
    provider.setLastUpdated(lastUpdated);

    _loadCompleted = true;
    // The callback is moved out before it runs, so it is called once at most and may itself start
    // another load, which replaces the members.
    if (const Callback onLoaded = std::exchange(_onLoaded, {}))
        onLoaded();
}

void DailyLoader::fail(FeedRequest::Failure failure) {
    Global::utility().reportError(_name, failure);
    giveUp();
}

void DailyLoader::giveUp() {
    if (const Callback onFailed = std::exchange(_onFailed, {}))
        onFailed();
}

} // namespace tessellor
