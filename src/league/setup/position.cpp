/*
 * Translates a position name into a base position ID, trying the base names before the variants.
 */
#include "league/setup/position.h"

#include <map>

namespace tessellor::StandardPosition {

// The order must match the enum, since forName returns the index as the ID: "DEF-ST" at 6 is
// DEF_ST.
const QStringList NAMES{"QB", "RB", "WR", "TE", "P", "K", "DEF-ST", "DL", "LB", "DB", "ST", "D", "OFF", "HC"};

std::optional<int> forName(const QString& name) {
    static const std::map<QString, int> VARIANTS{{"TMQB", QB}, {"TMRB", RB}, {"TMWR", WR}, {"TMTE", TE}, {"TMP", P},
                                                 {"TMK", K},   {"TMDL", DL}, {"DT", DL},   {"DE", DL},   {"TMLB", LB},
                                                 {"TMDB", DB}, {"CB", DB},   {"S", DB}};
    if (const qsizetype index = NAMES.indexOf(name); index >= 0)
        return static_cast<int>(index);
    if (const auto variant = VARIANTS.find(name); variant != VARIANTS.end())
        return variant->second;
    // Names are matched whole and by case, so a merged name such as "RB+WR" ends here.
    return std::nullopt;
}

} // namespace tessellor::StandardPosition
