#include "server/account_profile.h"
#include "support/simulator/simulator_test.h"

#include <bit>
#include <cstdint>
#include <numeric>
#include <random>

namespace tessellor {
namespace {

using testing::DoubleNear;
using testing::Each;
using testing::ElementsAre;
using testing::Pointwise;
using namespace SamplePositionID;

void expectSound(std::span<const double> probabilities) {
    EXPECT_NEAR(std::accumulate(probabilities.begin(), probabilities.end(), 0.0), 1, 1e-9);
    EXPECT_GE(std::ranges::min(probabilities), -1e-12);
}

void expectSound(const Distribution* distribution) {
    ASSERT_TRUE(distribution);
    expectSound(*distribution);
}

class Season : public SimulatorTest {
protected:
    LeagueDetails& details = LeagueDetails::instance();

    void expectSoundWeeks(int team) {
        for (const int week : league.allFutureWeeks()) {
            expectSound(details.getTeamTotalDists(team, Week{week}));
            for (int slot = 0; slot < league.numOfLineupSlots(); ++slot)
                expectSound(details.getAccuracyStarterDists(team, Week{week}, slot));
            if (winCriterion() == WinCriterion::VictoryPoints && week <= league.numRegSeasonWeeks())
                expectSound(details.getVictoryPointDists(team, Week{week}));
        }
    }

    void expectSoundResults() {
        EXPECT_TRUE(details.check());
        for (int team = 0; team < league.numOfTeams(); ++team) {
            expectSoundWeeks(team);
            expectSound(details.getWinDistribution(team));
        }
        for (const auto& row : details.PlayoffProjections()) {
            for (std::size_t place = 0; !row.empty() && place < row.front().size(); ++place) {
                std::vector<double> column;
                for (const std::vector<double>& team : row)
                    column.push_back(team.at(place));
                expectSound(column);
            }
        }
        EXPECT_EQ(std::ssize(details.PlayoffProjections()[league.numRegSeasonWeeks() + 1][0]),
                  league.numPlayoffTeams());
        EXPECT_EQ(details.PlayoffProjections()[NEXT_YEAR_WEEK].empty(), !league.isDynastyLeague());
    }
};

class SeasonOfEveryKind : public Season, public testing::WithParamInterface<std::tuple<int, int>> {};

TEST_P(SeasonOfEveryKind, EveryProbabilityAddsUp) {
    const auto [week, playoffTeams] = GetParam();
    for (const int divisions : {0, 3}) {
        load({.week = week, .divisions = divisions, .playoffTeams = playoffTeams});
        for (const bool isDynasty : {false, true}) {
            for (const QString& criterion : RegSeasonWinCriteria::LEGAL_VALUES) {
                SCOPED_TRACE(
                    qPrintable(QString("%1, %2 divisions, dynasty %3").arg(criterion).arg(divisions).arg(isDynasty)));
                league.setRegSeasonWinCriteria(criterion);
                league.setIsDynastyLeague(isDynasty);
                calculate();
                expectSoundResults();
            }
        }
    }
}
INSTANTIATE_TEST_SUITE_P(WeekAndPlayoffTeams, SeasonOfEveryKind,
                         testing::Combine(testing::Values(-1, 6, 15, 16), testing::Values(1, 4, 5, 6)));

/// Any change to the model moves these figures; one that is meant only to be faster must not.
TEST_F(Season, TheSampleLeagueKeepsItsTitleOdds) {
    load();
    calculate();
    std::vector<int> perMille;
    for (const double odds : titleOdds())
        perMille.push_back(static_cast<int>(std::lround(1000 * odds)));
    EXPECT_THAT(perMille, ElementsAre(82, 128, 60, 111, 197, 23, 90, 14, 53, 43, 174, 25));
}

/// In a points league a team's season is what it has scored and what it is expected to score, and nothing else.
class PointSeason : public Season {
protected:
    void loadPoints(int week) {
        load({.week = week, .divisions = 0});
        league.setRegSeasonWinCriteria(RegSeasonWinCriteria::FANTASY_POINTS);
        calculate();
    }

    double expectedTotal(int team) const {
        double total = 0;
        for (int week = 1; week <= league.numRegSeasonWeeks(); ++week) {
            total += week < league.nflWeek() ? league.getWeeklyResult(week, team).fantasyPoints
                                             : details.getTeamFantasyPoints(team, Week{week});
        }
        return total;
    }

    double playoffOdds(int team) const {
        const std::vector<double>& seeds = details.PlayoffProjections()[league.numRegSeasonWeeks() + 1][team];
        return std::accumulate(seeds.begin(), seeds.end(), 0.0);
    }
};

TEST_F(PointSeason, KeepsEveryTeamsExpectedTotal) {
    for (const int week : {-1, 2, 6, 14}) {
        loadPoints(week);
        for (int team = 0; team < league.numOfTeams(); ++team) {
            EXPECT_NEAR(F10(*details.getWinDistribution(team), Projections::instance().SeasonBinValues()),
                        expectedTotal(team), 1e-9)
                << week << ' ' << team;
            expectSound(details.getWinDistribution(team));
        }
    }
}

TEST_F(PointSeason, GivesTeamsThatExpectTheSameTotalTheSameChances) {
    loadPoints(6);
    int pairs = 0;
    for (int team = 0; team < league.numOfTeams(); ++team) {
        for (int other = team + 1; other < league.numOfTeams(); ++other) {
            if (std::abs(expectedTotal(team) - expectedTotal(other)) > 0.1)
                continue;
            ++pairs;
            EXPECT_NEAR(playoffOdds(team), playoffOdds(other), 0.01) << team << ' ' << other;
        }
    }
    EXPECT_GT(pairs, 0) << "the sample league has such teams";
}

TEST_F(Season, TwelveEqualRostersHaveEqualChances) {
    load({.week = -1});
    for (int team = 1; team < league.numOfTeams(); ++team)
        league.getTeam(team)->roster = league.getTeamRoster(0);
    for (const QString& criterion : RegSeasonWinCriteria::LEGAL_VALUES) {
        league.setRegSeasonWinCriteria(criterion);
        calculate();
        EXPECT_THAT(titleOdds(), Each(DoubleNear(1.0 / 12, 1e-9))) << qPrintable(criterion);
    }
}

TEST_F(Season, TheLeagueAverageIsTheMeanTeamAndStaysOutOfThePlayoffs) {
    load();
    const int average = league.numOfTeams();
    league.setTeam(average, {.name = "League Average", .divisionID = Team::PSEUDO_TEAM_DIVISION});
    // The lowest real score now ranks behind all twelve, past the end of the points per rank.
    league.setWeeklyResult(1, average, {.fantasyPoints = 1000});
    league.setRegSeasonWinCriteria(RegSeasonWinCriteria::VICTORY_POINTS);
    calculate();

    expectSoundResults();
    EXPECT_EQ(std::ssize(titleOdds()), 12);
    double sum = 0;
    for (int team = 0; team < average; ++team) {
        sum += details.getTeamFantasyPoints(team, Week{8});
        EXPECT_FALSE(std::isnan(details.getTotalVictoryPoints(team)));
    }
    EXPECT_NEAR(details.getTeamFantasyPoints(average, Week{8}), sum / 12, 1e-9);
}

TEST_F(Season, AnUnevenVictoryPointWeekCreditsOnlyTheGamesThatATeamPlays) {
    load();
    league.setRegSeasonWinCriteria(RegSeasonWinCriteria::VICTORY_POINTS);
    league.setVictoryPointRules({.pointsPerRank = {0}, .pointsPerWin = 3});
    league.setMatchups(8, {Matchup{0, 1}, Matchup{0, 2}});
    calculate();

    expectSoundResults();
    EXPECT_EQ(*details.getVictoryPointDists(5, Week{8}), ZERO_DIST);
    EXPECT_EQ((*details.getVictoryPointDists(1, Week{8}))[MAX_BIN], 0);
    EXPECT_GT((*details.getVictoryPointDists(0, Week{8}))[MAX_BIN], 0);
}

/// Victory points in whole numbers of a power of two are added up in a grid, others value by value. Where so few weeks
/// are left that neither merges any totals, both give the same odds: a third of every rule's points keeps every
/// team's order. In week 13 the last week's games are played out one by one.
TEST_F(Season, VictoryPointsGiveTheSameOddsInAGridAsValueByValue) {
    for (const int week : {11, 13}) {
        load({.week = week});
        league.setRegSeasonWinCriteria(RegSeasonWinCriteria::VICTORY_POINTS);
        calculate();
        const std::vector<double> inGrid = titleOdds();
        const PlayoffTable placedInGrid = details.PlayoffProjections();

        VictoryPointRules thirds = league.victoryPointRules();
        for (double& points : thirds.pointsPerRank)
            points /= 3;
        thirds.pointsPerWin /= 3;
        league.setVictoryPointRules(thirds);
        calculate();

        expectSoundResults();
        EXPECT_THAT(titleOdds(), Pointwise(DoubleNear(1e-9), inGrid)) << "week " << week;
        const int seeded = league.numRegSeasonWeeks() + 1;
        for (int team = 0; team < league.numOfTeams(); ++team) {
            EXPECT_THAT(details.PlayoffProjections()[seeded][team],
                        Pointwise(DoubleNear(1e-9), placedInGrid[seeded][team]))
                << "week " << week << ", team " << team;
        }
    }
}

TEST_F(Season, APositionThatScoresNothingOrLosesPointsSpoilsNothing) {
    for (const double pointsPerKick : {0.0, -1.0}) {
        load();
        for (int group = 0; group <= ScoringRule::KICKING; ++group) {
            const std::size_t rules = league.getScoringRulePoints(group, K)->size();
            league.setScoringRulePoints(group, K,
                                        std::vector<double>(rules, group == ScoringRule::KICKING ? pointsPerKick : 0));
        }
        league.setLineupRequirement(league.numOfLineupSlots(), {TE, K});
        calculate();

        expectSoundResults();
        EXPECT_EQ(Projections::instance().getPlayerProbDist(playersOf(0, K).front(), 12)[MAX_BIN], 0);
    }
}

TEST_F(Season, ADivisionWithoutTeamsTakesNoPlayoffPlace) {
    load();
    calculate();
    const std::vector<double> odds = titleOdds();
    league.addDivisionName("Empty");
    calculate();
    EXPECT_EQ(titleOdds(), odds);
}

TEST_F(Season, AMissingScheduleFailsTheCalculation) {
    load();
    league.removeAllMatchups();
    EXPECT_THROW(calculate(), std::runtime_error);
}

TEST_F(Season, OnlyADeveloperGetsTheDumps) {
    load();
    utility.startupCalculationRunning = true;
    calculate();
    const DeveloperDump& dump = simulator.developerDump;
    EXPECT_EQ(dump.csv() + dump.exportText(), "");

    platform.settings.set("account/developers", "dev@example.com");
    AccountProfile::readData("dev@example.com", {}, amf::Array{amf::Value()});
    runStages();
    EXPECT_TRUE(
        dump.csv().startsWith("\r\nteamID,0\r\nplayerID, positionID\r\n" + league.getTeamRoster(0)[0].playerID + ','));
    EXPECT_TRUE(dump.exportText().contains("\r\n_firstWeek\r\nvalue\r\n6\r\nend\r\n"));
    EXPECT_TRUE(dump.exportText().endsWith("17,11,11,NaN\r\nend\r\n"));
}

TEST_F(Season, TwoFlexSlotsStartTheBestTwoOfTheirPositions) {
    load();
    league.clearLineupRequirements();
    for (const LineupSlot& slot : {LineupSlot{RB}, {RB, WR}, {RB, WR}})
        league.setLineupRequirement(league.numOfLineupSlots(), slot);
    buildDistributions();
    // With no pools there is no replacement level, and with certain players the answer is plain.
    const auto sign = [&](const QString& playerID, int bin) {
        Projections::instance().setPlayerProbDist(playerID, 9, certainly(bin));
        simulator.teamRosters.addPlayer(0, {playerID});
    };
    const QStringList backs = playersOf(0, RB);
    const QStringList receivers = playersOf(0, WR);
    sign(backs[0], 2);
    sign(backs[1], 12);
    sign(backs[2], 7);
    sign(receivers[0], 3);
    sign(receivers[1], 9);
    runStages();

    EXPECT_EQ(*details.getFinalStarterDists(0, Week{9}, 0), certainly(12));
    EXPECT_EQ(*details.getFinalStarterDists(0, Week{9}, 1), certainly(9));
    EXPECT_EQ(*details.getFinalStarterDists(0, Week{9}, 2), certainly(7));
}

class WhatIfStages : public Season {
protected:
    TeamRosters& rosters = simulator.teamRosters;

    /// A league whose what-ifs must agree with full evaluations.
    struct Kind {
        QString criterion;
        int divisions = 0;
        bool isDynasty = false;
        bool isKeeper = false;
        int week = 6;
        int playoffTeams = 6;
    };

    static QString describe(const Kind& kind) {
        return QString("%1, %2 divisions, dynasty %3, keeper %4, week %5, %6 playoff teams")
            .arg(kind.criterion)
            .arg(kind.divisions)
            .arg(kind.isDynasty)
            .arg(kind.isKeeper)
            .arg(kind.week)
            .arg(kind.playoffTeams);
    }

    /// The sample league in its week, made of that kind; `calculate` comes next.
    void loadKind(const Kind& kind) {
        load({.week = kind.week, .divisions = kind.divisions, .playoffTeams = kind.playoffTeams});
        league.setRegSeasonWinCriteria(kind.criterion);
        league.setIsDynastyLeague(kind.isDynasty);
        if (kind.isKeeper)
            league.setKeeperRules({.isKeeperLeague = true, .maxNumberOfKeepers = 2});
    }

    std::vector<double> fullEvaluation() { return titleRow(simulator.inSeasonInit.rerunFullEval(false, false)); }

    /// Puts a random free agent into a random place, and evaluates that team alone.
    std::vector<double> swapAtRandom(std::mt19937& random) {
        const auto below = [&](std::size_t limit) { return static_cast<int>(random() % limit); };
        const int team = below(league.numOfTeams());
        const int slot = below(league.rosterSize());
        const int position = league.usedPositionIDs()[below(league.usedPositionIDs().size())];
        std::vector changed{position, RosterPlayer::of(rosters.getTeamRoster(team)[slot].playerID).positionID};
        rosters.setPlayer(team, slot, {simulator.freeAgents.getFreeAgent(position, below(20)).playerID});
        return titleRow(InSeasonCalculator::Stage3::run(team, changed, false));
    }
};

TEST_F(WhatIfStages, AgreeWithAFullEvaluationAfterManySwapsAndLeaveTheResultsAlone) {
    using namespace RegSeasonWinCriteria;
    const std::vector<Kind> kinds{{WINS, 3},           {WINS, 0, true},           {FANTASY_POINTS, 3, false, true},
                                  {FANTASY_POINTS, 0}, {VICTORY_POINTS, 3, true}, {VICTORY_POINTS, 0, false, true}};
    // The second set of slots ties positions together through a chain of flex slots.
    const std::vector<std::vector<LineupSlot>> slotSets{{}, {{QB, RB}, {TE, K}, {RB, WR, TE}}};
    for (std::size_t index = 0; index < 2 * kinds.size(); ++index) {
        const Kind& kind = kinds[index / 2];
        SCOPED_TRACE(qPrintable(describe(kind) + QString(", slots %1").arg(index % 2)));
        loadKind(kind);
        blend();
        for (const LineupSlot& slot : slotSets[index % 2])
            league.setLineupRequirement(league.numOfLineupSlots(), slot);
        calculate();
        const std::vector<double> baseline = titleOdds();
        const Distribution total = *details.getTeamTotalDists(3, Week{9});
        const double winProb = details.getWinProb(3, Week{9}, 0);

        std::mt19937 random(7);
        for (int round = 0; round < 10; ++round) {
            std::vector<double> whatIf;
            for (int swap = 0; swap < 30; ++swap)
                whatIf = swapAtRandom(random);
            EXPECT_THAT(whatIf, Pointwise(DoubleNear(1e-12), fullEvaluation()));
        }
        EXPECT_NE(fullEvaluation(), baseline);
        EXPECT_EQ(titleOdds(), baseline);
        EXPECT_EQ(*details.getTeamTotalDists(3, Week{9}), total);
        EXPECT_THAT(details.getWinProb(3, Week{9}, 0), testing::NanSensitiveDoubleEq(winProb));

        simulator.inSeasonInit.resetAllTeamRoster();
        EXPECT_EQ(fullEvaluation(), baseline);
    }
}

/// Everything that the season hands to the bracket and the bracket's own table, as bits, so that a NaN compares too.
std::vector<std::uint64_t> seasonBits(const LeagueConfiguration& league, const PlayoffTable& playoffs) {
    std::vector<std::uint64_t> bits;
    const auto add = [&](double value) { bits.push_back(std::bit_cast<std::uint64_t>(value)); };
    const Variables& variables = Variables::instance();
    for (const Distribution& result : variables.RegSeasonProbs())
        std::ranges::for_each(result, add);
    for (int week = league.numRegSeasonWeeks() + 1; week <= league.lastWeek(); ++week) {
        for (int team = 0; team < league.numOfTeams(); ++team) {
            for (int opponent = 0; opponent < league.numOfTeams(); ++opponent)
                add(team == opponent ? 0 : variables.getPlayoffWinProbs(week, team, opponent));
        }
    }
    for (const auto& row : playoffs) {
        bits.push_back(row.size());
        for (const std::vector<double>& team : row) {
            bits.push_back(team.size());
            std::ranges::for_each(team, add);
        }
    }
    return bits;
}

/// -1 where the two are the same.
std::ptrdiff_t firstDifference(const std::vector<std::uint64_t>& first, const std::vector<std::uint64_t>& second) {
    if (first.size() != second.size())
        return static_cast<std::ptrdiff_t>(std::min(first.size(), second.size()));
    const auto [here, there] = std::ranges::mismatch(first, second);
    return here == first.end() ? -1 : here - first.begin();
}

// A trade search changes one or two teams at a time and puts them back before the next move, without evaluating the
// league in between. Whatever the season and the bracket take over from earlier runs must leave every number exactly
// as a full evaluation of the same rosters gives it.
TEST_F(WhatIfStages, MovesInARowGiveWhatAFullEvaluationGivesToTheLastBit) {
    using namespace RegSeasonWinCriteria;
    std::vector<Kind> kinds{{WINS, 0},
                            {WINS, 3, true},
                            {FANTASY_POINTS, 0, true},
                            {FANTASY_POINTS, 3},
                            {VICTORY_POINTS, 0, false, true},
                            {VICTORY_POINTS, 3, true}};
    // Late in the season the outcomes follow the games to come one by one: two and one weeks before the end, each
    // team's own game and the last week's games; five before, the weeks as a whole.
    for (const int week : {10, 13, 14}) {
        for (const QString& criterion : RegSeasonWinCriteria::LEGAL_VALUES) {
            for (const int divisions : {0, 3})
                kinds.push_back({.criterion = criterion, .divisions = divisions, .week = week});
        }
    }
    // With so few playoff teams, the last week's games are played out one by one from any week.
    for (const int divisions : {0, 3})
        kinds.push_back({.criterion = WINS, .divisions = divisions, .week = 8, .playoffTeams = 2});
    /// Each team's player in the slot gives way to the free agent of that rank at the slot's position.
    using Move = std::vector<std::tuple<int, int, int>>;
    const std::vector<Move> moves{{{0, 1, 0}, {5, 2, 0}}, {{0, 3, 1}, {7, 0, 0}},  {{0, 1, 2}},
                                  {{2, 4, 0}, {9, 6, 1}}, {{11, 5, 0}, {0, 1, 0}}, {{0, 1, 0}, {5, 2, 0}}};
    const auto positionOf = [&](int team, int slot) {
        return RosterPlayer::of(rosters.getTeamRoster(team)[slot].playerID).positionID;
    };
    // Makes the move and gives back what it replaced.
    const auto make = [&](const Move& move) {
        std::vector<PlayerOnRoster> replaced;
        for (const auto& [team, slot, rank] : move) {
            replaced.push_back(rosters.getTeamRoster(team)[slot]);
            rosters.setPlayer(team, slot, {simulator.freeAgents.getFreeAgent(positionOf(team, slot), rank).playerID});
        }
        return replaced;
    };
    const auto rebuild = [&](const Move& move, bool evaluate) {
        for (std::size_t index = 0; index < move.size(); ++index) {
            const int team = std::get<0>(move[index]);
            std::vector changed{positionOf(team, std::get<1>(move[index]))};
            if (evaluate && index + 1 == move.size())
                return seasonBits(league, InSeasonCalculator::Stage3::run(team, changed, false));
            InSeasonCalculator::Stage1::run(team, changed, false);
        }
        return std::vector<std::uint64_t>();
    };

    for (const Kind& kind : kinds) {
        SCOPED_TRACE(qPrintable(describe(kind)));
        loadKind(kind);
        calculate();
        const std::vector<std::uint64_t> baseline =
            seasonBits(league, simulator.inSeasonInit.rerunFullEval(false, false));

        std::vector<std::vector<std::uint64_t>> inARow;
        for (const Move& move : moves) {
            const std::vector<PlayerOnRoster> replaced = make(move);
            inARow.push_back(rebuild(move, true));
            for (std::size_t index = 0; index < move.size(); ++index)
                rosters.setPlayer(std::get<0>(move[index]), std::get<1>(move[index]), replaced[index]);
            rebuild(move, false);
        }
        // Putting the last move back and evaluating gives the league as it stands.
        std::vector positions = league.usedPositionIDs();
        EXPECT_EQ(firstDifference(seasonBits(league, InSeasonCalculator::Stage3::run(0, positions, false)), baseline),
                  -1);

        for (std::size_t index = 0; index < moves.size(); ++index) {
            make(moves[index]);
            EXPECT_NE(inARow[index], baseline) << index;
            const std::vector<std::uint64_t> full =
                seasonBits(league, simulator.inSeasonInit.rerunFullEval(false, false));
            EXPECT_EQ(firstDifference(inARow[index], full), -1) << index;
            simulator.inSeasonInit.resetAllTeamRoster();
        }
    }
}

// A draft shifts its pseudo players' distributions in place and then evaluates only their positions: what a team's
// earlier evaluations took from its unchanged players must not outlive their distributions.
TEST_F(WhatIfStages, ADistributionSetInPlaceCountsInTheNextEvaluationOfItsPosition) {
    load({.week = 6});
    calculate();
    std::vector<int> backs;
    for (int slot = 0; slot < std::ssize(rosters.getTeamRoster(0)); ++slot) {
        if (RosterPlayer::of(rosters.getTeamRoster(0)[slot].playerID).positionID == RB)
            backs.push_back(slot);
    }
    ASSERT_GE(backs.size(), 3);

    // A move at the last back, and back again, leaves what the backs before him come to.
    const PlayerOnRoster last = rosters.getTeamRoster(0)[backs.back()];
    rosters.setPlayer(0, backs.back(), {simulator.freeAgents.getFreeAgent(RB, 0).playerID});
    std::vector changed{RB};
    InSeasonCalculator::Stage3::run(0, changed, false);
    rosters.setPlayer(0, backs.back(), last);
    changed.assign(1, RB);
    InSeasonCalculator::Stage1::run(0, changed, false);

    Projection& first = Projections::instance().record(rosters.getTeamRoster(0)[backs.front()].playerID);
    const Projection& other = Projections::instance().record(simulator.freeAgents.getFreeAgent(RB, 5).playerID);
    for (const int week : league.allFutureWeeks())
        first.setProbDist(week, other.getProbDist(week));
    changed.assign(1, RB);
    const std::vector<std::uint64_t> partial = seasonBits(league, InSeasonCalculator::Stage3::run(0, changed, false));
    EXPECT_EQ(firstDifference(partial, seasonBits(league, simulator.inSeasonInit.rerunFullEval(false, false))), -1);
}

// A player whom a move brings in is no player of the team's own, and what was worked out for him must not outlive his
// distributions either.
TEST_F(WhatIfStages, ADistributionSetInPlaceCountsForAPlayerAMoveBringsIn) {
    load({.week = 6});
    calculate();
    const auto back = std::ranges::find_if(rosters.getTeamRoster(0), [](const PlayerOnRoster& entry) {
        return RosterPlayer::of(entry.playerID).positionID == RB;
    });
    ASSERT_NE(back, rosters.getTeamRoster(0).end());
    const int slot = static_cast<int>(back - rosters.getTeamRoster(0).begin());
    const QString joining = simulator.freeAgents.getFreeAgent(RB, 0).playerID;
    rosters.setPlayer(0, slot, {joining});
    std::vector changed{RB};
    const std::vector<std::uint64_t> before = seasonBits(league, InSeasonCalculator::Stage3::run(0, changed, false));

    Projection& record = Projections::instance().record(joining);
    const Projection& other = Projections::instance().record(simulator.freeAgents.getFreeAgent(RB, 5).playerID);
    for (const int week : league.allFutureWeeks())
        record.setProbDist(week, other.getProbDist(week));
    changed.assign(1, RB);
    const std::vector<std::uint64_t> partial = seasonBits(league, InSeasonCalculator::Stage3::run(0, changed, false));
    EXPECT_NE(partial, before);
    EXPECT_EQ(firstDifference(partial, seasonBits(league, simulator.inSeasonInit.rerunFullEval(false, false))), -1);
}

// A search finds its players once by their IDs. What it keeps of a record must not outlast the record, nor stand in
// for one that a player without a record gains later.
TEST_F(WhatIfStages, APlayerIsFoundAfreshOnceHisRecordIsLetGo) {
    load({.week = 6});
    calculate();
    TeamStage& stage = TeamStage::instance();
    Projections& projections = Projections::instance();
    const QStringList standIns = projections.getPseudoPlayers();
    const auto known = std::ranges::find_if(standIns, [&](const QString& id) { return stage.player(id).isKnown(); });
    ASSERT_NE(known, standIns.end());
    const QString pseudoID = *known;
    const RosterPlayer found = stage.player(pseudoID);
    EXPECT_EQ(stage.player(pseudoID).projection, found.projection);

    projections.removePseudoPlayers();
    EXPECT_FALSE(stage.player(pseudoID).isKnown());
    const Projection& remade = projections.record(pseudoID);
    ASSERT_NE(&remade, found.projection);
    EXPECT_EQ(stage.player(pseudoID).projection, &remade);
    EXPECT_EQ(stage.player(pseudoID).positionID, found.positionID);
}

TEST_F(WhatIfStages, ResettingUndoesAnUnevenTrade) {
    load();
    calculate();
    const auto before = workingRosters();
    rosters.addPlayer(1, rosters.getTeamRoster(0).front());
    rosters.removePlayer(0, 0);
    ASSERT_NE(fullEvaluation(), titleOdds());

    simulator.inSeasonInit.resetAllTeamRoster();
    EXPECT_EQ(workingRosters(), before);
    EXPECT_EQ(fullEvaluation(), titleOdds());
}

TEST_F(WhatIfStages, TheChangedPositionsGrowByThoseThatShareASlot) {
    load();
    calculate();
    std::vector kicker{K};
    std::vector back{RB};
    InSeasonCalculator::Stage1::run(0, kicker, false);
    InSeasonCalculator::Stage1::run(0, back, false);
    EXPECT_THAT(kicker, ElementsAre(K));
    EXPECT_THAT(back, ElementsAre(RB, WR, TE));
}

} // namespace
} // namespace tessellor
