/*
 * Converts between one flat list of points and the league's separate scoring groups. `groupsOf`
 * returns the groups in ascending order, and all three functions follow it, so an item has the
 * same index whether it is written or read.
 */
#include "sites/scoring_vector.h"

#include "league/setup/league_configuration.h"

#include <algorithm>

namespace tessellor::ScoringVector {

namespace {

std::vector<int> groupsOf(const QString& positionType) {
    std::vector<int> groups;
    for (int group = 0; group < ScoringRule::GROUP_COUNT; ++group) {
        if (ScoringRule::TYPES[group] == positionType)
            groups.push_back(group);
    }
    return groups;
}

std::size_t itemCount(int group) {
    return static_cast<std::size_t>(ScoringRule::RULE_SETS[group].size());
}

} // namespace

std::vector<double> zeros(const QString& positionType) {
    std::vector<double> items;
    for (const int group : groupsOf(positionType))
        items.resize(items.size() + itemCount(group));
    return items;
}

void write(LeagueConfiguration& league, int positionID, std::span<const double> items) {
    for (const int group : groupsOf(league.getPositionType(positionID))) {
        // The minimum keeps `first` within a list that is too short. An offensive list of 20 items
        // fills the 14 of passing and 6 of rushing; `resize` adds 6 zeros there, and the later
        // groups get zeros only.
        const auto own = items.first(std::min(itemCount(group), items.size()));
        std::vector<double> points(own.begin(), own.end());
        points.resize(itemCount(group));
        league.setScoringRulePoints(group, positionID, std::move(points));
        items = items.subspan(own.size());
    }
}

std::vector<double> read(const LeagueConfiguration& league, int positionID) {
    std::vector<double> items;
    for (const int group : groupsOf(league.getPositionType(positionID))) {
        // The end is fixed before anything is inserted. A group with missing or too few points is
        // filled up with zeros and one with too many is cut, so the next group still starts at its
        // proper index.
        const std::size_t end = items.size() + itemCount(group);
        if (const std::vector<double>* points = league.getScoringRulePoints(group, positionID))
            items.insert(items.end(), points->begin(), points->end());
        items.resize(end);
    }
    return items;
}

} // namespace tessellor::ScoringVector
