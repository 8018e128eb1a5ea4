#include "platform/lists.h"
#include "simulator/bin_grids.h"
#include "simulator/playoff_team_adjustment.h"
#include "simulator/standings.h"
#include "support/simulator/simulator_test.h"

#include <bit>
#include <numeric>
#include <random>

namespace tessellor {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::Pointwise;

/// A league whose distributions and results are given by hand. Its regular season is one week.
class HandMadeSeason : public SimulatorTest {
protected:
    void setUp(int teams, int playoffTeams, int roundWeeks = 1) {
        league.setRegSeasonWinCriteria(RegSeasonWinCriteria::WINS);
        league.setNumRegSeasonWeeks(1);
        league.setWeeksPerPlayoffMatchup(roundWeeks);
        league.setNumPlayoffTeams(playoffTeams);
        for (int team = 0; team < teams; ++team) {
            league.setTeam(team, {});
            league.setWeeklyResult(1, team, {.fantasyPoints = 100.0 - team});
            variables.setRegSeasonProb(team, certainly(MAX_BIN - team));
            for (int week = 2; week <= league.lastWeek(); ++week) {
                for (int better = 0; better < team; ++better)
                    variables.setPlayoffWinProbs(week, better, team, 0.5 + 0.03 * (team - better) + 0.01 * week);
            }
        }
    }

    /// The home teams win.
    void play(int week, const WeekMatchups& games) {
        league.setMatchups(week, games);
        for (const std::optional<Matchup>& game : games) {
            league.setWeeklyResultWinLoss(week, game->homeTeam, WeeklyResults::WIN);
            league.setWeeklyResultWinLoss(week, game->awayTeam, WeeklyResults::LOSS);
        }
    }

    /// Plays out every way in which a bracket can go, best seed first, `step` weeks to a round.
    void enumerate(std::vector<int> bracket, int week, int step, double weight, std::vector<double>& titles) {
        const int entrants = static_cast<int>(bracket.size());
        if (entrants == 1) {
            titles[bracket[0]] += weight;
            return;
        }
        const int survivors = static_cast<int>(std::bit_ceil(bracket.size())) / 2;
        const int games = entrants - survivors;
        for (int upsets = 0; upsets < 1 << games; ++upsets) {
            std::vector<int> next(bracket.begin(), bracket.begin() + survivors);
            double probability = weight;
            for (int game = 0; game < games; ++game) {
                int& winner = next[survivors - games + game];
                int loser = bracket[entrants - 1 - game];
                if (upsets >> game & 1)
                    std::swap(winner, loser);
                probability *= variables.getPlayoffWinProbs(week, winner, loser);
            }
            enumerate(next, week + step, step, probability, titles);
        }
    }

    /// A round of several weeks is one game, whose chances its first week holds.
    std::vector<double> enumerated(const std::vector<int>& bracket, int firstWeek, int roundWeeks = 1) {
        std::vector<double> titles(league.numOfTeams());
        enumerate(bracket, firstWeek, roundWeeks, 1, titles);
        return titles;
    }

    std::vector<double> simulated() { return titleRow(simulator.playoffs.run()); }

    Variables& variables = simulator.variables;
    LeagueDetails& details = LeagueDetails::instance();
};

using Playoffs = HandMadeSeason;

TEST_F(Playoffs, WithCertainSeedsEqualPlainEnumeration) {
    for (const int roundWeeks : {1, 2}) {
        for (const int playoffTeams : {1, 2, 4, 5, 6, 8, 11}) {
            setUp(12, playoffTeams, roundWeeks);
            std::vector<int> seeds(playoffTeams);
            std::iota(seeds.begin(), seeds.end(), 0);
            EXPECT_THAT(simulated(), Pointwise(DoubleNear(1e-14), enumerated(seeds, 2, roundWeeks))) << playoffTeams;
        }
    }
}

/// A team that can take either of two slots that meet meets in each of them the teams of the seasons in which it takes
/// it: one that wins every game takes the title whenever it gets in, whichever seed it gets.
TEST_F(Playoffs, ATeamThatWinsEveryGameTakesTheTitleWheneverItGetsIn) {
    setUp(3, 2);
    // Team 0 ends above team 2 in nine seasons of ten, team 1 above both or below both: team 0 is in 96 % of them.
    variables.regSeasonOutcomes(0) = {{3, 0.9}, {1, 0.1}};
    variables.regSeasonOutcomes(1) = {{4, 0.4}, {0, 0.6}};
    variables.regSeasonOutcomes(2) = {{2, 1}};
    variables.setPlayoffWinProbs(2, 0, 1, 1);
    variables.setPlayoffWinProbs(2, 0, 2, 1);
    const PlayoffTable& table = simulator.playoffs.run();
    const std::vector<double>& seeds = table[2][0];
    EXPECT_NEAR(std::accumulate(seeds.begin(), seeds.end(), 0.0), 0.96, 1e-14);
    EXPECT_NEAR(titleRow(table)[0], 0.96, 1e-12);
}

/// Team 3 is the fourth or the fifth seed, whose slots meet in the first round, or else, with chance `sixth`, the
/// sixth: where it is certain of the two, whoever holds the other slot meets team 3, and team 3 meets whoever holds it.
/// Winning every game, it takes the title, however close to certain it is.
TEST_F(Playoffs, ATeamCertainOfOneOfAGamesSlotsMeetsWhoeverHoldsTheOther) {
    for (const double sixth : {0.0, 1e-12, 1e-9, 1e-6, 1e-3, 0.1}) {
        setUp(8, 6);
        const std::vector<SeasonOutcomes> outcomes = {
            {{10, 1}},
            {{9, 1}},
            {{8, 1}},
            {{4, 1}},
            {{5, 0.5}, {1, 0.5}},
            {{1.5, 0.4}, {0.5, 0.6}},
            sixth > 0 ? SeasonOutcomes{{4.5, 2 * sixth}, {1.2, 1 - 2 * sixth}} : SeasonOutcomes{{1.2, 1}},
            {{0.1, 1}},
        };
        for (int team = 0; team < 8; ++team)
            variables.regSeasonOutcomes(team) = outcomes[team];
        for (int week = 2; week <= league.lastWeek(); ++week) {
            for (int other = 0; other < 8; ++other) {
                if (other != 3)
                    variables.setPlayoffWinProbs(week, 3, other, 1);
            }
        }
        const PlayoffTable& table = simulator.playoffs.run();
        EXPECT_NEAR(table[2][3][5], sixth, 1e-15);
        EXPECT_NEAR(table[2][3][3] + table[2][3][4], 1 - sixth, 1e-15);
        const std::vector<double> titles = titleRow(table);
        EXPECT_NEAR(titles[3], 1, 1e-12) << sixth;
        for (int team = 0; team < 8; ++team) {
            if (team != 3) {
                EXPECT_LE(titles[team], 1e-12) << sixth << ", team " << team;
                EXPECT_GE(titles[team], 0) << sixth << ", team " << team;
            }
        }
    }
}

/// The same in leagues of random seasons: each pairing meets the teams of either slot in full, whatever their chances.
TEST_F(Playoffs, ATeamThatWinsEveryGameTakesTheTitleInEveryLeagueItGetsInto) {
    std::mt19937 generator(38);
    const auto uniform = [&] { return (generator() + 0.5) / (std::mt19937::max() + 1.0); };
    for (int draw = 0; draw < 40; ++draw) {
        const int playoffTeams = 3 + draw % 6;
        setUp(8, playoffTeams);
        for (int team = 0; team < 8; ++team) {
            const double first = uniform();
            const double high = 10 * uniform();
            variables.regSeasonOutcomes(team) = {{high, first}, {high * uniform(), 1 - first}};
        }
        const int winner = draw % 8;
        for (int week = 2; week <= league.lastWeek(); ++week) {
            for (int other = 0; other < 8; ++other) {
                if (other != winner)
                    variables.setPlayoffWinProbs(week, winner, other, 1);
            }
        }
        const PlayoffTable& table = simulator.playoffs.run();
        const std::vector<double>& seeds = table[2][winner];
        const std::vector<double> titles = titleRow(table);
        EXPECT_NEAR(titles[winner], std::accumulate(seeds.begin(), seeds.end(), 0.0), 1e-12) << draw;
        EXPECT_NEAR(std::accumulate(titles.begin(), titles.end(), 0.0), 1, 1e-12) << draw;
        EXPECT_GE(std::ranges::min(titles), 0) << draw;
    }
}

TEST_F(Playoffs, AWeakDivisionsLeaderGetsInAndIsSeededBeforeTheWildcards) {
    setUp(4, 3);
    league.addDivisionName("Strong");
    league.addDivisionName("Weak");
    league.getTeam(3)->divisionID = 1;
    EXPECT_THAT(simulator.playoffs.run()[2],
                ElementsAre(ElementsAre(1, 0, 0), ElementsAre(0, 0, 1), ElementsAre(0, 0, 0), ElementsAre(0, 1, 0)));
}

TEST_F(Playoffs, UnderWayFollowTheScheduleAndKeepTheFirstRoundByes) {
    setUp(8, 5);
    league.setNflWeek(2);
    league.setMatchups(2, {Matchup{6, 3}});
    EXPECT_THAT(simulated(), Pointwise(DoubleNear(1e-14), enumerated({0, 1, 2, 3, 6}, 2)));

    // Teams 4 and 5 had no first-round game either, but theirs is a consolation game.
    league.setNflWeek(3);
    play(2, {Matchup{6, 3}});
    league.setMatchups(3, {Matchup{4, 5}, Matchup{1, 2}, Matchup{6, 0}});
    EXPECT_THAT(simulated(), Pointwise(DoubleNear(1e-14), enumerated({0, 1, 2, 6}, 3)));

    league.setNflWeek(4);
    league.setMatchups(4, {Matchup{0, 1}});
    EXPECT_THROW(simulated(), PlayoffError) << "the semi-finals have no results";
}

TEST_F(Playoffs, OnceOverAreDecidedByTheFinalThatWasPlayed) {
    setUp(8, 4);
    league.setNflWeek(5);
    league.setMatchups(3, {Matchup{1, 6}});
    EXPECT_THAT(simulated(), Pointwise(DoubleNear(1e-14), enumerated({0, 1, 2, 3}, 2)))
        << "without the semi-finals the seeds are all there is to go by";

    play(2, {Matchup{6, 0}, Matchup{1, 2}});
    variables.setPlayoffWinProbs(3, 6, 1, 1);
    EXPECT_THAT(simulated(), ElementsAre(0, 0, 0, 0, 0, 0, 1, 0));
}

TEST_F(Playoffs, FutureSeasonsAreWorthTheirRank) {
    setUp(4, 2);
    league.setIsDynastyLeague(true);
    for (int team = 0; team < 4; ++team) {
        variables.setTeamDist(NEXT_YEAR_WEEK, team, certainly(team));
        variables.setTeamDist(YEAR_PLUS_TWO_WEEK, team, ZERO_DIST);
    }
    const PlayoffTable& table = simulator.playoffs.run();
    EXPECT_EQ(table[NEXT_YEAR_WEEK], (PlayoffTable::value_type{{1 / 16.0}, {3 / 16.0}, {5 / 16.0}, {7 / 16.0}}));
    EXPECT_EQ(table[YEAR_PLUS_TWO_WEEK], PlayoffTable::value_type(4, {0.25}));
}

/// The first round of the sample league's playoffs under way, with and without divisions.
class BracketUnderWay : public SimulatorTest {
protected:
    std::vector<int> teamsBySlot() {
        std::vector<int> teams(league.numPlayoffTeams(), -1);
        const std::vector<std::vector<double>>& row = LeagueDetails::instance().PlayoffProjections()[15];
        for (int team = 0; team < std::ssize(row); ++team) {
            for (int slot = 0; slot < std::ssize(row[team]); ++slot) {
                if (row[team][slot] == 1)
                    teams[slot] = team;
            }
        }
        return teams;
    }
};

/// The sample's site seeds by wins, also where points decide the league's standings: its schedule stands.
TEST_F(BracketUnderWay, HoldsTheSeedsThatTheLeagueGave) {
    for (const int divisions : {0, 3}) {
        for (const int playoffTeams : {5, 6}) {
            for (const QString& criterion : {RegSeasonWinCriteria::WINS, RegSeasonWinCriteria::FANTASY_POINTS}) {
                load({.week = 15, .divisions = divisions, .playoffTeams = playoffTeams});
                league.setRegSeasonWinCriteria(criterion);
                calculate();
                std::vector<int> seeds = sample.seeding();
                seeds.resize(league.numPlayoffTeams());
                EXPECT_EQ(teamsBySlot(), seeds)
                    << divisions << " divisions, " << playoffTeams << " teams, " << qPrintable(criterion);
            }
        }
    }
}

TEST_F(BracketUnderWay, IsSeededByPointsInAPointsLeague) {
    load({.week = 15, .divisions = 3});
    league.setRegSeasonWinCriteria(RegSeasonWinCriteria::FANTASY_POINTS);
    calculate();
    std::vector<Standing> standings;
    sortBySeed(standings);

    std::vector<int> leaders;
    for (const Standing& standing : standings) {
        const bool leads = std::ranges::none_of(standings, [&](const Standing& other) {
            return league.teams()[other.team].divisionID == league.teams()[standing.team].divisionID &&
                   other.fantasyPoints > standing.fantasyPoints;
        });
        if (leads)
            leaders.push_back(standing.team);
    }
    ASSERT_EQ(leaders.size(), 3);
    for (int index = 0; index < std::ssize(standings); ++index) {
        EXPECT_EQ(index < 3, contains(leaders, standings[index].team)) << index;
        if (index != 0 && index != 3) {
            EXPECT_LE(standings[index].fantasyPoints, standings[index - 1].fantasyPoints) << index;
        }
    }
}

/// The sample's last regular week and first playoff week taken as a round of two weeks between the best four of the
/// thirteen weeks before: the round holds those four in both weeks, and what they scored in its first week counts.
TEST_F(BracketUnderWay, ATwoWeekRoundHoldsItsSeedsAndCountsItsPlayedWeek) {
    for (const int week : {14, 15}) {
        load({.week = week, .divisions = 0, .regularWeeks = 14, .playoffTeams = 8});
        league.setNumRegSeasonWeeks(13);
        league.setWeeksPerPlayoffMatchup(2);
        league.setNumPlayoffTeams(4);
        ASSERT_EQ(league.lastWeek(), 17);
        std::vector<Standing> standings;
        sortBySeed(standings);
        std::vector<int> seeds;
        for (int seed = 0; seed < 4; ++seed)
            seeds.push_back(standings[seed].team);
        // The best seed, a thousand points down after the first week, cannot win its semi-final.
        if (week == 15)
            league.setWeeklyResultFantasyPoints(14, seeds[0], -1000);
        calculate();
        const std::vector<double> odds = titleOdds();
        for (int team = 0; team < league.numOfTeams(); ++team) {
            const bool canWin = contains(seeds, team) && !(week == 15 && team == seeds[0]);
            EXPECT_EQ(odds[team] > 0, canWin) << "week " << week << ", team " << team << ": " << odds[team];
        }
    }
}

/// Once the bracket has begun, a team is in it or out of it: its chance to make the playoffs, the sum of its seeds, is
/// exactly 1 or 0, whatever round is under way and however the model would have ranked the regular season.
class PlayoffChanceUnderWay : public BracketUnderWay {
protected:
    void expectTheBracketsTeams(const std::vector<int>& bracket, const QString& format) {
        const PlayoffTable& table = LeagueDetails::instance().PlayoffProjections();
        const std::vector<double> titles = titleOdds();
        for (int team = 0; team < league.numOfTeams(); ++team) {
            const std::vector<double>& seeds = table[league.numRegSeasonWeeks() + 1][team];
            const double chance = std::accumulate(seeds.begin(), seeds.end(), 0.0);
            EXPECT_EQ(chance, contains(bracket, team) ? 1 : 0) << qPrintable(format) << ", team " << team;
            EXPECT_TRUE(titles[team] == 0 || chance == 1) << qPrintable(format) << ", team " << team;
        }
    }
};

TEST_F(PlayoffChanceUnderWay, IsCertainInEveryRound) {
    for (const auto& [week, playoffTeams] : {std::pair(16, 6), std::pair(17, 6), std::pair(16, 4), std::pair(17, 4)}) {
        for (const int divisions : {0, 3}) {
            for (const QString& criterion : {RegSeasonWinCriteria::WINS, RegSeasonWinCriteria::FANTASY_POINTS}) {
                load({.week = week, .divisions = divisions, .playoffTeams = playoffTeams});
                league.setRegSeasonWinCriteria(criterion);
                calculate();
                std::vector<int> bracket = sample.seeding();
                bracket.resize(playoffTeams);
                expectTheBracketsTeams(bracket, QString("week %1, %2 teams, %3 divisions, %4")
                                                    .arg(week)
                                                    .arg(playoffTeams)
                                                    .arg(divisions)
                                                    .arg(criterion));
            }
        }
    }
}

/// Four teams after twelve or thirteen weeks, two weeks to a round: the semi-finals, then the final, each in two weeks.
TEST_F(PlayoffChanceUnderWay, IsCertainInEveryWeekOfTwoWeekRounds) {
    for (const int regularWeeks : {12, 13}) {
        const int semiFinal = regularWeeks + 1;
        const int final = regularWeeks + 3;
        for (const int week : {semiFinal + 1, final, final + 1}) {
            for (const int divisions : {0, 3}) {
                for (const QString& criterion : {RegSeasonWinCriteria::WINS, RegSeasonWinCriteria::FANTASY_POINTS}) {
                    load({.week = std::min(week, final),
                          .divisions = divisions,
                          .regularWeeks = regularWeeks,
                          .playoffTeams = 4});
                    league.setRegSeasonWinCriteria(criterion);
                    makeRoundsOfTwoWeeks(week);
                    calculate();
                    std::vector<int> bracket = sample.seeding();
                    bracket.resize(4);
                    expectTheBracketsTeams(bracket, QString("two-week rounds after %1 weeks, week %2, %3 divisions, %4")
                                                        .arg(regularWeeks)
                                                        .arg(week)
                                                        .arg(divisions)
                                                        .arg(criterion));
                }
            }
        }
    }
}

using PlayoffTeamCount = HandMadeSeason;

TEST_F(PlayoffTeamCount, FollowsTheByesOfTheFirstRound) {
    setUp(12, 8);
    league.setNflWeek(2);
    league.setMatchups(2, {Matchup{2, 5}, Matchup{3, 4}});
    EXPECT_TRUE(AdjustNumPlayoffTeams::adjustNumPlayoffTeams());
    EXPECT_TRUE(AdjustNumPlayoffTeams::adjustNumPlayoffTeams());
    EXPECT_EQ(league.numPlayoffTeams(), 6);
    ASSERT_EQ(utility.messageIDs, QStringList{"AdjustNumPlayoffTeams-001"});
    EXPECT_EQ(utility.warnings[0].params, (QStringList{"8", "6"}));

    // The leader of another division counts among the top seeds, whatever his record.
    league.getTeam(11)->divisionID = 1;
    EXPECT_TRUE(AdjustNumPlayoffTeams::adjustNumPlayoffTeams());
    EXPECT_EQ(league.numPlayoffTeams(), 5);

    league.setMatchups(2, {Matchup{8, 9}});
    EXPECT_TRUE(AdjustNumPlayoffTeams::adjustNumPlayoffTeams());
    EXPECT_EQ(league.numPlayoffTeams(), 5) << "four byes would cost a round";
}

TEST_F(PlayoffTeamCount, IsUnresolvableWithMoreGamesThanTheBracketHolds) {
    setUp(12, 12);
    league.setNflWeek(2);
    for (int game = 0; game < 6; ++game)
        league.setMatchup(2, game, {game, 11 - game});
    EXPECT_FALSE(AdjustNumPlayoffTeams::adjustNumPlayoffTeams());
    ASSERT_EQ(utility.messageIDs, QStringList{"AdjustNumPlayoffTeams-002"});
    EXPECT_EQ(utility.errors[0].params, (QStringList{"12", "6", "2", "4", "1"}));
}

using RegularSeason = HandMadeSeason;

/// Week 3 has no results: each team's chance of a win there is even.
TEST_F(RegularSeason, PlayedWeeksCountTheSitesResultsOrElseThePointsAndAnUnknownResultIsACoinFlip) {
    setUp(2, 1);
    league.setNumRegSeasonWeeks(3);
    league.setNflWeek(4);
    league.setMatchups(1, {Matchup{0, 1}});
    play(2, {Matchup{0, 1}});
    league.setMatchups(3, {Matchup{0, 1}});
    simulator.regularSeason.run(true);

    EXPECT_EQ(details.getWinBinValues(), evenGrid(-12, 3));
    EXPECT_THAT(std::span(*details.getWinDistribution(0)).last(4), ElementsAre(0, 0, 0.5, 0.5));
    EXPECT_THAT(std::span(*details.getWinDistribution(1)).last(4), ElementsAre(0.5, 0.5, 0, 0));
}

/// A tie is half a win for each team, whether the site says so or the points are level. Each team wins once and ties
/// once, and team 1 scored more: it is first for certain, where a tie taken as an even chance of a whole win for each
/// team on its own would put team 0 first in a quarter of the seasons.
TEST_F(RegularSeason, ATieIsHalfAWinForEachTeam) {
    for (const bool isGivenBySite : {true, false}) {
        SCOPED_TRACE(isGivenBySite ? "given by the site" : "from the points");
        setUp(2, 1);
        league.setNumRegSeasonWeeks(3);
        league.setNumPlayoffTeams(1);
        league.setNflWeek(4);
        for (const int week : {1, 2, 3})
            league.setMatchups(week, {Matchup{0, 1}});
        league.setWeeklyResult(2, 0, {.fantasyPoints = 50, .winLoss = {WeeklyResults::LOSS}});
        league.setWeeklyResult(2, 1, {.fantasyPoints = 150, .winLoss = {WeeklyResults::WIN}});
        for (const int team : {0, 1}) {
            league.setWeeklyResult(3, team, {.fantasyPoints = 80});
            if (isGivenBySite)
                league.setWeeklyResultWinLoss(3, team, WeeklyResults::TIE);
        }
        simulator.regularSeason.run(true);
        EXPECT_THAT(simulator.playoffs.run()[4], ElementsAre(ElementsAre(0), ElementsAre(1)));
        for (const int team : {0, 1})
            EXPECT_DOUBLE_EQ(F10(*details.getWinDistribution(team), details.getWinBinValues().value()), 1.5) << team;
    }
}

/// The site's results count in a week where the first team rests: teams 1 and 2 scored alike and the site gave the
/// game to team 2, which is first for certain with its win, where level points alone would make it a tie.
TEST_F(RegularSeason, TheSitesResultsCountInAWeekWhereTheFirstTeamRests) {
    setUp(3, 1);
    league.setNflWeek(2);
    play(1, {Matchup{1, 2}});
    for (const auto& [team, result] : {std::pair(1, WeeklyResults::LOSS), std::pair(2, WeeklyResults::WIN)})
        league.setWeeklyResult(1, team, {.fantasyPoints = 90, .winLoss = {result}});
    simulator.regularSeason.run(true);
    EXPECT_THAT(simulator.playoffs.run()[2], ElementsAre(ElementsAre(0), ElementsAre(0), ElementsAre(1)));
    for (const auto& [team, wins] : {std::pair(0, 0.0), std::pair(1, 0.0), std::pair(2, 1.0)})
        EXPECT_DOUBLE_EQ(F10(*details.getWinDistribution(team), details.getWinBinValues().value()), wins) << team;
}

/// As the seed order settles them: teams 0 and 2 both won, and team 0 scored more.
TEST_F(RegularSeason, EqualRecordsAreSettledByPoints) {
    setUp(4, 1);
    league.setNflWeek(2);
    play(1, {Matchup{2, 3}, Matchup{0, 1}});
    simulator.regularSeason.run(false);
    EXPECT_THAT(simulator.playoffs.run()[2],
                ElementsAre(ElementsAre(1), ElementsAre(0), ElementsAre(0), ElementsAre(0)));

    // Equal points too leave it to chance.
    league.setWeeklyResultFantasyPoints(1, 2, 100);
    simulator.regularSeason.run(false);
    EXPECT_THAT(simulator.playoffs.run()[2],
                ElementsAre(ElementsAre(0.5), ElementsAre(0), ElementsAre(0.5), ElementsAre(0)));
}

TEST_F(RegularSeason, FinalPointTotalsAreSpreadOverAllBins) {
    setUp(3, 1);
    league.setRegSeasonWinCriteria(RegSeasonWinCriteria::FANTASY_POINTS);
    league.setNflWeek(2);
    for (int team = 0; team < 3; ++team)
        league.setWeeklyResultFantasyPoints(1, team, 100 + 30 * team);
    simulator.regularSeason.run(false);
    EXPECT_THAT(variables.RegSeasonProbs(), ElementsAre(certainly(0), certainly(7), certainly(MAX_BIN)));
}

TEST_F(RegularSeason, VictoryPointsJoinTheRankOfTheScoreWithTheGame) {
    setUp(2, 1);
    league.setRegSeasonWinCriteria(RegSeasonWinCriteria::VICTORY_POINTS);
    league.setVictoryPointRules({.pointsPerRank = {2, 1}, .pointsPerWin = 1});
    league.setMatchups(1, {Matchup{0, 1}});
    for (const int row : {fullSeasonRow(), victoryPointWeekRow(1)})
        Projections::instance().setBinValues(row, evenGrid(0, 3));
    for (const int team : {0, 1})
        variables.setTeamDist(1, team, certainly(8));
    simulator.regularSeason.run(true);

    // The team that wins has scored more, so it ranks first as well: 3 points or 1, never the 2 that a win without the
    // rank or the rank without the win would give.
    Distribution expected{};
    expected[5] = expected[15] = 0.5;
    EXPECT_EQ(*details.getVictoryPointDists(0, Week{1}), expected);
    EXPECT_DOUBLE_EQ(details.getTeamVictoryPoints(0, Week{1}), 0.5 * 1.05 + 0.5 * 3);
}

/// Equal victory points go to the team with more wins, and only then to the one with more points, as the seeds do.
/// After week 1, teams 1 and 2 have a victory point each, team 1 for its rank and team 2 for its win, and team 1 has
/// scored more. In week 2, which neither plays, neither ranks among the best two, and team 3 ranks second but loses
/// to team 0, which is first for certain: three teams end with a victory point, and team 2 alone has won a game.
TEST_F(RegularSeason, EqualVictoryPointsAreSettledByWinsBeforePoints) {
    setUp(4, 2);
    league.setRegSeasonWinCriteria(RegSeasonWinCriteria::VICTORY_POINTS);
    league.setVictoryPointRules({.pointsPerRank = {1, 1}, .pointsPerWin = 1});
    league.setNumRegSeasonWeeks(2);
    league.setNflWeek(2);
    play(1, {Matchup{0, 1}, Matchup{2, 3}});
    for (const auto& [team, points] : {std::pair(0, 130), std::pair(1, 120), std::pair(2, 110), std::pair(3, 0)})
        league.setWeeklyResultFantasyPoints(1, team, points);
    league.setMatchups(2, {Matchup{0, 3}});
    league.addPosition({"P", PositionType::OFFENSIVE_PLAYER});
    for (const int slot : {0, 1})
        league.setLineupRequirement(slot, {0});
    buildBinGrids({100});
    for (int week = 2; week <= league.lastWeek(); ++week) {
        for (const auto& [team, bin] :
             {std::pair(0, MAX_BIN), std::pair(1, 2), std::pair(2, 1), std::pair(3, MAX_BIN - 1)})
            variables.setTeamDist(week, team, certainly(bin));
    }
    simulator.regularSeason.run(false);

    const PlayoffTable seeds = simulator.playoffs.run();
    const auto chance = [&](int team) {
        const std::vector<double>& byPlace = seeds[league.numRegSeasonWeeks() + 1][team];
        return std::accumulate(byPlace.begin(), byPlace.end(), 0.0);
    };
    EXPECT_EQ(chance(0), 1);
    EXPECT_EQ(chance(1), 0);
    EXPECT_EQ(chance(2), 1);
    EXPECT_EQ(chance(3), 0);
}

} // namespace
} // namespace tessellor
