/*
 * Keeps one raw news line for each player and the publication time of the news. load() asks for
 * both in separate requests, whose answers may come in either order. updateTimeStamp() arms a
 * single check that compares the server's time with the one held and calls load() if it is later;
 * another check needs another call.
 */
#include "projections/feeds/player_news.h"

#include "league/services/global.h"
#include "platform/coerce.h"
#include "platform/pacing.h"
#include "projections/feeds/feed_text.h"

#include <cmath>

namespace tessellor {
namespace {

constexpr auto NEWS_FILE = "rotowire.compressed";
constexpr auto PUBLICATION = "rotowire";
constexpr int TIME_FIELD = 3;

double publicationTime(const ReturnValue& answer) {
    const double seconds = answer.object.toNumber();
    // A time that is no number counts as 0, so it cannot pass for newer news in the check.
    return std::isnan(seconds) ? 0 : seconds;
}

} // namespace

void Rotowire::load() {
    // The old lines go at once, so until the answer arrives, or if it cannot be unpacked, there is
    // no news.
    instance()._lines.clear();
    Global::utility().writeTraceOutput("Rotowire.Load Initated at");
    instance()._news = Server::instance().retrieveProjectionData(NEWS_FILE, [](const ReturnValue& answer) {
        Global::utility().writeTraceOutput("Rotowire.Load Returned at");
        if (const std::optional<QByteArray> text = inflatedPayload(answer))
            parseCSV(QString::fromUtf8(*text));
    });
    retrieveRotowireTimestamp();
}

void Rotowire::cancel() {
    Rotowire& self = instance();
    self._news.cancel();
    self._timestamp.cancel();
    self._check.cancel();
    self._checkTimer.stop();
}

void Rotowire::parseCSV(const QString& text) {
    for (const QString& line : text.split('\n', Qt::SkipEmptyParts)) {
        const QStringList fields = line.split(',');
        // try_emplace leaves a line already held untouched and reports it, so the times can be
        // compared. With times 100, 300 and 200 for one player, the line with 300 stays; on equal
        // times the earlier line in the file does.
        const auto [held, isFirst] = instance()._lines.try_emplace(leaguePlayerID(fields), line);
        if (!isFirst &&
            toNumber(fields.value(TIME_FIELD), 0) > toNumber(held->second.section(',', TIME_FIELD, TIME_FIELD)))
            held->second = line;
    }
}

void Rotowire::retrieveRotowireTimestamp() {
    instance()._timestamp = Server::instance().retrieveProjectionTimestamp(
        PUBLICATION, [](const ReturnValue& answer) { instance()._lastUpdated = publicationTime(answer); });
}

void Rotowire::updateTimeStamp() {
    instance()._checkTimer.start(pace::NEWS_CHECK, [] { instance().checkForNews(); });
}

void Rotowire::checkForNews() {
    _check = Server::instance().retrieveProjectionTimestamp(PUBLICATION, [this](const ReturnValue& answer) {
        if (publicationTime(answer) > _lastUpdated)
            load();
    });
}

} // namespace tessellor
