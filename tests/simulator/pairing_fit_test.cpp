#include "simulator/pairing_fit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <random>
#include <vector>

namespace tessellor {
namespace {

/// By team, its chances of a game's two game.
struct Slots {
    std::vector<double> holds;
    std::vector<double> opposite;
};

/// The two game of a bracket whose seeds go as one of a few ways to seed its teams, each with a chance of its own:
/// no team holds both, and each slot is held in every season. With `nearlyCertain`, the first way has all but that
/// much of the chance.
Slots bracketSlots(std::mt19937_64& random, int teams, double nearlyCertain = 0) {
    std::uniform_real_distribution<double> unit(0, 1);
    const int ways = 1 + static_cast<int>(random() % 6);
    std::vector<double> chances(ways);
    for (double& chance : chances)
        chance = std::pow(unit(random), 24); // some ways all but never happen
    if (nearlyCertain > 0) {
        const double rest = std::accumulate(chances.begin() + 1, chances.end(), 0.0);
        for (double& chance : chances)
            chance *= rest > 0 ? nearlyCertain / rest : 0;
        chances.front() = 1 - (rest > 0 ? nearlyCertain : 0);
    } else {
        const double sum = std::accumulate(chances.begin(), chances.end(), 0.0);
        for (double& chance : chances)
            chance /= sum;
    }
    Slots game{.holds = std::vector<double>(teams), .opposite = std::vector<double>(teams)};
    std::vector<int> order(teams);
    std::iota(order.begin(), order.end(), 0);
    for (const double chance : chances) {
        std::ranges::shuffle(order, random);
        game.holds[order[0]] += chance;
        game.opposite[order[1]] += chance;
    }
    return game;
}

/// Whether a team holds all but a crumb of the two game' meetings, as the bracket's own test finds it: such a team
/// is paired without a fit.
bool hasTeamInEveryMeeting(const Slots& game) {
    const double holdSum = std::accumulate(game.holds.begin(), game.holds.end(), 0.0);
    const double oppositeSum = std::accumulate(game.opposite.begin(), game.opposite.end(), 0.0);
    const double whole = std::max(holdSum, oppositeSum) * (1 - 1e-14);
    for (std::size_t team = 0; team < game.holds.size(); ++team) {
        if (game.holds[team] + game.opposite[team] >= whole)
            return true;
    }
    return false;
}

/// The fit settles, and each team's meetings add up to its chances of both game.
void expectFitted(const Slots& game, const std::string& where) {
    const std::size_t teams = game.holds.size();
    std::vector<double> holdWeights(teams);
    std::vector<double> oppositeWeights(teams);
    const int turns = fitPairing(game.holds, game.opposite, holdWeights, oppositeWeights);
    EXPECT_LT(turns, PAIRING_MOST_TURNS) << where;
    for (std::size_t team = 0; team < teams; ++team) {
        double asHolder = 0;
        double asOpponent = 0;
        for (std::size_t other = 0; other < teams; ++other) {
            if (other == team)
                continue;
            asHolder += holdWeights[team] * oppositeWeights[other];
            asOpponent += holdWeights[other] * oppositeWeights[team];
        }
        EXPECT_NEAR(asHolder, game.holds[team], 1e-12) << where << ", team " << team;
        EXPECT_NEAR(asOpponent, game.opposite[team], 1e-12) << where << ", team " << team;
    }
}

TEST(PairingFit, SettlesForRandomBracketsOfFourToSixteenTeams) {
    std::mt19937_64 random(46);
    int fitted = 0;
    for (int bracket = 0; bracket < 3000; ++bracket) {
        const int teams = 4 + static_cast<int>(random() % 13);
        const Slots game = bracketSlots(random, teams);
        if (hasTeamInEveryMeeting(game))
            continue;
        expectFitted(game, "bracket " + std::to_string(bracket) + " of " + std::to_string(teams) + " teams");
        ++fitted;
    }
    EXPECT_GT(fitted, 1500);
}

/// One way to seed the teams has all but 1e-14 to 1e-9 of the chance: a team holds all but that much of a slot.
TEST(PairingFit, SettlesWhereATeamIsNearlyCertainOfASlot) {
    std::mt19937_64 random(4);
    std::uniform_real_distribution<double> exponent(9, 14);
    int fitted = 0;
    for (int bracket = 0; bracket < 3000; ++bracket) {
        const double nearlyCertain = std::pow(10, -exponent(random));
        const Slots game = bracketSlots(random, 8, nearlyCertain);
        if (hasTeamInEveryMeeting(game))
            continue;
        expectFitted(game, "bracket " + std::to_string(bracket) + ", " + std::to_string(nearlyCertain) + " uncertain");
        ++fitted;
    }
    EXPECT_GT(fitted, 1500);
}

/// A team that holds neither slot in any season changes no other team's weights, not even in their last bit, wherever
/// it stands among them, and its own are 0. The teams are worked out two at a time: one more team before another moves
/// it to the other place of its pair.
TEST(PairingFit, ATeamOutOfBothSlotsLeavesTheOthersWeightsToTheBit) {
    std::mt19937_64 random(12);
    std::uniform_real_distribution<double> exponent(9, 14);
    const auto bits = [](double value) { return std::bit_cast<std::uint64_t>(value); };
    for (int bracket = 0; bracket < 1000; ++bracket) {
        const int teams = 4 + static_cast<int>(random() % 13);
        const Slots game = bracketSlots(random, teams, bracket % 2 == 0 ? 0 : std::pow(10, -exponent(random)));
        Slots more = game;
        const int out = static_cast<int>(random() % (teams + 1));
        more.holds.insert(more.holds.begin() + out, 0);
        more.opposite.insert(more.opposite.begin() + out, 0);

        std::vector<double> holdWeights(teams);
        std::vector<double> oppositeWeights(teams);
        const int turns = fitPairing(game.holds, game.opposite, holdWeights, oppositeWeights);
        std::vector<double> moreHoldWeights(teams + 1);
        std::vector<double> moreOppositeWeights(teams + 1);
        EXPECT_EQ(fitPairing(more.holds, more.opposite, moreHoldWeights, moreOppositeWeights), turns);
        const std::string where = "bracket " + std::to_string(bracket) + ", team " + std::to_string(out) + " out";
        EXPECT_EQ(moreHoldWeights[out], 0) << where;
        EXPECT_EQ(moreOppositeWeights[out], 0) << where;
        for (int team = 0; team < teams; ++team) {
            const int moved = team < out ? team : team + 1;
            EXPECT_EQ(bits(moreHoldWeights[moved]), bits(holdWeights[team])) << where << ", team " << team;
            EXPECT_EQ(bits(moreOppositeWeights[moved]), bits(oppositeWeights[team])) << where << ", team " << team;
        }
    }
}

} // namespace
} // namespace tessellor
