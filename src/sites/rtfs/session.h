#pragma once

#include <QString>

namespace tessellor::rtfs {

/// The way into one league. Its addresses hold the API key and the session, so they go into no log or message.
struct Session {
    QString leagueId{};
    QString sessionId{}; ///< Empty for a guest.

    QString guestsAddress() const;
    static QString signInAddress(const QString& user, const QString& password);
    /// `conferenceID` is empty for the whole league.
    QString address(const QString& action, const QString& conferenceID = {}) const;

    /// An answer may echo its request. This makes it fit to show.
    QString withoutSecrets(const QString& text) const;
};

} // namespace tessellor::rtfs
