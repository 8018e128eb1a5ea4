#include "support/simulator/simulator_test.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <ctime>
#include <numeric>
#include <random>

namespace tessellor {
namespace {

using testing::DoubleNear;
using testing::Pointwise;

/// A league of the sample season late in its 14 regular weeks: two, four and five weeks before their end, the last of
/// them with so few playoff teams that the last week's games are played out one by one already; and, with few, in
/// week 6. Of 12 teams, or of 10, 14 or 16, or of 11 and 15, where a team rests each week; and with a game already
/// played that ended level.
struct LateSeason {
    int week = 0;
    int divisions = 0;
    QString criterion;
    int playoffTeams = 6;
    int teams = 12;
    bool hasTie = false;
};

/// The shapes of league: by teams, the divisions, the weeks and the playoff teams to try each criterion in.
struct Shape {
    int teams = 12;
    std::vector<int> divisions;
    std::vector<int> weeks;
    int playoffTeams = 6;
    bool hasTie = false;
};

std::vector<LateSeason> lateSeasons() {
    const std::vector<Shape> shapes{{12, {0, 3}, {10, 13, 14}},      {10, {0, 2}, {10, 14}, 4},
                                    {14, {0, 2}, {10, 14}},          {16, {0, 4}, {10, 14}},
                                    {12, {0, 3}, {13, 14}, 6, true}, {11, {0, 3}, {12, 13, 14}, 4},
                                    {15, {0, 3}, {11, 13, 14}, 5}};
    std::vector<LateSeason> seasons;
    for (const Shape& shape : shapes) {
        for (const int week : shape.weeks) {
            for (const int divisions : shape.divisions) {
                for (const QString& criterion : RegSeasonWinCriteria::LEGAL_VALUES)
                    seasons.push_back({week, divisions, criterion, shape.playoffTeams, shape.teams, shape.hasTie});
            }
        }
    }
    for (const int playoffTeams : {2, 3, 4}) {
        for (const int divisions : {0, 3})
            seasons.push_back({10, divisions, RegSeasonWinCriteria::WINS, playoffTeams});
    }
    seasons.push_back({10, 4, RegSeasonWinCriteria::WINS, 4, 16});
    // Far from the end, where few go through: each team's rivals follow its season, or its division mates do.
    for (const int divisions : {0, 2, 3})
        seasons.push_back({6, divisions, RegSeasonWinCriteria::WINS, 3});
    seasons.push_back({6, 4, RegSeasonWinCriteria::WINS, 4, 16});
    seasons.push_back({6, 3, RegSeasonWinCriteria::WINS, 3, 12, true});
    return seasons;
}

QString describe(const LateSeason& late) {
    return QString("%1 teams, week %2, %3 divisions, %4, %5 playoff teams%6")
        .arg(late.teams)
        .arg(late.week)
        .arg(late.divisions)
        .arg(late.criterion)
        .arg(late.playoffTeams)
        .arg(late.hasTie ? ", a tie played" : "");
}

/// The sample league of the season's shape. With a tie, team 2 and its opponent of week 3 scored the same there.
SampleLeague sampleOf(const SampleSeason& season, const LateSeason& late) {
    SampleLeague sample = makeSampleLeague(
        season,
        {.week = late.week, .teams = late.teams, .divisions = late.divisions, .playoffTeams = late.playoffTeams});
    if (late.hasTie) {
        for (const SampleGame& game : sample.schedule.at(3)) {
            if (game.home == 2 || game.away == 2)
                sample.lineups.at(3)[game.away].points = sample.lineups.at(3)[game.home].points;
        }
    }
    return sample;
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

/// Every team with the roster and the weeks of the first, so that every game played was a tie, and the regular weeks
/// from `fromWeek` played between two rings of half the teams each: in the n-th of them the team at place p of the
/// first ring plays the one at place p + n of the second, and in the last, where the rings are of an even size, each
/// team plays the one opposite it in its own ring. Turning both rings by a place, or swapping them with place p going
/// to -p, maps those games onto themselves, so that they set no team apart. The sample's own schedule does: in it two
/// of one team's opponents of the earlier weeks to come meet in the last week, and none of another's, and of two that
/// meet one loses.
SampleLeague alike(const SampleLeague& league, int fromWeek) {
    SampleLeague same = league;
    for (SampleTeam& team : same.teams)
        team.roster = league.teams.front().roster;
    for (auto& [week, lineups] : same.lineups)
        std::ranges::fill(lineups, lineups.front());
    const int ring = static_cast<int>(league.teams.size()) / 2;
    for (int week = fromWeek; week <= league.regularWeeks; ++week) {
        std::vector<SampleGame>& games = same.schedule[week];
        games.clear();
        if (week == league.regularWeeks && ring % 2 == 0) {
            for (int place = 0; place < ring / 2; ++place) {
                games.push_back({place, place + ring / 2});
                games.push_back({ring + place, ring + place + ring / 2});
            }
            continue;
        }
        for (int place = 0; place < ring; ++place)
            games.push_back({place, ring + (place + week - fromWeek) % ring});
    }
    return same;
}

/// The small sample season has players enough for 12 teams; the full one for 16.
class SeasonGuarantees : public testing::TestWithParam<SampleSize>, public SimulatorWorld {
protected:
    SeasonGuarantees() : SimulatorWorld(GetParam()) {}

    /// The seasons that the sample season has players enough for.
    std::vector<LateSeason> seasonsOfSize() const {
        std::vector<LateSeason> seasons;
        for (const LateSeason& late : lateSeasons()) {
            if ((late.teams > 12) == (GetParam() == SampleSize::Full))
                seasons.push_back(late);
        }
        return seasons;
    }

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

TEST_P(SeasonGuarantees, EveryPlaceIsTakenOnceAndNoChanceIsNegative) {
    for (const LateSeason& late : seasonsOfSize()) {
        SCOPED_TRACE(qPrintable(describe(late)));
        calculateAs(sampleOf(season, late), late);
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

TEST_P(SeasonGuarantees, TheOrderOfTheTeamsChangesNoTeamsOdds) {
    std::mt19937 random(38);
    for (const LateSeason& late : seasonsOfSize()) {
        SCOPED_TRACE(qPrintable(describe(late)));
        const SampleLeague original = sampleOf(season, late);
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

/// Without divisions, and with games to come that set no team apart, nothing tells such teams apart. With divisions,
/// the last week's games are played out one by one, and a game between two teams of one division is not like one
/// between divisions: with one week left, four teams alike and all games even, a team that plays its division mate
/// leads the division with 7/24, one that plays outside it with 5/24.
TEST_P(SeasonGuarantees, TeamsAlikeInRosterAndRecordHaveTheSameOdds) {
    for (const LateSeason& late : seasonsOfSize()) {
        // Where a team rests in each week, the rings leave one out of every game to come.
        if (late.divisions > 0 || late.teams % 2 != 0)
            continue;
        SCOPED_TRACE(qPrintable(describe(late)));
        calculateAs(alike(sampleOf(season, late), late.week), late);
        const std::vector<std::vector<double>> odds = oddsByTeam();
        EXPECT_NEAR(odds.front().front(), 1.0 / league.numOfTeams(), 1e-12);
        for (std::size_t team = 1; team < odds.size(); ++team)
            EXPECT_THAT(odds[team], Pointwise(DoubleNear(1e-12), odds.front())) << team;
    }
}

/// Where divisions are seeded, their leaders take the first seeds, one to each division: with as many places as
/// divisions or more, each division takes them exactly once between its teams, and with as many, it sends exactly one
/// team to the playoffs. No team's chance of the playoffs goes above 1. Late and earlier in the season, in odd leagues
/// too, with few places and with half the teams going through, where the seeds take longest to share out.
TEST_P(SeasonGuarantees, EveryDivisionTakesOneLeadersSeed) {
    const std::vector<int> teamCounts =
        GetParam() == SampleSize::Full ? std::vector<int>{13, 15, 16} : std::vector<int>{11, 12};
    for (const int teams : teamCounts) {
        for (const int week : {5, 9, 10, 13, 14}) {
            for (const auto& [divisions, places] :
                 {std::pair(2, 2), std::pair(3, 3), std::pair(4, 4), std::pair(3, 5), std::pair(2, teams / 2)}) {
                for (const QString& criterion : RegSeasonWinCriteria::LEGAL_VALUES) {
                    const LateSeason late{week, divisions, criterion, places, teams};
                    SCOPED_TRACE(qPrintable(describe(late)));
                    calculateAs(sampleOf(season, late), late);
                    const std::vector<std::vector<double>>& seeds =
                        LeagueDetails::instance().PlayoffProjections().at(league.numRegSeasonWeeks() + 1);
                    std::vector<double> leads(divisions);
                    std::vector<double> placed(divisions);
                    for (int team = 0; team < teams; ++team) {
                        const int division = league.teams()[team].divisionID;
                        ASSERT_LT(division, divisions);
                        leads[division] +=
                            std::accumulate(seeds.at(team).begin(), seeds[team].begin() + divisions, 0.0);
                        const double chance = std::accumulate(seeds[team].begin(), seeds[team].end(), 0.0);
                        EXPECT_LE(chance, 1 + 1e-12) << "team " << team;
                        placed[division] += chance;
                    }
                    for (int division = 0; division < divisions; ++division) {
                        EXPECT_NEAR(leads[division], 1, 1e-9) << "division " << division;
                        if (places == divisions) {
                            EXPECT_NEAR(placed[division], 1, 1e-9) << "division " << division;
                        }
                    }
                }
            }
        }
    }
}

/// What the season hands to the bracket and the bracket's own table, as bits.
std::vector<std::uint64_t> bitsOf(const PlayoffTable& playoffs) {
    std::vector<std::uint64_t> bits;
    const auto add = [&](double value) { bits.push_back(std::bit_cast<std::uint64_t>(value)); };
    for (const Distribution& result : Variables::instance().RegSeasonProbs())
        std::ranges::for_each(result, add);
    for (const auto& row : playoffs) {
        bits.push_back(row.size());
        for (const std::vector<double>& team : row) {
            bits.push_back(team.size());
            std::ranges::for_each(team, add);
        }
    }
    return bits;
}

/// A team's player gives way to a free agent, and only that team is evaluated again: the season and the bracket come
/// out as a full evaluation of the same rosters gives them, to the bit.
TEST_P(SeasonGuarantees, AWhatIfGivesWhatAFullEvaluationGives) {
    for (const LateSeason& late : seasonsOfSize()) {
        SCOPED_TRACE(qPrintable(describe(late)));
        calculateAs(sampleOf(season, late), late);
        const std::vector<std::uint64_t> before = bitsOf(simulator.inSeasonInit.rerunFullEval(false, false));
        for (const auto& [team, slot, rank] : {std::tuple(0, 1, 0), std::tuple(league.numOfTeams() - 1, 3, 1)}) {
            TeamRosters& rosters = simulator.teamRosters;
            std::vector changed{RosterPlayer::of(rosters.getTeamRoster(team)[slot].playerID).positionID};
            rosters.setPlayer(team, slot, {simulator.freeAgents.getFreeAgent(changed.front(), rank).playerID});
            const std::vector<std::uint64_t> whatIf = bitsOf(InSeasonCalculator::Stage3::run(team, changed, false));
            EXPECT_TRUE(whatIf != before) << team;
            EXPECT_TRUE(whatIf == bitsOf(simulator.inSeasonInit.rerunFullEval(false, false))) << team;
            simulator.inSeasonInit.resetAllTeamRoster();
            simulator.inSeasonInit.rerunFullEval(false, false);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Season, SeasonGuarantees, testing::Values(SampleSize::Small, SampleSize::Full),
                         [](const testing::TestParamInfo<SampleSize>& size) {
                             return size.param == SampleSize::Full ? "Full" : "Small";
                         });

/// A league that seeds few teams costs about what one that seeds many does: in week 8, with 3 of 12 teams going
/// through, a what-if once took five to eight times as long as with 6, and in week 10, with 4 of 12 in 3 divisions,
/// five times. In week 12 of 11 teams in 4 divisions, sharing the leaders' seeds out by division made 5 places twenty
/// times as dear as 4. The two are timed by turns, in processor time, and compared by their medians.
class WhatIfPrices : public testing::Test, public SimulatorWorld {
protected:
    WhatIfPrices() : SimulatorWorld(SampleSize::Small) {}
    /// A league's shape with the places of a what-if that may cost at most three times one with `againstPlaces`.
    struct Pair {
        int teams = 12;
        int week = 0;
        int divisions = 3;
        int places = 0;
        int againstPlaces = 6;
    };
    void expectAboutAsDear(const Pair& pair);
};

TEST_F(WhatIfPrices, AWhatIfCostsAboutAsMuchWhateverThePlayoffPlaces) {
    for (const Pair& pair : {Pair{.week = 8, .places = 3}, Pair{.week = 10, .places = 4},
                             Pair{.teams = 11, .week = 12, .divisions = 4, .places = 5, .againstPlaces = 4}})
        expectAboutAsDear(pair);
}

void WhatIfPrices::expectAboutAsDear(const Pair& pair) {
    constexpr int ROUNDS = 7;
    constexpr int WHAT_IFS = 200;
    std::array<std::vector<double>, 2> seconds;
    for (int round = 0; round < ROUNDS; ++round) {
        for (const int places : {pair.places, pair.againstPlaces}) {
            const LateSeason late{.week = pair.week,
                                  .divisions = pair.divisions,
                                  .criterion = RegSeasonWinCriteria::WINS,
                                  .playoffTeams = places,
                                  .teams = pair.teams};
            loadLeague(sampleOf(season, late));
            calculate();
            TeamRosters& rosters = simulator.teamRosters;
            std::vector changed{RosterPlayer::of(rosters.getTeamRoster(0)[1].playerID).positionID};
            const std::clock_t start = std::clock();
            for (int whatIf = 0; whatIf < WHAT_IFS; ++whatIf) {
                rosters.setPlayer(0, 1, {simulator.freeAgents.getFreeAgent(changed.front(), whatIf % 2).playerID});
                changed.assign(1, changed.front());
                InSeasonCalculator::Stage3::run(0, changed, false);
            }
            seconds[places == pair.places ? 0 : 1].push_back(static_cast<double>(std::clock() - start) /
                                                             CLOCKS_PER_SEC);
        }
    }
    for (std::vector<double>& times : seconds)
        std::ranges::nth_element(times, times.begin() + ROUNDS / 2);
    EXPECT_LE(seconds[0][ROUNDS / 2], 3 * seconds[1][ROUNDS / 2])
        << pair.teams << " teams, week " << pair.week << ", " << pair.divisions << " divisions, " << pair.places
        << " places";
}

/// A season worked out where wins decide, right after one where points did, is the one worked out afresh: once it took
/// the points season's totals for its own, and read past their end where the league had gained teams.
class CriterionChange : public testing::Test, public SimulatorWorld {
protected:
    CriterionChange() : SimulatorWorld(SampleSize::Small) {}
    static std::vector<Distribution> seasons() {
        const std::span<const Distribution> probs = Variables::instance().RegSeasonProbs();
        return {probs.begin(), probs.end()};
    }
};

TEST_F(CriterionChange, LeavesNothingOfThePointsSeasonInTheNextWinsSeason) {
    const auto winsAfter = [&](int pointTeams) {
        const LateSeason points{.week = 8, .criterion = RegSeasonWinCriteria::FANTASY_POINTS, .teams = pointTeams};
        loadLeague(sampleOf(season, points));
        league.setRegSeasonWinCriteria(points.criterion);
        calculate();
        const LateSeason wins{.week = 8, .criterion = RegSeasonWinCriteria::WINS};
        loadLeague(sampleOf(season, wins));
        league.setRegSeasonWinCriteria(wins.criterion);
        calculate();
        return seasons();
    };
    const auto fresh = [&] {
        const LateSeason wins{.week = 8, .criterion = RegSeasonWinCriteria::WINS};
        loadLeague(sampleOf(season, wins));
        league.setRegSeasonWinCriteria(wins.criterion);
        calculate();
        return seasons();
    }();
    EXPECT_EQ(winsAfter(12), fresh);
    EXPECT_EQ(winsAfter(10), fresh);
}

} // namespace
} // namespace tessellor
