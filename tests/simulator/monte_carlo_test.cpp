/*
 * Draws every team's weekly points for thousands of seasons and holds the simulator's team points,
 * win chances, playoff odds and title odds to them. Points are drawn per position, combined into a
 * lineup per team and stored by week, team and season. The regular season and the bracket are then
 * played from that one store, so it must be full before any game is decided. A season is the same
 * index in every vector.
 */
#include "support/simulator/simulator_test.h"

#include <numbers>
#include <numeric>
#include <random>

// Plays the sample league's season out with continuous points, sharing nothing with the simulator but its inputs.

namespace tessellor {
namespace {

// For independent seasons the standard error of an estimated chance is at most sqrt(0.25 / 3000),
// about 0.009, well inside the limits on the playoffs and the title. The number is even so that
// each draw of luck has its opposite.
constexpr int SEASONS = 3000;
constexpr int TEAMS = 12;

/// The standard library's distributions differ between its implementations; its generators do not.
class Dice {
public:
    // The half keeps the result strictly between 0 and 1, so the logarithm taken of it in the
    // constructor stays finite.
    double uniform() { return (static_cast<double>(_generator()) + 0.5) / (std::mt19937::max() + 1.0); }
    // The table's size is a power of two that divides the generator's range, so the remainder
    // favours no entry.
    double normal() { return _normals[_generator() % _normals.size()]; }

    // Fills the table by the Box-Muller method, each value next to its negative, which makes the
    // table's mean zero.
    Dice() {
        for (std::size_t index = 0; index < _normals.size(); index += 2) {
            _normals[index] = std::sqrt(-2 * std::log(uniform())) * std::cos(2 * std::numbers::pi * uniform());
            _normals[index + 1] = -_normals[index];
        }
    }

private:
    std::mt19937 _generator{2016};
    std::vector<double> _normals = std::vector<double>(1 << 16);
};

class MonteCarlo : public SimulatorTest {
protected:
    /// By season, the points of the position's best players in a week, best first.
    using Depth = std::vector<std::array<double, 4>>;

    Depth drawPosition(int team, int week, int position) {
        Depth seasons(SEASONS);
        // Used as a standard deviation, whatever its name: it scales a standard normal draw with
        // no root taken.
        const double sd = simulator.playerDistributions.getVariance(position, week);
        for (const QString& playerID : playersOf(team, position)) {
            const double mean = projections.getPlayerFantasyPoints(playerID, week);
            const double absent = projections.getPlayerProbZero(playerID, week);
            for (auto& best : seasons) {
                double score = dice.uniform() < absent ? 0 : mean + sd * dice.normal();
                // Inserts the score and shifts the worse ones down: 12 into {15, 10, 4, 0} gives
                // {15, 12, 10, 4}. The places start at 0, so a negative score never enters.
                for (double& holder : best) {
                    if (score > holder)
                        std::swap(score, holder);
                }
            }
        }
        return seasons;
    }

    /// By season.
    std::vector<double> drawTeam(int team, int week) {
        // Looked up by position ID below, which relies on the used IDs running 0, 1, 2 and so on.
        std::vector<Depth> positions;
        for (const int position : league.usedPositionIDs())
            positions.push_back(drawPosition(team, week, position));

        std::vector<double> totals(SEASONS);
        std::vector<int> taken(positions.size());
        for (int slot = 0; slot < league.numOfLineupSlots(); ++slot) {
            const LineupSlot& eligible = league.getLineupRequirement(slot);
            // Every slot starts at the replacement level of its last eligible position, so a weak
            // or empty position never falls below it.
            std::vector<double> starter(SEASONS, simulator.pseudoPlayers.getPseudoWaiverThreshold(eligible.back()));
            for (const int position : eligible) {
                for (int run = 0; run < SEASONS; ++run)
                    starter[run] = std::max(starter[run], positions[position][run][taken[position]]);
                // A slot uses up a place in each position it accepts, not just the one that
                // supplied the starter. After an R and a W slot, a flex slot compares both
                // second-best players, and the next one both third-best. No position may be open
                // to more than four slots, the depth that is kept.
                ++taken[position];
            }
            const double accuracy = projections.getStarterAccuracy(slot);
            double luck = 0;
            for (int run = 0; run < SEASONS; ++run) {
                // Opposite luck in every second season makes the means settle sooner.
                luck = run % 2 == 0 ? accuracy * dice.normal() : -luck;
                totals[run] += std::max(0.0, starter[run] + luck);
            }
        }
        return totals;
    }

    // A level game goes to b.
    int winner(int run, int week, int a, int b) const { return points[week][a][run] > points[week][b][run] ? a : b; }

    /// Best first; equal records are settled by lot.
    std::array<int, TEAMS> seeds(int run) {
        std::array<double, TEAMS> wins{};
        // The lot is a fraction below 1 added to whole wins, so it separates equal records but
        // never outweighs a win: 9.9 stays behind 10.1.
        std::ranges::generate(wins, [this] { return dice.uniform(); });
        for (int week = 1; week <= league.numRegSeasonWeeks(); ++week) {
            // Each game is read without a check, so every matchup of the regular season must be
            // set.
            for (const std::optional<Matchup>& game : league.getMatchups(week))
                ++wins[winner(run, week, game->homeTeam, game->awayTeam)];
        }
        std::array<int, TEAMS> order{};
        std::iota(order.begin(), order.end(), 0);
        std::ranges::sort(order, std::ranges::greater(), [&](int team) { return wins[team]; });
        return order;
    }

    Projections& projections = Projections::instance();
    LeagueDetails& details = LeagueDetails::instance();
    Dice dice;
    // Weeks count from 1, so the first entry stays empty.
    std::array<std::array<std::vector<double>, TEAMS>, NFL_WEEKS + 1> points; ///< By week, team and season.
};

TEST_F(MonteCarlo, AgreesWithTheSimulator) {
    // No divisions, because seeds ranks by wins alone and puts no division leaders first.
    load({.week = -1, .divisions = 0});
    calculate();

    for (int week = 1; week <= league.lastWeek(); ++week) {
        for (int team = 0; team < TEAMS; ++team) {
            points[week][team] = drawTeam(team, week);
            const double mean = std::accumulate(points[week][team].begin(), points[week][team].end(), 0.0) / SEASONS;
            EXPECT_NEAR(details.getTeamFantasyPoints(team, Week{week}) / mean, 1, 0.02) << week << ' ' << team;
        }
    }

    for (const int week : {1, 7, 14}) {
        for (const std::optional<Matchup>& game : league.getMatchups(week)) {
            // Every draw of one team meets every draw of the other.
            std::vector<double> away = points[week][game->awayTeam];
            // Sorts a copy: the stored points must keep their order by season for the games played
            // below.
            std::ranges::sort(away);
            double wins = 0;
            // The search counts the away scores below this home score; dividing twice by the
            // number of seasons turns the count over all pairs into a chance.
            for (const double home : points[week][game->homeTeam])
                wins += static_cast<double>(std::ranges::lower_bound(away, home) - away.begin()) / SEASONS / SEASONS;
            EXPECT_NEAR(details.getWinProb(game->homeTeam, Week{week}, 0), wins, 0.025);
        }
    }

    std::array<double, TEAMS> reached{};
    std::array<double, TEAMS> titles{};
    for (int run = 0; run < SEASONS; ++run) {
        const std::array<int, TEAMS> seed = seeds(run);
        for (int place = 0; place < league.numPlayoffTeams(); ++place)
            reached[seed[place]] += 1.0 / SEASONS;
        // The bracket is written out for six teams: the two best seeds rest in week 15, then meet
        // the winners of 4 against 5 and 3 against 6, without reseeding.
        const int upper = winner(run, 16, seed[0], winner(run, 15, seed[3], seed[4]));
        const int lower = winner(run, 16, seed[1], winner(run, 15, seed[2], seed[5]));
        titles[winner(run, 17, upper, lower)] += 1.0 / SEASONS;
    }
    for (int team = 0; team < TEAMS; ++team) {
        // Week 15 opens the playoffs; a team's chances of the single seeds add up to its chance of
        // getting in.
        const std::vector<double>& seeding = details.PlayoffProjections()[15][team];
        EXPECT_NEAR(std::accumulate(seeding.begin(), seeding.end(), 0.0), reached[team], 0.07);
        EXPECT_NEAR(titleOdds()[team], titles[team], 0.08);
    }
}

} // namespace
} // namespace tessellor
