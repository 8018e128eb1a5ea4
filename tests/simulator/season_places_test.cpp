#include "simulator/season_places.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <set>
#include <span>

namespace tessellor {
namespace {

/// The lists as `SeasonPlaces` reads them.
std::vector<const SeasonOutcomes*> listsOf(const std::vector<SeasonOutcomes>& teams) {
    std::vector<const SeasonOutcomes*> lists;
    for (const SeasonOutcomes& team : teams)
        lists.push_back(&team);
    return lists;
}

/// Every combination of the teams' outcomes, and every order of the teams that end level, played out and seeded: the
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
        const auto standing = [&](int team) { return teams[team][pick[team]].standing; };
        std::vector<int> order(count);
        std::iota(order.begin(), order.end(), 0);
        std::ranges::stable_sort(order, std::greater(), standing);
        // The runs of teams that end level, each put in every order in turn.
        std::vector<std::pair<int, int>> runs;
        for (int first = 0; first < count;) {
            int last = first + 1;
            while (last < count && standing(order[last]) == standing(order[first]))
                ++last;
            runs.emplace_back(first, last);
            first = last;
        }
        int orders = 0;
        SeasonPlaces::Places counted(count, std::vector<double>(places, 0));
        const auto seed = [&] {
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
        };
        const auto permute = [&](const auto& self, std::size_t run) -> void {
            if (run == runs.size()) {
                seed();
                return;
            }
            const auto begin = order.begin() + runs[run].first;
            const auto end = order.begin() + runs[run].second;
            std::sort(begin, end);
            do {
                self(self, run + 1);
            } while (std::next_permutation(begin, end));
        };
        permute(permute, 0);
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

/// Random teams, each with up to `mostWays` outcomes among `standings` values, so that standings often meet.
std::vector<SeasonOutcomes> randomTeams(std::mt19937& dice, int count, int mostWays, int standings) {
    std::vector<SeasonOutcomes> teams(count);
    for (SeasonOutcomes& outcomes : teams) {
        const int ways = 1 + static_cast<int>(dice() % mostWays);
        std::set<double, std::greater<>> drawn;
        while (std::ssize(drawn) < ways)
            drawn.insert(static_cast<double>(dice() % standings));
        double left = 1;
        for (const double standing : drawn) {
            const double probability = standing == *drawn.rbegin() ? left : left * (dice() % 7 + 1) / 8.0;
            outcomes.push_back({standing, probability});
            left -= probability;
        }
    }
    return teams;
}

/// Random teams whose standings often meet, some of them certain, in leagues with and without divisions, seeding from
/// one team to most of the league.
TEST(SeasonPlaces, AreWhatPlayingOutEveryCombinationGives) {
    struct League {
        int teams;
        int divisions;
        int places;
        int mostWays;
    };
    std::vector<League> leagues;
    for (int league = 0; league < 40; ++league)
        leagues.push_back({4 + league % 3, league % 2 == 1 ? 2 : 0, 1 + league % 4, 3});
    // More places than the smaller counts hold, and as many wildcards as they hold but one.
    for (const League league : {League{10, 0, 6, 2},
                                {12, 3, 6, 2},
                                {8, 2, 5, 2},
                                {10, 0, 9, 2},
                                {10, 2, 7, 2},
                                {12, 3, 7, 2},
                                {12, 2, 11, 2},
                                {11, 0, 10, 2},
                                {9, 3, 8, 2}})
        leagues.push_back(league);
    std::mt19937 dice(27);
    for (std::size_t index = 0; index < leagues.size(); ++index) {
        const League& league = leagues[index];
        const std::vector<SeasonOutcomes> teams = randomTeams(dice, league.teams, league.mostWays, 5);
        std::vector<int> divisionOf;
        for (int team = 0; league.divisions > 0 && team < league.teams; ++team)
            divisionOf.push_back(team % league.divisions);
        SeasonPlaces::Places found;
        SeasonPlaces seasonPlaces;
        seasonPlaces.run(league.places, listsOf(teams), divisionOf, found);
        const SeasonPlaces::Places expected = enumerate(league.places, teams, divisionOf);
        for (int team = 0; team < league.teams; ++team) {
            EXPECT_THAT(found[team], testing::Pointwise(testing::DoubleNear(1e-12), expected[team]))
                << "league " << index << ", team " << team;
        }
    }
}

/// Games still to be played weighed in together: the same as placing the teams in each way that the games can go and
/// adding up the ways by their chances. Games within divisions count as pairs; where games cross divisions, the
/// divisions' counts are held jointly, or the games between them played out in turn where that is cheaper.
TEST(SeasonPlaces, OfGamesToComeAreTheirWaysAddedUp) {
    struct League {
        int teams;
        int divisions;
        int places;
        bool isWithinDivisions;
        /// Every other game within a division, the rest across.
        bool isMixed = false;
    };
    std::vector<League> leagues;
    for (int league = 0; league < 24; ++league)
        leagues.push_back({6 + league % 5, league % 3 == 0 ? 0 : 1 + league % 3, 1 + league % 6, league % 2 == 0});
    // Counted jointly, and with so many divisions that their games are played out in turn.
    for (const League league : {League{10, 2, 4, false},
                                {12, 3, 6, false},
                                {9, 3, 4, false},
                                {12, 6, 9, false},
                                {12, 4, 8, false},
                                {8, 2, 1, false},
                                // Games within divisions among those held jointly, with few wildcards, so that
                                // both teams of one can take their division's count to the cap.
                                {8, 2, 3, false, true},
                                {10, 2, 2, false, true},
                                {12, 3, 4, false, true},
                                {9, 3, 3, false, true}})
        leagues.push_back(league);
    std::mt19937 dice(13);
    for (std::size_t index = 0; index < leagues.size(); ++index) {
        const League& league = leagues[index];
        const int count = league.teams;
        const int places = league.places;
        const std::vector<SeasonOutcomes> lost = randomTeams(dice, count, 3, 6);
        const std::vector<SeasonOutcomes> won = randomTeams(dice, count, 3, 6);
        std::vector<int> divisionOf;
        for (int team = 0; league.divisions > 0 && team < count; ++team)
            divisionOf.push_back(team % league.divisions);
        // Teams play each other in turn, some of them not at all; the chances include certain games.
        std::vector<DecidingGame> games;
        std::vector<bool> plays(count, false);
        for (int home = 0; home < count; ++home) {
            for (int away = home + 1; away < count && !plays[home] && dice() % 4 != 0; ++away) {
                const bool isWithin = league.divisions == 0 || divisionOf[home] == divisionOf[away];
                const bool isWanted =
                    league.isMixed ? isWithin == (games.size() % 2 == 0) : isWithin || !league.isWithinDivisions;
                if (!plays[away] && isWanted) {
                    games.push_back({home, away, static_cast<double>(dice() % 5) / 4});
                    plays[home] = plays[away] = true;
                }
            }
        }
        std::vector<const SeasonOutcomes*> teams;
        std::vector<const SeasonOutcomes*> ifWon;
        for (int team = 0; team < count; ++team) {
            teams.push_back(&lost[team]);
            ifWon.push_back(plays[team] ? &won[team] : nullptr);
        }
        SeasonPlaces seasonPlaces;
        SeasonPlaces::Places found;
        seasonPlaces.run(places, teams, ifWon, games, divisionOf, found);

        SeasonPlaces::Places expected(count, std::vector<double>(places, 0));
        for (unsigned way = 0; way < 1U << games.size(); ++way) {
            double chance = 1;
            std::vector<const SeasonOutcomes*> played = teams;
            for (std::size_t game = 0; game < games.size(); ++game) {
                const bool homeWins = (way >> game & 1U) != 0;
                chance *= homeWins ? games[game].homeWins : 1 - games[game].homeWins;
                played[homeWins ? games[game].home : games[game].away] =
                    &won[homeWins ? games[game].home : games[game].away];
            }
            SeasonPlaces::Places seeds;
            seasonPlaces.run(places, played, divisionOf, seeds);
            for (int team = 0; team < count; ++team) {
                for (int place = 0; place < places; ++place)
                    expected[team][place] += chance * seeds[team][place];
            }
        }
        for (int team = 0; team < count; ++team) {
            EXPECT_THAT(found[team], testing::Pointwise(testing::DoubleNear(1e-12), expected[team]))
                << "league " << index << ", team " << team << ", " << games.size() << " games";
        }
    }
}

/// A run on lists as long as the last run's starts from that run's order, also where the lists have moved elsewhere.
/// Standings that pass each other, or come level, must come out in the order that a fresh run gives them, to the bit:
/// a team of a game that is level with itself in both its ways counts the way that it loses first.
TEST(SeasonPlaces, RunAgainOnListsAsLongAsBeforeComeOutAsAFreshRun) {
    std::mt19937 dice(5);
    const std::vector<int> divisions = {0, 1, 2, 0, 1, 2, 0, 1, 2, 0, 1, 2};
    const std::vector<DecidingGame> games = {{.home = 0, .away = 3, .homeWins = 0.6},
                                             {.home = 4, .away = 1, .homeWins = 0.3}};
    std::vector<SeasonOutcomes> lost = randomTeams(dice, 12, 4, 8);
    std::vector<SeasonOutcomes> won = randomTeams(dice, 12, 3, 8);
    const std::vector<const SeasonOutcomes*> lists = listsOf(lost);
    std::vector<const SeasonOutcomes*> ifWon(12, nullptr);
    for (const DecidingGame& game : games) {
        ifWon[game.home] = &won[game.home];
        ifWon[game.away] = &won[game.away];
    }
    SeasonPlaces reused;
    std::vector<SeasonOutcomes> elsewhere;
    for (int round = 0; round < 40; ++round) {
        for (std::vector<SeasonOutcomes>* side : {&lost, &won}) {
            for (SeasonOutcomes& outcomes : *side) {
                std::set<double, std::greater<>> drawn;
                while (drawn.size() < outcomes.size())
                    drawn.insert(static_cast<double>(dice() % 8));
                auto outcome = outcomes.begin();
                for (const double standing : drawn)
                    (outcome++)->standing = standing;
            }
        }
        const std::span<const int> divisionOf =
            round % 2 == 0 ? std::span<const int>(divisions) : std::span<const int>();
        const std::span<const DecidingGame> played = round % 4 < 2 ? std::span(games) : std::span<const DecidingGame>();
        // Every third round, the outcomes should the teams lose are read from a copy elsewhere, and those left behind
        // are spoilt.
        std::vector<const SeasonOutcomes*> read = lists;
        if (round % 3 == 2) {
            elsewhere = lost;
            read = listsOf(elsewhere);
            for (SeasonOutcomes& outcomes : lost) {
                for (SeasonOutcome& outcome : outcomes)
                    outcome.standing = -1;
            }
        }
        SeasonPlaces::Places again;
        SeasonPlaces::Places fresh;
        reused.run(6, read, ifWon, played, divisionOf, again);
        SeasonPlaces().run(6, read, ifWon, played, divisionOf, fresh);
        EXPECT_EQ(again, fresh) << "round " << round;
    }
}

/// Where rivals follow each outcome of a league of two divisions, the joint counts are worked out anew for every
/// outcome. Rivals whose games move nothing must leave every place as a run without rivals gives it, for games between
/// the divisions and within them, with a wildcard or two.
TEST(SeasonPlaces, RivalsThatMoveNothingLeaveTwoDivisionsPlacedAsWithoutThem) {
    std::mt19937 dice(21);
    constexpr int TEAMS = 12;
    std::vector<int> divisionOf;
    for (int team = 0; team < TEAMS; ++team)
        divisionOf.push_back(team % 2);
    // Four games between the divisions and one within each.
    std::vector<DecidingGame> games;
    for (int home = 0; home < 8; home += 2)
        games.push_back({.home = home, .away = home + 1, .homeWins = static_cast<double>(dice() % 5) / 4});
    games.push_back({.home = 8, .away = 10, .homeWins = 0.75});
    games.push_back({.home = 11, .away = 9, .homeWins = 0.5});
    std::vector<RivalGames> rivals(TEAMS);
    for (int team = 0; team < TEAMS; ++team) {
        for (int rival = 1; rival <= 4; ++rival)
            rivals[team].rivals.push_back({.team = (team + rival) % TEAMS, .first = rivals[team].shifts.size()});
        rivals[team].counts = 1;
        rivals[team].shifts.assign(rivals[team].rivals.size(), 0.0);
    }
    for (const int places : {3, 4, 5}) {
        const std::vector<SeasonOutcomes> lost = randomTeams(dice, TEAMS, 4, 7);
        const std::vector<SeasonOutcomes> won = randomTeams(dice, TEAMS, 4, 7);
        std::vector<const SeasonOutcomes*> ifWon(TEAMS, nullptr);
        for (const DecidingGame& game : games) {
            ifWon[game.home] = &won[game.home];
            ifWon[game.away] = &won[game.away];
        }
        SeasonPlaces coupled;
        coupled.conditionOn(rivals);
        SeasonPlaces::Places found;
        coupled.run(places, listsOf(lost), ifWon, games, divisionOf, found);
        ASSERT_TRUE(coupled.isCoupled());
        SeasonPlaces::Places expected;
        SeasonPlaces().run(places, listsOf(lost), ifWon, games, divisionOf, expected);
        for (int team = 0; team < TEAMS; ++team) {
            EXPECT_THAT(found[team], testing::Pointwise(testing::DoubleNear(1e-12), expected[team]))
                << places << " places, team " << team;
        }
    }
}

TEST(SeasonPlaces, GiveATeamThatCannotReachAPlaceExactlyNothing) {
    const std::vector<SeasonOutcomes> teams = {{{3, 1}}, {{2, 0.5}, {0, 0.5}}, {{2, 1}}, {{1, 1}}};
    SeasonPlaces::Places places;
    SeasonPlaces().run(2, listsOf(teams), {}, places);
    EXPECT_EQ(places[0], (std::vector<double>{1, 0}));
    EXPECT_EQ(places[3], (std::vector<double>{0, 0}));
    EXPECT_DOUBLE_EQ(places[1][1], 0.25);
}

} // namespace
} // namespace tessellor
