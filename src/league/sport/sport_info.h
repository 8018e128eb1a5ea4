#pragma once

#include "platform/single_instance.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <map>
#include <vector>

namespace tessellor {

/// A publisher of stat projections. Times are seconds since the epoch.
class ProjectionProvider {
public:
    QString name;
    QString logoURL;
    QString genericLogoURL;
    QString affiliateURL;
    QString statURL;

    /// Its latest release; 0 for a provider that has none and is not in use.
    double lastUpdated() const { return _lastUpdated; }
    void setLastUpdated(double seconds) { _lastUpdated = _lastChecked = seconds; }
    /// The latest release that we have taken note of, whether or not we hold it.
    double lastChecked() const { return _lastChecked; }
    void updateLastChecked(double seconds) { _lastChecked = seconds; }

private:
    double _lastUpdated = 0;
    double _lastChecked = 0;
};

/// The sport's reference data, field for field the server's "meta" document. Teams are keyed by stats ID.
struct SportData {
    /// A professional player, in whichever league he may be.
    struct Player {
        QString lastName; ///< His whole name.
        QString firstName;
        QString team;
        QString position;
        QStringList IDs; ///< In the order of `availableIDs`; the first is his stats ID.
    };

    QString sport;
    /// A provider's place here is its index everywhere.
    std::vector<ProjectionProvider> projectionProviders;
    /// The names of the ID systems.
    QStringList availableIDs;
    std::vector<Player> players;
    QStringList positionTypes;
    /// For each of `positionTypes`, the names of the entries of its stat vectors.
    std::vector<QStringList> positionTypeStats;

    // This season, weeks 1 to 17, next season, the season after.
    QStringList shortPeriodLabels;
    QStringList mediumPeriodLabels;
    QStringList longPeriodLabels;

    /// The bye week less 1.
    std::map<int, int> byePeriods;
    /// Kick-off in week `scheduleWeekNumber`, in milliseconds since the epoch.
    std::map<int, qint64> gameSchedule;
    /// The opponent in that week.
    std::map<int, int> matchups;
    int scheduleWeekNumber = 0;
    /// By week, its games as JSON text.
    std::map<int, QString> nflSchedule;
};

/// The reference data in use; `Global::retrieveSportInfo` loads them.
class SportInfo : public SportData, public SingleInstance<SportInfo> {
public:
    /// The documents that the server's `retrieveSportInfo` knows.
    struct Constants {
        static constexpr auto PROJECTION_PROVIDER = "projectionProvider";
        static constexpr auto META = "meta";
        static constexpr auto PROVIDER_UPDATE_TIMES = "providerUpdateTimes";
        static constexpr auto NIVELLA_INJURY_FEED = "nivellaInjuryFeed";
        static constexpr auto DFS_LEAGUE_PROVIDER_LIST = "dfsLeagueProviderList";
        static constexpr auto DFS_SUPPORTED_SPORT_LIST = "dfsSupportedSportList";
        static constexpr auto DFS_PROJECTION_PROVIDER_LIST = "dfsProjectionProviderList";
        static constexpr auto DFS_PLAYER_INFO = "dfsPlayerInfo";
    };

    void clear();

    /// Takes every field that the "meta" document carries, then the games of `week` from its schedules. Throws
    /// `std::runtime_error` for a document that cannot be read, and then changes nothing.
    void load(const QByteArray& json, int week);

    /// Null for an index out of range.
    ProjectionProvider* getProjectionProvider(int index);
    /// -1 if no provider has the name.
    int getProjectionProviderIndex(const QString& name) const;
};

} // namespace tessellor
