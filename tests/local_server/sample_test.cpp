/*
 * Checks the generated sample data: a season of players and games, a league drafted from it, and a
 * draft that runs against a clock. Players are passed around as indices into one season, so a
 * roster or projection means something only together with the season it came from. The league
 * tests mostly use the default current week, 6, with five weeks played. The draft takes the time
 * as an argument in milliseconds, so the test moves it on without waiting.
 */
#include "local_server/sample/draft.h"
#include "local_server/sample/league.h"
#include "local_server/sample/season.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

namespace tessellor {
namespace {

int countOf(const SampleSeason& season, const SampleTeam& team, SamplePosition position) {
    return static_cast<int>(
        std::ranges::count(team.roster, position, [&](int p) { return season.player(p).position; }));
}

TEST(SampleSeason, NamesAndIDsAreUnique) {
    const SampleSeason season;
    std::set<QString> names;
    for (const SamplePlayer& player : season.players())
        names.insert(player.name());
    // A set drops duplicates, so equal sizes mean that no name occurs twice.
    EXPECT_EQ(names.size(), season.players().size());

    // Each ID is compared as a number. Text that is not a number becomes 0, so two such IDs would
    // collide and fail the test as well.
    for (const auto system : {&SamplePlayer::statsID, &SamplePlayer::cbsID, &SamplePlayer::espnID, &SamplePlayer::mflID,
                              &SamplePlayer::rtfsID}) {
        std::set<int> ids;
        for (const SamplePlayer& player : season.players())
            ids.insert((player.*system).toInt());
        EXPECT_EQ(ids.size(), season.players().size());
    }
}

TEST(SampleSeason, EveryTeamPlaysEveryWeekButItsBye) {
    const SampleSeason season(SampleSize::Small);
    for (int week = 1; week <= SampleSeason::WEEKS; ++week) {
        for (int player = 0; player < std::ssize(season.players()); ++player) {
            const bool isBye = season.proTeamOf(player).byeWeek == week;
            const SampleProGame* game = season.gameOf(season.player(player).proTeam, week);
            // An assertion that ends the test, because the kick-off below is read through this
            // pointer in each week that is not a bye.
            ASSERT_EQ(game == nullptr, isBye);
            ASSERT_EQ(season.projection(0, player, week)[0] == 0, isBye);
            ASSERT_TRUE(isBye || game->kickOff > SampleSeason::wednesdayOf(week));
        }
    }
}

TEST(SampleSeason, TheSmallSeasonIsPartOfTheFullOne) {
    const SampleSeason full;
    const SampleSeason small(SampleSize::Small);
    const int last = static_cast<int>(small.players().size()) - 1;
    // The first player, one further on and the last. An index may differ between the two seasons,
    // so the same player is looked up by his ID.
    for (const int player : {0, 100, last}) {
        const int same = full.findPlayer(&SamplePlayer::statsID, small.player(player).statsID);
        EXPECT_EQ(full.player(same).name(), small.player(player).name());
        EXPECT_EQ(full.projection(1, same, 2), small.projection(1, player, 2));
    }
}

TEST(SampleLeague, TheDraftGivesEveryTeamAFullLineup) {
    for (const SampleSize size : {SampleSize::Small, SampleSize::Full}) {
        const SampleSeason season(size);
        const SampleLeague league = makeSampleLeague(season);
        std::set<int> drafted;
        for (int index = 0; index < 12; ++index) {
            const SampleTeam& team = league.teams[index];
            drafted.insert(team.roster.begin(), team.roster.end());
            EXPECT_GE(countOf(season, team, SamplePosition::RB), 4);
            EXPECT_GE(countOf(season, team, SamplePosition::WR), 4);
            EXPECT_THAT(league.lineup(6, index).starters, testing::Not(testing::Contains(NO_SAMPLE_PLAYER)));

            const SampleRecord record = league.record(index);
            EXPECT_EQ(record.wins + record.losses + record.ties, 5);
            // The average score per game has to lie between 75 and 135 points.
            EXPECT_NEAR(record.pointsFor / 5, 105, 30);
        }
        // All rosters together hold 216 different players, so nobody fills two of the 12 × 18
        // places.
        EXPECT_EQ(drafted.size(), 12 * 18);
    }
}

TEST(SampleLeague, ThePlayoffsRunUpToTheCurrentWeek) {
    const SampleSeason season(SampleSize::Small);
    const SampleLeague league = makeSampleLeague(season, {.week = 16});
    const std::vector<int> seeds = league.seeding();
    ASSERT_EQ(league.schedule.at(15).size(), 2);
    ASSERT_EQ(league.schedule.at(16).size(), 2);
    EXPECT_FALSE(league.schedule.contains(17));

    const SampleGame fourAgainstFive = league.schedule.at(15)[0];
    // Seeds count from zero: `seeds[3]` is the fourth seed, who plays at home against the fifth.
    EXPECT_EQ(fourAgainstFive.home, seeds[3]);
    const bool isUpset = league.lineup(15, seeds[4]).points > league.lineup(15, seeds[3]).points;
    EXPECT_EQ(league.schedule.at(16)[0].home, seeds[0]);
    // The top seed meets the winner of that game. If the fifth seed wins 101 to 98, the opponent
    // is `seeds[4]`; on a tie it is the fourth seed, because an upset needs strictly more points.
    EXPECT_EQ(league.schedule.at(16)[0].away, seeds[isUpset ? 4 : 3]);
}

TEST(SampleLeague, RefusesMovesThatASiteWouldRefuse) {
    const SampleSeason season(SampleSize::Small);
    SampleLeague league = makeSampleLeague(season);
    const std::vector<int> starters = league.lineup(6, 0).starters;
    const int rival = league.teams[1].roster[0];
    // Finds the lowest index that no team owns; `ownerOf` is negative for such a player.
    int freeAgent = 0;
    while (league.ownerOf(freeAgent) >= 0)
        ++freeAgent;

    // Refused in turn: starting a rival's player, starting one player twice, starting the whole
    // roster, adding a player who is owned, dropping one from another team, and adding without a
    // drop.
    EXPECT_FALSE(league.setStarters(season, 0, {rival}));
    EXPECT_FALSE(league.setStarters(season, 0, {starters[0], starters[0]}));
    EXPECT_FALSE(league.setStarters(season, 0, league.teams[0].roster));
    EXPECT_FALSE(league.addAndDrop(0, rival, starters[0]));
    EXPECT_FALSE(league.addAndDrop(0, freeAgent, rival));
    EXPECT_FALSE(league.addAndDrop(0, freeAgent, NO_SAMPLE_PLAYER));
    EXPECT_EQ(league.lineup(6, 0).starters, starters);

    // The same starters in reverse order are accepted, and the order given does not decide their
    // places: the first place is the one that empties when `starters[0]` is dropped.
    EXPECT_TRUE(league.setStarters(season, 0, {starters.rbegin(), starters.rend()}));
    EXPECT_TRUE(league.addAndDrop(0, freeAgent, starters[0]));
    EXPECT_EQ(league.lineup(6, 0).starters[0], NO_SAMPLE_PLAYER);
    EXPECT_EQ(league.lineup(6, 0).bench.back(), freeAgent);
    // A move changes the current week only; the lineup of week 5 still has the dropped player.
    EXPECT_EQ(league.lineup(5, 0).starters[0], starters[0]);
}

TEST(SampleDraft, RivalsPickSoonAndTheUserWhenTheClockRunsOut) {
    const SampleSeason season(SampleSize::Small);
    SampleDraft draft(season);
    constexpr qint64 START = 1'000'000'000;
    // Moves the draft to a number of seconds after the start and returns the overall number of the
    // pick then due, or 0 when nobody is on the clock.
    const auto pickAfter = [&](qint64 seconds) {
        draft.advanceTo(START + seconds * 1000);
        return draft.onTheClock() ? draft.onTheClock()->overall : 0;
    };

    EXPECT_EQ(pickAfter(0), 29);
    EXPECT_EQ(pickAfter(8), 30);
    // Picks 29 to 31 belong to rivals and take 8 seconds each, so the user's pick 32 opens at 24
    // seconds. It lasts 90: one second is left at 113, and at 114 the draft has moved on to pick
    // 33.
    EXPECT_EQ(pickAfter(24 + 89), 32);
    EXPECT_EQ(draft.onTheClock()->team, draft.league().myTeam);
    EXPECT_EQ(draft.secondsLeft(START + (24 + 89) * 1000), 1);
    EXPECT_FALSE(draft.pick(draft.league().draft[0].player, START));
    EXPECT_EQ(pickAfter(24 + 90), 33);
    // Long after the last pick the draft is over, but no game of week 1 has been played.
    EXPECT_EQ(pickAfter(100'000), 0);
    EXPECT_FALSE(draft.league().isDrafting());
    EXPECT_FALSE(draft.league().isPlayed(1));
}

} // namespace
} // namespace tessellor
