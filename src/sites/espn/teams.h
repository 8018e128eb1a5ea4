#pragma once

#include "platform/json_fwd.h"

#include <QString>

#include <optional>
#include <set>
#include <vector>

namespace tessellor {
class LeagueConfiguration;
}

namespace tessellor::espn {

/// The league's teams by team ID, as the site knows them. Different parts of its answer refer to a team in different
/// ways.
struct TeamRoll {
    struct Entry {
        QString name; ///< Without the number that tells namesakes apart in our set-up.
        QString owner;
        QString key;
    };

    std::vector<Entry> entries;

    std::optional<int> teamWithKey(const OrderedJson& key) const;
    /// `label` is the team's name and the owner's, joined by "_".
    std::optional<int> teamWithLabel(const QString& label) const;
};

/// Stores the divisions, the teams and which is the user's. The settings must have been read.
TeamRoll readTeams(const OrderedJson& answer, LeagueConfiguration& league);

/// Deals the picks of as many rounds as a roster has places. An order that is missing or flawed gives way to that of
/// the teams.
void readDraftOrder(const OrderedJson& draftOrder, const TeamRoll& roll, LeagueConfiguration& league);

/// Stores rosters and lineups, and returns the IDs of all players on them.
std::set<QString> readRosters(const OrderedJson& rosters, const TeamRoll& roll, LeagueConfiguration& league);

} // namespace tessellor::espn
