#include "sites/cbs/positions.h"

#include "league/setup/league_configuration.h"
#include "sites/league_assembly.h"

#include <QStringList>

#include <map>

namespace tessellor::cbs {
namespace {

QStringList positionNames(const QString& key, const LeagueConfiguration& league) {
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

const QString& positionType(int base) {
    switch (base) {
    case StandardPosition::DEF_ST: return PositionType::DEFENSE_OR_SPECIAL_TEAM_PLAYER;
    case StandardPosition::DL:
    case StandardPosition::LB:
    case StandardPosition::DB: return PositionType::DEFENSIVE_PLAYER;
    case StandardPosition::HC: return PositionType::COACH;
    default: return PositionType::OFFENSIVE_PLAYER;
    }
}

int findOrAddPosition(const QString& name, LeagueConfiguration& league) {
    if (const int id = league.getPositionID(name); id >= 0)
        return id;
    const int base = basePosition(name);
    const int id = league.addPosition({name, positionType(base)});
    league.setBaseProviderPosId(id, base);
    return id;
}

} // namespace

std::optional<int> positionOrder(const QString& key) {
    static const std::map<QString, int> order{{"QB", 0}, {"TQB", 0}, {"RB", 1},  {"WR", 2}, {"TE", 3},
                                              {"K", 5},  {"D", 6},   {"DL", 7},  {"LB", 8}, {"ID", 8},
                                              {"DB", 9}, {"ST", 10}, {"DST", 10}};
    const auto found = order.find(key);
    return found == order.end() ? std::nullopt : std::optional(found->second);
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
