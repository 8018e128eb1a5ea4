/*
 * Holds what the feeds share: unpacking a server answer and choosing the player ID that fits the
 * league's site.
 */
#include "projections/feeds/feed_text.h"

#include "league/setup/league_configuration.h"
#include "platform/encoding.h"
#include "server/protocol.h"

namespace tessellor {

std::optional<QByteArray> inflatedPayload(const ReturnValue& answer) {
    return answer.succeeded() ? zlibUncompress(answer.object.toBytes()) : std::nullopt;
}

QString leaguePlayerID(const QStringList& fields) {
    enum Field { STATS_ID, ESPN_ID, CBS_ID };
    const QString& site = LeagueConfiguration::instance().leagueProvider();
    if (site == LeagueProvider::ESPNSS)
        return fields.value(ESPN_ID);
    // Leagues on other sites go by the stats ID. A line too short for the chosen field gives an
    // empty ID.
    return fields.value(site == LeagueProvider::CBS ? CBS_ID : STATS_ID);
}

} // namespace tessellor
