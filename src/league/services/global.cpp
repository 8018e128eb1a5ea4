#include "league/services/global.h"

#include "league/calendar/nfl_week.h"
#include "league/calendar/timezones.h"
#include "league/calendar/week.h"
#include "league/setup/league_configuration.h"
#include "league/sport/sport_info.h"
#include "platform/clock.h"
#include "platform/device.h"
#include "platform/encoding.h"
#include "platform/settings.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <stdexcept>

namespace tessellor {

namespace {

constexpr auto SERVER_MODULE = "SRVR";
constexpr int SPORT_INFO_FAILED = 33;

/// The year 5000 or so. A server that claims a later time is not believed.
constexpr double LATEST_SERVER_TIME = 1e14;

// The period labels have no gap between week 17 and the next season.
constexpr int NEXT_YEAR_LABEL = NFL_WEEKS + 1;
constexpr int YEAR_PLUS_TWO_LABEL = NFL_WEEKS + 2;

int labelIndexOf(int week) {
    if (week == NEXT_YEAR_WEEK)
        return NEXT_YEAR_LABEL;
    if (week == YEAR_PLUS_TWO_WEEK)
        return YEAR_PLUS_TWO_LABEL;
    return week >= 1 && week <= LeagueConfiguration::instance().lastWeek() ? week : 0;
}

} // namespace

Global::Global() : _startTime(Clock::instance().now()) {}

int Global::CURRENT_YEAR() {
    return Settings::instance().integer("season/year");
}

IUtility& Global::utility() {
    Q_ASSERT(instance()._utility);
    return *instance()._utility;
}

void Global::setUtility(IUtility* utility) {
    instance()._utility = utility;
}

GlobalSource& Global::source() {
    Q_ASSERT(instance()._source);
    return *instance()._source;
}

void Global::setSource(GlobalSource* source) {
    instance()._source = source;
}

void Global::getMobileEnvironmentData() {
    source().getEnvironmentData(onEnvironmentData);
}

void Global::getEnvironmentData() {
    utility().writeTraceOutput("getEnvironmentData request initiated at");
    instance()._gateway = ROBOT_URL();
    source().getEnvironmentData([](const std::optional<GlobalSource::Answer>& answer) {
        utility().writeTraceOutput("getEnvironmentData request returned at");
        onEnvironmentData(answer);
    });
}

void Global::onEnvironmentData(const std::optional<GlobalSource::Answer>& answer) {
    if (answer && answer->succeeded() && answer->bytes)
        applyEnvironmentData(QString::fromUtf8(*answer->bytes));
    // Nobody asks again, and without a gateway most sites would be out of reach for the rest of the run.
    if (instance()._gateway.isEmpty())
        instance()._gateway = ROBOT_URL();
}

void Global::applyEnvironmentData(const QString& text) {
    for (QString line : text.split('\n')) {
        if (line.endsWith('\r'))
            line.chop(1);
        const qsizetype equals = line.indexOf('=');
        if (equals < 0)
            continue;
        const QString key = line.first(equals);
        const QString value = line.sliced(equals + 1);
        if (key == "yahooServer")
            instance()._yahooGateway = value;
        else if (key == "espnServer")
            instance()._gateway = value;
        else if (key == "emergencyNotice")
            instance()._emergencyNotice = value;
    }
}

void Global::getServerTime() {
    utility().writeTraceOutput("getServerTime request initiated at");
    source().getServerTime(onServerTime);
}

void Global::onServerTime(const std::optional<GlobalSource::Answer>& answer) {
    if (!answer)
        return;
    utility().writeTraceOutput("getServerTime request returned at");
    if (answer->succeeded() && std::abs(answer->number) < LATEST_SERVER_TIME)
        setCurrentTime(static_cast<qint64>(answer->number));
    utility().onServerTimeRetrieved();
    Timezones::instance().useDeviceTimezone();
}

void Global::setCurrentTime(qint64 milliseconds) {
    instance()._clock = ClockReading{milliseconds, Clock::instance().elapsed().count()};
}

qint64 Global::currentTime() {
    const std::optional<ClockReading>& reading = instance()._clock;
    if (!reading)
        return Clock::instance().now();
    const Millis since =
        std::chrono::floor<std::chrono::seconds>(Clock::instance().elapsed() - Millis(reading->uptime));
    return reading->serverTime + since.count();
}

QDateTime Global::currentDate() {
    return QDateTime::fromMSecsSinceEpoch(currentTime(), Qt::UTC);
}

void Global::retrieveSportInfo() {
    utility().writeTraceOutput("retrieveSportInfo request initiated at");
    instance()._sportInfo = Load::Pending;
    source().retrieveSportInfo(SPORT, SportInfo::Constants::META, onSportInfo);
}

void Global::onSportInfo(const std::optional<GlobalSource::Answer>& answer) {
    instance()._sportInfo = Load::Failed;
    if (!answer)
        return;
    utility().writeTraceOutput("retrieveSportInfo request returned at");

    const auto report = [](const QString& why) { utility().reportError(SERVER_MODULE, SPORT_INFO_FAILED, {why, ""}); };
    if (!answer->succeeded())
        return report(answer->status);
    const std::optional<QByteArray> json = zlibUncompress(answer->bytes.value_or(QByteArray()));
    if (!json)
        return report("the sport data cannot be decompressed");
    try {
        applySportInfo(*json);
    } catch (const std::runtime_error& error) {
        report(error.what());
    }
}

void Global::applySportInfo(const QByteArray& json) {
    SportInfo::instance().load(json, std::max(calculateNflWeek(), 1));
    utility().updateProjectionProviderList();
    instance()._sportInfo = Load::Complete;
}

QString Global::getShortPeriodLabel(int week) {
    return SportInfo::instance().shortPeriodLabels.value(labelIndexOf(week));
}

QString Global::getMediumPeriodLabel(int week) {
    return SportInfo::instance().mediumPeriodLabels.value(labelIndexOf(week));
}

QString Global::getLongPeriodLabel(int week) {
    return SportInfo::instance().longPeriodLabels.value(labelIndexOf(week));
}

QString Global::getCurrentYear() {
    return getLongPeriodLabel(SEASON_TOTAL_WEEK);
}

QString Global::getNextYear() {
    return getLongPeriodLabel(NEXT_YEAR_WEEK);
}

QString Global::getYearPlusTwo() {
    return getLongPeriodLabel(YEAR_PLUS_TWO_WEEK);
}

QString Global::getRoundName() {
    return LeagueConfiguration::instance().leagueProvider() == LeagueProvider::RTFSPORTS ? "Group" : "Round";
}

QString Global::getProjectionProviderNameToDisplay(const QString& name) {
    if (name == "ZentrovaSports")
        return "Zentrova Sports";
    if (name == "OmbriskAnalytics")
        return "Ombrisk Analytics";
    return name;
}

QString Global::OS() {
    const QString system = Device::instance().operatingSystem();
    for (const char* family : {WINDOWS, MAC}) {
        if (system.contains(family, Qt::CaseInsensitive))
            return family;
    }
    return system;
}

void Global::onDownloadComplete(const QString& fileName) {
    if (!fileName.contains(".csv"))
        utility().showAlert("Please append csv extension (.csv) to the file you just saved.");
}

} // namespace tessellor
