#include "sites/cbs/stat_rules.h"

#include "league/setup/enumerations.h"

#include <QStringList>

#include <initializer_list>

namespace tessellor::cbs {
namespace {

using enum CbsRule::Type;

constexpr int PASSING_YARD = 2;
constexpr int RUSHING_YARD = 16;
constexpr int RECEIVING_YARD = 28;

/// Rules that differ only in their stat code.
struct Line {
    int index;
    std::initializer_list<const char*> codes;
    CbsRule::Type type;
    int rangeMin;
    int rangeMax;
    int unitIndex = 0;
};

std::vector<CbsRule> expand(std::initializer_list<Line> lines) {
    std::vector<CbsRule> rules;
    for (const Line& line : lines) {
        for (const char* code : line.codes)
            rules.push_back({line.index, code, line.type, line.rangeMin, line.rangeMax, line.unitIndex});
    }
    return rules;
}

std::vector<CbsRule> offensiveRules() {
    return expand({
        {0, {"CmpPct", "CmpPctMin"}, Bonus, 0, 100},                                    // completion percentage
        {1, {"PaCmp"}, Product, 1, 35},                                                 // completion
        {2, {"PaYd", "PaRuYd", "TotYd"}, SpecialProduct, 0, 299},                       // passing yard
        {3, {"PaYd", "PaRuYd", "TotYd"}, GameBonus, 300, 349, PASSING_YARD},            // 300-349 yard passing game
        {4, {"PaYd", "PaRuYd", "TotYd"}, GameBonus, 350, 399, PASSING_YARD},            // 350-399 yard passing game
        {5, {"PaYd", "PaRuYd", "TotYd"}, GameBonus, 400, 500, PASSING_YARD},            // 400+ yard passing game
        {6, {"Pa2P"}, Product, 1, 5},                                                   // passing 2-point conversion
        {7, {"PaTD"}, Product, 0, 39},                                                  // 0-39 yard passing touchdown
        {8, {"PaTD"}, Product, 40, 49},                                                 // 40-49 yard passing touchdown
        {9, {"PaTD"}, Product, 50, 100},                                                // 50+ yard passing touchdown
        {10, {"Sacked"}, Product, 1, 10},                                               // sack taken
        {11, {"PaInt"}, Product, 0, 5},                                                 // interception thrown
        {12, {"TF"}, Product, 1, 3},                                                    // fumble (passing)
        {13, {"FL"}, Product, 1, 3},                                                    // lost fumble (passing)
        {14, {"RuAtt"}, Product, 1, 25},                                                // rushing attempt
        {15, {"RuAvg", "RuAvgMin"}, Bonus, 0, 8},                                       // yards per carry
        {16, {"RuYd", "RuReYd", "PaRuYd", "TotYd"}, SpecialProduct, 0, 99},             // rushing yard
        {17, {"RuYd", "RuReYd", "PaRuYd", "TotYd"}, GameBonus, 100, 149, RUSHING_YARD}, // 100-149 yard rushing game
        {18, {"RuYd", "RuReYd", "PaRuYd", "TotYd"}, GameBonus, 150, 199, RUSHING_YARD}, // 150-199 yard rushing game
        {19, {"RuYd", "RuReYd", "PaRuYd", "TotYd"}, GameBonus, 200, 300, RUSHING_YARD}, // 200+ yard rushing game
        {20, {"Ru2P"}, Product, 1, 5},                                                  // rushing 2-point conversion
        {21, {"RuTD"}, Product, 0, 39},                                                 // 0-39 yard rushing touchdown
        {22, {"RuTD"}, Product, 40, 49},                                                // 40-49 yard rushing touchdown
        {23, {"RuTD"}, Product, 50, 100},                                               // 50+ yard rushing touchdown
        {24, {"TF"}, Product, 1, 3},                                                    // fumble (rushing)
        {25, {"FL"}, Product, 1, 3},                                                    // lost fumble (rushing)
        {26, {"Recpt"}, SpecialProduct, 1, 15},                                         // reception
        {27, {"ReAvg", "ReAvgMin"}, Product, 0, 30},                                    // yards per reception
        {28, {"RuReYd", "ReYd", "TotYd"}, SpecialProduct, 0, 99},                       // receiving yard
        {29, {"ReYd", "RuReYd", "TotYd"}, GameBonus, 100, 149, RECEIVING_YARD},         // 100-149 yard receiving game
        {30, {"ReYd", "RuReYd", "TotYd"}, GameBonus, 150, 199, RECEIVING_YARD},         // 150-199 yard receiving game
        {31, {"ReYd", "RuReYd", "TotYd"}, GameBonus, 200, 300, RECEIVING_YARD},         // 200+ yard receiving game
        {32, {"Re2P"}, Product, 1, 5},                                                  // receiving 2-point conversion
        {33, {"ReTD"}, Product, 0, 39},                                                 // 0-39 yard receiving touchdown
        {34, {"ReTD"}, Product, 40, 49},     // 40-49 yard receiving touchdown
        {35, {"ReTD"}, Product, 50, 100},    // 50+ yard receiving touchdown
        {36, {"TF"}, Product, 1, 3},         // fumble (receiving)
        {37, {"FL"}, Product, 1, 3},         // lost fumble (receiving)
        {40, {"FG"}, Product, 0, 39},        // 0-39 yard field goal
        {41, {"FG"}, Product, 40, 49},       // 40-49 yard field goal
        {42, {"FG"}, Product, 50, 55},       // 50+ yard field goal
        {42, {"FG50"}, Product, 1, 3},       // 50+ yard field goal
        {43, {"MFG"}, Bonus, 0, 39},         // missed 0-39 yard field goal
        {43, {"FGB"}, Product, 1, 2},        // missed 0-39 yard field goal
        {44, {"MFG"}, Bonus, 40, 49},        // missed 40-49 yard field goal
        {45, {"MFG"}, Bonus, 50, 55},        // missed 50+ yard field goal
        {46, {"XP"}, Product, 1, 10},        // point after touchdown
        {47, {"MXP", "XPB"}, Product, 1, 2}, // missed point after touchdown
    });
}

std::vector<CbsRule> teamDefenseRules() {
    return expand({
        {1, {"SACK"}, Product, 1, 5},                                  // sack
        {2, {"Int"}, Product, 1, 5},                                   // interception
        {3, {"DTD", "DFTD", "IntTD"}, Product, 1, 5},                  // interception touchdown
        {4, {"FF"}, Product, 1, 5},                                    // forced fumble
        {5, {"DFR"}, Product, 1, 5},                                   // recovered fumble
        {6, {"DTD", "DFTD", "DFRTD", "SFRTD", "STTD"}, Product, 1, 5}, // recovered fumble touchdown
        {7, {"BP"}, Product, 1, 5},                                    // blocked punt
        {8, {"BFB"}, Product, 1, 5},                                   // blocked field goal
        {9, {"DTD", "BFTD", "BPTD"}, Product, 1, 5},                   // blocked punt or field goal touchdown
        {10, {"PRYd"}, SpecialProduct, 1, 150},                        // punt return yard
        {11, {"DTD", "PRTD"}, Product, 1, 5},                          // punt return touchdown
        {12, {"KRYd"}, SpecialProduct, 1, 250},                        // kickoff return yard
        {13, {"DTD", "KRTD"}, Product, 1, 5},                          // kickoff return touchdown
        {15, {"STY"}, Product, 1, 5},                                  // safety
        {19, {"YDS"}, Bonus, 0, 99},                                   // 0-99 yards allowed
        {20, {"YDS"}, Bonus, 100, 199},                                // 100-199 yards allowed
        {21, {"YDS"}, Bonus, 200, 299},                                // 200-299 yards allowed
        {22, {"YDS"}, Bonus, 300, 349},                                // 300-349 yards allowed
        {23, {"YDS"}, Bonus, 350, 399},                                // 350-399 yards allowed
        {24, {"YDS"}, Bonus, 400, 449},                                // 400-449 yards allowed
        {25, {"YDS"}, Bonus, 450, 499},                                // 450-499 yards allowed
        {26, {"YDS"}, Bonus, 500, 549},                                // 500-549 yards allowed
        {27, {"YDS"}, Bonus, 550, 600},                                // 550+ yards allowed
        {28, {"PA", "DSTPA"}, Bonus, 0, 0},                            // 0 game points allowed
        {29, {"PA", "DSTPA"}, Bonus, 1, 6},                            // 1-6 game points allowed
        {30, {"PA", "DSTPA"}, Bonus, 7, 13},                           // 7-13 game points allowed
        {31, {"PA", "DSTPA"}, Bonus, 14, 17},                          // 14-17 game points allowed
        {32, {"PA", "DSTPA"}, Bonus, 18, 21},                          // 18-21 game points allowed
        {33, {"PA", "DSTPA"}, Bonus, 22, 27},                          // 22-27 game points allowed
        {34, {"PA", "DSTPA"}, Bonus, 28, 34},                          // 28-34 game points allowed
        {35, {"PA", "DSTPA"}, Bonus, 35, 45},                          // 35-45 game points allowed
        {36, {"PA", "DSTPA"}, Bonus, 46, 70},                          // 46+ game points allowed
    });
}

std::vector<CbsRule> defensivePlayerRules() {
    return expand({
        {0, {"TK"}, Product, 1, 7},                             // solo tackle
        {1, {"ATK"}, Product, 1, 8},                            // assisted tackle
        {2, {"PDef"}, Product, 1, 7},                           // pass defended
        {3, {"SACK"}, Product, 1, 3},                           // sack
        {4, {"Int"}, Product, 1, 3},                            // interception
        {5, {"DTD", "DFTD"}, Product, 1, 3},                    // interception touchdown
        {5, {"IntTD", "STTD"}, Product, 1, 2},                  // interception touchdown
        {6, {"FF"}, Product, 1, 3},                             // forced fumble
        {7, {"DFR"}, Product, 1, 2},                            // recovered fumble
        {8, {"DTD", "IFRTD"}, Product, 1, 2},                   // recovered fumble touchdown
        {8, {"DFRTD", "SFRTD", "DFTD", "STTD"}, Product, 1, 3}, // recovered fumble touchdown
        {9, {"STY"}, Product, 1, 2},                            // safety
    });
}

} // namespace

std::vector<CbsRule> statRulesOf(const QString& positionType) {
    if (positionType == PositionType::OFFENSIVE_PLAYER)
        return offensiveRules();
    if (positionType == PositionType::DEFENSE_OR_SPECIAL_TEAM_PLAYER)
        return teamDefenseRules();
    if (positionType == PositionType::DEFENSIVE_PLAYER)
        return defensivePlayerRules();
    return {};
}

bool positionTakesStat(const QString& positionName, const QString& code) {
    static const QStringList specialTeamsStats{"KRTD", "PRTDA", "SFRTD", "BPTD", "PRTD", "STTD",
                                               "PRYd", "BFTD",  "BFB",   "BP",   "KRYd"};
    static const QStringList defenseStats{"PaNetA", "DTD",   "SACK", "IntTD", "FF",  "Int", "RuYdA", "DFTD",
                                          "PA",     "DFRTD", "DPA",  "TK",    "YDS", "DFR", "STY"};
    if (positionName == "D")
        return !specialTeamsStats.contains(code);
    if (positionName == "ST")
        return !defenseStats.contains(code);
    return true;
}

} // namespace tessellor::cbs
