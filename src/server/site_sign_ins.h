#pragma once

#include "platform/json.h"

#include <QString>

namespace tessellor {

/// What the account remembers of its sign-ins at the league sites. An empty text or a null list is one that is not
/// stored. Credentials are in the form of `Global::encodeCredentials`.
struct SiteSignIns {
    QString cbsCredentials;
    QString cbsSessionID;
    QString espnCredentials;
    QString espnSessionID;
    QString mflCredentials;
    QString mflCookieValue;
    /// Typed for a support request. Only the user name goes to the server.
    QString yahooCredentials;

    /// As the gateway sent it: records with "leagueId", "league" and "team".
    Json espnLeagueListJSON;
    Json YahooLeagueListJSON;
};

} // namespace tessellor
