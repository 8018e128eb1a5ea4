#pragma once

#include "platform/single_instance.h"
#include "server/server.h"

#include <QDateTime>
#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>

namespace tessellor {

/// One player's injury. A date that the feed garbled is there, but invalid.
struct InjuryFeed {
    QString status;
    QString description;
    std::optional<QDateTime> injuryDate;
    std::optional<QString> expectedReturn;
    std::optional<QDateTime> updatedDate;

    /// "Q" for "Questionable"; empty for a status that we do not know.
    QString getStatusAbbreviation() const;
};

/// The injuries, by league player ID.
class InjuryFeeds : public SingleInstance<InjuryFeeds> {
public:
    /// The partner's own page of injuries.
    static QString FEED_URL();

    void clear() { _injuries.clear(); }
    /// `fields` are the feed's, from the status on.
    void setInjuryFeed(const QString& playerID, const QStringList& fields);
    /// Null for a player who is not listed.
    const InjuryFeed* getInjuryFeed(const QString& playerID) const;

private:
    QHash<QString, InjuryFeed> _injuries;
};

/// Loads `InjuryFeeds` from the application server.
class NivellaInjuryFeed : public SingleInstance<NivellaInjuryFeed> {
public:
    void retrieveNivellaInjuryFeed();
    void cancel() { _request.cancel(); }
    void clear();

    /// Some request has succeeded; asking again does not undo it.
    bool loadCompleted() const { return _loadCompleted; }
    /// The latest request came to nothing.
    bool loadFailed() const { return _loadFailed; }

private:
    void onAnswer(const ReturnValue& answer);

    bool _loadCompleted = false;
    bool _loadFailed = false;
    ServerCall _request;
};

} // namespace tessellor
