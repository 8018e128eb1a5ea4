#include "sites/mfl/scoring_table.h"

#include "league/setup/enumerations.h"

#include <map>

namespace tessellor::mfl {

namespace {

using Rules = std::vector<MyFantasyLeagueRule>;
using enum MyFantasyLeagueRule::Kind;

/// How many of something a game usually has.
constexpr Band FEW{1, 5};

Rules offensivePlayer() {
    const std::vector<Band> anyLength{FEW, FEW, FEW};
    const std::vector<Band> touchdownLengths{{1, 39}, {40, 49}, {50, 100}};
    const std::vector<Band> bigGames{{100, 149}, {150, 199}, {200, 300}};
    return scoringRows({
        // Passing
        {0, {"PCP"}, Product, {{0, 100}}},
        {1, {"PC"}, Product, {{1, 50}}},
        {2, {"PY", "PRY"}, Product, {{1, 299}}},
        {3, {"PY", "PRY"}, GameBonus, {{300, 349}, {350, 399}, {400, 500}}, 2},
        {6, {"P2"}, Product, {FEW}},
        {7, {"#P", "#TD"}, Product, anyLength},
        {7, {"PS"}, Bonus, touchdownLengths},
        {10, {"TSK"}, Product, {FEW}},
        {11, {"IN"}, Product, {FEW}},
        {12, {"FU", "FUO"}, Product, {{1, 3}}},
        {13, {"FL", "FLO"}, Product, {{1, 3}}},
        // Rushing
        {14, {"RA"}, Product, {{1, 45}}},
        {15, {"ARY"}, Product, {{0, 10}}},
        {16, {"RY", "PRY", "RCY"}, Product, {{1, 99}}},
        {17, {"RY", "PRY", "RCY"}, GameBonus, bigGames, 16},
        {20, {"R2"}, Product, {FEW}},
        {21, {"#R", "#TD"}, Product, anyLength},
        {21, {"RS"}, Bonus, touchdownLengths},
        {24, {"FU", "FUO"}, Product, {{1, 3}}},
        {25, {"FL", "FLO"}, Product, {{1, 3}}},
        // Receiving
        {26, {"CC"}, Product, {{1, 15}}},
        {27, {"ACY"}, Product, {{0, 15}}},
        {28, {"CY", "PCY", "RCY"}, Product, {{1, 100}}},
        {29, {"CY", "PCY", "RCY"}, GameBonus, bigGames, 28},
        {32, {"C2"}, Product, {FEW}},
        {33, {"#C", "#TD"}, Product, anyLength},
        {33, {"RC"}, Bonus, touchdownLengths},
        {36, {"FU", "FUO"}, Product, {{1, 3}}},
        {37, {"FL", "FLO"}, Product, {{1, 3}}},
        // Punting and kicking
        {38, {"#N"}, Product, {{1, 10}}},
        {39, {"PNY"}, Product, {{1, 500}}},
        {40, {"#F"}, Product, anyLength},
        {40, {"FG"}, SpecialProduct, {{15, 39}, {40, 49}, {50, 55}}},
        {43, {"#M"}, Product, anyLength},
        {43, {"MG"}, SpecialProduct, {{1, 39}, {40, 49}, {50, 55}}},
        {46, {"EP"}, Product, {{1, 10}}},
        {47, {"EM"}, Product, {{1, 2}}},
    });
}

Rules teamDefense() {
    const std::vector<Band> yardsAllowed{{0, 99},    {100, 199}, {200, 299}, {300, 349}, {350, 399},
                                         {400, 449}, {450, 499}, {500, 549}, {550, 600}};
    const std::vector<Band> pointsAllowed{{0, 0},   {1, 6},   {7, 13},  {14, 17}, {18, 21},
                                          {22, 27}, {28, 34}, {35, 45}, {46, 70}};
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
        {19, {"TYA"}, Bonus, yardsAllowed},
        {28, {"TPA", "OPA"}, Bonus, pointsAllowed},
    });
}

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

Rules coach() {
    return scoringRows({
        {0, {"W"}, SpecialProduct, {{0, 17}}},
        {1, {"TPW"}, Product, {{0, 70}}},
        {2, {"DIF"}, Product, {{-50, 50}}},
    });
}

} // namespace

const std::vector<MyFantasyLeagueRule>& scoringTable(const QString& positionType) {
    static const std::map<QString, Rules> tables{{PositionType::OFFENSIVE_PLAYER, offensivePlayer()},
                                                 {PositionType::DEFENSE_OR_SPECIAL_TEAM_PLAYER, teamDefense()},
                                                 {PositionType::DEFENSIVE_PLAYER, defensivePlayer()},
                                                 {PositionType::COACH, coach()}};
    return tables.at(positionType);
}

} // namespace tessellor::mfl
