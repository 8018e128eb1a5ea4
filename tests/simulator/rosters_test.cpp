/*
 * Checks who is on the teams' rosters, who is left as a free agent, and how the pseudo players
 * that fill open places follow that pool. Most tests load a league or a draft and calculate it,
 * then change the rosters or the pool directly and compare the result with one worked out another
 * way. The fixture's references lead to the simulator's own parts, so a change made through one is
 * seen by the others. Pseudo players have IDs made of position and depth, both counted from zero,
 * as in "1p0p" for the first RB.
 */
#include "support/simulator/simulator_test.h"

#include <bit>

namespace tessellor {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::Pointwise;
using namespace SamplePositionID;

class Rosters : public SimulatorTest {
protected:
    // Keeps the roster's order, on which the test of the wanted composition relies.
    QStringList idsOn(int team) const {
        QStringList playerIDs;
        for (const PlayerOnRoster& entry : rosters.getTeamRoster(team))
            playerIDs.push_back(entry.playerID);
        return playerIDs;
    }

    TeamRosters& rosters = simulator.teamRosters;
    FreeAgents& pools = simulator.freeAgents;
    PseudoPlayers& pseudoPlayers = simulator.pseudoPlayers;
    Projections& projections = Projections::instance();
};

TEST_F(Rosters, HoldWhomTheLeaguesStateCounts) {
    struct Case {
        QString state;
        bool isKeeper;
        bool isDynasty;
        std::vector<PlayerOnRoster> expected;
    };
    const std::vector<PlayerOnRoster> everyone{{"kept", 3}, {"other", 4}};
    // "kept" carries two numbers: the 3 is expected where the whole roster counts, the 9 where
    // only keepers do. "other" is no keeper and has only the 4.
    league.setTeam(0, {.roster = {{"kept", true, 3, 9}, {"other", false, 4}}});
    // Before the draft, a league that is both keeper and dynasty goes by its keepers; one that is
    // only dynasty holds everyone, at 0. The keeper setting no longer matters in season.
    for (const Case& test : {Case{RosterState::PREVIOUS, false, false, {}},
                             {RosterState::PREVIOUS, false, true, {{"kept", 0}, {"other", 0}}},
                             {RosterState::PREVIOUS, true, true, {{"kept", 9}}},
                             {RosterState::DRAFT, true, false, {{"kept", 9}}},
                             {RosterState::DRAFT, false, false, everyone},
                             {RosterState::INSEASON, true, false, everyone}}) {
        league.setRosterState(test.state);
        league.setIsKeeperLeague(test.isKeeper);
        league.setIsDynastyLeague(test.isDynasty);
        // The same rosters are filled again for each case, so a fill has to replace what the last
        // one left.
        rosters.initFill(false);
        EXPECT_EQ(rosters.getTeamRoster(0), test.expected) << qPrintable(test.state);
    }
}

TEST_F(Rosters, FreeAgentsAreTheRestInOrderHoweverOftenTheyAreBuilt) {
    loadDraft(40);
    calculate();
    const std::vector<FreeAgent> backs = pools.getFreeAgents(RB);
    EXPECT_TRUE(std::ranges::is_sorted(backs, std::ranges::greater(), &FreeAgent::fantasyPoints));
    // A rank past the end gives the placeholder with 0 points instead of failing.
    EXPECT_EQ(pools.getFreeAgent(RB, 1000), (FreeAgent{"Other RB", "", "empty1", 0}));
    EXPECT_EQ(pools.getFreeAgentsByCurrentWeekRank(RB).size(), backs.size() - 1);
    EXPECT_EQ(pools.rankOf(RB, playersOf(0, RB).front()), -1);

    fillRosters();
    EXPECT_EQ(pools.getFreeAgents(RB), backs);

    pools.removeByPlayerID(RB, backs[3].playerID);
    // The placeholder cannot be removed, so the pool is only one shorter after both calls.
    pools.removeByPlayerID(RB, "empty1");
    EXPECT_EQ(pools.getFreeAgents(RB).size(), backs.size() - 1);
    // The player has to return to his old rank, not to the end, for the lists to be equal.
    pools.addFreeAgentByPlayerID(backs[3].playerID);
    EXPECT_EQ(pools.getFreeAgents(RB), backs);
}

TEST_F(Rosters, TheReplacementLevelFollowsThePoolAndEndsWithTheSeason) {
    load();
    calculate();
    // Reads the pool anew at each call, so after a removal the next best moves up into the three.
    // Season totals of 120, 108 and 96 give 324 / 3 / 12 = 9 points.
    const auto weeklyMeanOfBest = [&] {
        double points = 0;
        for (const int rank : {0, 1, 2})
            points += projections.getPlayerFantasyPoints(pools.getFreeAgent(WR, rank).playerID, SEASON_TOTAL_WEEK);
        return points / 3 / 12;
    };
    EXPECT_DOUBLE_EQ(pseudoPlayers.getPseudoWaiverThreshold(WR), weeklyMeanOfBest());
    pools.remove(WR, 0);
    EXPECT_DOUBLE_EQ(pseudoPlayers.getPseudoWaiverThreshold(WR), weeklyMeanOfBest());

    // Past the last week the level is 0, although the pool still has receivers.
    league.setNflWeek(league.lastWeek() + 1);
    pools.remove(WR, 0);
    EXPECT_EQ(pseudoPlayers.getPseudoWaiverThreshold(WR), 0);
}

TEST_F(Rosters, PseudoPlayersFillEveryPositionWithinItsLimit) {
    loadDraft(30);
    // Set before the calculation, so that the fill has to stop at one QB and give the remaining
    // places to other positions.
    league.setMaxRosterLimit(QB, "1");
    calculate();
    for (int team = 0; team < league.numOfTeams(); ++team) {
        std::vector<int> held(league.positions().size());
        for (const QString& playerID : idsOn(team))
            ++held[league.getPlayer(playerID)->positionID];
        EXPECT_EQ(idsOn(team).size(), league.rosterSize());
        EXPECT_EQ(held[QB], 1);
        EXPECT_GE(std::ranges::min(held), 1);
        EXPECT_TRUE(idsOn(team).contains("1p0p")) << "depths count pseudo players alone";
        EXPECT_EQ(std::ssize(LeagueDetails::instance().getInitRoster(team)), league.rosterSize());
    }
    // Depth counts from 0 but the name from 1, so depth 1 is called RB2.
    EXPECT_EQ(league.getPlayer("1p1p")->name, "RB2");
}

TEST_F(Rosters, ShiftingTheBandsEqualsAveragingThemWithoutThePlayer) {
    loadDraft(0);
    calculate();
    ASSERT_GE(pseudoPlayers.pseudoPlayerDepth()[WR], 3);
    const auto bands = [&] {
        std::vector<double> probabilities;
        for (int depth = 0; depth < pseudoPlayers.pseudoPlayerDepth()[WR]; ++depth) {
            const Distribution& week = projections.getPlayerProbDist(PseudoPlayers::getPseudoPlayerID(WR, depth), 3);
            probabilities.insert(probabilities.end(), week.begin(), week.end());
        }
        return probabilities;
    };

    // Each round leaves its player out of the pool for good, so later ranks count in a shorter
    // list: the last round's rank 30 was rank 33 at the start.
    for (const int rank : {0, 11, 12, 30}) {
        const QString playerID = pools.getFreeAgent(WR, rank).playerID;
        const std::vector<double> before = bands();
        pseudoPlayers.removeFreeAgentFromPseudoPlayers(WR, playerID);
        const std::vector<double> shifted = bands();
        // The player is shifted back in before he is really removed, so the averaging below starts
        // from bands that still hold him.
        pseudoPlayers.insertFreeAgentIntoPseudoPlayers(WR, playerID);
        EXPECT_THAT(bands(), Pointwise(DoubleNear(1e-15), before));

        pools.remove(WR, rank);
        pseudoPlayers.updatePseudoPlayers(WR);
        // Shifting and averaging add the numbers up differently, so they are compared within 1e-15
        // and not bit for bit.
        EXPECT_THAT(shifted, Pointwise(DoubleNear(1e-15), bands())) << rank;
    }
}

/// A draft tries one candidate after another, each shifted out of the bands and back in: the bands come back bit for
/// bit, or repeated advice would drift. When another removal came between, shifting back is all there is.
TEST_F(Rosters, BandsComeBackBitForBitAfterEachCandidate) {
    loadDraft(0);
    calculate();
    // Compares bit patterns because == on doubles would take 0.0 and -0.0 for the same. It covers
    // the chance of zero and the league's future weeks, not just one week.
    const auto bands = [&] {
        std::vector<std::uint64_t> bits;
        for (int depth = 0; depth < pseudoPlayers.pseudoPlayerDepth()[WR]; ++depth) {
            const QString playerID = PseudoPlayers::getPseudoPlayerID(WR, depth);
            for (const int week : league.allFutureWeeks()) {
                for (const double probability : projections.getPlayerProbDist(playerID, week))
                    bits.push_back(std::bit_cast<std::uint64_t>(probability));
                bits.push_back(std::bit_cast<std::uint64_t>(projections.getPlayerProbZero(playerID, week)));
            }
        }
        return bits;
    };
    const std::vector<std::uint64_t> before = bands();
    // Goes through the best 40 receivers five times, so that even a tiny error left by each pair
    // of calls could build up and show.
    for (int candidate = 0; candidate < 200; ++candidate) {
        const QString playerID = pools.getFreeAgent(WR, candidate % 40).playerID;
        pseudoPlayers.removeFreeAgentFromPseudoPlayers(WR, playerID);
        pseudoPlayers.insertFreeAgentIntoPseudoPlayers(WR, playerID);
    }
    EXPECT_EQ(bands(), before);

    const QString first = pools.getFreeAgent(WR, 0).playerID;
    const QString second = pools.getFreeAgent(WR, 5).playerID;
    // The second removal falls between the first player's removal and his return, so exact bits
    // are no longer required, only closeness.
    pseudoPlayers.removeFreeAgentFromPseudoPlayers(WR, first);
    pseudoPlayers.removeFreeAgentFromPseudoPlayers(WR, second);
    pseudoPlayers.insertFreeAgentIntoPseudoPlayers(WR, second);
    pseudoPlayers.insertFreeAgentIntoPseudoPlayers(WR, first);
    const std::vector<std::uint64_t> after = bands();
    // The loop indexes both lists by the length of one, so their sizes must agree first.
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t index = 0; index < after.size(); ++index)
        EXPECT_NEAR(std::bit_cast<double>(after[index]), std::bit_cast<double>(before[index]), 1e-15) << index;
}

TEST_F(Rosters, AWantedCompositionGivesUpItsLastBackupsFirst) {
    league.setRosterSize(5);
    league.setPlayer("kicker", {.positionID = K});
    rosters.addPlayer(0, {"kicker"});
    // The kicker leaves four places for five wanted players. The second WR is dropped, being the
    // last that backs up another of his position; the QB stands later in the list but is the only
    // one.
    rosters.addPseudoPlayersToTeam({RB, RB, WR, WR, QB}, 0, false);
    EXPECT_THAT(idsOn(0), ElementsAre("kicker", "1p0p", "1p1p", "2p0p", "0p0p"));
}

TEST_F(Rosters, NewProjectionsRenewThePseudoPlayers) {
    loadDraft(30);
    calculate();
    const std::vector<double> odds = titleOdds();
    // The second run starts with the first run's pseudo players in place, and must not let them
    // change the odds at all.
    calculate();
    EXPECT_EQ(titleOdds(), odds);
}

/// The stand-in for a player without a record is made at the first look-up that needs it, often in the middle of a
/// search; were it counted as a new record, every what-if after it would rank the teams' players from scratch.
TEST_F(Rosters, LookingUpAPlayerWithoutARecordKeepsWhatTheDistributionsGave) {
    loadDraft(30);
    calculate();
    // Read after the calculation, which sets distributions itself, so that only the look-up below
    // could move the count.
    const std::uint64_t before = Projection::distributionsSet();
    EXPECT_FALSE(RosterPlayer::of("nobody").isKnown());
    EXPECT_EQ(Projection::distributionsSet(), before);
}

} // namespace
} // namespace tessellor
