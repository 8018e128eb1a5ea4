#include "support/simulator/simulator_test.h"

#include <algorithm>
#include <numeric>
#include <random>

namespace tessellor {
namespace {

using testing::DoubleNear;
using testing::Pointwise;

/// A league of the sample season late in its 14 regular weeks: two, four and five weeks before their end; and seven
/// before it with so few playoff teams that the last week's games are played out one by one already.
struct LateSeason {
    int week = 0;
    int divisions = 0;
    QString criterion;
    int playoffTeams = 6;
};

std::vector<LateSeason> lateSeasons() {
    std::vector<LateSeason> seasons;
    for (const int week : {10, 13, 14}) {
        for (const int divisions : {0, 3}) {
            for (const QString& criterion : RegSeasonWinCriteria::LEGAL_VALUES)
                seasons.push_back({week, divisions, criterion});
        }
    }
    for (const int playoffTeams : {2, 3}) {
        for (const int divisions : {0, 3})
            seasons.push_back({8, divisions, RegSeasonWinCriteria::WINS, playoffTeams});
    }
    return seasons;
}

QString describe(const LateSeason& late) {
    return QString("week %1, %2 divisions, %3, %4 playoff teams")
        .arg(late.week)
        .arg(late.divisions)
        .arg(late.criterion)
        .arg(late.playoffTeams);
}

SampleLeagueOptions optionsOf(const LateSeason& late) {
    return {.week = late.week, .divisions = late.divisions, .playoffTeams = late.playoffTeams};
}

/// The same league with its teams in another order: team `t` becomes team `newIndexOf[t]`, with its name, division,
/// roster, picks, games and lineups.
SampleLeague reordered(const SampleLeague& league, const std::vector<int>& newIndexOf) {
    SampleLeague moved = league;
    for (std::size_t team = 0; team < league.teams.size(); ++team)
        moved.teams[newIndexOf[team]] = league.teams[team];
    for (auto& [week, games] : moved.schedule) {
        for (SampleGame& game : games)
            game = {newIndexOf[game.home], newIndexOf[game.away]};
    }
    for (auto& [week, lineups] : moved.lineups) {
        for (std::size_t team = 0; team < league.teams.size(); ++team)
            lineups[newIndexOf[team]] = league.lineups.at(week)[team];
    }
    for (SamplePick& pick : moved.draft)
        pick.team = newIndexOf[pick.team];
    moved.myTeam = newIndexOf[league.myTeam];
    return moved;
}

/// Every team with the roster and the weeks of the first, so that every game played was a tie.
SampleLeague alike(const SampleLeague& league) {
    SampleLeague same = league;
    for (SampleTeam& team : same.teams)
        team.roster = league.teams.front().roster;
    for (auto& [week, lineups] : same.lineups)
        std::ranges::fill(lineups, lineups.front());
    return same;
}

class SeasonGuarantees : public SimulatorTest {
protected:
    void calculateAs(const SampleLeague& chosen, const LateSeason& late) {
        loadLeague(chosen);
        league.setRegSeasonWinCriteria(late.criterion);
        calculate();
    }

    /// By team: its title odds, then its chance of each seed.
    std::vector<std::vector<double>> oddsByTeam() const {
        const PlayoffTable& table = LeagueDetails::instance().PlayoffProjections();
        std::vector<std::vector<double>> odds;
        for (int team = 0; team < league.numOfTeams(); ++team) {
            std::vector<double> row{titleOdds().at(team)};
            const std::vector<double>& seeds = table.at(league.numRegSeasonWeeks() + 1).at(team);
            row.insert(row.end(), seeds.begin(), seeds.end());
            odds.push_back(row);
        }
        return odds;
    }
};

TEST_F(SeasonGuarantees, EveryPlaceIsTakenOnceAndNoChanceIsNegative) {
    for (const LateSeason& late : lateSeasons()) {
        SCOPED_TRACE(qPrintable(describe(late)));
        calculateAs(makeSampleLeague(season, optionsOf(late)), late);
        const PlayoffTable& table = LeagueDetails::instance().PlayoffProjections();
        const int seedRow = league.numRegSeasonWeeks() + 1;
        double seeded = 0;
        for (int row = seedRow; row <= league.lastWeek() + 1; ++row) {
            ASSERT_EQ(std::ssize(table.at(row)), league.numOfTeams()) << row;
            for (std::size_t place = 0; place < table[row].front().size(); ++place) {
                double taken = 0;
                for (const std::vector<double>& team : table[row]) {
                    EXPECT_GE(team.at(place), 0) << row << ' ' << place;
                    taken += team[place];
                }
                EXPECT_NEAR(taken, 1, 1e-12) << row << ' ' << place;
                seeded += row == seedRow ? taken : 0;
            }
        }
        EXPECT_NEAR(seeded, league.numPlayoffTeams(), 1e-12);
        const std::vector<double> title = titleOdds();
        EXPECT_NEAR(std::accumulate(title.begin(), title.end(), 0.0), 1, 1e-12);
    }
}

TEST_F(SeasonGuarantees, TheOrderOfTheTeamsChangesNoTeamsOdds) {
    std::mt19937 random(38);
    for (const LateSeason& late : lateSeasons()) {
        SCOPED_TRACE(qPrintable(describe(late)));
        const SampleLeague original = makeSampleLeague(season, optionsOf(late));
        calculateAs(original, late);
        const std::vector<std::vector<double>> odds = oddsByTeam();

        std::vector<int> newIndexOf(original.teams.size());
        std::iota(newIndexOf.begin(), newIndexOf.end(), 0);
        std::ranges::shuffle(newIndexOf, random);
        calculateAs(reordered(original, newIndexOf), late);
        const std::vector<std::vector<double>> moved = oddsByTeam();
        for (std::size_t team = 0; team < odds.size(); ++team)
            EXPECT_THAT(moved.at(newIndexOf[team]), Pointwise(DoubleNear(1e-12), odds[team])) << team;
    }
}

/// Without divisions, nothing tells such teams apart. With them, the last week's games are played out one by one, and a
/// game between two teams of one division is not like one between divisions: with one week left, four teams alike and
/// all games even, a team that plays its division mate leads the division with 7/24, one that plays outside it with
/// 5/24.
TEST_F(SeasonGuarantees, TeamsAlikeInRosterAndRecordHaveTheSameOdds) {
    for (const LateSeason& late : lateSeasons()) {
        if (late.divisions > 0)
            continue;
        SCOPED_TRACE(qPrintable(describe(late)));
        calculateAs(alike(makeSampleLeague(season, optionsOf(late))), late);
        const std::vector<std::vector<double>> odds = oddsByTeam();
        EXPECT_NEAR(odds.front().front(), 1.0 / league.numOfTeams(), 1e-12);
        for (std::size_t team = 1; team < odds.size(); ++team)
            EXPECT_THAT(odds[team], Pointwise(DoubleNear(1e-12), odds.front())) << team;
    }
}

} // namespace
} // namespace tessellor
