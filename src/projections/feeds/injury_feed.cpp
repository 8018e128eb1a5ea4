/*
 * Requests the injury list from the application server, unpacks it and splits it into one
 * comma-separated record for each line. Each record is stored in the shared InjuryFeeds table
 * under the ID that suits the league's site, with its dates converted on the way in. An answer
 * replaces the whole table, whereas a request that fails without an answer leaves the old injuries
 * in place.
 */
#include "projections/feeds/injury_feed.h"

#include "league/calendar/timezones.h"
#include "league/services/global.h"
#include "league/sport/sport_info.h"
#include "platform/clock.h"
#include "platform/coerce.h"
#include "platform/settings.h"
#include "projections/feeds/feed_text.h"

#include <array>
#include <utility>

namespace tessellor {
namespace {

constexpr int STATUS_FIELD = 7;
/// From the status on.
enum Field { STATUS, DESCRIPTION, INJURY_DATE, EXPECTED_RETURN, UPDATED_DATE };

/// The device's midnight of the day, shifted by as much as the account's zone is ahead of the device's.
std::optional<QDateTime> readDate(const QStringList& fields, Field field) {
    // An absent field gives no value at all, while one that is present but no valid date gives an
    // invalid QDateTime, so callers must check for both.
    if (field >= fields.size())
        return std::nullopt;
    // Only the part before the first space counts, so a time of day after the date is ignored.
    const QStringList parts = fields[field].section(' ', 0, 0).split('-');
    const QDate day(toInt(parts.value(0)), toInt(parts.value(1)), toInt(parts.value(2)));
    if (!day.isValid())
        return QDateTime();
    const qint64 utcMidnight = day.startOfDay(Qt::UTC).toMSecsSinceEpoch();
    const qint64 deviceOffset = Clock::instance().utcOffset(utcMidnight).count();
    const auto accountOffset =
        static_cast<qint64>(Timezones::instance().timezone().getCurrentOffset() * MILLISECONDS_PER_HOUR);
    const qint64 deviceMidnight = utcMidnight - deviceOffset;
    // With the device at -5 hours and the account at -8, midnight UTC first becomes 05:00 UTC, the
    // device's midnight, and the difference of -3 hours then makes it 02:00 UTC.
    return QDateTime::fromMSecsSinceEpoch(deviceMidnight + accountOffset - deviceOffset, Qt::UTC);
}

} // namespace

QString InjuryFeed::getStatusAbbreviation() const {
    static constexpr std::array<std::pair<const char*, const char*>, 6> ABBREVIATIONS = {{
        {"Probable", "P"},
        {"Questionable", "Q"},
        {"Doubtful", "D"},
        {"Out", "O"},
        {"Suspended", "S"},
        {"Injured Reserve", "IR"},
    }};
    // The comparison is exact, so another spelling or case of a status gives no abbreviation.
    for (const auto& [name, abbreviation] : ABBREVIATIONS) {
        if (status == name)
            return abbreviation;
    }
    return {};
}

QString InjuryFeeds::FEED_URL() {
    return Settings::instance().text("feeds/injuryPage");
}

void InjuryFeeds::setInjuryFeed(const QString& playerID, const QStringList& fields) {
    InjuryFeed injury;
    injury.status = fields.value(STATUS);
    // Commas separate the feed's fields, so a comma inside the description arrives as "###" and is
    // restored here, after the split.
    injury.description = fields.value(DESCRIPTION).replace("###", ",");
    injury.injuryDate = readDate(fields, INJURY_DATE);
    if (EXPECTED_RETURN < fields.size())
        injury.expectedReturn = fields[EXPECTED_RETURN];
    injury.updatedDate = readDate(fields, UPDATED_DATE);
    // A second line for the same player replaces the first.
    _injuries.insert(playerID, injury);
}

// The pointer leads into the table itself, so it must not be kept across a clear() or a new entry;
// the next answer from the server does both.
const InjuryFeed* InjuryFeeds::getInjuryFeed(const QString& playerID) const {
    const auto found = _injuries.constFind(playerID);
    return found == _injuries.cend() ? nullptr : &*found;
}

void NivellaInjuryFeed::retrieveNivellaInjuryFeed() {
    Global::utility().writeTraceOutput("retrieveNivellaInjuryFeed Initiated at");
    _loadFailed = false;
    _request = Server::instance().retrieveSportInfo(
        Global::SPORT, SportInfo::Constants::NIVELLA_INJURY_FEED,
        [this](const ReturnValue& answer) { onAnswer(answer); }, [this] { _loadFailed = true; });
}

void NivellaInjuryFeed::clear() {
    cancel();
    _loadCompleted = false;
    _loadFailed = false;
    InjuryFeeds::instance().clear();
}

void NivellaInjuryFeed::onAnswer(const ReturnValue& answer) {
    Global::utility().writeTraceOutput("retrieveNivellaInjuryFeed Returned at");
    InjuryFeeds& injuries = InjuryFeeds::instance();
    // The old entries go before the answer is examined, so a damaged answer leaves the table empty
    // rather than out of date.
    injuries.clear();
    const std::optional<QByteArray> text = inflatedPayload(answer);
    if (!text) {
        _loadFailed = true;
        return;
    }
    for (const QString& line : QString::fromUtf8(*text).split('\n', Qt::SkipEmptyParts)) {
        const QStringList fields = line.split(',');
        // mid() makes the status field number 0, as `Field` expects. A line that ends before the
        // status still gives an entry, with empty texts and no dates.
        injuries.setInjuryFeed(leaguePlayerID(fields), fields.mid(STATUS_FIELD));
    }
    _loadCompleted = true;
}

} // namespace tessellor
