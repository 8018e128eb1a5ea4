#pragma once

#include "platform/json_fwd.h"

#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

namespace tessellor {
class LeagueConfiguration;
}

namespace tessellor::espn {

/// The lists into which the site sorts its scoring codes. One code can mean different things in two of them.
enum class ScoringList {
    Passing,
    Rushing,
    Receiving,
    Miscellaneous,
    Kicking,
    Punting,
    TeamDefense,
    DefensivePlayers,
    HeadCoach,
};

/// Adds up the site's scoring codes ("PY25": so many points for every 25 passing yards) to points per item of ours.
class ScoringSheet {
public:
    ScoringSheet();

    /// A code that the list does not have adds nothing, nor do points that are no finite number.
    void add(ScoringList list, const QString& rule, double points);
    /// Adds all lists of the `scoring` member of a league's settings.
    void addAll(const OrderedJson& scoring);
    /// The site scores all positions of one type alike.
    void writeTo(LeagueConfiguration& league) const;
    /// The codes that award points but that their lists do not have, each once, in the order added. The lists of
    /// positions that the league does not have are of no concern.
    QStringList uncountedFor(const LeagueConfiguration& league) const;

private:
    /// The `ScoringVector`s of the four position types, back to back.
    std::vector<double> _points;
    std::vector<std::pair<ScoringList, QString>> _uncounted;
};

} // namespace tessellor::espn
