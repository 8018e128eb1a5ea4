/*
 * Holds the tables that tie the site's stat codes to vector elements, one per position type, and
 * the test for positions that take only part of a defence's stats. A row names its first element,
 * its codes, how it is paid and its bands; further bands go to the elements that follow. One code
 * may feed several elements and several codes one element. Elements without a row get nothing from
 * a sentence.
 */
#include "sites/cbs/scoring_table.h"

#include <QStringList>

namespace tessellor::cbs {
namespace {

using Rules = std::vector<CbsRule>;
using enum CbsRule::Kind;
using namespace Bands;

Rules offensivePlayer() {
    // The combined codes stand in several lists, so a TotYd sentence pays for passing, rushing and
    // receiving yards alike.
    const std::vector passingYards{"PaYd", "PaRuYd", "TotYd"};
    const std::vector rushingYards{"RuYd", "RuReYd", "PaRuYd", "TotYd"};
    const std::vector receivingYards{"ReYd", "RuReYd", "TotYd"};
    const std::vector<Band> touchdownLengths{{0, 39}, {40, 49}, {50, 100}};
    // The last band ends at 55, so an open tier of 50+ is cut there and still covers it fully.
    const std::vector<Band> kickLengths{{0, 39}, {40, 49}, {50, 55}};
    // The last number of a GameBonus row is the element with the per-yard value, whose row must
    // stand above it. TF and FL recur in each of the three groups, because each group has its own
    // fumble elements.
    return scoringRows({
        // Passing
        {0, {"CmpPct", "CmpPctMin"}, Bonus, {{0, 100}}},
        {1, {"PaCmp"}, Product, {{1, 35}}},
        {2, passingYards, SpecialProduct, {{0, 299}}},
        {3, passingYards, GameBonus, BIG_PASSING_GAMES, 2},
        {6, {"Pa2P"}, Product, {FEW}},
        {7, {"PaTD"}, Product, touchdownLengths},
        {10, {"Sacked"}, Product, {{1, 10}}},
        {11, {"PaInt"}, Product, {{0, 5}}},
        {12, {"TF"}, Product, {{1, 3}}},
        {13, {"FL"}, Product, {{1, 3}}},
        // Rushing
        {14, {"RuAtt"}, Product, {{1, 25}}},
        {15, {"RuAvg", "RuAvgMin"}, Bonus, {{0, 8}}},
        {16, rushingYards, SpecialProduct, {{0, 99}}},
        {17, rushingYards, GameBonus, BIG_GAMES, 16},
        {20, {"Ru2P"}, Product, {FEW}},
        {21, {"RuTD"}, Product, touchdownLengths},
        {24, {"TF"}, Product, {{1, 3}}},
        {25, {"FL"}, Product, {{1, 3}}},
        // Receiving
        {26, {"Recpt"}, SpecialProduct, {{1, 15}}},
        {27, {"ReAvg", "ReAvgMin"}, Product, {{0, 30}}},
        {28, receivingYards, SpecialProduct, {{0, 99}}},
        {29, receivingYards, GameBonus, BIG_GAMES, 28},
        {32, {"Re2P"}, Product, {FEW}},
        {33, {"ReTD"}, Product, touchdownLengths},
        {36, {"TF"}, Product, {{1, 3}}},
        {37, {"FL"}, Product, {{1, 3}}},
        // Kicking
        {40, {"FG"}, Product, kickLengths},
        {42, {"FG50"}, Product, {{1, 3}}},
        {43, {"MFG"}, Bonus, kickLengths},
        {43, {"FGB"}, Product, {{1, 2}}},
        {46, {"XP"}, Product, {{1, 10}}},
        {47, {"MXP", "XPB"}, Product, {{1, 2}}},
    });
}

// DTD names no kind of touchdown, so it feeds every touchdown element here. Where a league also
// sends a specific code such as IntTD, scoringVector averages the flat values.
Rules teamDefense() {
    return scoringRows({
        {1, {"SACK"}, Product, {FEW}},
        {2, {"Int"}, Product, {FEW}},
        {3, {"DTD", "DFTD", "IntTD"}, Product, {FEW}},
        {4, {"FF"}, Product, {FEW}},
        {5, {"DFR"}, Product, {FEW}},
        {6, {"DTD", "DFTD", "DFRTD", "SFRTD", "STTD"}, Product, {FEW}},
        {7, {"BP"}, Product, {FEW}},
        {8, {"BFB"}, Product, {FEW}},
        {9, {"DTD", "BFTD", "BPTD"}, Product, {FEW}},
        {10, {"PRYd"}, SpecialProduct, {{1, 150}}},
        {11, {"DTD", "PRTD"}, Product, {FEW}},
        {12, {"KRYd"}, SpecialProduct, {{1, 250}}},
        {13, {"DTD", "KRTD"}, Product, {FEW}},
        {15, {"STY"}, Product, {FEW}},
        {19, {"YDS"}, Bonus, YARDS_ALLOWED},
        {28, {"PA", "DSTPA"}, Bonus, POINTS_ALLOWED},
    });
}

// Elements 5 and 8 have two rows each, with bands of different width. That changes only the weight
// of tiers: 6 points for exactly 1 event add 2 on a band of 1 to 3, but 3 on one of 1 to 2.
Rules defensivePlayer() {
    return scoringRows({
        {0, {"TK"}, Product, {{1, 7}}},
        {1, {"ATK"}, Product, {{1, 8}}},
        {2, {"PDef"}, Product, {{1, 7}}},
        {3, {"SACK"}, Product, {{1, 3}}},
        {4, {"Int"}, Product, {{1, 3}}},
        {5, {"DTD", "DFTD"}, Product, {{1, 3}}},
        {5, {"IntTD", "STTD"}, Product, {{1, 2}}},
        {6, {"FF"}, Product, {{1, 3}}},
        {7, {"DFR"}, Product, {{1, 2}}},
        {8, {"DTD", "IFRTD"}, Product, {{1, 2}}},
        {8, {"DFRTD", "SFRTD", "DFTD", "STTD"}, Product, {{1, 3}}},
        {9, {"STY"}, Product, {{1, 2}}},
    });
}

} // namespace

const std::vector<CbsRule>& scoringTable(const QString& positionType) {
    // Built on the first call and shared afterwards. The three arguments have the same type, so
    // the compiler would not notice a changed order.
    static const ScoringTable table{offensivePlayer(), teamDefense(), defensivePlayer()};
    return table.rowsOf(positionType);
}

// The two lists share no code. One that stands in neither, such as DSTPA, counts for both halves,
// so a new code that belongs to one half must be added to its list.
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
