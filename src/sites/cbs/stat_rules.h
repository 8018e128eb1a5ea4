#pragma once

#include <QString>

#include <vector>

namespace tessellor::cbs {

/// Says that one of the site's stats feeds one element of a position's scoring vector.
struct CbsRule {
    enum class Type {
        /// Paid once a game when the stat falls in the range.
        Bonus,
        /// Paid for each event; the range is of its count or its distance.
        Product,
        /// Paid for each unit of a large total, such as yards.
        SpecialProduct,
        /// What a big game pays beyond the per-unit value held in element `unitIndex`.
        GameBonus,
    };

    int index = 0;
    /// The site's stat code.
    QString xmlAttr;
    Type type = Type::Product;
    /// The values of the stat that the element stands for, both ends included.
    int rangeMin = 0;
    int rangeMax = 0;
    int unitIndex = 0;
};

/// The rules of a `PositionType`, by ascending element: a game bonus needs its per-unit element complete.
std::vector<CbsRule> statRulesOf(const QString& positionType);

/// False where a league splits a team's defence ("D") from its special teams ("ST") and the stat is the other's.
bool positionTakesStat(const QString& positionName, const QString& code);

} // namespace tessellor::cbs
