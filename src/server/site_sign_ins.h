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

    /// As keys of the account's set-up document.
    Json toDocument() const;
    /// Takes what a stored document holds, except where a field has changed since `toDocument` gave `settled`.
    void merge(const Json& document, const Json& settled);

    /// Files the credentials in the secret store, the only place on the device that keeps them.
    void keepSecrets(const QString& userID) const;
    /// Fills the empty credentials from there.
    void restoreSecrets(const QString& userID);
};

} // namespace tessellor
