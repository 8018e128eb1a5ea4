#pragma once

#include <QString>

#include <map>
#include <optional>
#include <vector>

namespace tessellor::cbs {

struct Division {
    QString name;
    /// The site's numbers of its teams.
    std::vector<int> members;
};

/// What a full load learns beyond the league set-up, for its own later steps and for the draft reads that follow it.
struct LeagueFacts {
    /// Team IDs by the site's team number.
    std::map<int, int> cbsToTeamId;
    /// Team IDs by the name that the site shows, which is all that a draft pick carries. Of namesakes the last counts.
    std::map<QString, int> teamNameToTeamId;
    std::vector<Division> divisions;
    bool hasAutomaticPlayoffs = false;
    bool isOfflineDraft = false;
    bool isDraftBoardSetUp = false;
    bool isMockRoom = false;

    std::optional<int> teamWithNumber(int number) const;
    /// A mock room marks the name of a team that it picks for.
    std::optional<int> teamNamed(const QString& name) const;
};

} // namespace tessellor::cbs
