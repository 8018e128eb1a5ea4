#pragma once

#include <QString>

#include <vector>

namespace tessellor::mfl {

/// A range of an event's measure, both ends included.
struct Band {
    int low = 0;
    int high = 0;

    int width() const { return high - low + 1; }
    bool contains(int value) const { return value >= low && value <= high; }
};

/// Links one of the site's scoring events, within a band, to an item of a `ScoringVector`.
struct MyFantasyLeagueRule {
    enum Kind {
        Product,        ///< The item is points per unit: per yard, per catch.
        Bonus,          ///< Points for one event whose measure is in the band.
        SpecialProduct, ///< The same, but a rate per yard is taken at the middle of the band.
        GameBonus,      ///< What a game in the band earns beyond `baseItem`, the points per yard.
    };

    int item = 0;
    QString event;
    Kind kind = Product;
    Band band;
    int baseItem = 0;
};

/// The rules for a `PositionType`. Those of one event are in the order of their items, and a base item comes before its
/// bonuses.
const std::vector<MyFantasyLeagueRule>& scoringTable(const QString& positionType);

} // namespace tessellor::mfl
