#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

namespace tessellor {

/// One group of scoring rules, with the points that each position of its kind earns per item. An item is known by its
/// group and index; its name ("Sack") may stand in several groups.
struct ScoringRule {
    /// The groups of every league, in order. An offensive position's first four, joined, are its list of 48.
    enum Group : int { PASSING, RUSHING, RECEIVING, KICKING, TEAM_DEFENSE, DEFENSIVE_PLAYER, COACH, GROUP_COUNT };

    // By group.
    static const std::array<QString, GROUP_COUNT> TYPES;
    static const std::array<QString, GROUP_COUNT> CATEGORIES;
    static const std::array<QStringList, GROUP_COUNT> RULE_SETS;

    /// The `PositionType` that the group scores.
    QString type{};
    /// The heading before the item names: "Passing Points Per" "Yard".
    QString category{};
    QStringList ruleSet{};
    /// By position ID, one number for each item; positions of another kind have no entry.
    std::vector<std::optional<std::vector<double>>> points{};

    /// A standard group in which no position has points yet.
    static ScoringRule forGroup(int group);

    /// Null when the position has no entry.
    const std::vector<double>* pointsOf(int positionID) const;

    bool operator==(const ScoringRule&) const = default;
};

} // namespace tessellor
