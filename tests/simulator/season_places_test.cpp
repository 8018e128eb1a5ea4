#include "simulator/season_places.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <set>

namespace tessellor {
namespace {

/// Every combination of the teams' outcomes, and every order of the teams that ends level, played out and seeded: the
/// division leaders first, then the others, each group in the order of the standings.
SeasonPlaces::Places enumerate(int places, const std::vector<SeasonOutcomes>& teams,
                               const std::vector<int>& divisionOf) {
    const int count = static_cast<int>(teams.size());
    SeasonPlaces::Places result(count, std::vector<double>(places, 0));
    std::vector<std::size_t> pick(count, 0);
    while (true) {
        double probability = 1;
        for (int team = 0; team < count; ++team)
            probability *= teams[team][pick[team]].probability;
        std::vector<int> order(count);
        std::iota(order.begin(), order.end(), 0);
        int orders = 0;
        SeasonPlaces::Places counted(count, std::vector<double>(places, 0));
        do {
            const bool follows = std::ranges::is_sorted(order, std::greater(),
                                                        [&](int team) { return teams[team][pick[team]].standing; });
            if (!follows)
                continue;
            ++orders;
            std::vector<int> seeds;
            std::vector<int> others;
            std::set<int> led;
            for (const int team : order)
                (divisionOf.empty() || led.insert(divisionOf[team]).second ? seeds : others).push_back(team);
            if (!divisionOf.empty())
                seeds.insert(seeds.end(), others.begin(), others.end());
            for (int place = 0; place < places; ++place)
                counted[seeds[place]][place] += 1;
        } while (std::ranges::next_permutation(order).found);
        for (int team = 0; team < count; ++team) {
            for (int place = 0; place < places; ++place)
                result[team][place] += probability * counted[team][place] / orders;
        }
        int team = 0;
        while (team < count && ++pick[team] == teams[team].size())
            pick[team++] = 0;
        if (team == count)
            return result;
    }
}

/// Random teams whose standings often meet, some of them certain, in leagues with and without divisions.
TEST(SeasonPlaces, AreWhatPlayingOutEveryCombinationGives) {
    std::mt19937 dice(27);
    for (int league = 0; league < 40; ++league) {
        const int count = 4 + league % 3;
        std::vector<SeasonOutcomes> teams(count);
        for (SeasonOutcomes& outcomes : teams) {
            const int ways = 1 + static_cast<int>(dice() % 3);
            std::set<double, std::greater<>> standings;
            while (std::ssize(standings) < ways)
                standings.insert(static_cast<double>(dice() % 5));
            double left = 1;
            for (const double standing : standings) {
                const double probability = standing == *standings.rbegin() ? left : left * (dice() % 7 + 1) / 8.0;
                outcomes.push_back({standing, probability});
                left -= probability;
            }
        }
        std::vector<int> divisionOf;
        if (league % 2 == 1) {
            for (int team = 0; team < count; ++team)
                divisionOf.push_back(team % 2);
        }
        const int places = 1 + league % 4;
        SeasonPlaces::Places found;
        SeasonPlaces seasonPlaces;
        seasonPlaces.run(places, teams, divisionOf, found);
        const SeasonPlaces::Places expected = enumerate(places, teams, divisionOf);
        for (int team = 0; team < count; ++team) {
            EXPECT_THAT(found[team], testing::Pointwise(testing::DoubleNear(1e-12), expected[team]))
                << "league " << league << ", team " << team;
        }
    }
}

TEST(SeasonPlaces, GiveATeamThatCannotReachAPlaceExactlyNothing) {
    const std::vector<SeasonOutcomes> teams = {{{3, 1}}, {{2, 0.5}, {0, 0.5}}, {{2, 1}}, {{1, 1}}};
    SeasonPlaces::Places places;
    SeasonPlaces().run(2, teams, {}, places);
    EXPECT_EQ(places[0], (std::vector<double>{1, 0}));
    EXPECT_EQ(places[3], (std::vector<double>{0, 0}));
    EXPECT_DOUBLE_EQ(places[1][1], 0.25);
}

} // namespace
} // namespace tessellor
