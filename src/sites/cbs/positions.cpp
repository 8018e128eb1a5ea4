/*
 * Turns the site's starter limits into the league's positions and lineup slots. Each entry's key
 * is split into position names, each name is found or added in the league, and the resulting IDs
 * form one starter row with the entry's limits. The rows are handed over together at the end.
 */
#include "sites/cbs/positions.h"

#include "league/setup/league_configuration.h"
#include "platform/look_up.h"
#include "sites/league_assembly.h"

#include <QStringList>

#include <map>

namespace tessellor::cbs {
namespace {

QStringList positionNames(const QString& key, const LeagueConfiguration& league) {
    // Looks at the positions added so far, so an entry for TQB must come before "FLEX" to count.
    if (key == "FLEX")
        return {league.getPositionID("TQB") < 0 ? "QB" : "TQB", "RB", "WR", "TE"};
    if (key == "ID")
        return {"DL", "LB", "DB"};
    return key.split('-');
}

/// A position that nobody has heard of plays like a receiver.
int basePosition(const QString& name) {
    if (name == "D" || name == "ST" || name == "DST")
        return StandardPosition::DEF_ST;
    if (name == "TQB")
        return StandardPosition::QB;
    return StandardPosition::forName(name).value_or(StandardPosition::WR);
}

int findOrAddPosition(const QString& name, LeagueConfiguration& league) {
    // A name met again keeps its ID, so "RB" and "RB-WR" share one RB position.
    const int id = league.getPositionID(name);
    return id >= 0 ? id : LeagueAssembly::addPosition(league, name, basePosition(name));
}

} // namespace

std::optional<int> positionOrder(const QString& key) {
    // Equal numbers mark keys that take the same place, such as QB and TQB.
    static const std::map<QString, int> order{{"QB", 0}, {"TQB", 0}, {"RB", 1},  {"WR", 2}, {"TE", 3},
                                              {"K", 5},  {"D", 6},   {"DL", 7},  {"LB", 8}, {"ID", 8},
                                              {"DB", 9}, {"ST", 10}, {"DST", 10}};
    return lookUp(order, key);
}

void applyPositions(const std::vector<PositionEntry>& entries, int starters, LeagueConfiguration& league) {
    league.clearPositions();
    std::vector<LeagueAssembly::StarterRow> rows;
    for (const PositionEntry& entry : entries) {
        LeagueAssembly::StarterRow& row = rows.emplace_back();
        row.limits = {entry.minimum, entry.maximum};
        for (const QString& name : positionNames(entry.key, league))
            row.positionIDs.push_back(findOrAddPosition(name, league));
    }
    LeagueAssembly::setLineupSlots(league, starters, 0, rows);
}

} // namespace tessellor::cbs
