#pragma once

#include "platform/single_instance.h"
#include "platform/timer.h"
#include "server/server.h"

#include <QString>

#include <map>

namespace tessellor {

/// RotoWire's latest news line for each player. Nothing waits for it.
class Rotowire : public SingleInstance<Rotowire> {
public:
    /// Starts from nothing, and asks for the news and the time of their publication.
    static void load();
    /// Drops the requests and the check under way.
    static void cancel();
    /// Adds the lines of a news file; of two about one player, the later item stays.
    static void parseCSV(const QString& text);
    static void retrieveRotowireTimestamp();
    /// Looks once, five minutes from now, whether there are newer news, and loads them if so.
    static void updateTimeStamp();

    /// Whole lines by league player ID.
    static const std::map<QString, QString>& arrRotowire() { return instance()._lines; }

private:
    void checkForNews();

    std::map<QString, QString> _lines;
    double _lastUpdated = 0; ///< Of the news that we hold, in seconds since the epoch.
    ServerCall _news;
    ServerCall _timestamp;
    ServerCall _check;
    Timer _checkTimer;
};

} // namespace tessellor
