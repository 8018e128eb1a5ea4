#include "simulator/standings.h"
#include "support/simulator/simulator_test.h"

#include <iostream>
#include <numeric>
#include <random>

// Plays the rest of a regular season many times from the model's own team weeks, each game won by the team that
// scores more, and holds the model's playoff odds to the share of seasons in which each team gets in. The weeks are the
// model's, so this measures only how it puts a season's games together: where one team's win is its opponent's loss.

namespace tessellor {
namespace {

constexpr int SEASONS = 40000;

class RivalGames : public SimulatorTest {
protected:
    /// By team, the share of seasons in which it reaches the playoffs: the division leaders first, the best record
    /// first, equal records settled by points, then by lot.
    std::vector<double> playedPlayoffs() {
        const int teams = league.numOfTeams();
        const BinValues& values = Projections::instance().TeamBinValues();
        std::vector<std::discrete_distribution<int>> weeks;
        std::mt19937_64 dice(46);
        std::vector<double> playoffs(teams);
        std::vector<double> wins(teams);
        std::vector<double> points(teams);
        std::vector<double> scored(teams);
        std::vector<double> lots(teams);
        std::vector<int> order(teams);
        std::uniform_real_distribution<double> lot;
        for (int week = league.nflWeek(); week <= league.numRegSeasonWeeks(); ++week) {
            for (int team = 0; team < teams; ++team) {
                const Distribution& chances = Variables::instance().getTeamDist(week, team);
                weeks.emplace_back(chances.begin(), chances.end());
            }
        }
        for (int run = 0; run < SEASONS; ++run) {
            for (int team = 0; team < teams; ++team) {
                wins[team] = 0;
                points[team] = 0;
                for (int week = 1; week < league.nflWeek(); ++week) {
                    points[team] += playedPoints(week, team);
                    for (const double result : league.getWeeklyResult(week, team).winLoss)
                        wins[team] += result;
                }
            }
            for (int week = league.nflWeek(); week <= league.numRegSeasonWeeks(); ++week) {
                for (int team = 0; team < teams; ++team) {
                    scored[team] = values[weeks[(week - league.nflWeek()) * teams + team](dice)];
                    points[team] += scored[team];
                }
                for (const std::optional<Matchup>& game : league.getMatchups(week)) {
                    const auto [home, away] = *game;
                    const bool homeWins = scored[home] != scored[away] ? scored[home] > scored[away] : lot(dice) < 0.5;
                    wins[homeWins ? home : away] += 1;
                }
            }
            for (int team = 0; team < teams; ++team)
                lots[team] = lot(dice);
            std::iota(order.begin(), order.end(), 0);
            std::ranges::sort(order, [&](int one, int other) {
                return std::tuple(wins[one], points[one], lots[one]) >
                       std::tuple(wins[other], points[other], lots[other]);
            });
            std::vector<int> seeds;
            std::vector<int> led;
            for (const int team : order) {
                const int division = league.teams()[team].divisionID;
                if (!contains(led, division)) {
                    led.push_back(division);
                    seeds.push_back(team);
                }
            }
            seeds.resize(std::min<std::size_t>(seeds.size(), league.numPlayoffTeams()));
            for (const int team : order) {
                if (std::ssize(seeds) < league.numPlayoffTeams() && !contains(seeds, team))
                    seeds.push_back(team);
            }
            for (const int team : seeds)
                playoffs[team] += 1.0 / SEASONS;
        }
        return playoffs;
    }

    /// The worst difference over the teams.
    double playoffsOff() {
        const std::vector<double> played = playedPlayoffs();
        const PlayoffTable& table = LeagueDetails::instance().PlayoffProjections();
        double worst = 0;
        for (int team = 0; team < league.numOfTeams(); ++team) {
            const std::vector<double>& seeds = table.at(league.numRegSeasonWeeks() + 1).at(team);
            worst = std::max(worst, std::abs(std::accumulate(seeds.begin(), seeds.end(), 0.0) - played[team]));
        }
        return worst;
    }
};

/// Some weeks from the end, a team that ends with many wins has mostly beaten the rivals it still plays, which then
/// end lower: taken as independent, these leagues came out 0.082 and 0.093 off on the playoffs, now 0.052 and 0.061.
TEST_F(RivalGames, WeighTheGamesBetweenTheTeamsThatPlayThem) {
    struct Shape {
        int teams;
        int week;
        int divisions;
        int playoffTeams;
    };
    for (const Shape& shape : {Shape{10, 10, 4, 6}, Shape{10, 10, 0, 4}}) {
        load({.week = shape.week,
              .teams = shape.teams,
              .divisions = shape.divisions,
              .playoffTeams = shape.playoffTeams});
        calculate();
        const double off = playoffsOff();
        std::cout << shape.teams << " teams, week " << shape.week << ", " << shape.divisions << " divisions, "
                  << shape.playoffTeams << " playoff teams: playoffs " << off << '\n';
        EXPECT_LE(off, 0.07) << shape.teams << " teams, week " << shape.week;
    }
}

} // namespace
} // namespace tessellor
