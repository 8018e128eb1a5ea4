#include "platform/lists.h"
#include "support/simulator/simulator_test.h"

#include <algorithm>
#include <iostream>
#include <numbers>
#include <numeric>
#include <random>
#include <set>

// Plays the sample league's remaining season out many times, as its own league would: every player's points drawn
// from his distribution, the lineup that a manager would set, the schedule, the results so far, the division leaders
// seeded first and the bracket played game by game. Only equal records are settled by lot, because the model knows no
// tie-breakers. It shares nothing with the simulator but its inputs, and holds the title and playoff odds to what these
// seasons give.

namespace tessellor {
namespace {

constexpr int SEASONS = 40000;

/// The standard library's distributions differ between its implementations; its generators do not.
class Dice {
public:
    double uniform() { return (static_cast<double>(_generator()) + 0.5) / (std::mt19937::max() + 1.0); }
    double normal() { return _normals[_generator() % _normals.size()]; }

    Dice() {
        for (std::size_t index = 0; index < _normals.size(); index += 2) {
            const double radius = std::sqrt(-2 * std::log(uniform()));
            const double angle = 2 * std::numbers::pi * uniform();
            _normals[index] = radius * std::cos(angle);
            _normals[index + 1] = radius * std::sin(angle);
        }
    }

private:
    std::mt19937 _generator{2026};
    std::vector<double> _normals = std::vector<double>(1 << 16);
};

/// The worst disagreement over the teams of one league.
struct Agreement {
    double title = 0;
    double playoffs = 0;
};

class PlayedSeasons : public SimulatorTest {
protected:
    /// Each team's points in each week still to come, by week, team and season.
    void drawWeeks() {
        for (int week = 1; week <= NFL_WEEKS; ++week) {
            for (int team = 0; team < league.numOfTeams(); ++team) {
                if (week < league.nflWeek())
                    points[week][team].assign(SEASONS, playedPoints(week, team));
                else if (week == league.nflWeek())
                    points[week][team] = drawCurrentWeek(team, week);
                else
                    points[week][team] = drawLaterWeek(team, week);
            }
        }
    }

    /// Plays every season in the league's present format.
    Agreement play() {
        const int teams = league.numOfTeams();
        std::vector<double> reached(teams);
        std::vector<double> titles(teams);
        for (int run = 0; run < SEASONS; ++run) {
            const std::vector<int> seeds = seed(run);
            for (int place = 0; place < league.numPlayoffTeams(); ++place)
                reached[seeds[place]] += 1.0 / SEASONS;
            titles[champion(run, seeds)] += 1.0 / SEASONS;
        }

        const std::vector<double> odds = titleOdds();
        const std::vector<std::vector<double>>& seeding = details.PlayoffProjections()[league.numRegSeasonWeeks() + 1];
        Agreement worst;
        for (int team = 0; team < teams; ++team) {
            const double playoffs = std::accumulate(seeding[team].begin(), seeding[team].end(), 0.0);
            worst.title = std::max(worst.title, std::abs(odds[team] - titles[team]));
            worst.playoffs = std::max(worst.playoffs, std::abs(playoffs - reached[team]));
        }
        return worst;
    }

    std::array<std::array<std::vector<double>, 16>, NFL_WEEKS + 1> points; ///< By week, team and season.
    bool tiesByPoints = false;
    LeagueDetails& details = LeagueDetails::instance();

private:
    double playedPoints(int week, int team) const { return league.getWeeklyResult(week, team).fantasyPoints; }

    /// A player's points in one week: the value of a bin, drawn with the bin's probability.
    class Draw {
    public:
        Draw(const QString& playerID, int week) {
            Projections& projections = Projections::instance();
            const Distribution& distribution = projections.getPlayerProbDist(playerID, week);
            _values = projections.getBinValues(LeagueConfiguration::instance().getPlayer(playerID)->positionID);
            std::partial_sum(distribution.begin(), distribution.end(), _upTo.begin());
            _upTo[MAX_BIN] = std::max(_upTo[MAX_BIN], 1.0);
            for (int index = 0, bin = 0; index < std::ssize(_firstBin); ++index) {
                while (bin < MAX_BIN && _upTo[bin] < static_cast<double>(index) / std::ssize(_firstBin))
                    ++bin;
                _firstBin[index] = static_cast<std::uint8_t>(bin);
            }
        }

        double operator()(Dice& dice) const {
            const double chance = dice.uniform();
            int bin = _firstBin[static_cast<std::size_t>(chance * std::ssize(_firstBin))];
            while (bin < MAX_BIN && chance > _upTo[bin])
                ++bin;
            return _values[bin];
        }

    private:
        std::array<double, BINS> _upTo{};
        std::array<std::uint8_t, 256> _firstBin{}; ///< Where to start looking, by the first digits of the chance.
        BinValues _values{};
    };

    /// This week the lineup is set before the games, from the projections: each slot takes the best-projected player
    /// that its positions have left.
    std::vector<double> drawCurrentWeek(int team, int week) {
        std::vector<QString> starters;
        for (int slot = 0; slot < league.numOfLineupSlots(); ++slot) {
            std::optional<QString> chosen;
            double best = 0;
            for (const int position : league.getLineupRequirement(slot)) {
                for (const QString& playerID : playersOf(team, position)) {
                    const double projected = projections.getPlayerFantasyPoints(playerID, week);
                    if (!contains(starters, playerID) && (!chosen || projected > best)) {
                        chosen = playerID;
                        best = projected;
                    }
                }
            }
            if (chosen)
                starters.push_back(*chosen);
        }
        std::vector<double> totals(SEASONS);
        for (const QString& playerID : starters) {
            const Draw draw(playerID, week);
            for (double& total : totals)
                total += draw(dice);
        }
        return totals;
    }

    /// By a later week the manager knows who is best: a position's first slot gets its best player of that week, the
    /// second its second best, a flex slot the best of what is left, and a replacement when all are worse. On game day
    /// the starter still scores more or less than was known.
    std::vector<double> drawLaterWeek(int team, int week) {
        const int positions = static_cast<int>(league.positions().size());
        std::vector<std::vector<Draw>> players(positions);
        for (int position = 0; position < positions; ++position) {
            for (const QString& playerID : playersOf(team, position))
                players[position].emplace_back(playerID, week);
        }
        std::vector<double> replacements;
        std::vector<double> accuracies;
        for (int slot = 0; slot < league.numOfLineupSlots(); ++slot) {
            replacements.push_back(
                simulator.pseudoPlayers.getPseudoWaiverThreshold(league.getLineupRequirement(slot).back()));
            accuracies.push_back(projections.getStarterAccuracy(slot));
        }
        // By position, its best players of the week, best first.
        constexpr int DEPTH = 4; // deeper than any position's slots reach in the sample lineup
        std::vector<std::array<double, DEPTH>> ranked(positions);

        std::vector<double> totals(SEASONS);
        for (double& total : totals) {
            for (int position = 0; position < positions; ++position) {
                ranked[position].fill(-INFINITY);
                for (const Draw& draw : players[position]) {
                    double drawn = draw(dice);
                    for (double& holder : ranked[position]) {
                        if (drawn > holder)
                            std::swap(drawn, holder);
                    }
                }
            }
            std::vector<int> taken(positions);
            for (int slot = 0; slot < league.numOfLineupSlots(); ++slot) {
                const LineupSlot& eligible = league.getLineupRequirement(slot);
                double starter = replacements[slot];
                for (const int position : eligible) {
                    if (taken[position] < DEPTH)
                        starter = std::max(starter, ranked[position][taken[position]]);
                    ++taken[position];
                }
                total += std::max(0.0, starter + accuracies[slot] * dice.normal());
            }
        }
        return totals;
    }

    /// Best first: the division leaders where there are divisions, then the others, by wins or by points alone. The
    /// model knows no tie-breakers, so equal records are settled by lot, or by points with `tiesByPoints`.
    std::vector<int> seed(int run) {
        const int teams = league.numOfTeams();
        const bool byWins = league.regSeasonWinCriteria() == RegSeasonWinCriteria::WINS;
        std::vector<double> wins(teams);
        std::vector<double> totals(teams);
        std::vector<double> lots(teams);
        std::ranges::generate(lots, [this] { return dice.uniform(); });
        for (int week = 1; week <= league.numRegSeasonWeeks(); ++week) {
            for (const std::optional<Matchup>& game : league.getMatchups(week)) {
                const double home = points[week][game->homeTeam][run];
                const double away = points[week][game->awayTeam][run];
                wins[game->homeTeam] += home > away ? 1 : (home == away ? 0.5 : 0);
                wins[game->awayTeam] += away > home ? 1 : (home == away ? 0.5 : 0);
            }
            for (int team = 0; team < teams; ++team)
                totals[team] += points[week][team][run];
        }

        std::vector<int> order(teams);
        std::iota(order.begin(), order.end(), 0);
        std::ranges::stable_sort(order, std::ranges::greater(), [&](int team) {
            return std::pair(byWins ? wins[team] : totals[team], byWins && !tiesByPoints ? lots[team] : totals[team]);
        });
        if (league.divisionNames().size() < 2)
            return order;
        std::set<int> led;
        std::vector<int> leaders;
        std::vector<int> others;
        for (const int team : order)
            (led.insert(league.teams()[team].divisionID).second ? leaders : others).push_back(team);
        leaders.insert(leaders.end(), others.begin(), others.end());
        return leaders;
    }

    /// A fixed bracket: the best seeds rest in the first round, the others play from the outside in, and the winner
    /// keeps the better seed's place.
    int champion(int run, std::vector<int> bracket) {
        bracket.resize(league.numPlayoffTeams());
        for (int week = league.numRegSeasonWeeks() + 1; week <= league.lastWeek(); ++week) {
            const int after = 1 << (league.lastWeek() - week);
            const int games = std::ssize(bracket) - after;
            const int byes = std::ssize(bracket) - 2 * games;
            std::vector<int> winners(bracket.begin(), bracket.begin() + byes);
            for (int slot = byes; slot < after; ++slot) {
                const int better = bracket[slot];
                const int worse = bracket[std::ssize(bracket) - 1 - (slot - byes)];
                winners.push_back(points[week][worse][run] > points[week][better][run] ? worse : better);
            }
            bracket = std::move(winners);
        }
        return bracket.front();
    }

    Projections& projections = Projections::instance();
    Dice dice;
};

class PlayedSeasonsOfLeague : public PlayedSeasons, public testing::WithParamInterface<std::tuple<int, int>> {};

/// In every format of the league, before the season and in its middle. `TESSELLOR_TIES_BY_POINTS=1` settles equal
/// records as the league does, to measure what the model leaves out.
TEST_P(PlayedSeasonsOfLeague, GiveTheModelsTitleAndPlayoffOdds) {
    const auto [week, divisions] = GetParam();
    tiesByPoints = qEnvironmentVariableIsSet("TESSELLOR_TIES_BY_POINTS");
    load({.week = week, .divisions = divisions});
    calculate();
    drawWeeks();
    for (const int playoffTeams : {4, 6}) {
        for (const QString& criterion : {RegSeasonWinCriteria::WINS, RegSeasonWinCriteria::FANTASY_POINTS}) {
            league.setNumPlayoffTeams(playoffTeams);
            league.setRegSeasonWinCriteria(criterion);
            calculate();
            const Agreement worst = play();
            const QString format = QString("week %1, %2 divisions, %3 playoff teams, %4: title %5, playoffs %6")
                                       .arg(week)
                                       .arg(divisions)
                                       .arg(playoffTeams)
                                       .arg(criterion)
                                       .arg(worst.title, 0, 'f', 3)
                                       .arg(worst.playoffs, 0, 'f', 3);
            std::cout << qPrintable(format) << '\n';
            EXPECT_LE(worst.title, 0.035) << qPrintable(format);
            EXPECT_LE(worst.playoffs, 0.08) << qPrintable(format);
        }
    }
}
INSTANTIATE_TEST_SUITE_P(WeekAndDivisions, PlayedSeasonsOfLeague,
                         testing::Combine(testing::Values(-1, 6), testing::Values(0, 3)));

} // namespace
} // namespace tessellor
