#include "sites/cbs/scoring.h"

#include "league/setup/enumerations.h"
#include "platform/json.h"
#include "sites/cbs/mock_room.h"
#include "support/sites/league_summary.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>

namespace tessellor::cbs {
namespace {

using testing::DoubleNear;
using testing::Pointwise;

/// The elements that are not 0.

Position position(const QString& name) {
    if (name == "DST" || name == "D" || name == "ST")
        return {name, PositionType::DEFENSE_OR_SPECIAL_TEAM_PLAYER};
    return {name, name == "LB" ? PositionType::DEFENSIVE_PLAYER : PositionType::OFFENSIVE_PLAYER};
}

OrderedJson group(const std::map<std::string, QString>& sentences) {
    OrderedJson stats;
    for (const auto& [code, sentence] : sentences)
        stats[code][0]["setting"] = sentence;
    return stats;
}

TEST(CbsScoring, ConvertsEveryFormOfSentence) {
    const struct {
        const char* position;
        std::map<std::string, QString> sentences;
        ScoringItems expected;
    } cases[] = {
        // Per unit
        {"QB", {{"PaYd", "0+ PaYds = 1 point for every 25 PaYds"}}, {{2, 0.04}, {3, 0.04}, {4, 0.04}, {5, 0.04}}},
        {"RB",
         {{"RuYd", "0 - 99 RuYds = 1 point for every 10 RuYds 100+ RuYds = 2 points for every 10 RuYds"}},
         {{16, 0.1}, {17, 2.7}, {18, 7.7}, {19, 15.25}}},
        {"WR", {{"Recpt", "1+ Recpts = .5 points for every 1 Recpt"}}, {{26, 0.5}}},
        {"QB",
         {{"PaYd", "0+ PaYds = 1 point for every 25 PaYdsPlus a 3 point bonus @ 400+ PaYds"}},
         {{2, 0.04}, {3, 0.04}, {4, 0.04}, {5, 3.04}}},
        // Base plus extras, and bonuses alone
        {"K",
         {{"FG", "3 pointsPlus 1 point for a FG of 40 to 49 YdsPlus 2 points for a FG of 50+ Yds"}},
         {{40, 3}, {41, 4}, {42, 5}}},
        {"K", {{"FG", "3.5 pointsPlus 2 points for a FG of 50+ Yds"}}, {{40, 3.5}, {41, 3.5}, {42, 5.5}}},
        {"RB", {{"RuYd", "Plus a 5 point bonus @ 150+ RuYd"}}, {{18, 5}, {19, 5}}},
        // Tiers
        {"DST", {{"PA", "0 - 1 PA = 10 points 2 - 6 PA = 7 points "}}, {{28, 10}, {29, 35.0 / 6}}},
        {"DST", {{"PA", "35+ PA = -4 points"}}, {{35, -4}, {36, -4}}},
        // Flat
        {"K", {{"MFG", "-2 points"}}, {{43, -80.0 / 39}, {44, -2}, {45, -2}}},
        {"QB", {{"CmpPct", "2 points"}}, {{0, 2.02}}},
        {"RB", {{"RuYd", "0.1 points"}}, {{16, 0.1}, {17, 0.1}, {18, 0.1}, {19, 0.1}}},
        {"DST", {{"DTD", "6 points"}, {"IntTD", "4 points"}}, {{3, 5}, {6, 6}, {9, 6}, {11, 6}, {13, 6}}},
        {"LB", {{"DTD", "6 points"}, {"IntTD", "4 points"}}, {{5, 5}, {8, 6}}},
        // A defence apart from its special teams
        {"D", {{"BP", "2 points"}, {"SACK", "1 point"}}, {{1, 1}}},
        {"ST", {{"BP", "2 points"}, {"SACK", "1 point"}}, {{7, 2}}},
        // Nonsense scores nothing, and spoils nothing else
        {"QB", {{"PaTD", "six points"}, {"PaYd", "0+ PaYds = 1 point for every (few PaYds"}, {"XP", "1"}}, {{46, 1}}},
        {"WR", {{"Recpt", "1+ Recpts = 1e308 points for every 1e-300 Recpts"}}, {}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.sentences.begin()->second.toStdString());
        expectItems(scoringVectors({{"Offensive", group(row.sentences)}}, {position(row.position)}).front(),
                    row.expected);
    }
}

TEST(CbsScoring, NamesTheRulesThatReachNoElement) {
    const OrderedJson scoringSystem{
        {"Offensive",
         group({{"PaYd", "0+ PaYds = 1 point for every 25 PaYds"}, {"PaInc", "-1 point"}, {"PaFD", "0 points"}})},
        {"Defensive", group({{"TK", "1 point"}, {"DSTFD", "2 points"}})}};
    EXPECT_EQ(uncountedRules(scoringSystem, {position("QB"), position("DST")}), QStringList({"DSTFD", "PaInc"}))
        << "tackles are for defensive players, whom the league does not have";
    EXPECT_EQ(uncountedRules(scoringSystem, {position("QB"), position("LB")}), QStringList({"DSTFD", "PaInc"}));
}

TEST(CbsScoring, APositionsOwnSentenceReplacesTheGeneralOne) {
    const auto vectors = scoringVectors({{"Offensive", group({{"PaTD", "6 points"}, {"Pa2P", "2 points"}})},
                                         {"Special Scoring for Quarterbacks", group({{"PaTD", "4 points"}})},
                                         {"Special Scoring for Team Quarterbacks", group({{"Pa2P", "9 points"}})}},
                                        {position("TQB"), position("RB")});
    expectItems(vectors[0], {{6, 2}, {7, 4}, {8, 4}, {9, 4}});
    expectItems(vectors[1], {{6, 2}, {7, 6}, {8, 6}, {9, 6}});
}

TEST(CbsScoring, ConvertsTheScoringOfARoom) {
    const auto vectors = scoringVectors(roomScoring(false), {position("WR"), position("DST"), position("LB")});
    // clang-format off
    const std::vector<double> offense{0, 0, 0.04, 0.04, 0.04, 0.04, 2, 6, 6, 6, 0, -2, 0, -2,
                                      0, 0, 0.1, 0.1, 0.1, 0.1, 2, 6, 6, 6, 0, -2,
                                      1, 0, 0.1, 0.1, 0.1, 0.1, 2, 6, 6, 6, 0, -2,
                                      0, 0, 3, 3, 5, 0, 0, 0, 1, 0};
    const ScoringItems defense{{1, 1}, {2, 2}, {3, 6}, {5, 2}, {6, 6}, {9, 6}, {11, 6}, {13, 6}, {15, 2},
                           {19, 1100.0 / 99}, {20, 7}, {21, 3},
                           {28, 8}, {29, 8}, {30, 6}, {31, 4}, {32, 3.5}, {33, 2}};
    // clang-format on
    EXPECT_THAT(vectors[0], Pointwise(DoubleNear(1e-9), offense));
    expectItems(vectors[1], defense);
    expectItems(vectors[2], {{3, 1}, {4, 2}, {5, 6}, {7, 2}, {8, 6}, {9, 2}});
    EXPECT_EQ(scoringVectors(roomScoring(true), {position("WR")})[0][26], 2);
}

} // namespace
} // namespace tessellor::cbs
