#pragma once

#include <QString>

#include <initializer_list>
#include <vector>

namespace tessellor {

/// A range of an event's measure, both ends included.
struct Band {
    int low = 0;
    int high = 0;

    int width() const { return high - low + 1; }
    bool contains(int value) const { return value >= low && value <= high; }
};

/// Links one of a site's scoring events, within a band, to an item of a `ScoringVector`.
struct ScoringRow {
    enum Kind {
        Product,        ///< The item is points per unit: per yard, per catch.
        Bonus,          ///< Points for one event whose measure is in the band.
        SpecialProduct, ///< Between the two; each site's conversion has its own use for it.
        GameBonus,      ///< What a game in the band earns beyond `baseItem`, the points per yard.
    };

    int item = 0;
    QString event;
    Kind kind = Product;
    Band band;
    int baseItem = 0;
    int limitMin = 0; ///< The yards at which a game's bonuses begin, for a site that needs to know.
};

/// Short for one row per band and event. The bands belong to consecutive items.
struct ScoringLine {
    int firstItem;
    std::vector<const char*> events;
    ScoringRow::Kind kind;
    std::vector<Band> bands;
    int baseItem = 0;
    int limitMin = 0;
};

std::vector<ScoringRow> scoringRows(std::initializer_list<ScoringLine> lines);

} // namespace tessellor
