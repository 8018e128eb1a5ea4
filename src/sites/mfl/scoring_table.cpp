/*
 * Ties the site's scoring events to the numbered items of each position type. Each row names an
 * item, the events that feed it, the kind of award and the bands of the measure; `applyScoring`
 * matches the league's rules against these rows and adds up what they come to. Rows that share an
 * item therefore add to each other. Item numbers count separately for each type.
 */
#include "sites/mfl/scoring_table.h"

namespace tessellor::mfl {

namespace {

using Rules = std::vector<MyFantasyLeagueRule>;
using enum MyFantasyLeagueRule::Kind;
using namespace Bands;

Rules offensivePlayer() {
    // One item for each length, so these fill 7 to 9, 21 to 23 and 33 to 35. A fourth length would
    // run into the items that follow.
    const std::vector<Band> touchdownLengths{{1, 39}, {40, 49}, {50, 100}};

    // The order of the rows matters. A game bonus subtracts the item named last in its row, so
    // that item's row has to come first: "1/25" for all passing yards puts 0.04 into item 2 and
    // 0.04 - 0.04 = 0 into item 3. A special product takes the middle of its band: "1/10" for all
    // "FG" distances gives 2.7 points for 15 to 39.
    return scoringRows({
        // Passing
        {0, {"PCP"}, Product, {{0, 100}}},
        {1, {"PC"}, Product, {{1, 50}}},
        {2, {"PY", "PRY"}, Product, {{1, 299}}},
        {3, {"PY", "PRY"}, GameBonus, BIG_PASSING_GAMES, 2},
        {6, {"P2"}, Product, {FEW}},
        {7, {"#P", "#TD"}, Product, anyLength(FEW)},
        {7, {"PS"}, Bonus, touchdownLengths},
        {10, {"TSK"}, Product, {FEW}},
        {11, {"IN"}, Product, {FEW}},
        {12, {"FU", "FUO"}, Product, {{1, 3}}},
        {13, {"FL", "FLO"}, Product, {{1, 3}}},
        // Rushing
        {14, {"RA"}, Product, {{1, 45}}},
        {15, {"ARY"}, Product, {{0, 10}}},
        {16, {"RY", "PRY", "RCY"}, Product, {{1, 99}}},
        {17, {"RY", "PRY", "RCY"}, GameBonus, BIG_GAMES, 16},
        {20, {"R2"}, Product, {FEW}},
        {21, {"#R", "#TD"}, Product, anyLength(FEW)},
        {21, {"RS"}, Bonus, touchdownLengths},
        {24, {"FU", "FUO"}, Product, {{1, 3}}},
        {25, {"FL", "FLO"}, Product, {{1, 3}}},
        // Receiving
        {26, {"CC"}, Product, {{1, 15}}},
        {27, {"ACY"}, Product, {{0, 15}}},
        {28, {"CY", "PCY", "RCY"}, Product, {{1, 100}}},
        {29, {"CY", "PCY", "RCY"}, GameBonus, BIG_GAMES, 28},
        {32, {"C2"}, Product, {FEW}},
        {33, {"#C", "#TD"}, Product, anyLength(FEW)},
        {33, {"RC"}, Bonus, touchdownLengths},
        {36, {"FU", "FUO"}, Product, {{1, 3}}},
        {37, {"FL", "FLO"}, Product, {{1, 3}}},
        // Punting and kicking
        {38, {"#N"}, Product, {{1, 10}}},
        {39, {"PNY"}, Product, {{1, 500}}},
        {40, {"#F"}, Product, anyLength(FEW)},
        {40, {"FG"}, SpecialProduct, {{15, 39}, {40, 49}, {50, 55}}},
        {43, {"#M"}, Product, anyLength(FEW)},
        {43, {"MG"}, SpecialProduct, {{1, 39}, {40, 49}, {50, 55}}},
        {46, {"EP"}, Product, {{1, 10}}},
        {47, {"EM"}, Product, {{1, 2}}},
    });
}

// A single "#T" rule reaches items 3, 6, 9, 11 and 13. No row feeds items 14 and 18, so no rule
// adds to them.
Rules teamDefense() {
    return scoringRows({
        {0, {"PD"}, Product, {FEW}},
        {1, {"SK"}, Product, {FEW}},
        {2, {"IC"}, Product, {FEW}},
        {3, {"#IR", "#T", "#D"}, Product, {FEW}},
        {4, {"FF"}, Product, {FEW}},
        {5, {"FC"}, Product, {FEW}},
        {6, {"#DR", "#T", "#D"}, Product, {FEW}},
        {7, {"BLP"}, Product, {FEW}},
        {8, {"BLF"}, Product, {FEW}},
        {9, {"#BF", "#BP", "#T"}, Product, {FEW}},
        {9, {"BP", "BF"}, SpecialProduct, {{1, 74}}},
        {10, {"UY"}, Product, {{1, 100}}},
        {11, {"#UT", "#T"}, Product, {FEW}},
        {11, {"PR"}, SpecialProduct, {{1, 100}}},
        {12, {"KY"}, Product, {{1, 300}}},
        {13, {"#KT", "#T"}, Product, {FEW}},
        {13, {"KO"}, SpecialProduct, {{50, 110}}},
        {15, {"SF"}, Product, {FEW}},
        {16, {"TYR"}, Product, {{0, 600}}},
        {17, {"TYP"}, Product, {{0, 600}}},
        {19, {"TYA"}, Bonus, YARDS_ALLOWED},
        {28, {"TPA", "OPA"}, Bonus, POINTS_ALLOWED},
    });
}

// Unlike the team defence, no row here takes "#T"; items 5 and 8 count only their own event and
// "#D".
Rules defensivePlayer() {
    return scoringRows({
        {0, {"TKD", "TK"}, Product, {{1, 15}}},
        {1, {"ASD", "AS"}, Product, {{1, 15}}},
        {2, {"PD"}, Product, {FEW}},
        {3, {"SK"}, Product, {FEW}},
        {4, {"IC"}, Product, {FEW}},
        {5, {"#IR", "#D"}, Product, {FEW}},
        {6, {"FF"}, Product, {FEW}},
        {7, {"FC"}, Product, {FEW}},
        {8, {"#DR", "#D"}, Product, {FEW}},
        {9, {"SF"}, Product, {FEW}},
    });
}

// The band of "DIF" is centred on 0. For a flat award across all of it, `SiteRule::match` divides
// by 0.5 instead.
Rules coach() {
    return scoringRows({
        {0, {"W"}, SpecialProduct, {{0, 17}}},
        {1, {"TPW"}, Product, {{0, 70}}},
        {2, {"DIF"}, Product, {{-50, 50}}},
    });
}

} // namespace

// `applyScoring` files its matches under the addresses of these rows, so the table is built once
// and handed out by reference; a fresh copy for each call would lose them.
const std::vector<MyFantasyLeagueRule>& scoringTable(const QString& positionType) {
    static const ScoringTable table{offensivePlayer(), teamDefense(), defensivePlayer(), coach()};
    return table.rowsOf(positionType);
}

} // namespace tessellor::mfl
