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

/// The bands that consecutive items of a `ScoringVector` stand for. The last of each is open; we end it where few games
/// get beyond.
namespace Bands {
inline const std::vector<Band> BIG_PASSING_GAMES{{300, 349}, {350, 399}, {400, 500}};
inline const std::vector<Band> BIG_GAMES{{100, 149}, {150, 199}, {200, 300}}; ///< Rushing or receiving.
inline const std::vector<Band> YARDS_ALLOWED{{0, 99},    {100, 199}, {200, 299}, {300, 349}, {350, 399},
                                             {400, 449}, {450, 499}, {500, 549}, {550, 600}};
inline const std::vector<Band> POINTS_ALLOWED{{0, 0},   {1, 6},   {7, 13},  {14, 17}, {18, 21},
                                              {22, 27}, {28, 34}, {35, 45}, {46, 70}};

/// How many of something a game usually has.
inline constexpr Band FEW{1, 5};

/// For the three items of a touchdown or a kick, where the site counts the event whatever its length.
inline std::vector<Band> anyLength(Band band) {
    return {band, band, band};
}
} // namespace Bands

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

/// A site's rows. Those of one event are in the order of their items, and a base item comes before its bonuses.
struct ScoringTable {
    std::vector<ScoringRow> offensivePlayer;
    std::vector<ScoringRow> teamDefense;
    std::vector<ScoringRow> defensivePlayer;
    std::vector<ScoringRow> coach{};

    /// None for a text that is no `PositionType`.
    const std::vector<ScoringRow>& rowsOf(const QString& positionType) const;
};

} // namespace tessellor
