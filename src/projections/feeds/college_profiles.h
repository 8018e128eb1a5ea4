#pragma once

#include "platform/single_instance.h"
#include "projections/feeds/feed_request.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>

namespace tessellor {

/// A partner's pages about college players, matched by name to those who have turned professional.
class Veyrac : public SingleInstance<Veyrac> {
public:
    static constexpr auto moduleID = "Veyrac";

    void load();
    void cancel() { _request.cancel(); }

    bool loadCompleted() const { return _state == State::Completed; }
    /// The latest load has given up, and the user has been told.
    bool loadFailed() const { return _state == State::Failed; }

    /// The file name of a league player's page.
    std::optional<QString> getVeyrac(const QString& leagueID) const;
    /// The list's entries of one season; empty when it has none.
    QStringList getRawFeed(const QString& year) const { return _entriesByYear.value(year); }

private:
    enum class State { Pending, Completed, Failed };

    QString read(const QByteArray& body);
    void addEntry(QString entry);
    void matchPlayers();

    State _state = State::Pending;
    QHash<QString, QStringList> _entriesByYear;
    QHash<QString, QString> _pages;
    FeedRequest _request;
};

} // namespace tessellor
