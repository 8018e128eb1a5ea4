#pragma once

#include "league/sport/sport_info.h"
#include "platform/signal.h"
#include "platform/single_instance.h"
#include "projections/stat_vectors.h"

#include <QHash>
#include <QString>

#include <map>
#include <optional>

namespace tessellor {

/// The projection station: finds each league player in the providers' documents and blends what they say of him into
/// `BlendedProjections`. It empties itself with the league set-up.
class IntermediateProjections : public SingleInstance<IntermediateProjections> {
public:
    /// By provider index, a player's stat vectors by week index. A provider that does not know him has no entry.
    using ByProvider = std::map<int, StatVectors>;

    IntermediateProjections();

    /// Rebuilds `BlendedProjections` and `ActualStatistics` for the league's dictionary and the current blend.
    void run();
    void clear();

    /// The place in `SportInfo::availableIDs` of the ID system of the league's site; -1 if the sport data lack it.
    static int getStatsIDIndex();
    /// The professional player behind a league player ID, as of the latest `run`; null when there is none.
    const SportInfo::Player* getPlayer(const QString& leagueID) const;
    /// What goes into a league player's blend; nothing for one who is not in the league or the sport data. It is put
    /// together on each call, since keeping it would double the memory that the documents take.
    std::optional<ByProvider> getIntermediateProjection(const QString& leagueID) const;

private:
    void indexPlayers();

    QHash<QString, int> _playerIndexes; ///< Into `SportInfo::players`.
    Subscription _leagueClearing;
};

} // namespace tessellor
