/*
 * Says which item of a position's vector each of the site's codes feeds, and over which bands.
 * Four builders list the rows for offensive players, team defences, defensive players and coaches,
 * and `scoringTable` hands out the list for a position type. The scoring code reads the rows from
 * top to bottom and adds up whatever matches, so both their order and a code's appearance in
 * several rows have an effect.
 */
#include "sites/rtfs/scoring_table.h"

namespace tessellor::rtfs {

namespace {

using Rules = std::vector<RealTimeFantasySportsRule>;
using enum RealTimeFantasySportsRule::Kind;
using namespace Bands;

// The upper end affects the values, as a rate is spread over it: 1 point for each from 1 on gives
// 15 awards over 15, so exactly 1.
constexpr Band SEVERAL{1, 15};

// A combined code such as "RUSH-REC-YDS" is in more than one list of yards, so its rule counts for
// each kind of yards. Likewise a plain "FUM" reaches items 12, 24 and 36, while "PASSING-FUMBLES"
// reaches only 12. The yardage products must stay above their game bonuses, which subtract the
// product's value. Touchdowns and field goals have two rows at the same number, so points for each
// score and points for its length add up.
Rules offensivePlayer() {
    const std::vector passingYards{"PASS-YDS", "PASSING-YARDS", "RUSH-PASS-YDS", "RUSH-PASS-REC-YDS"};
    const std::vector rushingYards{"RUSH-YDS", "RUSHING-YARDS", "RUSH-REC-YDS", "RUSH-PASS-YDS", "RUSH-PASS-REC-YDS"};
    const std::vector receivingYards{"REC-YDS", "RECEIVING-YARDS", "RUSH-REC-YDS", "RUSH-PASS-REC-YDS"};
    const std::vector<Band> touchdownLengths{{1, 39}, {40, 49}, {50, 100}};
    const std::vector<Band> kickLengths{{15, 39}, {40, 49}, {50, 55}};

    // The numbers leave room for a row's bands: field goals have three lengths from 40 on, and
    // misses start at 43. Receiving yards have a band up to 150, but a formula's rate stops at the
    // limit of 100, where the bonuses begin.
    return scoringRows({
        // Passing
        {0, {"PASS-COMP-PCT"}, Product, {{0, 100}}},
        {1, {"PASS-COMP"}, Product, {{0, 50}}},
        {2, passingYards, SpecialProduct, {{0, 299}}, 2, 300},
        {3, passingYards, GameBonus, BIG_PASSING_GAMES, 2, 300},
        {6, {"PASS-XP"}, Product, {FEW}},
        {7, {"PASS-TD", "PASSING-TDS"}, Product, anyLength({1, 10})},
        {7, {"PASS-TD-LEN", "PASSING-TDS-LEN"}, Bonus, touchdownLengths},
        {11, {"INT-LOST", "PASSING-INTERCEPTIONS"}, Product, {{0, 5}}},
        {12, {"FUM", "PASSING-FUMBLES"}, Product, {{1, 3}}},
        {13, {"FUM-LOST", "PASSING-FUMBLES-LOST"}, Product, {{1, 3}}},
        // Rushing
        {14, {"RUSH-ATT"}, Product, {{0, 35}}},
        {15, {"RUSH-AVG"}, Product, {{0, 10}}},
        {16, rushingYards, SpecialProduct, {{0, 99}}, 16, 100},
        {17, rushingYards, GameBonus, BIG_GAMES, 16, 100},
        {20, {"RUSH-XP"}, Product, {FEW}},
        {21, {"RUSH-TD", "RUSHING-TDS"}, Product, anyLength({0, 5})},
        {21, {"RUSH-TD-LEN", "RUSHING-TDS-LEN"}, Bonus, {{0, 39}, {40, 49}, {50, 100}}},
        {24, {"FUM", "RUSHING-FUMBLES"}, Product, {{1, 3}}},
        {25, {"FUM-LOST", "RUSHING-FUMBLES-LOST"}, Product, {{1, 3}}},
        // Receiving
        {26, {"REC-COMP", "RECEIVING-RECEPTIONS"}, Product, {{0, 150}}},
        {27, {"REC-AVG"}, Product, {{0, 20}}},
        {28, receivingYards, SpecialProduct, {{0, 150}}, 28, 100},
        {29, receivingYards, GameBonus, BIG_GAMES, 28, 100},
        {32, {"REC-XP"}, Product, {FEW}},
        {33, {"REC-TD", "RECEIVING-TDS"}, Product, anyLength({0, 5})},
        {33, {"REC-TD-LEN", "RECEIVING-TDS-LEN"}, Bonus, touchdownLengths},
        {36, {"FUM", "RECEIVING-FUMBLES"}, Product, {{1, 3}}},
        {37, {"FUM-LOST", "RECEIVING-FUMBLES-LOST"}, Product, {{1, 3}}},
        // Kicking
        {40, {"FG-LEN"}, Bonus, kickLengths},
        {40, {"FG", "FG-MADE"}, Product, anyLength(FEW)},
        {43, {"MFG-LEN", "KICKING-FG-MISS-LEN"}, Bonus, kickLengths},
        {43, {"MFG", "KICKING-FG-MISS"}, Product, anyLength({0, 3})},
        {46, {"PAT", "XP-MADE"}, Product, {{1, 10}}},
        {47, {"MISSED-PAT", "KICKING-XP-MISS"}, Product, {{1, 2}}},
    });
}

// Points for forced and for recovered fumbles add up in item 5, and "RET-YDS" counts for both
// punts and kickoffs. Items 4 and 16 to 18 have no row here, so they keep the zero that they start
// with. Yards and points allowed are bonuses: each band gets its own value, not a rate.
Rules teamDefense() {
    return scoringRows({
        {0, {"PASS-DEFENSED"}, Product, {SEVERAL}},
        {1, {"SACKS"}, Product, {FEW}},
        {2, {"INT"}, Product, {FEW}},
        {3, {"INT-TD"}, Product, {FEW}},
        {5, {"FUM-FORCED", "FUM-REC"}, Product, {FEW}},
        {6, {"FUM-TD"}, Product, {FEW}},
        {7, {"BLOCK-PUNT"}, Product, {FEW}},
        {8, {"BLOCK-FG"}, Product, {FEW}},
        {9, {"DEF-ST-TD"}, Product, {FEW}},
        {10, {"PUNT-RET-YDS", "RET-YDS"}, Product, {{1, 150}}},
        {11, {"PUNT-RET-TD"}, Product, {FEW}},
        {12, {"KO-RET-YDS", "RET-YDS"}, Product, {{1, 350}}},
        {13, {"KO-RET-TD"}, Product, {FEW}},
        {14, {"TURNOVER-FORCED"}, Product, {FEW}},
        {15, {"DEF-SAFETY", "DEF-ST-SAFETY"}, Product, {FEW}},
        {19, {"YDS-ALLOWED"}, Bonus, YARDS_ALLOWED},
        {28, {"PTS-ALLOWED"}, Bonus, POINTS_ALLOWED},
    });
}

// Forced and recovered fumbles have an item each here, unlike for a team defence, so their points
// stay apart.
Rules defensivePlayer() {
    return scoringRows({
        {0, {"TACKLE"}, Product, {SEVERAL}},
        {1, {"ASSIST"}, Product, {SEVERAL}},
        {2, {"PASS-DEFENSED"}, Product, {SEVERAL}},
        {3, {"SACKS"}, Product, {FEW}},
        {4, {"INT"}, Product, {FEW}},
        {5, {"INT-TD"}, Product, {FEW}},
        {6, {"FUM-FORCED"}, Product, {FEW}},
        {7, {"FUM-REC"}, Product, {FEW}},
        {8, {"FUM-TD"}, Product, {FEW}},
        {9, {"DEF-SAFETY"}, Product, {FEW}},
    });
}

// With 1 point for each home win from 1 on, the band gives 17 awards over 17, which is 1 a win.
Rules coach() {
    return scoringRows({
        {0, {"HOME-WIN"}, Product, {{0, 17}}},
        {1, {"PTS-SCORED"}, Product, {{0, 17}}},
        {2, {"MARGIN-VICTORY"}, Product, {{0, 17}}},
    });
}

} // namespace

const std::vector<RealTimeFantasySportsRule>& scoringTable(const QString& positionType) {
    // Built at the first call and kept until the program ends, so the returned reference stays
    // valid. The four lists have the same type, so the compiler would not notice if two of them
    // changed places.
    static const ScoringTable table{offensivePlayer(), teamDefense(), defensivePlayer(), coach()};
    return table.rowsOf(positionType);
}

} // namespace tessellor::rtfs
