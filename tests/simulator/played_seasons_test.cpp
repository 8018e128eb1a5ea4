#include "platform/lists.h"
#include "support/simulator/simulator_test.h"

#include <algorithm>
#include <iostream>
#include <numbers>
#include <numeric>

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
};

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

class PlayedSeasons : public SimulatorTest {
protected:
    /// Each team's points in every week of the season, by week, team and season.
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
        tally();
    }

    /// Plays every season in the league's present format, the playoffs seeded by each season's standings or, with
    /// `bracket`, by the league's own seeds.
    Odds play(const std::vector<int>& bracket = {}) const {
        const int teams = league.numOfTeams();
        Odds played{.title = std::vector<double>(teams), .playoffs = std::vector<double>(teams)};
        for (int run = 0; run < SEASONS; ++run) {
            const std::vector<int> seeds = bracket.empty() ? seed(run) : bracket;
            for (int place = 0; place < league.numPlayoffTeams(); ++place)
                played.playoffs[seeds[place]] += 1.0 / SEASONS;
            played.title[champion(run, seeds)] += 1.0 / SEASONS;
        }
        return played;
    }

    Odds model() const {
        Odds odds{.title = titleOdds(), .playoffs = {}};
        for (const std::vector<double>& team : details.PlayoffProjections()[league.numRegSeasonWeeks() + 1])
            odds.playoffs.push_back(std::accumulate(team.begin(), team.end(), 0.0));
        return odds;
    }

    /// The worst difference over the teams within the limits, and no certainty that the played seasons deny: a team
    /// with a chance of 1 % or more is not shown as out, one that misses in 1 % of the seasons or more not as in, and
    /// one that never gets there shows less than 1 %.
    void expectAgreement(const QString& format, double titleWithin, double playoffsWithin) const {
        const Odds played = play();
        const Odds shown = model();
        double title = 0;
        double playoffs = 0;
        for (int team = 0; team < league.numOfTeams(); ++team) {
            title = std::max(title, std::abs(shown.title[team] - played.title[team]));
            playoffs = std::max(playoffs, std::abs(shown.playoffs[team] - played.playoffs[team]));
            for (const auto& [odds, chance, what, canBeCertain] :
                 {std::tuple(shown.title[team], played.title[team], "title", false),
                  std::tuple(shown.playoffs[team], played.playoffs[team], "playoffs", true)}) {
                const auto where = [&] {
                    return QString("%1, team %2's %3: shown %4, played %5")
                        .arg(format)
                        .arg(team)
                        .arg(what)
                        .arg(odds)
                        .arg(chance);
                };
                EXPECT_FALSE(chance >= 0.01 && odds == 0) << qPrintable(where());
                EXPECT_FALSE(chance == 0 && odds >= 0.01) << qPrintable(where());
                EXPECT_FALSE(canBeCertain && chance <= 0.99 && odds == 1) << qPrintable(where());
            }
        }
        report(format, title, playoffs);
        EXPECT_LE(title, titleWithin) << qPrintable(format);
        EXPECT_LE(playoffs, playoffsWithin) << qPrintable(format);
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

    std::array<std::array<std::vector<double>, 16>, NFL_WEEKS + 1> points; ///< By week, team and season.
    struct Record {
        double wins = 0;
        double points = 0;
        double victoryPoints = 0;
    };
    std::vector<Record> records; ///< By season and team.
    bool tiesByPoints = true;
    LeagueDetails& details = LeagueDetails::instance();

private:
    double playedPoints(int week, int team) const { return league.getWeeklyResult(week, team).fantasyPoints; }

    Draw drawOf(const QString& playerID, int week) {
        return {projections.getPlayerProbDist(playerID, week),
                projections.getBinValues(league.getPlayer(playerID)->positionID)};
    }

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
            const Draw draw = drawOf(playerID, week);
            for (double& total : totals)
                total += draw(dice.chance());
        }
        return totals;
    }

    /// By a later week the manager knows who is best: a position's first slot gets its best player of that week, the
    /// second its second best, a flex slot the best of what is left, and a replacement when all are worse. On game day
    /// the starter still scores more or less than was known.
    std::vector<double> drawLaterWeek(int team, int week) {
        constexpr int DEPTH = 4;   // deeper than any position's slots reach in the sample lineup
        constexpr int BLOCK = 256; // seasons drawn side by side, whose rankings stay in the cache
        const int positions = static_cast<int>(league.positions().size());
        std::vector<LineupSlot> eligible;
        std::vector<double> replacements;
        std::vector<double> accuracies;
        std::vector<int> depths(positions); // how many of a position's best players a lineup can start
        for (int slot = 0; slot < league.numOfLineupSlots(); ++slot) {
            eligible.push_back(league.getLineupRequirement(slot));
            replacements.push_back(simulator.pseudoPlayers.getPseudoWaiverThreshold(eligible.back().back()));
            accuracies.push_back(projections.getStarterAccuracy(slot));
            for (const int position : eligible.back())
                depths[position] = std::min(DEPTH, depths[position] + 1);
        }
        std::vector<std::vector<Draw>> players(positions);
        for (int position = 0; position < positions; ++position) {
            for (const QString& playerID : playersOf(team, position))
                players[position].push_back(drawOf(playerID, week));
        }

        // By position and place, the week's best players in each run of the block, best first.
        std::vector<std::array<std::array<double, BLOCK>, DEPTH>> ranked(positions);
        std::vector<double> totals(SEASONS);
        Dice local = dice;
        for (int first = 0; first < SEASONS; first += BLOCK) {
            const int count = std::min(BLOCK, SEASONS - first);
            for (int position = 0; position < positions; ++position) {
                const int depth = depths[position];
                std::array<double*, DEPTH> places{};
                for (int place = 0; place < depth; ++place) {
                    places[place] = ranked[position][place].data();
                    std::fill_n(places[place], count, -INFINITY);
                }
                for (const Draw& draw : players[position]) {
                    for (int run = 0; run < count; ++run) {
                        double drawn = draw(local.chance());
                        for (int place = 0; place < depth; ++place) {
                            double& held = places[place][run];
                            const double worse = std::min(held, drawn);
                            held = std::max(held, drawn);
                            drawn = worse;
                        }
                    }
                }
            }
            std::vector<int> taken(positions);
            double* const sums = totals.data() + first;
            for (int slot = 0; slot < std::ssize(eligible); ++slot) {
                std::array<double, BLOCK> starters;
                starters.fill(replacements[slot]);
                for (const int position : eligible[slot]) {
                    if (taken[position] < depths[position]) {
                        const double* candidates = ranked[position][taken[position]].data();
                        for (int run = 0; run < count; ++run)
                            starters.data()[run] = std::max(starters.data()[run], candidates[run]);
                    }
                    ++taken[position];
                }
                const double accuracy = accuracies[slot];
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
        const VictoryPointRules& rules = league.victoryPointRules();
        records.assign(static_cast<std::size_t>(SEASONS) * teams, {});
        for (int week = 1; week <= league.numRegSeasonWeeks(); ++week) {
            for (int run = 0; run < SEASONS; ++run) {
                Record* record = &records[static_cast<std::size_t>(run) * teams];
                for (const std::optional<Matchup>& game : league.getMatchups(week)) {
                    const double home = points[week][game->homeTeam][run];
                    const double away = points[week][game->awayTeam][run];
                    const double homeWins = home > away ? 1 : (home == away ? 0.5 : 0);
                    record[game->homeTeam].wins += homeWins;
                    record[game->awayTeam].wins += 1 - homeWins;
                    record[game->homeTeam].victoryPoints += rules.pointsPerWin * homeWins;
                    record[game->awayTeam].victoryPoints += rules.pointsPerWin * (1 - homeWins);
                }
                for (int team = 0; team < teams; ++team) {
                    const double scored = points[week][team][run];
                    record[team].points += scored;
                    std::size_t rank = 0;
                    for (int other = 0; other < teams; ++other)
                        rank += points[week][other][run] > scored ? 1 : 0;
                    record[team].victoryPoints += rank < rules.pointsPerRank.size() ? rules.pointsPerRank[rank] : 0;
                }
            }
        }
    }

    /// Best first: the division leaders where there are divisions, then the others, by wins, by victory points or by
    /// points alone. Equal records go to the team with more points, as in the league's own seeding, or by lot without
    /// `tiesByPoints`; equal victory points to the team with more wins, then more points.
    std::vector<int> seed(int run) const {
        const int teams = league.numOfTeams();
        const QString criterion = league.regSeasonWinCriteria();
        const bool byWins = criterion == RegSeasonWinCriteria::WINS;
        const bool byVictoryPoints = criterion == RegSeasonWinCriteria::VICTORY_POINTS;
        const Record* record = &records[static_cast<std::size_t>(run) * teams];
        std::array<double, 16> lots{};
        std::generate_n(lots.begin(), teams, [this] { return lotDice.uniform(); });
        std::vector<int> order(teams);
        std::iota(order.begin(), order.end(), 0);
        const auto rank = [&](int team) {
            if (byVictoryPoints)
                return std::tuple(record[team].victoryPoints, record[team].wins, record[team].points, team);
            return std::tuple(byWins ? record[team].wins : record[team].points,
                              byWins && tiesByPoints ? record[team].points : 0, lots[team], team);
        };
        std::array<decltype(rank(0)), 16> ranks{};
        for (int team = 0; team < teams; ++team)
            ranks[team] = rank(team);
        std::ranges::sort(order, [&](int one, int other) { return ranks[one] > ranks[other]; });
        return leadersFirst(order);
    }

    /// A fixed bracket: the best seeds rest in the first round, the others play from the outside in, a round goes to
    /// the team with more points over its weeks, the better seed on equal points, and the winner keeps the better
    /// seed's place.
    int champion(int run, std::vector<int> bracket) const {
        const int roundWeeks = league.weeksPerPlayoffMatchup();
        bracket.resize(league.numPlayoffTeams());
        for (int first = league.numRegSeasonWeeks() + 1; first <= league.lastWeek(); first += roundWeeks) {
            const auto scored = [&](int team) {
                double sum = 0;
                for (int week = first; week < first + roundWeeks; ++week)
                    sum += points[week][team][run];
                return sum;
            };
            const int after = 1 << ((league.lastWeek() - first + 1) / roundWeeks - 1);
            const int games = std::ssize(bracket) - after;
            const int byes = std::ssize(bracket) - 2 * games;
            std::vector<int> winners(bracket.begin(), bracket.begin() + byes);
            for (int slot = byes; slot < after; ++slot) {
                const int better = bracket[slot];
                const int worse = bracket[std::ssize(bracket) - 1 - (slot - byes)];
                winners.push_back(scored(worse) > scored(better) ? worse : better);
            }
            bracket = std::move(winners);
        }
        return bracket.front();
    }

    Projections& projections = Projections::instance();
    Dice dice;
    mutable Dice lotDice;
    Normals normals;
};

QString formatOf(int week, int divisions, int playoffTeams, const QString& criterion) {
    return QString("week %1, %2 divisions, %3 playoff teams, %4")
        .arg(week)
        .arg(divisions)
        .arg(playoffTeams)
        .arg(criterion);
}

/// The worst differences allowed over the teams.
struct Limits {
    double title = 0.035;
    double playoffs = 0.08;
};

/// Before the season and early in it, with equal records settled by points, the model agrees more closely than the
/// common limits ask: these are its worst differences there, and a little more.
Limits limitsIn(int week, bool tiesByPoints) {
    if (!tiesByPoints || week > 6)
        return {};
    if (week < 1)
        return {.title = 0.012, .playoffs = 0.03};
    return week <= 2 ? Limits{.title = 0.014, .playoffs = 0.04} : Limits{.title = 0.018, .playoffs = 0.06};
}

class PlayedSeasonsOfLeague : public PlayedSeasons, public testing::WithParamInterface<std::tuple<int, int>> {};

/// In every format of the league, before the season, in its middle and in its last weeks. `TESSELLOR_TIES_BY_LOT=1`
/// settles equal records by lot instead, to measure what the league's tie-break is worth.
TEST_P(PlayedSeasonsOfLeague, GiveTheModelsTitleAndPlayoffOdds) {
    const auto [week, divisions] = GetParam();
    tiesByPoints = !qEnvironmentVariableIsSet("TESSELLOR_TIES_BY_LOT");
    load({.week = week, .divisions = divisions});
    calculate();
    drawWeeks();
    for (const int playoffTeams : {4, 6}) {
        for (const QString& criterion : {RegSeasonWinCriteria::WINS, RegSeasonWinCriteria::FANTASY_POINTS}) {
            league.setNumPlayoffTeams(playoffTeams);
            league.setRegSeasonWinCriteria(criterion);
            calculate();
            const Limits limits = limitsIn(week, tiesByPoints);
            expectAgreement(formatOf(week, divisions, playoffTeams, criterion), limits.title, limits.playoffs);
        }
    }
}
INSTANTIATE_TEST_SUITE_P(WeekAndDivisions, PlayedSeasonsOfLeague,
                         testing::Combine(testing::Values(-1, 2, 6, 10, 13, 14), testing::Values(0, 3)));

/// The league seeded its bracket by wins; the model ranks a points league by points. The bracket stands as the league
/// made it: its byes, its games and the teams in it.
TEST_F(PlayedSeasons, FollowTheBracketThatTheLeagueSeeded) {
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

/// Shares the teams out among `divisions` divisions as the sample league does, the first teams in the first.
void divide(LeagueConfiguration& league, int divisions) {
    constexpr std::array NAMES = {"East", "Central", "West", "North"};
    league.removeAllDivisions();
    for (int division = 0; division < divisions; ++division)
        league.addDivisionName(NAMES.at(division));
    const int teams = league.numOfTeams();
    for (int teamID = 0; teamID < teams; ++teamID) {
        Team team = league.teams()[teamID];
        team.divisionID = teamID * divisions / teams;
        league.setTeam(teamID, team);
    }
}

/// Where points decide, the model agrees closely with any number of playoff teams; where wins do, it agrees least
/// where fewest teams go through.
Limits limitsFor(const QString& criterion, int playoffTeams) {
    if (criterion != RegSeasonWinCriteria::WINS)
        return {.title = 0.012, .playoffs = 0.04};
    if (playoffTeams <= 3)
        return {};
    return playoffTeams <= 5 ? Limits{.title = 0.03, .playoffs = 0.08} : Limits{.title = 0.015, .playoffs = 0.065};
}

class PlayedSeasonsOfFewPlaces : public PlayedSeasons, public testing::WithParamInterface<int> {};

/// From the middle of the season on, with few or many playoff teams. The league is drawn once and then divided.
TEST_P(PlayedSeasonsOfFewPlaces, GiveTheModelsTitleAndPlayoffOdds) {
    const int week = GetParam();
    load({.week = week, .divisions = 0});
    calculate();
    drawWeeks();
    for (const int divisions : {0, 2, 4}) {
        divide(league, divisions);
        for (const int playoffTeams : {2, 3, 5, 8}) {
            for (const QString& criterion : {RegSeasonWinCriteria::WINS, RegSeasonWinCriteria::FANTASY_POINTS}) {
                league.setNumPlayoffTeams(playoffTeams);
                league.setRegSeasonWinCriteria(criterion);
                calculate();
                const Limits limits = limitsFor(criterion, playoffTeams);
                expectAgreement(formatOf(week, divisions, playoffTeams, criterion), limits.title, limits.playoffs);
            }
        }
    }
}
INSTANTIATE_TEST_SUITE_P(Week, PlayedSeasonsOfFewPlaces, testing::Values(8, 11, 12));

class PlayedVictoryPointSeasons : public PlayedSeasons, public testing::WithParamInterface<int> {};

/// Where victory points decide, the odds are further off, for a week's rank and its wins are taken as independent, but
/// no team is shown as certain that the season can take the other way.
TEST_P(PlayedVictoryPointSeasons, ShowNoFalseCertainty) {
    const int week = GetParam();
    load({.week = week, .divisions = 0});
    calculate();
    drawWeeks();
    for (const int divisions : {0, 3}) {
        divide(league, divisions);
        for (const int playoffTeams : {4, 6}) {
            league.setNumPlayoffTeams(playoffTeams);
            league.setRegSeasonWinCriteria(RegSeasonWinCriteria::VICTORY_POINTS);
            calculate();
            expectAgreement(formatOf(week, divisions, playoffTeams, RegSeasonWinCriteria::VICTORY_POINTS), 0.045,
                            0.165);
        }
    }
}
INSTANTIATE_TEST_SUITE_P(Week, PlayedVictoryPointSeasons, testing::Values(12, 13, 14));

/// Past its first round, the bracket holds the teams that the league seeded into it, whatever the model would have
/// made of the regular season: each is in for certain and every other team out, and the title goes as the seasons
/// played from the rounds so far give it.
TEST_F(PlayedSeasons, TakeInTheTeamsOfABracketPastItsFirstRound) {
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
                const QString format = formatOf(week, divisions, 6, criterion);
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
            report(formatOf(week, divisions, 4, criterion) +
                       QString(", two-week rounds after %1 regular weeks").arg(regularWeeks),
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
