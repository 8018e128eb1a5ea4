#include "startup/projection_updater.h"

#include "league/services/global.h"
#include "league/sport/sport_info.h"
#include "platform/coerce.h"
#include "platform/json.h"
#include "platform/pacing.h"
#include "projections/feeds/feed_text.h"
#include "server/account_profile.h"

namespace tessellor {

namespace {

constexpr int NEW_PROJECTIONS = 1;

std::optional<Json> releaseTimesOf(const ReturnValue& answer) {
    const std::optional<QByteArray> text = inflatedPayload(answer);
    return text ? parseJson(*text) : std::nullopt;
}

/// Takes note of the releases that are new to us, and names their providers.
QStringList noteReleases(const Json& times) {
    QStringList names;
    int index = 0;
    for (ProjectionProvider& provider : SportInfo::instance().projectionProviders) {
        if (const double released = toNumber(element(times, index++)); released > provider.lastChecked()) {
            provider.updateLastChecked(released);
            names.append(provider.name);
        }
    }
    return names;
}

} // namespace

ProjectionUpdater::ProjectionUpdater() : _signOff(AccountProfile::cleared().connect(clear)) {}

void ProjectionUpdater::init() {
    if (!std::exchange(instance()._started, true))
        instance().arm();
}

void ProjectionUpdater::clear() {
    instance()._started = false;
    instance()._timer.stop();
    instance()._check.cancel();
}

void ProjectionUpdater::arm() {
    _timer.start(pace::RELEASE_POLL, [this] {
        _check = Server::instance().retrieveSportInfo(
            Global::SPORT, SportInfo::Constants::PROVIDER_UPDATE_TIMES,
            [this](const ReturnValue& answer) { onReleaseTimes(answer); }, [this] { arm(); });
    });
}

void ProjectionUpdater::onReleaseTimes(const ReturnValue& answer) {
    // One busy or garbled answer must not end the poll for the rest of the run.
    const std::optional<Json> times = releaseTimesOf(answer);
    if (!times) {
        arm();
        return;
    }
    // A release seen during a load is left for the next check.
    const QStringList names = Global::utility().isStartupCalculationRunning() ? QStringList() : noteReleases(*times);
    if (names.isEmpty())
        arm();
    else
        Global::utility().showInfo(moduleID, NEW_PROJECTIONS, names);
}

} // namespace tessellor
