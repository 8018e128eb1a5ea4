#include "platform/lists.h"
#include "support/simulator/simulator_test.h"

#include <algorithm>
#include <atomic>
#include <iostream>
#include <map>
#include <numbers>
#include <numeric>
#include <thread>

// Plays the sample league's remaining season out many times, as its own league would: every player's points drawn
// from his distribution, the lineup that a manager would set, the schedule, the results so far, the division leaders
// seeded first, equal records settled by points, and the bracket played game by game, a round of several weeks by
// the sum of its weeks. Once the regular season is over the bracket is the one the league itself seeded.
//
// It shares with the simulator only what a season is played from: the players' weekly distributions and the values of
// their bins, their projected points for the lineup of the current week, the league's rosters, lineup slots, schedule
// and results and, once its regular season is over, its seeds; and two of the model's figures for a later week's
// lineup, each slot's replacement level and the spread of a starter's points about what was known of him. Its own code
// draws the points, sets the lineups, plays the games, ranks the teams and walks the bracket, and it holds the title
// and playoff odds to what these seasons give.

namespace tessellor {
namespace {

/// With 20,000 seasons the standard error of an estimated chance p is sqrt(p (1 - p) / 20,000): at most 0.0035, a
/// tenth of the limit on the title and less than a twentieth of that on the playoffs.
constexpr int SEASONS = 20000;
/// The seasons are drawn and played on so many threads, each season from dice of its own, so that what they give does
/// not depend on which thread played it.
constexpr int THREADS = 4;

/// The standard library's distributions differ between its implementations; this generator (splitmix64) is ours. It
/// is a plain value, so that a loop can keep it in a register.
struct Dice {
    std::uint64_t bits() {
        std::uint64_t mixed = state += 0x9e3779b97f4a7c15;
        mixed = (mixed ^ (mixed >> 30)) * 0xbf58476d1ce4e5b9;
        mixed = (mixed ^ (mixed >> 27)) * 0x94d049bb133111eb;
        return mixed ^ (mixed >> 31);
    }
    std::uint32_t chance() { return static_cast<std::uint32_t>(bits() >> 32); }
    double uniform() { return (static_cast<double>(bits() >> 11) + 0.5) / 0x1p53; }

    std::uint64_t state = 2026;

    /// Dice of their own for each of a few numbers, such as a week and a team.
    static Dice of(std::uint64_t first, std::uint64_t second = 0) {
        Dice mixer{.state = first * 0x100000001b3 + second};
        return {.state = mixer.bits()};
    }
};

/// Runs `work(0)` to `work(count - 1)` on `THREADS` threads; each index writes only what is its own.
template <typename Work>
void inParallel(int count, const Work& work) {
    std::atomic<int> next{0};
    std::vector<std::thread> threads;
    for (int thread = 0; thread < std::min(THREADS, count); ++thread) {
        threads.emplace_back([&] {
            for (int index = next++; index < count; index = next++)
                work(index);
        });
    }
    for (std::thread& thread : threads)
        thread.join();
}

/// Standard normal draws: a table small enough for the cache, made exactly standard so that its few thousand values
/// give the noise its spread.
class Normals {
public:
    Normals() {
        Dice dice{.state = 1};
        for (std::size_t index = 0; index < _values.size(); index += 2) {
            const double radius = std::sqrt(-2 * std::log(dice.uniform()));
            const double angle = 2 * std::numbers::pi * dice.uniform();
            _values[index] = radius * std::cos(angle);
            _values[index + 1] = radius * std::sin(angle);
        }
        const double mean = std::accumulate(_values.begin(), _values.end(), 0.0) / std::ssize(_values);
        double squares = 0;
        for (double& value : _values) {
            value -= mean;
            squares += value * value;
        }
        const double spread = std::sqrt(squares / std::ssize(_values));
        for (double& value : _values)
            value /= spread;
    }

    double operator()(std::uint32_t chance) const { return _values.data()[chance >> 20]; }

private:
    std::vector<double> _values = std::vector<double>(1 << 12);
};

/// A player's points in one week: the value of a bin, drawn with the bin's probability. Each of sixteen columns holds
/// one sixteenth of the chance, split between two values (the alias method), so a draw is one look-up.
class Draw {
public:
    Draw(const Distribution& distribution, const BinValues& values) {
        const double total = std::accumulate(distribution.begin(), distribution.end(), 0.0);
        std::array<double, BINS> share{};
        std::vector<int> small;
        std::vector<int> large;
        for (int bin = 0; bin < BINS; ++bin) {
            share[bin] = total > 0 ? std::max(0.0, distribution[bin]) * BINS / total : (bin == 0 ? BINS : 0);
            (share[bin] < 1 ? small : large).push_back(bin);
            _columns[bin] = {.below = WHOLE, .values = {values[bin], values[bin]}};
        }
        while (!small.empty() && !large.empty()) {
            const int under = small.back();
            const int over = large.back();
            small.pop_back();
            _columns[under].below = static_cast<std::uint32_t>(std::lround(share[under] * WHOLE));
            _columns[under].values[1] = values[over];
            share[over] -= 1 - share[under];
            if (share[over] < 1) {
                large.pop_back();
                small.push_back(over);
            }
        }
    }

    /// The first four bits of the chance pick the column, the others the value in it.
    double operator()(std::uint32_t chance) const {
        const Column& column = _columns.data()[chance >> 28];
        return column.values.data()[(chance & (WHOLE - 1)) >= column.below];
    }

private:
    static constexpr std::uint32_t WHOLE = 1 << 28;

    struct Column {
        std::uint32_t below; ///< Of `WHOLE`, the part of the column that holds the first value.
        std::array<double, 2> values;
    };
    std::array<Column, BINS> _columns{};
};

/// By team, the chances to win the league and to reach its playoffs.
struct Odds {
    std::vector<double> title;
    std::vector<double> playoffs;
};

/// The certainties that the played seasons deny: a team with a chance of 1 % or more is not shown as out, one that
/// misses the playoffs in 1 % of the seasons or more not as in, and one that never gets there shows less than 1 %.
/// Each is described, after `format`, by its team and the two figures.
QStringList deniedCertainties(const QString& format, const Odds& shown, const Odds& played) {
    QStringList denied;
    for (std::size_t team = 0; team < shown.title.size(); ++team) {
        for (const auto& [odds, chance, what, canBeCertain] :
             {std::tuple(shown.title[team], played.title[team], "title", false),
              std::tuple(shown.playoffs[team], played.playoffs[team], "playoffs", true)}) {
            if ((chance >= 0.01 && odds == 0) || (chance == 0 && odds >= 0.01) ||
                (canBeCertain && chance <= 0.99 && odds == 1))
                denied << QString("%1, team %2's %3: shown %4, played %5")
                              .arg(format)
                              .arg(team)
                              .arg(what)
                              .arg(odds)
                              .arg(chance);
        }
    }
    return denied;
}

/// What ranks the teams of a regular season.
enum class By { Wins, Points, VictoryPoints };

const QString& criterionOf(By by) {
    switch (by) {
    case By::Wins: return RegSeasonWinCriteria::WINS;
    case By::Points: return RegSeasonWinCriteria::FANTASY_POINTS;
    case By::VictoryPoints: return RegSeasonWinCriteria::VICTORY_POINTS;
    }
    return RegSeasonWinCriteria::WINS;
}

By byOf(const QString& criterion) {
    if (criterion == RegSeasonWinCriteria::VICTORY_POINTS)
        return By::VictoryPoints;
    return criterion == RegSeasonWinCriteria::WINS ? By::Wins : By::Points;
}

/// Teams, seeds and brackets fit in arrays of this size.
constexpr int MOST_TEAMS = 16;
using Teams = std::array<int, MOST_TEAMS>;

/// How the seasons of a league are played out, as plain data that the threads share.
struct Format {
    By by = By::Wins;
    int places = 0;
    std::vector<int> divisionOf; ///< By team; empty where the league has fewer than two divisions.
    int firstPlayoffWeek = 0;
    int lastWeek = 0;
    int roundWeeks = 1;
    std::vector<int> bracket; ///< The league's own seeds; where empty, each season's standings seed it.
};

class PlayedSeasons : public testing::Test, public SimulatorWorld {
protected:
    explicit PlayedSeasons(SampleSize size = SampleSize::Small) : SimulatorWorld(size) {}

    /// Each team's points in every week that the season can reach, by week, team and season, and each season's record
    /// over the regular season.
    void drawWeeks() {
        const int teams = league.numOfTeams();
        ASSERT_LE(teams, MOST_TEAMS);
        const int last = std::min(NFL_WEEKS, league.numRegSeasonWeeks() + 3 * league.weeksPerPlayoffMatchup());
        const LaterLineup lineup = laterLineup();
        std::vector<TeamWeek> toDraw;
        for (int week = 1; week <= last; ++week) {
            for (int team = 0; team < teams; ++team) {
                if (week < league.nflWeek())
                    points[week][team].assign(SEASONS, playedPoints(week, team));
                else
                    toDraw.push_back(teamWeek(week, team));
            }
        }
        inParallel(static_cast<int>(toDraw.size()), [&](int index) {
            const TeamWeek& drawn = toDraw[index];
            Dice dice = Dice::of(drawn.week, drawn.team);
            points[drawn.week][drawn.team] =
                drawn.isCurrent ? drawCurrentWeek(drawn, dice) : drawLaterWeek(drawn, lineup, dice);
        });
        tally();
    }

    /// Evaluates the league again after a change of its format, its playoff places, divisions or criterion, which the
    /// blend does not read.
    void calculateFormat() {
        simulator.playerDistributions.clear();
        for (const int step : {0, 1, 2})
            simulator.playerDistributions.run(Sport::NATIONAL_FOOTBALL_LEAGUE, step);
        fillRosters();
        runStages();
    }

    /// The league's present format; with `bracket`, played from the league's own seeds.
    Format formatOfLeague(std::vector<int> bracket = {}) const {
        Format format{.by = byOf(league.regSeasonWinCriteria()),
                      .places = league.numPlayoffTeams(),
                      .divisionOf = {},
                      .firstPlayoffWeek = league.numRegSeasonWeeks() + 1,
                      .lastWeek = league.lastWeek(),
                      .roundWeeks = league.weeksPerPlayoffMatchup(),
                      .bracket = std::move(bracket)};
        if (league.divisionNames().size() >= 2) {
            for (int team = 0; team < league.numOfTeams(); ++team)
                format.divisionOf.push_back(league.teams()[team].divisionID);
        }
        return format;
    }

    /// Plays every season in the format: the playoffs seeded by each season's standings or by the format's bracket.
    Odds play(const Format& format) const {
        const int teams = league.numOfTeams();
        constexpr int CHUNKS = 20;
        std::vector<std::vector<int>> titles(CHUNKS, std::vector<int>(teams));
        std::vector<std::vector<int>> placed(CHUNKS, std::vector<int>(teams));
        Teams fixed{};
        std::ranges::copy(format.bracket, fixed.begin());
        inParallel(CHUNKS, [&](int chunk) {
            for (int run = chunk * SEASONS / CHUNKS; run < (chunk + 1) * SEASONS / CHUNKS; ++run) {
                const Teams seeds = format.bracket.empty() ? seed(format, run) : fixed;
                for (int place = 0; place < format.places; ++place)
                    ++placed[chunk][seeds[place]];
                ++titles[chunk][champion(format, run, seeds)];
            }
        });
        Odds played{.title = std::vector<double>(teams), .playoffs = std::vector<double>(teams)};
        for (int chunk = 0; chunk < CHUNKS; ++chunk) {
            for (int team = 0; team < teams; ++team) {
                played.title[team] += titles[chunk][team];
                played.playoffs[team] += placed[chunk][team];
            }
        }
        for (int team = 0; team < teams; ++team) {
            played.title[team] /= SEASONS;
            played.playoffs[team] /= SEASONS;
        }
        return played;
    }
    Odds play(std::vector<int> bracket = {}) const { return play(formatOfLeague(std::move(bracket))); }

    Odds model() const {
        Odds odds{.title = titleOdds(), .playoffs = {}};
        for (const std::vector<double>& team : details.PlayoffProjections()[league.numRegSeasonWeeks() + 1])
            odds.playoffs.push_back(std::accumulate(team.begin(), team.end(), 0.0));
        return odds;
    }

    /// The worst differences over the teams.
    struct Worst {
        double title = 0;
        double playoffs = 0;
        QStringList denied; ///< The certainties shown that the played seasons deny.
    };

    /// The worst differences over the teams, and the certainties that the played seasons deny (`deniedCertainties`).
    static Worst compare(const QString& format, const Odds& shown, const Odds& played) {
        Worst worst;
        for (std::size_t team = 0; team < shown.title.size(); ++team) {
            worst.title = std::max(worst.title, std::abs(shown.title[team] - played.title[team]));
            worst.playoffs = std::max(worst.playoffs, std::abs(shown.playoffs[team] - played.playoffs[team]));
        }
        worst.denied = deniedCertainties(format, shown, played);
        return worst;
    }

    static void report(const QString& format, double title, std::optional<double> playoffs = {}) {
        QString line = QString("%1: title %2").arg(format).arg(title, 0, 'f', 3);
        if (playoffs)
            line += QString(", playoffs %1").arg(*playoffs, 0, 'f', 3);
        std::cout << qPrintable(line) << '\n';
    }

    /// The seeds as the league gave them once its regular season was over, which its first playoff week pairs from
    /// the outside in.
    std::vector<int> leaguesSeeds() const {
        std::vector<int> seeds = sample.seeding();
        seeds.resize(league.numPlayoffTeams());
        const WeekMatchups& games = league.getMatchups(league.numRegSeasonWeeks() + 1);
        const int byes = std::ssize(seeds) - 2 * std::ssize(games);
        for (int game = 0; game < std::ssize(games); ++game) {
            EXPECT_EQ(std::minmax(games[game]->homeTeam, games[game]->awayTeam),
                      std::minmax(seeds[byes + game], seeds[std::ssize(seeds) - 1 - game]))
                << "game " << game;
        }
        return seeds;
    }

    /// Where there are divisions, their leaders come first.
    std::vector<int> leadersFirst(const std::vector<int>& order) const {
        if (league.divisionNames().size() < 2)
            return order;
        std::vector<int> led;
        std::vector<int> leaders;
        std::vector<int> others;
        for (const int team : order) {
            const int division = league.teams()[team].divisionID;
            const bool leads = !contains(led, division);
            if (leads)
                led.push_back(division);
            (leads ? leaders : others).push_back(team);
        }
        leaders.insert(leaders.end(), others.begin(), others.end());
        return leaders;
    }

    std::array<std::array<std::vector<double>, MOST_TEAMS>, NFL_WEEKS + 1> points; ///< By week, team and season.
    struct Record {
        double wins = 0;
        double points = 0;
        double victoryPoints = 0;
    };
    std::vector<Record> records; ///< By season and team.
    bool tiesByPoints = true;
    LeagueDetails& details = LeagueDetails::instance();

private:
    /// What a later week's lineup takes, the same for every team and week.
    struct LaterLineup {
        std::vector<LineupSlot> eligible;
        std::vector<double> replacements;
        std::vector<double> accuracies;
        std::vector<int> depths; ///< By position, how many of its best players a lineup can start.
    };

    /// What a team's week is drawn from: this week its starters, a later week its players by position.
    struct TeamWeek {
        int week = 0;
        int team = 0;
        bool isCurrent = false;
        std::vector<Draw> starters;
        std::vector<std::vector<Draw>> byPosition;
    };

    /// A position's first slot gets its best player of the week, the second its second best, and so on: deeper than
    /// any position's slots reach in the sample lineup.
    static constexpr int DEPTH = 4;

    double playedPoints(int week, int team) const { return league.getWeeklyResult(week, team).fantasyPoints; }

    Draw drawOf(const QString& playerID, int week) {
        return {projections.getPlayerProbDist(playerID, week),
                projections.getBinValues(league.getPlayer(playerID)->positionID)};
    }

    LaterLineup laterLineup() {
        LaterLineup lineup;
        lineup.depths.resize(league.positions().size());
        for (int slot = 0; slot < league.numOfLineupSlots(); ++slot) {
            lineup.eligible.push_back(league.getLineupRequirement(slot));
            lineup.replacements.push_back(
                simulator.pseudoPlayers.getPseudoWaiverThreshold(lineup.eligible.back().back()));
            lineup.accuracies.push_back(projections.getStarterAccuracy(slot));
            for (const int position : lineup.eligible.back())
                lineup.depths[position] = std::min(DEPTH, lineup.depths[position] + 1);
        }
        return lineup;
    }

    /// This week the lineup is set before the games, from the projections: each slot takes the best-projected player
    /// that its positions have left.
    TeamWeek teamWeek(int week, int team) {
        TeamWeek drawn{.week = week, .team = team, .isCurrent = week == league.nflWeek()};
        if (!drawn.isCurrent) {
            for (int position = 0; position < std::ssize(league.positions()); ++position) {
                drawn.byPosition.emplace_back();
                for (const QString& playerID : playersOf(team, position))
                    drawn.byPosition.back().push_back(drawOf(playerID, week));
            }
            return drawn;
        }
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
            if (chosen) {
                starters.push_back(*chosen);
                drawn.starters.push_back(drawOf(*chosen, week));
            }
        }
        return drawn;
    }

    static std::vector<double> drawCurrentWeek(const TeamWeek& drawn, Dice& dice) {
        std::vector<double> totals(SEASONS);
        for (const Draw& draw : drawn.starters) {
            for (double& total : totals)
                total += draw(dice.chance());
        }
        return totals;
    }

    /// By a later week the manager knows who is best: a position's first slot gets its best player of that week, the
    /// second its second best, a flex slot the best of what is left, and a replacement when all are worse. On game day
    /// the starter still scores more or less than was known.
    std::vector<double> drawLaterWeek(const TeamWeek& drawn, const LaterLineup& lineup, Dice& dice) const {
        constexpr int BLOCK = 256; // seasons drawn side by side, whose rankings stay in the cache
        const int positions = static_cast<int>(lineup.depths.size());
        // By position and place, the week's best players in each run of the block, best first.
        std::vector<std::array<std::array<double, BLOCK>, DEPTH>> ranked(positions);
        std::vector<double> totals(SEASONS);
        Dice local = dice;
        for (int first = 0; first < SEASONS; first += BLOCK) {
            const int count = std::min(BLOCK, SEASONS - first);
            for (int position = 0; position < positions; ++position) {
                const int depth = lineup.depths[position];
                std::array<double*, DEPTH> places{};
                for (int place = 0; place < depth; ++place) {
                    places[place] = ranked[position][place].data();
                    std::fill_n(places[place], count, -INFINITY);
                }
                for (const Draw& draw : drawn.byPosition[position]) {
                    for (int run = 0; run < count; ++run) {
                        double drawnPoints = draw(local.chance());
                        for (int place = 0; place < depth; ++place) {
                            double& held = places[place][run];
                            const double worse = std::min(held, drawnPoints);
                            held = std::max(held, drawnPoints);
                            drawnPoints = worse;
                        }
                    }
                }
            }
            std::vector<int> taken(positions);
            double* const sums = totals.data() + first;
            for (int slot = 0; slot < std::ssize(lineup.eligible); ++slot) {
                std::array<double, BLOCK> starters;
                starters.fill(lineup.replacements[slot]);
                for (const int position : lineup.eligible[slot]) {
                    if (taken[position] < lineup.depths[position]) {
                        const double* candidates = ranked[position][taken[position]].data();
                        for (int run = 0; run < count; ++run)
                            starters.data()[run] = std::max(starters.data()[run], candidates[run]);
                    }
                    ++taken[position];
                }
                const double accuracy = lineup.accuracies[slot];
                for (int run = 0; run < count; ++run)
                    sums[run] += std::max(0.0, starters.data()[run] + accuracy * normals(local.chance()));
            }
        }
        dice = local;
        return totals;
    }

    /// Every season's record over the regular season. A week's victory points are those of its rank, the number of
    /// teams that scored more, and of its wins.
    void tally() {
        const int teams = league.numOfTeams();
        const VictoryPointRules rules = league.victoryPointRules();
        std::vector<std::vector<std::pair<int, int>>> games(league.numRegSeasonWeeks() + 1);
        for (int week = 1; week <= league.numRegSeasonWeeks(); ++week) {
            for (const std::optional<Matchup>& game : league.getMatchups(week)) {
                if (game)
                    games[week].emplace_back(game->homeTeam, game->awayTeam);
            }
        }
        records.assign(static_cast<std::size_t>(SEASONS) * teams, {});
        constexpr int CHUNKS = 20;
        inParallel(CHUNKS, [&](int chunk) {
            for (int week = 1; week < std::ssize(games); ++week) {
                const auto& scores = points[week];
                for (int run = chunk * SEASONS / CHUNKS; run < (chunk + 1) * SEASONS / CHUNKS; ++run) {
                    Record* record = &records[static_cast<std::size_t>(run) * teams];
                    for (const auto& [homeTeam, awayTeam] : games[week]) {
                        const double home = scores[homeTeam][run];
                        const double away = scores[awayTeam][run];
                        const double homeWins = home > away ? 1 : (home == away ? 0.5 : 0);
                        record[homeTeam].wins += homeWins;
                        record[awayTeam].wins += 1 - homeWins;
                        record[homeTeam].victoryPoints += rules.pointsPerWin * homeWins;
                        record[awayTeam].victoryPoints += rules.pointsPerWin * (1 - homeWins);
                    }
                    for (int team = 0; team < teams; ++team) {
                        const double scored = scores[team][run];
                        record[team].points += scored;
                        std::size_t rank = 0;
                        for (int other = 0; other < teams; ++other)
                            rank += scores[other][run] > scored ? 1 : 0;
                        record[team].victoryPoints += rank < rules.pointsPerRank.size() ? rules.pointsPerRank[rank] : 0;
                    }
                }
            }
        });
    }

    /// Best first: the division leaders where there are divisions, then the others, by wins, by victory points or by
    /// points alone. Equal records go to the team with more points, as in the league's own seeding, or by lot without
    /// `tiesByPoints`; equal victory points to the team with more wins, then more points.
    Teams seed(const Format& format, int run) const {
        const int teams = league.numOfTeams();
        const Record* record = &records[static_cast<std::size_t>(run) * teams];
        Dice lots = Dice::of(run, 1);
        std::array<std::tuple<double, double, double, int>, MOST_TEAMS> ranks{};
        for (int team = 0; team < teams; ++team) {
            const double lot = lots.uniform();
            switch (format.by) {
            case By::VictoryPoints:
                ranks[team] = {record[team].victoryPoints, record[team].wins, record[team].points, team};
                break;
            case By::Wins: ranks[team] = {record[team].wins, tiesByPoints ? record[team].points : 0, lot, team}; break;
            case By::Points: ranks[team] = {record[team].points, 0, lot, team}; break;
            }
        }
        Teams order{};
        std::iota(order.begin(), order.begin() + teams, 0);
        std::sort(order.begin(), order.begin() + teams, [&](int one, int other) { return ranks[one] > ranks[other]; });
        if (format.divisionOf.empty())
            return order;
        Teams seeds{};
        std::array<bool, MOST_TEAMS> led{};
        int leaders = 0;
        for (int index = 0; index < teams; ++index) {
            const int team = order[index];
            if (!led[format.divisionOf[team]]) {
                led[format.divisionOf[team]] = true;
                seeds[leaders++] = team;
            }
        }
        int others = leaders;
        for (int index = 0; index < teams; ++index) {
            const int team = order[index];
            if (std::find(seeds.begin(), seeds.begin() + leaders, team) == seeds.begin() + leaders)
                seeds[others++] = team;
        }
        return seeds;
    }

    /// A fixed bracket: the best seeds rest in the first round, the others play from the outside in, a round goes to
    /// the team with more points over its weeks, the better seed on equal points, and the winner keeps the better
    /// seed's place.
    int champion(const Format& format, int run, Teams bracket) const {
        int size = format.places;
        for (int first = format.firstPlayoffWeek; first <= format.lastWeek; first += format.roundWeeks) {
            const auto scored = [&](int team) {
                double sum = 0;
                for (int week = first; week < first + format.roundWeeks; ++week)
                    sum += points[week][team][run];
                return sum;
            };
            const int after = 1 << ((format.lastWeek - first + 1) / format.roundWeeks - 1);
            const int games = size - after;
            const int byes = size - 2 * games;
            Teams winners = bracket;
            for (int slot = byes; slot < after; ++slot) {
                const int better = bracket[slot];
                const int worse = bracket[size - 1 - (slot - byes)];
                winners[slot] = scored(worse) > scored(better) ? worse : better;
            }
            bracket = winners;
            size = after;
        }
        return bracket.front();
    }

    Projections& projections = Projections::instance();
    Normals normals;
};

/// A game already played that ended level: in `week`, `team` and its opponent each scored the mean of what the two
/// scored. None where `week` is 0.
struct PlayedTie {
    int week = 0;
    int team = 0;

    friend bool operator==(const PlayedTie&, const PlayedTie&) = default;
};

void endLevel(LeagueConfiguration& league, PlayedTie tie) {
    for (const std::optional<Matchup>& game : league.getMatchups(tie.week)) {
        if (!game || (game->homeTeam != tie.team && game->awayTeam != tie.team))
            continue;
        const double mean = (league.getWeeklyResult(tie.week, game->homeTeam).fantasyPoints +
                             league.getWeeklyResult(tie.week, game->awayTeam).fantasyPoints) /
                            2;
        for (const int team : {game->homeTeam, game->awayTeam}) {
            league.setWeeklyResultFantasyPoints(tie.week, team, mean);
            league.setWeeklyResultWinLossByIndex(tie.week, team, 0, WeeklyResults::TIE);
        }
    }
}

/// A league whose seasons are drawn once and then played in several formats.
struct LeagueShape {
    int teams = 12;
    int week = 0; ///< The current week.
    int regularWeeks = 14;
    PlayedTie tie{};

    friend bool operator==(const LeagueShape&, const LeagueShape&) = default;
};

QString describe(const LeagueShape& shape) {
    QString text = QString("%1 teams, week %2").arg(shape.teams).arg(shape.week);
    if (shape.regularWeeks != 14)
        text += QString(" of %1 regular weeks").arg(shape.regularWeeks);
    if (shape.tie.week > 0)
        text += QString(", team %1 tied in week %2").arg(shape.tie.team).arg(shape.tie.week);
    return text;
}

void PrintTo(const LeagueShape& shape, std::ostream* out) {
    *out << qPrintable(describe(shape));
}

/// One format of a league and the worst differences over its teams that the model gives there, which it is held to
/// with a little more, and within the common limits.
struct Row {
    LeagueShape league;
    int divisions = 0;
    int places = 0;
    By by = By::Wins;
    double title = 0;
    double playoffs = 0;
};

/// The common limits, and how far a row may go beyond its figure.
constexpr double TITLE_LIMIT = 0.03;
constexpr double PLAYOFFS_LIMIT = 0.06;
constexpr double TITLE_MARGIN = 0.004;
constexpr double PLAYOFFS_MARGIN = 0.008;

/// A row is held to its figure with the margin, and within the limit; one whose own figure reaches the limit or goes
/// beyond it still to its figure with the margin, so that it gets no worse.
double boundOf(double figure, double margin, double limit) {
    return figure >= limit ? figure + margin : std::min(figure + margin, limit);
}

/// Wins and points leagues of 10 to 16 teams, odd numbers included, from before the season to its last regular week,
/// with 2 to 8 playoff places and 0, 2, 3 or 4 divisions; victory points with 2 to 6 places; a tie already played; and
/// points leagues in the last of 11 and 12 regular weeks. A row is {league, divisions, places, criterion, title,
/// playoffs}, its figures as the seasons give them. `PlayedSeasonsSweep` plays the whole grid of shapes.
// clang-format off
const std::vector<Row> ROWS = {
    {{12, -1}, 0, 4, By::Wins, 0.007, 0.021},
    {{12, -1}, 0, 4, By::Points, 0.007, 0.018},
    {{12, -1}, 0, 6, By::Wins, 0.006, 0.023},
    {{12, -1}, 0, 6, By::Points, 0.007, 0.019},
    {{12, -1}, 3, 4, By::Wins, 0.006, 0.023},
    {{12, -1}, 3, 4, By::Points, 0.006, 0.027},
    {{12, -1}, 3, 6, By::Wins, 0.008, 0.023},
    {{12, -1}, 3, 6, By::Points, 0.005, 0.024},
    {{12, 2}, 0, 4, By::Wins, 0.006, 0.025},
    {{12, 2}, 0, 4, By::Points, 0.008, 0.018},
    {{12, 2}, 0, 6, By::Wins, 0.006, 0.029},
    {{12, 2}, 0, 6, By::Points, 0.008, 0.021},
    {{12, 2}, 3, 4, By::Wins, 0.005, 0.023},
    {{12, 2}, 3, 4, By::Points, 0.007, 0.017},
    {{12, 2}, 3, 6, By::Wins, 0.008, 0.028},
    {{12, 2}, 3, 6, By::Points, 0.006, 0.021},
    {{12, 6}, 0, 4, By::Wins, 0.006, 0.021},
    {{12, 6}, 0, 4, By::Points, 0.005, 0.012},
    {{12, 6}, 0, 6, By::Wins, 0.010, 0.054},
    {{12, 6}, 0, 6, By::Points, 0.011, 0.017},
    {{12, 6}, 3, 4, By::Wins, 0.008, 0.041},
    {{12, 6}, 3, 4, By::Points, 0.006, 0.016},
    {{12, 6}, 3, 6, By::Wins, 0.009, 0.052},
    {{12, 6}, 3, 6, By::Points, 0.007, 0.017},
    {{12, 6}, 0, 2, By::Wins, 0.014, 0.024},
    {{12, 6}, 2, 2, By::Wins, 0.027, 0.054},
    {{12, 6}, 4, 2, By::Wins, 0.030, 0.058},
    {{12, 8}, 0, 2, By::Wins, 0.018, 0.029},
    {{12, 8}, 0, 2, By::Points, 0.007, 0.009},
    {{12, 8}, 0, 3, By::Wins, 0.019, 0.038},
    {{12, 8}, 0, 3, By::Points, 0.007, 0.013},
    {{12, 8}, 0, 5, By::Wins, 0.013, 0.041},
    {{12, 8}, 0, 5, By::Points, 0.007, 0.018},
    {{12, 8}, 0, 8, By::Wins, 0.005, 0.041},
    {{12, 8}, 0, 8, By::Points, 0.005, 0.032},
    {{12, 8}, 2, 2, By::Wins, 0.025, 0.044},
    {{12, 8}, 2, 2, By::Points, 0.005, 0.008},
    {{12, 8}, 2, 3, By::Wins, 0.019, 0.039},
    {{12, 8}, 2, 3, By::Points, 0.007, 0.013},
    {{12, 8}, 2, 5, By::Wins, 0.014, 0.044},
    {{12, 8}, 2, 5, By::Points, 0.006, 0.018},
    {{12, 8}, 2, 8, By::Wins, 0.006, 0.041},
    {{12, 8}, 2, 8, By::Points, 0.006, 0.032},
    {{12, 8}, 4, 2, By::Wins, 0.034, 0.059},
    {{12, 8}, 4, 2, By::Points, 0.005, 0.009},
    {{12, 8}, 4, 3, By::Wins, 0.022, 0.048},
    {{12, 8}, 4, 3, By::Points, 0.007, 0.012},
    {{12, 8}, 4, 5, By::Wins, 0.011, 0.040},
    {{12, 8}, 4, 5, By::Points, 0.003, 0.016},
    {{12, 8}, 4, 8, By::Wins, 0.006, 0.040},
    {{12, 8}, 4, 8, By::Points, 0.005, 0.031},
    {{12, 8}, 0, 2, By::VictoryPoints, 0.013, 0.021},
    {{12, 8}, 0, 3, By::VictoryPoints, 0.011, 0.023},
    {{12, 8}, 0, 4, By::VictoryPoints, 0.008, 0.023},
    {{12, 8}, 0, 6, By::VictoryPoints, 0.005, 0.023},
    {{12, 8}, 3, 2, By::VictoryPoints, 0.011, 0.022},
    {{12, 8}, 3, 3, By::VictoryPoints, 0.016, 0.033},
    {{12, 8}, 3, 4, By::VictoryPoints, 0.009, 0.028},
    {{12, 8}, 3, 6, By::VictoryPoints, 0.006, 0.025},
    {{12, 10}, 0, 4, By::Wins, 0.009, 0.019},
    {{12, 10}, 0, 4, By::Points, 0.005, 0.013},
    {{12, 10}, 0, 6, By::Wins, 0.008, 0.053},
    {{12, 10}, 0, 6, By::Points, 0.006, 0.022},
    {{12, 10}, 3, 4, By::Wins, 0.009, 0.031},
    {{12, 10}, 3, 4, By::Points, 0.005, 0.013},
    {{12, 10}, 3, 6, By::Wins, 0.009, 0.054},
    {{12, 10}, 3, 6, By::Points, 0.007, 0.021},
    {{12, 11}, 0, 2, By::Wins, 0.016, 0.040},
    {{12, 11}, 0, 2, By::Points, 0.011, 0.021},
    {{12, 11}, 0, 3, By::Wins, 0.026, 0.026},
    {{12, 11}, 0, 3, By::Points, 0.013, 0.020},
    {{12, 11}, 0, 5, By::Wins, 0.010, 0.034},
    {{12, 11}, 0, 5, By::Points, 0.007, 0.022},
    {{12, 11}, 0, 8, By::Wins, 0.005, 0.042},
    {{12, 11}, 0, 8, By::Points, 0.003, 0.016},
    {{12, 11}, 2, 2, By::Wins, 0.032, 0.062},
    {{12, 11}, 2, 2, By::Points, 0.011, 0.018},
    {{12, 11}, 2, 3, By::Wins, 0.029, 0.032},
    {{12, 11}, 2, 3, By::Points, 0.013, 0.018},
    {{12, 11}, 2, 5, By::Wins, 0.011, 0.039},
    {{12, 11}, 2, 5, By::Points, 0.007, 0.022},
    {{12, 11}, 2, 8, By::Wins, 0.005, 0.043},
    {{12, 11}, 2, 8, By::Points, 0.003, 0.016},
    {{12, 11}, 4, 2, By::Wins, 0.013, 0.035},
    {{12, 11}, 4, 2, By::Points, 0.013, 0.024},
    {{12, 11}, 4, 3, By::Wins, 0.024, 0.029},
    {{12, 11}, 4, 3, By::Points, 0.013, 0.019},
    {{12, 11}, 4, 5, By::Wins, 0.010, 0.042},
    {{12, 11}, 4, 5, By::Points, 0.008, 0.016},
    {{12, 11}, 4, 8, By::Wins, 0.006, 0.044},
    {{12, 11}, 4, 8, By::Points, 0.003, 0.015},
    {{12, 11}, 0, 2, By::VictoryPoints, 0.016, 0.039},
    {{12, 11}, 0, 3, By::VictoryPoints, 0.017, 0.030},
    {{12, 11}, 0, 4, By::VictoryPoints, 0.010, 0.036},
    {{12, 11}, 0, 6, By::VictoryPoints, 0.007, 0.028},
    {{12, 11}, 3, 2, By::VictoryPoints, 0.015, 0.038},
    {{12, 11}, 3, 3, By::VictoryPoints, 0.014, 0.036},
    {{12, 11}, 3, 4, By::VictoryPoints, 0.009, 0.035},
    {{12, 11}, 3, 6, By::VictoryPoints, 0.008, 0.029},
    {{12, 12}, 0, 2, By::Wins, 0.025, 0.050},
    {{12, 12}, 0, 2, By::Points, 0.009, 0.020},
    {{12, 12}, 0, 3, By::Wins, 0.027, 0.039},
    {{12, 12}, 0, 3, By::Points, 0.008, 0.021},
    {{12, 12}, 0, 5, By::Wins, 0.008, 0.039},
    {{12, 12}, 0, 5, By::Points, 0.008, 0.018},
    {{12, 12}, 0, 8, By::Wins, 0.008, 0.029},
    {{12, 12}, 0, 8, By::Points, 0.006, 0.013},
    {{12, 12}, 2, 2, By::Wins, 0.022, 0.043},
    {{12, 12}, 2, 2, By::Points, 0.007, 0.014},
    {{12, 12}, 2, 3, By::Wins, 0.031, 0.047},
    {{12, 12}, 2, 3, By::Points, 0.009, 0.020},
    {{12, 12}, 2, 5, By::Wins, 0.012, 0.035},
    {{12, 12}, 2, 5, By::Points, 0.008, 0.018},
    {{12, 12}, 2, 8, By::Wins, 0.010, 0.036},
    {{12, 12}, 2, 8, By::Points, 0.005, 0.013},
    {{12, 12}, 4, 2, By::Wins, 0.026, 0.047},
    {{12, 12}, 4, 2, By::Points, 0.011, 0.022},
    {{12, 12}, 4, 3, By::Wins, 0.022, 0.046},
    {{12, 12}, 4, 3, By::Points, 0.011, 0.020},
    {{12, 12}, 4, 5, By::Wins, 0.022, 0.060},
    {{12, 12}, 4, 5, By::Points, 0.008, 0.013},
    {{12, 12}, 4, 8, By::Wins, 0.009, 0.041},
    {{12, 12}, 4, 8, By::Points, 0.006, 0.011},
    {{12, 12}, 0, 4, By::VictoryPoints, 0.010, 0.034},
    {{12, 12}, 0, 6, By::VictoryPoints, 0.012, 0.039},
    {{12, 12}, 3, 4, By::VictoryPoints, 0.006, 0.030},
    {{12, 12}, 3, 6, By::VictoryPoints, 0.009, 0.036},
    {{12, 13}, 0, 4, By::Wins, 0.004, 0.022},
    {{12, 13}, 0, 4, By::Points, 0.003, 0.012},
    {{12, 13}, 0, 4, By::VictoryPoints, 0.011, 0.051},
    {{12, 13}, 0, 6, By::Wins, 0.003, 0.020},
    {{12, 13}, 0, 6, By::Points, 0.006, 0.009},
    {{12, 13}, 0, 6, By::VictoryPoints, 0.005, 0.029},
    {{12, 13}, 3, 4, By::Wins, 0.005, 0.022},
    {{12, 13}, 3, 4, By::Points, 0.003, 0.013},
    {{12, 13}, 3, 4, By::VictoryPoints, 0.011, 0.042},
    {{12, 13}, 3, 6, By::Wins, 0.004, 0.019},
    {{12, 13}, 3, 6, By::Points, 0.006, 0.010},
    {{12, 13}, 3, 6, By::VictoryPoints, 0.005, 0.046},
    {{12, 14}, 0, 4, By::Wins, 0.008, 0.009},
    {{12, 14}, 0, 4, By::Points, 0.002, 0.019},
    {{12, 14}, 0, 6, By::Wins, 0.009, 0.016},
    {{12, 14}, 0, 6, By::Points, 0.005, 0.025},
    {{12, 14}, 3, 4, By::Wins, 0.005, 0.013},
    {{12, 14}, 3, 4, By::Points, 0.006, 0.014},
    {{12, 14}, 3, 6, By::Wins, 0.004, 0.016},
    {{12, 14}, 3, 6, By::Points, 0.009, 0.026},
    {{12, 14}, 0, 2, By::VictoryPoints, 0.005, 0.011},
    {{12, 14}, 0, 3, By::VictoryPoints, 0.009, 0.016},
    {{12, 14}, 0, 4, By::VictoryPoints, 0.009, 0.021},
    {{12, 14}, 0, 6, By::VictoryPoints, 0.009, 0.040},
    {{12, 14}, 3, 2, By::VictoryPoints, 0.007, 0.013},
    {{12, 14}, 3, 3, By::VictoryPoints, 0.012, 0.051},
    {{12, 14}, 3, 4, By::VictoryPoints, 0.016, 0.051},
    {{12, 14}, 3, 6, By::VictoryPoints, 0.008, 0.047},
    {{10, 6}, 0, 2, By::Wins, 0.025, 0.035},
    {{10, 6}, 0, 2, By::Points, 0.011, 0.013},
    {{10, 6}, 0, 3, By::Wins, 0.018, 0.038},
    {{10, 6}, 0, 3, By::Points, 0.008, 0.012},
    {{10, 6}, 0, 4, By::Wins, 0.015, 0.039},
    {{10, 6}, 0, 4, By::Points, 0.004, 0.016},
    {{10, 6}, 0, 5, By::Wins, 0.012, 0.049},
    {{10, 6}, 0, 5, By::Points, 0.008, 0.014},
    {{10, 6}, 2, 2, By::Wins, 0.019, 0.032},
    {{10, 6}, 2, 2, By::Points, 0.008, 0.013},
    {{10, 6}, 2, 3, By::Wins, 0.018, 0.037},
    {{10, 6}, 2, 3, By::Points, 0.007, 0.012},
    {{10, 6}, 2, 4, By::Wins, 0.018, 0.038},
    {{10, 6}, 2, 4, By::Points, 0.004, 0.017},
    {{10, 6}, 2, 5, By::Wins, 0.013, 0.045},
    {{10, 6}, 2, 5, By::Points, 0.008, 0.014},
    {{10, 6}, 4, 2, By::Wins, 0.014, 0.032},
    {{10, 6}, 4, 2, By::Points, 0.009, 0.011},
    {{10, 6}, 4, 3, By::Wins, 0.018, 0.070},
    {{10, 6}, 4, 3, By::Points, 0.010, 0.010},
    {{10, 6}, 4, 4, By::Wins, 0.016, 0.055},
    {{10, 6}, 4, 4, By::Points, 0.010, 0.009},
    {{10, 6}, 4, 5, By::Wins, 0.013, 0.054},
    {{10, 6}, 4, 5, By::Points, 0.006, 0.012},
    {{10, 10}, 0, 2, By::Wins, 0.015, 0.020},
    {{10, 10}, 0, 2, By::Points, 0.007, 0.007},
    {{10, 10}, 0, 3, By::Wins, 0.014, 0.019},
    {{10, 10}, 0, 3, By::Points, 0.002, 0.009},
    {{10, 10}, 0, 4, By::Wins, 0.015, 0.056},
    {{10, 10}, 0, 4, By::Points, 0.004, 0.012},
    {{10, 10}, 0, 5, By::Wins, 0.007, 0.037},
    {{10, 10}, 0, 5, By::Points, 0.003, 0.009},
    {{10, 10}, 2, 2, By::Wins, 0.018, 0.024},
    {{10, 10}, 2, 2, By::Points, 0.006, 0.006},
    {{10, 10}, 2, 3, By::Wins, 0.014, 0.028},
    {{10, 10}, 2, 3, By::Points, 0.001, 0.008},
    {{10, 10}, 2, 4, By::Wins, 0.014, 0.055},
    {{10, 10}, 2, 4, By::Points, 0.003, 0.012},
    {{10, 10}, 2, 5, By::Wins, 0.006, 0.038},
    {{10, 10}, 2, 5, By::Points, 0.003, 0.009},
    {{10, 10}, 4, 2, By::Wins, 0.021, 0.029},
    {{10, 10}, 4, 2, By::Points, 0.006, 0.006},
    {{10, 10}, 4, 3, By::Wins, 0.017, 0.027},
    {{10, 10}, 4, 3, By::Points, 0.005, 0.011},
    {{10, 10}, 4, 4, By::Wins, 0.014, 0.049},
    {{10, 10}, 4, 4, By::Points, 0.003, 0.006},
    {{10, 10}, 4, 5, By::Wins, 0.012, 0.036},
    {{10, 10}, 4, 5, By::Points, 0.006, 0.012},
    {{10, 14}, 0, 2, By::Wins, 0.018, 0.027},
    {{10, 14}, 0, 2, By::Points, 0.007, 0.005},
    {{10, 14}, 0, 3, By::Wins, 0.013, 0.047},
    {{10, 14}, 0, 3, By::Points, 0.005, 0.005},
    {{10, 14}, 0, 4, By::Wins, 0.014, 0.029},
    {{10, 14}, 0, 4, By::Points, 0.003, 0.006},
    {{10, 14}, 0, 5, By::Wins, 0.007, 0.000},
    {{10, 14}, 0, 5, By::Points, 0.006, 0.001},
    {{10, 14}, 2, 2, By::Wins, 0.003, 0.005},
    {{10, 14}, 2, 2, By::Points, 0.003, 0.006},
    {{10, 14}, 2, 3, By::Wins, 0.010, 0.029},
    {{10, 14}, 2, 3, By::Points, 0.005, 0.007},
    {{10, 14}, 2, 4, By::Wins, 0.015, 0.029},
    {{10, 14}, 2, 4, By::Points, 0.003, 0.006},
    {{10, 14}, 2, 5, By::Wins, 0.004, 0.000},
    {{10, 14}, 2, 5, By::Points, 0.004, 0.001},
    {{10, 14}, 4, 2, By::Wins, 0.003, 0.005},
    {{10, 14}, 4, 2, By::Points, 0.003, 0.006},
    {{10, 14}, 4, 3, By::Wins, 0.004, 0.005},
    {{10, 14}, 4, 3, By::Points, 0.005, 0.008},
    {{10, 14}, 4, 4, By::Wins, 0.007, 0.015},
    {{10, 14}, 4, 4, By::Points, 0.004, 0.008},
    {{10, 14}, 4, 5, By::Wins, 0.004, 0.028},
    {{10, 14}, 4, 5, By::Points, 0.009, 0.008},
    {{10, 14}, 0, 2, By::VictoryPoints, 0.011, 0.020},
    {{10, 14}, 0, 3, By::VictoryPoints, 0.006, 0.026},
    {{10, 14}, 0, 4, By::VictoryPoints, 0.003, 0.024},
    {{10, 14}, 0, 6, By::VictoryPoints, 0.005, 0.006},
    {{10, 14}, 2, 2, By::VictoryPoints, 0.001, 0.001},
    {{10, 14}, 2, 3, By::VictoryPoints, 0.004, 0.013},
    {{10, 14}, 2, 4, By::VictoryPoints, 0.004, 0.024},
    {{10, 14}, 2, 6, By::VictoryPoints, 0.002, 0.006},
    {{14, 9}, 0, 2, By::Wins, 0.013, 0.019},
    {{14, 9}, 0, 2, By::Points, 0.006, 0.009},
    {{14, 9}, 0, 3, By::Wins, 0.011, 0.028},
    {{14, 9}, 0, 3, By::Points, 0.004, 0.011},
    {{14, 9}, 0, 4, By::Wins, 0.010, 0.034},
    {{14, 9}, 0, 4, By::Points, 0.006, 0.016},
    {{14, 9}, 0, 5, By::Wins, 0.008, 0.026},
    {{14, 9}, 0, 5, By::Points, 0.006, 0.021},
    {{14, 9}, 0, 6, By::Wins, 0.005, 0.029},
    {{14, 9}, 0, 6, By::Points, 0.006, 0.025},
    {{14, 9}, 0, 7, By::Wins, 0.007, 0.037},
    {{14, 9}, 0, 7, By::Points, 0.007, 0.024},
    {{14, 9}, 2, 2, By::Wins, 0.012, 0.030},
    {{14, 9}, 2, 2, By::Points, 0.007, 0.011},
    {{14, 9}, 2, 3, By::Wins, 0.012, 0.036},
    {{14, 9}, 2, 3, By::Points, 0.004, 0.012},
    {{14, 9}, 2, 4, By::Wins, 0.010, 0.036},
    {{14, 9}, 2, 4, By::Points, 0.006, 0.015},
    {{14, 9}, 2, 5, By::Wins, 0.008, 0.028},
    {{14, 9}, 2, 5, By::Points, 0.007, 0.021},
    {{14, 9}, 2, 6, By::Wins, 0.008, 0.029},
    {{14, 9}, 2, 6, By::Points, 0.007, 0.025},
    {{14, 9}, 2, 7, By::Wins, 0.007, 0.036},
    {{14, 9}, 2, 7, By::Points, 0.009, 0.024},
    {{14, 9}, 4, 2, By::Wins, 0.009, 0.015},
    {{14, 9}, 4, 2, By::Points, 0.005, 0.008},
    {{14, 9}, 4, 3, By::Wins, 0.010, 0.020},
    {{14, 9}, 4, 3, By::Points, 0.004, 0.013},
    {{14, 9}, 4, 4, By::Wins, 0.009, 0.023},
    {{14, 9}, 4, 4, By::Points, 0.004, 0.014},
    {{14, 9}, 4, 5, By::Wins, 0.008, 0.025},
    {{14, 9}, 4, 5, By::Points, 0.003, 0.014},
    {{14, 9}, 4, 6, By::Wins, 0.009, 0.024},
    {{14, 9}, 4, 6, By::Points, 0.004, 0.019},
    {{14, 9}, 4, 7, By::Wins, 0.007, 0.032},
    {{14, 9}, 4, 7, By::Points, 0.005, 0.023},
    {{14, 13}, 0, 2, By::Wins, 0.008, 0.017},
    {{14, 13}, 0, 2, By::Points, 0.007, 0.008},
    {{14, 13}, 0, 3, By::Wins, 0.005, 0.014},
    {{14, 13}, 0, 3, By::Points, 0.004, 0.003},
    {{14, 13}, 0, 4, By::Wins, 0.005, 0.017},
    {{14, 13}, 0, 4, By::Points, 0.006, 0.006},
    {{14, 13}, 0, 5, By::Wins, 0.008, 0.019},
    {{14, 13}, 0, 5, By::Points, 0.009, 0.005},
    {{14, 13}, 0, 6, By::Wins, 0.005, 0.033},
    {{14, 13}, 0, 6, By::Points, 0.004, 0.008},
    {{14, 13}, 0, 7, By::Wins, 0.003, 0.020},
    {{14, 13}, 0, 7, By::Points, 0.003, 0.011},
    {{14, 13}, 2, 2, By::Wins, 0.012, 0.025},
    {{14, 13}, 2, 2, By::Points, 0.005, 0.002},
    {{14, 13}, 2, 3, By::Wins, 0.006, 0.018},
    {{14, 13}, 2, 3, By::Points, 0.004, 0.003},
    {{14, 13}, 2, 4, By::Wins, 0.005, 0.018},
    {{14, 13}, 2, 4, By::Points, 0.006, 0.006},
    {{14, 13}, 2, 5, By::Wins, 0.008, 0.018},
    {{14, 13}, 2, 5, By::Points, 0.008, 0.005},
    {{14, 13}, 2, 6, By::Wins, 0.005, 0.033},
    {{14, 13}, 2, 6, By::Points, 0.006, 0.008},
    {{14, 13}, 2, 7, By::Wins, 0.005, 0.020},
    {{14, 13}, 2, 7, By::Points, 0.005, 0.011},
    {{14, 13}, 4, 2, By::Wins, 0.010, 0.018},
    {{14, 13}, 4, 2, By::Points, 0.006, 0.003},
    {{14, 13}, 4, 3, By::Wins, 0.008, 0.029},
    {{14, 13}, 4, 3, By::Points, 0.002, 0.005},
    {{14, 13}, 4, 4, By::Wins, 0.009, 0.050},
    {{14, 13}, 4, 4, By::Points, 0.004, 0.007},
    {{14, 13}, 4, 5, By::Wins, 0.012, 0.050},
    {{14, 13}, 4, 5, By::Points, 0.005, 0.008},
    {{14, 13}, 4, 6, By::Wins, 0.007, 0.046},
    {{14, 13}, 4, 6, By::Points, 0.006, 0.008},
    {{14, 13}, 4, 7, By::Wins, 0.007, 0.054},
    {{14, 13}, 4, 7, By::Points, 0.006, 0.011},
    {{16, 2}, 0, 2, By::Wins, 0.009, 0.018},
    {{16, 2}, 0, 2, By::Points, 0.013, 0.025},
    {{16, 2}, 0, 3, By::Wins, 0.008, 0.025},
    {{16, 2}, 0, 3, By::Points, 0.016, 0.035},
    {{16, 2}, 0, 4, By::Wins, 0.007, 0.030},
    {{16, 2}, 0, 4, By::Points, 0.014, 0.042},
    {{16, 2}, 0, 5, By::Wins, 0.005, 0.032},
    {{16, 2}, 0, 5, By::Points, 0.013, 0.046},
    {{16, 2}, 0, 6, By::Wins, 0.007, 0.033},
    {{16, 2}, 0, 6, By::Points, 0.013, 0.045},
    {{16, 2}, 0, 8, By::Wins, 0.008, 0.033},
    {{16, 2}, 0, 8, By::Points, 0.010, 0.038},
    {{16, 2}, 2, 2, By::Wins, 0.009, 0.018},
    {{16, 2}, 2, 2, By::Points, 0.011, 0.019},
    {{16, 2}, 2, 3, By::Wins, 0.008, 0.015},
    {{16, 2}, 2, 3, By::Points, 0.014, 0.032},
    {{16, 2}, 2, 4, By::Wins, 0.007, 0.023},
    {{16, 2}, 2, 4, By::Points, 0.014, 0.042},
    {{16, 2}, 2, 5, By::Wins, 0.008, 0.029},
    {{16, 2}, 2, 5, By::Points, 0.014, 0.046},
    {{16, 2}, 2, 6, By::Wins, 0.007, 0.031},
    {{16, 2}, 2, 6, By::Points, 0.014, 0.045},
    {{16, 2}, 2, 8, By::Wins, 0.006, 0.033},
    {{16, 2}, 2, 8, By::Points, 0.012, 0.038},
    {{16, 2}, 4, 2, By::Wins, 0.012, 0.024},
    {{16, 2}, 4, 2, By::Points, 0.011, 0.019},
    {{16, 2}, 4, 3, By::Wins, 0.008, 0.025},
    {{16, 2}, 4, 3, By::Points, 0.010, 0.022},
    {{16, 2}, 4, 4, By::Wins, 0.009, 0.034},
    {{16, 2}, 4, 4, By::Points, 0.011, 0.022},
    {{16, 2}, 4, 5, By::Wins, 0.008, 0.031},
    {{16, 2}, 4, 5, By::Points, 0.013, 0.039},
    {{16, 2}, 4, 6, By::Wins, 0.006, 0.029},
    {{16, 2}, 4, 6, By::Points, 0.015, 0.045},
    {{16, 2}, 4, 8, By::Wins, 0.004, 0.032},
    {{16, 2}, 4, 8, By::Points, 0.009, 0.040},
    {{16, 12}, 0, 2, By::Wins, 0.021, 0.040},
    {{16, 12}, 0, 2, By::Points, 0.007, 0.008},
    {{16, 12}, 0, 3, By::Wins, 0.003, 0.011},
    {{16, 12}, 0, 3, By::Points, 0.004, 0.014},
    {{16, 12}, 0, 4, By::Wins, 0.009, 0.034},
    {{16, 12}, 0, 4, By::Points, 0.004, 0.011},
    {{16, 12}, 0, 5, By::Wins, 0.007, 0.032},
    {{16, 12}, 0, 5, By::Points, 0.006, 0.010},
    {{16, 12}, 0, 6, By::Wins, 0.010, 0.027},
    {{16, 12}, 0, 6, By::Points, 0.004, 0.009},
    {{16, 12}, 0, 8, By::Wins, 0.004, 0.043},
    {{16, 12}, 0, 8, By::Points, 0.005, 0.010},
    {{16, 12}, 2, 2, By::Wins, 0.012, 0.020},
    {{16, 12}, 2, 2, By::Points, 0.005, 0.005},
    {{16, 12}, 2, 3, By::Wins, 0.006, 0.023},
    {{16, 12}, 2, 3, By::Points, 0.003, 0.012},
    {{16, 12}, 2, 4, By::Wins, 0.008, 0.028},
    {{16, 12}, 2, 4, By::Points, 0.003, 0.011},
    {{16, 12}, 2, 5, By::Wins, 0.007, 0.030},
    {{16, 12}, 2, 5, By::Points, 0.004, 0.010},
    {{16, 12}, 2, 6, By::Wins, 0.010, 0.046},
    {{16, 12}, 2, 6, By::Points, 0.003, 0.009},
    {{16, 12}, 2, 8, By::Wins, 0.009, 0.070},
    {{16, 12}, 2, 8, By::Points, 0.003, 0.010},
    {{16, 12}, 4, 2, By::Wins, 0.025, 0.044},
    {{16, 12}, 4, 2, By::Points, 0.010, 0.006},
    {{16, 12}, 4, 3, By::Wins, 0.005, 0.015},
    {{16, 12}, 4, 3, By::Points, 0.002, 0.006},
    {{16, 12}, 4, 4, By::Wins, 0.015, 0.041},
    {{16, 12}, 4, 4, By::Points, 0.004, 0.008},
    {{16, 12}, 4, 5, By::Wins, 0.008, 0.041},
    {{16, 12}, 4, 5, By::Points, 0.004, 0.009},
    {{16, 12}, 4, 6, By::Wins, 0.011, 0.061},
    {{16, 12}, 4, 6, By::Points, 0.004, 0.009},
    {{16, 12}, 4, 8, By::Wins, 0.008, 0.073},
    {{16, 12}, 4, 8, By::Points, 0.004, 0.011},
    {{16, 14}, 0, 2, By::Wins, 0.002, 0.004},
    {{16, 14}, 0, 2, By::Points, 0.008, 0.016},
    {{16, 14}, 0, 3, By::Wins, 0.004, 0.004},
    {{16, 14}, 0, 3, By::Points, 0.006, 0.010},
    {{16, 14}, 0, 4, By::Wins, 0.013, 0.005},
    {{16, 14}, 0, 4, By::Points, 0.005, 0.008},
    {{16, 14}, 0, 5, By::Wins, 0.006, 0.009},
    {{16, 14}, 0, 5, By::Points, 0.005, 0.006},
    {{16, 14}, 0, 6, By::Wins, 0.009, 0.004},
    {{16, 14}, 0, 6, By::Points, 0.005, 0.014},
    {{16, 14}, 0, 8, By::Wins, 0.005, 0.006},
    {{16, 14}, 0, 8, By::Points, 0.003, 0.006},
    {{16, 14}, 2, 2, By::Wins, 0.005, 0.005},
    {{16, 14}, 2, 2, By::Points, 0.008, 0.006},
    {{16, 14}, 2, 3, By::Wins, 0.003, 0.005},
    {{16, 14}, 2, 3, By::Points, 0.003, 0.007},
    {{16, 14}, 2, 4, By::Wins, 0.004, 0.005},
    {{16, 14}, 2, 4, By::Points, 0.004, 0.009},
    {{16, 14}, 2, 5, By::Wins, 0.009, 0.008},
    {{16, 14}, 2, 5, By::Points, 0.004, 0.006},
    {{16, 14}, 2, 6, By::Wins, 0.007, 0.004},
    {{16, 14}, 2, 6, By::Points, 0.005, 0.014},
    {{16, 14}, 2, 8, By::Wins, 0.005, 0.006},
    {{16, 14}, 2, 8, By::Points, 0.004, 0.006},
    {{16, 14}, 4, 2, By::Wins, 0.002, 0.000},
    {{16, 14}, 4, 2, By::Points, 0.009, 0.020},
    {{16, 14}, 4, 3, By::Wins, 0.004, 0.005},
    {{16, 14}, 4, 3, By::Points, 0.008, 0.015},
    {{16, 14}, 4, 4, By::Wins, 0.007, 0.012},
    {{16, 14}, 4, 4, By::Points, 0.008, 0.014},
    {{16, 14}, 4, 5, By::Wins, 0.013, 0.012},
    {{16, 14}, 4, 5, By::Points, 0.003, 0.006},
    {{16, 14}, 4, 6, By::Wins, 0.011, 0.012},
    {{16, 14}, 4, 6, By::Points, 0.005, 0.011},
    {{16, 14}, 4, 8, By::Wins, 0.006, 0.006},
    {{16, 14}, 4, 8, By::Points, 0.007, 0.006},
    {{16, 14}, 0, 2, By::VictoryPoints, 0.006, 0.013},
    {{16, 14}, 0, 3, By::VictoryPoints, 0.011, 0.023},
    {{16, 14}, 0, 4, By::VictoryPoints, 0.006, 0.021},
    {{16, 14}, 0, 6, By::VictoryPoints, 0.005, 0.021},
    {{16, 14}, 2, 2, By::VictoryPoints, 0.008, 0.009},
    {{16, 14}, 2, 3, By::VictoryPoints, 0.010, 0.017},
    {{16, 14}, 2, 4, By::VictoryPoints, 0.005, 0.021},
    {{16, 14}, 2, 6, By::VictoryPoints, 0.004, 0.018},
    {{12, 6, 14, {3, 2}}, 0, 2, By::Wins, 0.012, 0.017},
    {{12, 6, 14, {3, 2}}, 2, 2, By::Wins, 0.028, 0.052},
    {{12, 6, 14, {3, 2}}, 3, 3, By::Wins, 0.015, 0.045},
    {{12, 13, 14, {3, 2}}, 0, 2, By::Wins, 0.008, 0.015},
    {{12, 13, 14, {3, 2}}, 0, 2, By::Points, 0.007, 0.014},
    {{12, 13, 14, {3, 2}}, 0, 2, By::VictoryPoints, 0.008, 0.013},
    {{12, 13, 14, {3, 2}}, 0, 4, By::Wins, 0.005, 0.027},
    {{12, 13, 14, {3, 2}}, 0, 4, By::Points, 0.003, 0.013},
    {{12, 13, 14, {3, 2}}, 0, 4, By::VictoryPoints, 0.010, 0.035},
    {{12, 13, 14, {3, 2}}, 0, 6, By::Wins, 0.005, 0.027},
    {{12, 13, 14, {3, 2}}, 0, 6, By::Points, 0.004, 0.008},
    {{12, 13, 14, {3, 2}}, 0, 6, By::VictoryPoints, 0.004, 0.023},
    {{12, 13, 14, {3, 2}}, 3, 2, By::Wins, 0.012, 0.017},
    {{12, 13, 14, {3, 2}}, 3, 2, By::Points, 0.007, 0.008},
    {{12, 13, 14, {3, 2}}, 3, 2, By::VictoryPoints, 0.010, 0.031},
    {{12, 13, 14, {3, 2}}, 3, 4, By::Wins, 0.010, 0.032},
    {{12, 13, 14, {3, 2}}, 3, 4, By::Points, 0.004, 0.013},
    {{12, 13, 14, {3, 2}}, 3, 4, By::VictoryPoints, 0.006, 0.022},
    {{12, 13, 14, {3, 2}}, 3, 6, By::Wins, 0.003, 0.026},
    {{12, 13, 14, {3, 2}}, 3, 6, By::Points, 0.004, 0.009},
    {{12, 13, 14, {3, 2}}, 3, 6, By::VictoryPoints, 0.007, 0.037},
    {{12, 14, 14, {3, 2}}, 0, 2, By::Wins, 0.022, 0.039},
    {{12, 14, 14, {3, 2}}, 0, 2, By::Points, 0.009, 0.010},
    {{12, 14, 14, {3, 2}}, 0, 2, By::VictoryPoints, 0.011, 0.023},
    {{12, 14, 14, {3, 2}}, 0, 4, By::Wins, 0.009, 0.023},
    {{12, 14, 14, {3, 2}}, 0, 4, By::Points, 0.005, 0.013},
    {{12, 14, 14, {3, 2}}, 0, 4, By::VictoryPoints, 0.010, 0.027},
    {{12, 14, 14, {3, 2}}, 0, 6, By::Wins, 0.005, 0.006},
    {{12, 14, 14, {3, 2}}, 0, 6, By::Points, 0.008, 0.012},
    {{12, 14, 14, {3, 2}}, 0, 6, By::VictoryPoints, 0.007, 0.030},
    {{12, 14, 14, {3, 2}}, 3, 2, By::Wins, 0.004, 0.000},
    {{12, 14, 14, {3, 2}}, 3, 2, By::Points, 0.004, 0.005},
    {{12, 14, 14, {3, 2}}, 3, 2, By::VictoryPoints, 0.005, 0.005},
    {{12, 14, 14, {3, 2}}, 3, 4, By::Wins, 0.005, 0.009},
    {{12, 14, 14, {3, 2}}, 3, 4, By::Points, 0.007, 0.013},
    {{12, 14, 14, {3, 2}}, 3, 4, By::VictoryPoints, 0.005, 0.017},
    {{12, 14, 14, {3, 2}}, 3, 6, By::Wins, 0.004, 0.006},
    {{12, 14, 14, {3, 2}}, 3, 6, By::Points, 0.011, 0.013},
    {{12, 14, 14, {3, 2}}, 3, 6, By::VictoryPoints, 0.004, 0.031},
    {{16, 14, 14, {3, 2}}, 0, 4, By::Wins, 0.013, 0.005},
    {{16, 14, 14, {3, 2}}, 0, 4, By::Points, 0.005, 0.013},
    {{16, 14, 14, {3, 2}}, 4, 4, By::Wins, 0.007, 0.012},
    {{16, 14, 14, {3, 2}}, 4, 4, By::Points, 0.009, 0.014},
    {{12, 14, 14, {7, 4}}, 0, 4, By::Wins, 0.013, 0.000},
    {{12, 14, 14, {7, 4}}, 0, 4, By::Points, 0.004, 0.014},
    {{12, 14, 14, {7, 4}}, 0, 6, By::Wins, 0.006, 0.013},
    {{12, 14, 14, {7, 4}}, 0, 6, By::Points, 0.006, 0.018},
    {{12, 14, 14, {7, 4}}, 3, 4, By::Wins, 0.005, 0.015},
    {{12, 14, 14, {7, 4}}, 3, 4, By::Points, 0.006, 0.013},
    {{12, 14, 14, {7, 4}}, 3, 6, By::Wins, 0.003, 0.012},
    {{12, 14, 14, {7, 4}}, 3, 6, By::Points, 0.010, 0.025},
    {{12, 11, 11, {}}, 0, 2, By::Wins, 0.009, 0.007},
    {{12, 11, 11, {}}, 0, 2, By::Points, 0.015, 0.030},
    {{12, 11, 11, {}}, 0, 3, By::Wins, 0.011, 0.010},
    {{12, 11, 11, {}}, 0, 3, By::Points, 0.019, 0.030},
    {{12, 11, 11, {}}, 0, 4, By::Wins, 0.010, 0.015},
    {{12, 11, 11, {}}, 0, 4, By::Points, 0.011, 0.017},
    {{12, 11, 11, {}}, 0, 6, By::Wins, 0.009, 0.012},
    {{12, 11, 11, {}}, 0, 6, By::Points, 0.012, 0.022},
    {{12, 11, 11, {}}, 2, 2, By::Wins, 0.012, 0.021},
    {{12, 11, 11, {}}, 2, 2, By::Points, 0.010, 0.018},
    {{12, 11, 11, {}}, 2, 3, By::Wins, 0.011, 0.010},
    {{12, 11, 11, {}}, 2, 3, By::Points, 0.018, 0.034},
    {{12, 11, 11, {}}, 2, 4, By::Wins, 0.011, 0.015},
    {{12, 11, 11, {}}, 2, 4, By::Points, 0.012, 0.019},
    {{12, 11, 11, {}}, 2, 6, By::Wins, 0.010, 0.012},
    {{12, 11, 11, {}}, 2, 6, By::Points, 0.009, 0.022},
    {{12, 11, 11, {}}, 3, 2, By::Wins, 0.009, 0.007},
    {{12, 11, 11, {}}, 3, 2, By::Points, 0.014, 0.033},
    {{12, 11, 11, {}}, 3, 3, By::Wins, 0.009, 0.007},
    {{12, 11, 11, {}}, 3, 3, By::Points, 0.014, 0.036},
    {{12, 11, 11, {}}, 3, 4, By::Wins, 0.009, 0.012},
    {{12, 11, 11, {}}, 3, 4, By::Points, 0.010, 0.027},
    {{12, 11, 11, {}}, 3, 6, By::Wins, 0.009, 0.012},
    {{12, 11, 11, {}}, 3, 6, By::Points, 0.015, 0.022},
    {{12, 11, 11, {}}, 4, 2, By::Wins, 0.009, 0.007},
    {{12, 11, 11, {}}, 4, 2, By::Points, 0.014, 0.030},
    {{12, 11, 11, {}}, 4, 3, By::Wins, 0.010, 0.010},
    {{12, 11, 11, {}}, 4, 3, By::Points, 0.016, 0.030},
    {{12, 11, 11, {}}, 4, 4, By::Wins, 0.003, 0.007},
    {{12, 11, 11, {}}, 4, 4, By::Points, 0.008, 0.024},
    {{12, 11, 11, {}}, 4, 6, By::Wins, 0.010, 0.012},
    {{12, 11, 11, {}}, 4, 6, By::Points, 0.012, 0.019},
    {{12, 12, 12, {}}, 0, 2, By::Wins, 0.009, 0.018},
    {{12, 12, 12, {}}, 0, 2, By::Points, 0.011, 0.023},
    {{12, 12, 12, {}}, 0, 3, By::Wins, 0.015, 0.027},
    {{12, 12, 12, {}}, 0, 3, By::Points, 0.004, 0.009},
    {{12, 12, 12, {}}, 0, 4, By::Wins, 0.011, 0.015},
    {{12, 12, 12, {}}, 0, 4, By::Points, 0.009, 0.012},
    {{12, 12, 12, {}}, 0, 6, By::Wins, 0.006, 0.026},
    {{12, 12, 12, {}}, 0, 6, By::Points, 0.002, 0.020},
    {{12, 12, 12, {}}, 2, 2, By::Wins, 0.017, 0.041},
    {{12, 12, 12, {}}, 2, 2, By::Points, 0.011, 0.019},
    {{12, 12, 12, {}}, 2, 3, By::Wins, 0.011, 0.025},
    {{12, 12, 12, {}}, 2, 3, By::Points, 0.004, 0.011},
    {{12, 12, 12, {}}, 2, 4, By::Wins, 0.012, 0.022},
    {{12, 12, 12, {}}, 2, 4, By::Points, 0.008, 0.012},
    {{12, 12, 12, {}}, 2, 6, By::Wins, 0.006, 0.026},
    {{12, 12, 12, {}}, 2, 6, By::Points, 0.005, 0.020},
    {{12, 12, 12, {}}, 3, 2, By::Wins, 0.009, 0.018},
    {{12, 12, 12, {}}, 3, 2, By::Points, 0.017, 0.023},
    {{12, 12, 12, {}}, 3, 3, By::Wins, 0.014, 0.030},
    {{12, 12, 12, {}}, 3, 3, By::Points, 0.007, 0.015},
    {{12, 12, 12, {}}, 3, 4, By::Wins, 0.014, 0.022},
    {{12, 12, 12, {}}, 3, 4, By::Points, 0.010, 0.016},
    {{12, 12, 12, {}}, 3, 6, By::Wins, 0.007, 0.027},
    {{12, 12, 12, {}}, 3, 6, By::Points, 0.006, 0.020},
    {{12, 12, 12, {}}, 4, 2, By::Wins, 0.009, 0.018},
    {{12, 12, 12, {}}, 4, 2, By::Points, 0.013, 0.020},
    {{12, 12, 12, {}}, 4, 3, By::Wins, 0.013, 0.027},
    {{12, 12, 12, {}}, 4, 3, By::Points, 0.009, 0.010},
    {{12, 12, 12, {}}, 4, 4, By::Wins, 0.015, 0.030},
    {{12, 12, 12, {}}, 4, 4, By::Points, 0.010, 0.015},
    {{12, 12, 12, {}}, 4, 6, By::Wins, 0.007, 0.021},
    {{12, 12, 12, {}}, 4, 6, By::Points, 0.004, 0.013},
    // Before the season, where the teams that rest twice play fewer games than the team that never rests: every
    // team's wins are ranked on one grid.
    {{11, 1}, 0, 4, By::Wins, 0.010, 0.033},
    {{11, 1}, 0, 5, By::Wins, 0.006, 0.030},
    {{11, 1}, 3, 5, By::Wins, 0.010, 0.040},
    // Of 15 teams, one of which has no game in the last regular week, played out game by game: that team's season
    // points count that week too, or it loses almost every tie on wins and is shown out where it is not.
    {{15, 11}, 0, 4, By::Wins, 0.007, 0.028},
    {{15, 11}, 0, 5, By::Wins, 0.009, 0.033},
    {{15, 11}, 4, 5, By::Wins, 0.009, 0.049},
    {{15, 12}, 0, 5, By::Wins, 0.005, 0.045},
    {{15, 12}, 4, 4, By::Wins, 0.007, 0.024},
    {{15, 13}, 0, 7, By::Wins, 0.006, 0.018},
    {{15, 13}, 3, 7, By::Wins, 0.005, 0.018},
    // On both sides of where the season's method changes: odd leagues, with 1, 2, 3, 5, 6, 10 and 11 weeks left, places
    // for a third of the teams or more, for a quarter, and fewer, with and without divisions; victory points with two
    // weeks left.
    {{11, 5}, 2, 2, By::Wins, 0.010, 0.023},
    {{11, 12}, 0, 3, By::Wins, 0.010, 0.030},
    {{11, 12}, 0, 4, By::Wins, 0.010, 0.035},
    {{11, 12}, 2, 4, By::Wins, 0.007, 0.018},
    {{11, 12}, 0, 4, By::VictoryPoints, 0.007, 0.026},
    {{11, 13}, 0, 5, By::Wins, 0.006, 0.015},
    {{11, 13}, 0, 3, By::VictoryPoints, 0.009, 0.022},
    {{11, 13}, 2, 3, By::Points, 0.008, 0.006},
    {{11, 14}, 0, 4, By::Wins, 0.008, 0.014},
    {{11, 14}, 3, 3, By::Wins, 0.004, 0.000},
    {{13, 9}, 0, 4, By::Wins, 0.007, 0.025},
    {{13, 9}, 3, 4, By::Wins, 0.014, 0.046},
    {{13, 9}, 0, 5, By::Wins, 0.011, 0.032},
    {{13, 10}, 0, 4, By::Wins, 0.012, 0.032},
    {{13, 10}, 0, 5, By::Wins, 0.012, 0.045},
    {{13, 10}, 0, 4, By::Points, 0.008, 0.038},
    {{13, 13}, 0, 6, By::Wins, 0.007, 0.054},
    {{13, 13}, 3, 2, By::Wins, 0.015, 0.026},
    {{13, 13}, 0, 4, By::VictoryPoints, 0.009, 0.029},
    {{13, 14}, 0, 3, By::VictoryPoints, 0.012, 0.043},
    {{15, 7}, 2, 2, By::Wins, 0.033, 0.067},
    {{15, 12}, 3, 3, By::VictoryPoints, 0.005, 0.026},
    {{12, 13}, 0, 3, By::VictoryPoints, 0.010, 0.037},
    {{12, 13}, 3, 2, By::VictoryPoints, 0.011, 0.026},
    {{16, 13}, 3, 2, By::VictoryPoints, 0.025, 0.051},
    {{12, 4}, 2, 2, By::Wins, 0.018, 0.032},
    {{12, 5}, 2, 2, By::Wins, 0.024, 0.035},
    {{12, 9}, 0, 4, By::Wins, 0.014, 0.043},
    {{12, 9}, 0, 5, By::Wins, 0.013, 0.044},
    {{12, 9}, 3, 3, By::Wins, 0.016, 0.034},
    {{12, 10}, 0, 3, By::Wins, 0.019, 0.028},
    {{12, 10}, 0, 5, By::Wins, 0.007, 0.038},
    {{16, 10}, 4, 5, By::Wins, 0.005, 0.026},
    {{16, 10}, 3, 3, By::Wins, 0.011, 0.025},
    {{11, 11}, 0, 4, By::Wins, 0.015, 0.047},
    {{10, 5}, 0, 4, By::Wins, 0.006, 0.030},
    {{11, 6}, 0, 4, By::Wins, 0.007, 0.024},
    {{12, 6}, 0, 5, By::Wins, 0.015, 0.049},
    // With two weeks left, where a team that wins the first has beaten a rival that would otherwise be free to win it
    // too: leaders of a division meeting there, and a half win already played, which leaves no equal records between
    // some teams.
    {{16, 13}, 2, 2, By::Wins, 0.017, 0.027},
    {{16, 13}, 3, 3, By::Wins, 0.019, 0.027},
    {{16, 13}, 4, 4, By::Wins, 0.016, 0.037},
    {{16, 13}, 4, 5, By::Wins, 0.009, 0.038},
    {{16, 13, 14, {1, 2}}, 3, 2, By::Wins, 0.022, 0.047},
    {{16, 13, 14, {1, 2}}, 4, 5, By::Wins, 0.007, 0.039},
    {{14, 13, 14, {1, 2}}, 4, 4, By::Wins, 0.009, 0.050},
    {{11, 13, 14, {1, 2}}, 0, 5, By::Wins, 0.009, 0.056},
    {{11, 13, 14, {1, 2}}, 2, 4, By::Wins, 0.017, 0.047},
    // A team that rests in the last week ends with its game of the week before: its points there go with its result.
    {{11, 13, 14, {1, 2}}, 3, 4, By::Wins, 0.004, 0.006},
    // The same in a league of 11 regular weeks.
    {{12, 10, 11, {}}, 0, 2, By::Wins, 0.012, 0.023},
    {{12, 10, 11, {}}, 4, 4, By::Wins, 0.005, 0.028},
    {{12, 10, 11, {}}, 4, 5, By::Wins, 0.004, 0.028},
    {{16, 10, 11, {}}, 4, 4, By::Wins, 0.015, 0.024},
    {{16, 10, 11, {}}, 4, 5, By::Wins, 0.007, 0.027},
};
// clang-format on

std::vector<LeagueShape> shapesOf(const std::vector<Row>& rows) {
    std::vector<LeagueShape> shapes;
    for (const Row& row : rows) {
        if (!contains(shapes, row.league))
            shapes.push_back(row.league);
    }
    return shapes;
}

QString describe(const Row& row) {
    return QString("%1, %2 divisions, %3 playoff teams, %4")
        .arg(describe(row.league))
        .arg(row.divisions)
        .arg(row.places)
        .arg(criterionOf(row.by));
}

class PlayedSeasonsOfShape : public PlayedSeasons, public testing::WithParamInterface<LeagueShape> {
protected:
    /// The small sample season has players enough for 12 teams.
    PlayedSeasonsOfShape() : PlayedSeasons(GetParam().teams > 12 ? SampleSize::Full : SampleSize::Small) {}
};

/// Each league is drawn once and then divided, given its playoff places and its criterion as its rows ask; each row is
/// held to its own figure. `TESSELLOR_TIES_BY_LOT=1` settles equal records by lot instead, to measure what the
/// league's tie-break is worth, and holds no row.
TEST_P(PlayedSeasonsOfShape, GiveTheModelsTitleAndPlayoffOdds) {
    const LeagueShape& shape = GetParam();
    tiesByPoints = !qEnvironmentVariableIsSet("TESSELLOR_TIES_BY_LOT");
    load({.week = shape.week, .teams = shape.teams, .divisions = 0, .regularWeeks = shape.regularWeeks});
    if (shape.tie.week > 0)
        endLevel(league, shape.tie);
    calculate();
    drawWeeks();
    for (const Row& row : ROWS) {
        if (!(row.league == shape))
            continue;
        divide(league, row.divisions);
        league.setNumPlayoffTeams(row.places);
        league.setRegSeasonWinCriteria(criterionOf(row.by));
        calculateFormat();
        const QString format = describe(row);
        const Worst worst = compare(format, model(), play());
        report(format, worst.title, worst.playoffs);
        if (!tiesByPoints)
            continue;
        EXPECT_TRUE(worst.denied.isEmpty()) << qPrintable(worst.denied.join('\n'));
        EXPECT_LE(worst.title, boundOf(row.title, TITLE_MARGIN, TITLE_LIMIT)) << qPrintable(format);
        EXPECT_LE(worst.playoffs, boundOf(row.playoffs, PLAYOFFS_MARGIN, PLAYOFFS_LIMIT)) << qPrintable(format);
    }
}
INSTANTIATE_TEST_SUITE_P(Shape, PlayedSeasonsOfShape, testing::ValuesIn(shapesOf(ROWS)),
                         [](const testing::TestParamInfo<LeagueShape>& shapeInfo) {
                             const LeagueShape& shape = shapeInfo.param;
                             std::string name = "Teams" + std::to_string(shape.teams) + "Week" +
                                                (shape.week < 0 ? std::string("Before") : std::to_string(shape.week));
                             if (shape.regularWeeks != 14)
                                 name += "Of" + std::to_string(shape.regularWeeks);
                             if (shape.tie.week > 0)
                                 name +=
                                     "Tie" + std::to_string(shape.tie.week) + "Team" + std::to_string(shape.tie.team);
                             return name;
                         });

/// Which shapes a sweep plays: `TESSELLOR_SWEEP` holds `key=values` pairs split by `;`, each value a number or a
/// range `a-b`, split by `,`. The keys are `teams`, `weeks`, `places`, `divisions`, `by` (`wins`, `points`, `vp`) and
/// `tie` (0 or 1), and `detail=1` prints every team's figures too; a key left out takes every value: 10 to 16 teams,
/// weeks 2 to the last regular one, 2 places to half the teams, 0, 2, 3 or 4 divisions, every criterion, with and
/// without a tie played in week 1.
struct SweepGrid {
    std::vector<int> teams;
    std::vector<int> weeks;
    std::vector<int> places; ///< Empty for 2 to half the teams.
    std::vector<int> divisions;
    std::vector<By> by;
    std::vector<int> ties;
    bool isDetailed = false; ///< Whether every team's figures are printed too.

    static SweepGrid of(const QString& asked, int regularWeeks) {
        SweepGrid grid{.teams = range(10, 16),
                       .weeks = range(2, regularWeeks),
                       .places = {},
                       .divisions = {0, 2, 3, 4},
                       .by = {By::Wins, By::Points, By::VictoryPoints},
                       .ties = {0, 1}};
        for (const QString& pair : asked.split(';', Qt::SkipEmptyParts)) {
            const QString key = pair.section('=', 0, 0).trimmed();
            const QString values = pair.section('=', 1).trimmed();
            if (key == "detail") {
                grid.isDetailed = values.toInt() != 0;
                continue;
            }
            if (key == "by") {
                grid.by.clear();
                for (const QString& name : values.split(',', Qt::SkipEmptyParts))
                    grid.by.push_back(name == "vp" ? By::VictoryPoints : name == "points" ? By::Points : By::Wins);
                continue;
            }
            std::vector<int> numbers;
            for (const QString& value : values.split(',', Qt::SkipEmptyParts)) {
                const QStringList ends = value.split('-');
                const std::vector<int> some = range(ends.front().toInt(), ends.back().toInt());
                numbers.insert(numbers.end(), some.begin(), some.end());
            }
            (key == "teams"       ? grid.teams
             : key == "weeks"     ? grid.weeks
             : key == "places"    ? grid.places
             : key == "divisions" ? grid.divisions
                                  : grid.ties) = numbers;
        }
        return grid;
    }

    static std::vector<int> range(int first, int last) {
        std::vector<int> numbers(std::max(0, last - first + 1));
        std::iota(numbers.begin(), numbers.end(), first);
        return numbers;
    }
};

class PlayedSeasonsSweep : public PlayedSeasons, public testing::WithParamInterface<SampleSize> {
protected:
    PlayedSeasonsSweep() : PlayedSeasons(GetParam()) {}
};

/// Plays the seasons of every shape of the grid that `TESSELLOR_SWEEP` names against the model, the small sample for
/// up to 12 teams and the full one above, and prints each format's worst team and the certainties that the seasons
/// deny, then the worst by criterion and number of teams. It holds nothing, and is skipped without that variable.
TEST_P(PlayedSeasonsSweep, PrintTheWorstTeamOfEveryShape) {
    if (!qEnvironmentVariableIsSet("TESSELLOR_SWEEP"))
        GTEST_SKIP() << "TESSELLOR_SWEEP names no grid";
    constexpr int REGULAR_WEEKS = 14;
    const SweepGrid grid = SweepGrid::of(qEnvironmentVariable("TESSELLOR_SWEEP"), REGULAR_WEEKS);
    struct WorstOfShapes {
        double title = 0;
        QString titleFormat;
        double playoffs = 0;
        QString playoffsFormat;
        int denied = 0;
    };
    std::map<std::pair<int, int>, WorstOfShapes> worstOf; // by criterion and teams
    for (const int teams : grid.teams) {
        if ((teams > 12) != (GetParam() == SampleSize::Full))
            continue;
        for (const int week : grid.weeks) {
            for (const int tie : grid.ties) {
                const LeagueShape shape{.teams = teams,
                                        .week = week,
                                        .regularWeeks = REGULAR_WEEKS,
                                        .tie = tie != 0 && week > 1 ? PlayedTie{1, 2} : PlayedTie{}};
                load({.week = week, .teams = teams, .divisions = 0, .regularWeeks = REGULAR_WEEKS});
                if (shape.tie.week > 0)
                    endLevel(league, shape.tie);
                calculate();
                drawWeeks();
                const std::vector<int> places = grid.places.empty() ? SweepGrid::range(2, teams / 2) : grid.places;
                for (const int divisions : grid.divisions) {
                    for (const int count : places) {
                        if (count < 2 || count > teams / 2)
                            continue;
                        for (const By by : grid.by) {
                            const Row row{.league = shape, .divisions = divisions, .places = count, .by = by};
                            divide(league, divisions);
                            league.setNumPlayoffTeams(count);
                            league.setRegSeasonWinCriteria(criterionOf(by));
                            calculateFormat();
                            const QString format = describe(row);
                            const Odds shown = model();
                            const Odds played = play();
                            const Worst found = compare(format, shown, played);
                            for (int team = 0; team < teams && grid.isDetailed; ++team) {
                                std::cout << "sweep:   team " << team << ": title " << shown.title[team] << " against "
                                          << played.title[team] << ", playoffs " << shown.playoffs[team] << " against "
                                          << played.playoffs[team] << '\n';
                            }
                            std::cout << "sweep: " << qPrintable(format) << ": title "
                                      << qPrintable(QString::number(found.title, 'f', 3)) << ", playoffs "
                                      << qPrintable(QString::number(found.playoffs, 'f', 3)) << '\n';
                            for (const QString& denied : found.denied)
                                std::cout << "sweep: denied certainty: " << qPrintable(denied) << '\n';
                            WorstOfShapes& worst = worstOf[{static_cast<int>(by), teams}];
                            if (found.title > worst.title)
                                worst = {found.title, format, worst.playoffs, worst.playoffsFormat, worst.denied};
                            if (found.playoffs > worst.playoffs) {
                                worst.playoffs = found.playoffs;
                                worst.playoffsFormat = format;
                            }
                            worst.denied += static_cast<int>(found.denied.size());
                        }
                    }
                }
            }
        }
    }
    for (const auto& [key, worst] : worstOf) {
        std::cout << "sweep worst: " << qPrintable(criterionOf(static_cast<By>(key.first))) << ", " << key.second
                  << " teams: title " << qPrintable(QString::number(worst.title, 'f', 3)) << " ("
                  << qPrintable(worst.titleFormat) << "), playoffs "
                  << qPrintable(QString::number(worst.playoffs, 'f', 3)) << " (" << qPrintable(worst.playoffsFormat)
                  << "), " << worst.denied << " certainties denied\n";
    }
}
INSTANTIATE_TEST_SUITE_P(Sample, PlayedSeasonsSweep, testing::Values(SampleSize::Small, SampleSize::Full),
                         [](const testing::TestParamInfo<SampleSize>& size) {
                             return size.param == SampleSize::Full ? "Full" : "Small";
                         });

/// The rule against false certainty catches each kind of miss, and lets pass what played seasons bear out.
TEST(PlayedCertainties, AreDeniedWhereTheSeasonsGoTheOtherWay) {
    struct Case {
        double shownTitle, playedTitle, shownPlayoffs, playedPlayoffs;
        int denied;
    };
    for (const Case& test : std::vector<Case>{{0, 0.009, 0, 0.009, 0},
                                              {0, 0.01, 0.2, 0.2, 1},
                                              {0.1, 0.1, 0, 0.013, 1},
                                              {0.01, 0, 0.3, 0.3, 1},
                                              {0.3, 0.3, 1, 0.99, 1},
                                              {0.3, 0.3, 1, 0.995, 0},
                                              {1, 0.5, 1, 1, 0},
                                              {0, 0.02, 1, 0.9, 2}}) {
        const Odds shown{.title = {test.shownTitle}, .playoffs = {test.shownPlayoffs}};
        const Odds played{.title = {test.playedTitle}, .playoffs = {test.playedPlayoffs}};
        EXPECT_EQ(deniedCertainties("case", shown, played).size(), test.denied)
            << test.shownTitle << ' ' << test.playedTitle << ' ' << test.shownPlayoffs << ' ' << test.playedPlayoffs;
    }
}

class PlayedSeasonsOfTheSample : public PlayedSeasons {};

/// The league seeded its bracket by wins; the model ranks a points league by points. The bracket stands as the league
/// made it: its byes, its games and the teams in it.
TEST_F(PlayedSeasonsOfTheSample, FollowTheBracketThatTheLeagueSeeded) {
    load({.week = 15, .divisions = 3, .playoffTeams = 5});
    league.setRegSeasonWinCriteria(RegSeasonWinCriteria::FANTASY_POINTS);
    calculate();
    const std::vector<int> seeds = leaguesSeeds();
    std::vector<int> byPoints(league.numOfTeams());
    std::iota(byPoints.begin(), byPoints.end(), 0);
    std::ranges::stable_sort(byPoints, std::greater(), [this](int team) { return sample.record(team).pointsFor; });
    byPoints = leadersFirst(byPoints);
    byPoints.resize(seeds.size());
    ASSERT_NE(byPoints, seeds) << "the league would have seeded its bracket as the model does";

    drawWeeks();
    const Odds played = play(seeds);
    const std::vector<double> shown = titleOdds();
    double worst = 0;
    for (int team = 0; team < league.numOfTeams(); ++team) {
        worst = std::max(worst, std::abs(shown[team] - played.title[team]));
        EXPECT_EQ(shown[team] > 0, contains(seeds, team)) << "team " << team;
    }
    report("week 15, a bracket of 5 seeded by wins, FantasyPoints", worst);
    EXPECT_LE(worst, 0.02);
}

/// Past its first round, the bracket holds the teams that the league seeded into it, whatever the model would have
/// made of the regular season: each is in for certain and every other team out, and the title goes as the seasons
/// played from the rounds so far give it.
TEST_F(PlayedSeasonsOfTheSample, TakeInTheTeamsOfABracketPastItsFirstRound) {
    for (const int week : {16, 17}) {
        for (const int divisions : {0, 3}) {
            load({.week = week, .divisions = divisions});
            calculate();
            drawWeeks();
            std::vector<int> seeds = sample.seeding();
            seeds.resize(league.numPlayoffTeams());
            const Odds played = play(seeds);
            for (const QString& criterion : {RegSeasonWinCriteria::WINS, RegSeasonWinCriteria::FANTASY_POINTS}) {
                league.setRegSeasonWinCriteria(criterion);
                calculate();
                const Odds shown = model();
                const QString format =
                    QString("week %1, %2 divisions, 6 playoff teams, %3").arg(week).arg(divisions).arg(criterion);
                double worst = 0;
                for (int team = 0; team < league.numOfTeams(); ++team) {
                    worst = std::max(worst, std::abs(shown.title[team] - played.title[team]));
                    EXPECT_EQ(shown.playoffs[team], contains(seeds, team) ? 1 : 0)
                        << qPrintable(format) << ", team " << team;
                    EXPECT_FALSE(played.title[team] >= 0.01 && shown.title[team] == 0) << qPrintable(format);
                    EXPECT_FALSE(played.title[team] <= 0.99 && shown.title[team] == 1) << qPrintable(format);
                }
                report(format, worst);
                EXPECT_LE(worst, 0.02) << qPrintable(format);
            }
        }
    }
}

class PlayedTwoWeekRounds : public PlayedSeasons, public testing::WithParamInterface<std::tuple<int, int>> {
protected:
    /// Four teams, two weeks to a round: a round goes to the sum of its weeks, and only the teams of the league's
    /// bracket can win. The sample league plays one-week rounds, so a round's games are listed again in its second
    /// week.
    void expectRoundsOfTwoWeeks(int week, int divisions, int regularWeeks) {
        load({.week = week, .divisions = divisions, .regularWeeks = regularWeeks, .playoffTeams = 4});
        league.setWeeksPerPlayoffMatchup(2);
        league.setNumPlayoffTeams(4); // which works out the weeks anew
        if (week == regularWeeks + 2) {
            league.setMatchups(week, league.getMatchups(week - 1));
            league.setNumOfMatchups(week, static_cast<int>(league.getMatchups(week - 1).size()));
        }
        calculate();
        drawWeeks();
        const std::vector<int> seeds = leaguesSeeds();
        for (const QString& criterion : {RegSeasonWinCriteria::WINS, RegSeasonWinCriteria::FANTASY_POINTS}) {
            league.setRegSeasonWinCriteria(criterion);
            calculate();
            const Odds played = play(seeds);
            const std::vector<double> shown = titleOdds();
            double worst = 0;
            for (int team = 0; team < league.numOfTeams(); ++team) {
                worst = std::max(worst, std::abs(shown[team] - played.title[team]));
                if (!contains(seeds, team)) {
                    EXPECT_EQ(shown[team], 0) << "team " << team << ", " << qPrintable(criterion);
                }
                EXPECT_FALSE(played.title[team] >= 0.01 && shown[team] == 0) << "team " << team;
                EXPECT_FALSE(played.title[team] <= 0.99 && shown[team] == 1) << "team " << team;
            }
            report(QString("week %1, %2 divisions, 4 playoff teams, %3, two-week rounds after %4 regular weeks")
                       .arg(week)
                       .arg(divisions)
                       .arg(criterion)
                       .arg(regularWeeks),
                   worst);
            EXPECT_LE(worst, 0.035) << qPrintable(criterion);
        }
    }
};

/// The rounds start after thirteen weeks, in the sample's last regular week.
TEST_P(PlayedTwoWeekRounds, AddUpTheirWeeks) {
    const auto [week, divisions] = GetParam();
    expectRoundsOfTwoWeeks(week, divisions, 13);
}
INSTANTIATE_TEST_SUITE_P(WeekAndDivisions, PlayedTwoWeekRounds,
                         testing::Combine(testing::Values(14, 15), testing::Values(0, 3)));

class PlayedSecondWeeks : public PlayedTwoWeekRounds {};

/// After twelve weeks the first round's second week is under way, what each team scored in its first counted as it
/// was: a lead smaller than a week's bin is worth only part of that bin.
TEST_P(PlayedSecondWeeks, CountTheFirstWeeksPointsAsTheyWere) {
    const auto [week, divisions] = GetParam();
    expectRoundsOfTwoWeeks(week, divisions, 12);
}
INSTANTIATE_TEST_SUITE_P(WeekAndDivisions, PlayedSecondWeeks,
                         testing::Combine(testing::Values(14), testing::Values(0, 3)));

} // namespace
} // namespace tessellor
