/*
 * Links a player from a projection file to the sport data by name. Each candidate's name goes
 * through the alias table and both sides are normalised before they are compared, so neither case
 * nor dots nor hyphens matter. A match changes the shared player list in place as well as yielding
 * an ID.
 */
#include "projections/daily_fantasy/rotowire_mapping.h"

#include <QHash>

namespace tessellor::RotoWireProjectionMapping {
namespace {

/// The sport data's spelling of a name against RotoWire's, where they differ by more than case and punctuation.
const QHash<QString, QString>& aliases() {
    static const QHash<QString, QString> ALIASES = {
        {"Alexander Ovechkin", "Alex Ovechkin"}, {"Alexander Steen", "Alex Steen"},
        {"Kristopher Letang", "Kris Letang"},    {"Michael Cammalleri", "Mike Cammalleri"},
        {"Nikolai Kulemin", "Nikolay Kulemin"},  {"Ryan O\\'Reilly", "Ryan O'Reilly"},
        {"Jose Juan Barea", "J.J. Barea"},       {"Louis Williams", "Lou Williams"},
        {"Patrick Mills", "Patty Mills"},        {"Tim Hardaway Jr.", "Tim Hardaway"},
        {"Kyle O\\'Quinn", "Kyle O'Quinn"},      {"Jackie Bradley Jr.", "Jackie Bradley"},
        {"Norichika Aoki", "Nori Aoki"},         {"Travis d\\'Arnaud", "Travis d'Arnaud"},
    };
    return ALIASES;
}

// "J.J. Barea" becomes "jj barea", and a hyphenated name compares equal to the same name with a
// space.
QString normalised(const QString& name) {
    return name.toLower().remove('.').replace('-', ' ');
}

// "Ann (X) Lee" becomes "Ann Lee". With nothing after the bracket there is no ") " to find, so
// "Ann (X)" is cut at the bracket and trimmed.
QString withoutBrackets(const QString& name) {
    const qsizetype open = name.indexOf('(');
    const qsizetype close = name.indexOf(") ", open);
    return close < 0 ? name.left(open).trimmed() : name.left(open) + name.mid(close + 2);
}

} // namespace

std::optional<QString> mapPlayer(SportInfo::Player& player) {
    QString wanted = normalised(player.lastName);
    for (SportInfo::Player& candidate : SportInfo::instance().players) {
        const QString name = aliases().value(candidate.lastName, candidate.lastName);
        if (wanted.contains('(') && !name.contains('(')) {
            player.lastName = withoutBrackets(player.lastName);
            wanted = normalised(player.lastName);
        }
        // A namesake without IDs is passed over, which also keeps front() off an empty list.
        if (normalised(name) == wanted && !candidate.IDs.isEmpty()) {
            candidate.position = player.position;
            candidate.team = player.team;
            return candidate.IDs.front();
        }
    }
    return std::nullopt;
}

} // namespace tessellor::RotoWireProjectionMapping
