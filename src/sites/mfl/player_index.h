#pragma once

#include "sites/mfl/answers.h"

#include <QSet>
#include <QString>
#include <QStringList>

#include <map>
#include <vector>

namespace tessellor {
class LeagueConfiguration;
struct Player;
} // namespace tessellor

namespace tessellor::mfl {

/// The ID of a further copy of a player, where several teams of one pool may hold him. Instances count from 1.
QString instanceID(const QString& playerID, int instance);
/// The IDs under which a player is known in another unit's pool, one for each team there that may hold him.
QStringList foreignCopyIDs(const QString& playerID, const QString& uniquifier, int instances);

/// Fills the league's player dictionary, and translates between the site's player IDs and ours.
class PlayerIndex {
public:
    PlayerIndex() = default;
    /// Each of the `Units::uniquifiers` gets its own copy of every player.
    explicit PlayerIndex(QStringList uniquifiers) : _uniquifiers(std::move(uniquifiers)) {}

    /// Replaces the dictionary by the players at the league's positions. `locked` holds site IDs.
    void load(LeagueConfiguration& league, const std::vector<PlayerRow>& rows, const QSet<QString>& locked);
    /// Our ID for a site ID. A player whom `load` did not take is added as unknown.
    QString findOrAdd(LeagueConfiguration& league, const QString& siteID);

    /// Empty for a player whom we do not know.
    QString playerID(const QString& siteID) const;
    /// Whether the site's list of players had him at one of the league's positions.
    bool isListed(const QString& siteID) const { return _listed.contains(siteID); }
    /// For such a player, an ID made from the site's.
    QString playerIDOrOwn(const QString& siteID) const;
    /// Empty when there is none, as for a copy.
    QString siteID(const QString& playerID) const;

private:
    void store(LeagueConfiguration& league, const Player& player) const;

    QStringList _uniquifiers;
    std::map<QString, QString> _statsPlayerIds; ///< By site ID.
    QSet<QString> _listed;                      ///< Site IDs.
};

} // namespace tessellor::mfl
