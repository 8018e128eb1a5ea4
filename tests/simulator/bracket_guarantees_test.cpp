#include "support/simulator/simulator_test.h"

#include <algorithm>
#include <numeric>
#include <random>

// What every evaluation of a bracket under way must keep, whichever round it is in: chances that add up, none below 0,
// teams that do not depend on the order in which the league lists them, equal teams with equal chances, and what-ifs
// that give what a full evaluation gives.

namespace tessellor {
namespace {

using testing::DoubleNear;
using testing::Pointwise;

/// A sample league in a week of its bracket: one-week rounds of six teams after fourteen weeks, or, with `isTwoWeek`,
/// two-week rounds of four after twelve.
struct UnderWay {
    int week = 15;
    int divisions = 0;
    QString criterion = RegSeasonWinCriteria::WINS;
    bool isTwoWeek = false;

    QString describe() const {
        return QString("week %1, %2 divisions, %3%4")
            .arg(week)
            .arg(divisions)
            .arg(criterion)
            .arg(isTwoWeek ? ", two-week rounds" : "");
    }
};

std::vector<UnderWay> everyCase() {
    std::vector<UnderWay> cases;
    for (const int divisions : {0, 3}) {
        for (const QString& criterion : {RegSeasonWinCriteria::WINS, RegSeasonWinCriteria::FANTASY_POINTS}) {
            for (const int week : {15, 16, 17})
                cases.push_back({week, divisions, criterion, false});
            for (const int week : {14, 16})
                cases.push_back({week, divisions, criterion, true});
        }
    }
    return cases;
}

/// The same league with its teams listed in another order: team t becomes team `newID[t]`.
SampleLeague reordered(const SampleLeague& league, const std::vector<int>& newID) {
    SampleLeague moved = league;
    moved.myTeam = newID[league.myTeam];
    for (int team = 0; team < std::ssize(league.teams); ++team)
        moved.teams[newID[team]] = league.teams[team];
    for (SamplePick& pick : moved.draft)
        pick.team = newID[pick.team];
    for (auto& [week, games] : moved.schedule) {
        for (SampleGame& game : games)
            game = {newID[game.home], newID[game.away]};
    }
    for (auto& [week, lineups] : moved.lineups) {
        for (int team = 0; team < std::ssize(lineups); ++team)
            lineups[newID[team]] = league.lineups.at(week)[team];
    }
    return moved;
}

class BracketGuarantees : public SimulatorTest {
protected:
    SampleLeague sampleOf(const UnderWay& kind) const {
        const int regularWeeks = kind.isTwoWeek ? 12 : 14;
        return makeSampleLeague(season, {.week = std::min(kind.week, kind.isTwoWeek ? 15 : 17),
                                         .divisions = kind.divisions,
                                         .regularWeeks = regularWeeks,
                                         .playoffTeams = kind.isTwoWeek ? 4 : 6});
    }

    void loadUnderWay(const UnderWay& kind, const SampleLeague& chosen) {
        loadLeague(chosen);
        league.setRegSeasonWinCriteria(kind.criterion);
        if (kind.isTwoWeek)
            makeRoundsOfTwoWeeks(kind.week);
        calculate();
    }

    /// By team, its chance to make the playoffs: the sum of its seeds.
    std::vector<double> playoffOdds() const {
        std::vector<double> odds;
        for (const std::vector<double>& seeds :
             LeagueDetails::instance().PlayoffProjections()[league.numRegSeasonWeeks() + 1])
            odds.push_back(std::accumulate(seeds.begin(), seeds.end(), 0.0));
        return odds;
    }

    /// Puts a random free agent into a random place of a random team, and evaluates that team alone.
    std::vector<double> swapAtRandom(std::mt19937& random) {
        const auto below = [&](std::size_t limit) { return static_cast<int>(random() % limit); };
        const int team = below(league.numOfTeams());
        const int slot = below(league.rosterSize());
        const int position = league.usedPositionIDs()[below(league.usedPositionIDs().size())];
        TeamRosters& rosters = simulator.teamRosters;
        std::vector changed{position, RosterPlayer::of(rosters.getTeamRoster(team)[slot].playerID).positionID};
        rosters.setPlayer(team, slot, {simulator.freeAgents.getFreeAgent(position, below(20)).playerID});
        return titleRow(InSeasonCalculator::Stage3::run(team, changed, false));
    }
};

TEST_F(BracketGuarantees, EveryChanceAddsUpAndNoneIsBelowZero) {
    for (const UnderWay& kind : everyCase()) {
        loadUnderWay(kind, sampleOf(kind));
        const std::vector<double> titles = titleOdds();
        const std::vector<double> playoffs = playoffOdds();
        EXPECT_NEAR(std::accumulate(titles.begin(), titles.end(), 0.0), 1, 1e-12) << qPrintable(kind.describe());
        EXPECT_NEAR(std::accumulate(playoffs.begin(), playoffs.end(), 0.0), league.numPlayoffTeams(), 1e-12)
            << qPrintable(kind.describe());
        const PlayoffTable& table = LeagueDetails::instance().PlayoffProjections();
        for (int row = league.numRegSeasonWeeks() + 1; row < std::ssize(table); ++row) {
            for (const std::vector<double>& team : table[row]) {
                for (const double chance : team)
                    EXPECT_GE(chance, 0) << qPrintable(kind.describe()) << ", row " << row;
            }
        }
    }
}

TEST_F(BracketGuarantees, DoNotDependOnTheOrderOfTheTeams) {
    std::mt19937 random(15);
    for (const UnderWay& kind : everyCase()) {
        const SampleLeague listed = sampleOf(kind);
        loadUnderWay(kind, listed);
        const std::vector<double> titles = titleOdds();
        const std::vector<double> playoffs = playoffOdds();

        std::vector<int> newID(listed.teams.size());
        std::iota(newID.begin(), newID.end(), 0);
        std::ranges::shuffle(newID, random);
        loadUnderWay(kind, reordered(listed, newID));
        const std::vector<double> movedTitles = titleOdds();
        const std::vector<double> movedPlayoffs = playoffOdds();
        for (int team = 0; team < std::ssize(newID); ++team) {
            EXPECT_NEAR(movedTitles[newID[team]], titles[team], 1e-12) << qPrintable(kind.describe()) << ", " << team;
            EXPECT_NEAR(movedPlayoffs[newID[team]], playoffs[team], 1e-12)
                << qPrintable(kind.describe()) << ", " << team;
        }
    }
}

/// With every roster the same and the points of a round under way the same, the teams of the bracket differ only by
/// their places in it: a bye is worth a round, and every game is even.
TEST_F(BracketGuarantees, GiveEqualTeamsEqualChances) {
    for (const UnderWay& kind : everyCase()) {
        loadLeague(sampleOf(kind));
        league.setRegSeasonWinCriteria(kind.criterion);
        if (kind.isTwoWeek)
            makeRoundsOfTwoWeeks(kind.week);
        for (int team = 1; team < league.numOfTeams(); ++team)
            league.getTeam(team)->roster = league.getTeamRoster(0);
        if (kind.isTwoWeek && kind.week % 2 == 0) {
            for (int team = 0; team < league.numOfTeams(); ++team)
                league.setWeeklyResultFantasyPoints(kind.week - 1, team, 100);
        }
        calculate();
        std::vector<double> titles = titleOdds();
        std::ranges::sort(titles, std::greater());
        // Best first: the teams of the round under way, then those out.
        std::vector<double> expected;
        if (kind.week == 15 && !kind.isTwoWeek)
            expected = {0.25, 0.25, 0.125, 0.125, 0.125, 0.125};
        else if (kind.week == 16 - (kind.isTwoWeek ? 2 : 0))
            expected = {0.25, 0.25, 0.25, 0.25};
        else
            expected = {0.5, 0.5};
        expected.resize(league.numOfTeams());
        EXPECT_THAT(titles, Pointwise(DoubleNear(1e-12), expected)) << qPrintable(kind.describe());
    }
}

TEST_F(BracketGuarantees, GiveInAWhatIfWhatAFullEvaluationGives) {
    std::mt19937 random(16);
    for (const UnderWay& kind : everyCase()) {
        loadUnderWay(kind, sampleOf(kind));
        for (int round = 0; round < 3; ++round) {
            std::vector<double> whatIf;
            for (int swap = 0; swap < 10; ++swap)
                whatIf = swapAtRandom(random);
            EXPECT_THAT(whatIf,
                        Pointwise(DoubleNear(1e-12), titleRow(simulator.inSeasonInit.rerunFullEval(false, false))))
                << qPrintable(kind.describe());
        }
        simulator.inSeasonInit.resetAllTeamRoster();
    }
}

} // namespace
} // namespace tessellor
