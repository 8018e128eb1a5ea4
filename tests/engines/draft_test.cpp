/*
 * Tests the advice for the user's pick in a sample draft, and the picks that the program makes by
 * itself. The fixture loads the draft; start() then calculates the odds and prepares the advice,
 * and has to run before a test asks for any. Several tests compare the working rosters and freshly
 * calculated odds with those from before, to show that trying out candidates leaves nothing
 * behind.
 */
#include "engines/recommend_draft_picks.h"
#include "support/engines/engines_test.h"

#include <set>

namespace tessellor {
namespace {

using testing::DoubleNear;
using testing::Pointwise;
using namespace SamplePositionID;

class DraftAdvice : public EnginesTest {
protected:
    /// The user's team has the pick after these: the first of round 3.
    static constexpr int PICKS_MADE = 24;
    // Two full rounds make 24 picks, so a round has 12 and round 3 runs from pick 25 to pick 36.
    static constexpr int PICK = PICKS_MADE + 1;

    // Only loads, so that a test can still change the league's settings before it calls start().
    DraftAdvice() { loadDraft(PICKS_MADE); }

    void start() {
        calculate();
        RecommendDraftPicks::init();
        team = drafts.getDraftPick(PICK)->team;
    }

    // Advice for one pick is spread over several iterations, and the list is complete only after
    // the last. A multiset keeps repeated positions and makes the order of the candidates
    // irrelevant.
    std::multiset<int> adviseAndListPositions() {
        for (int iteration = 0; iteration < RecommendDraftPicks::iterationsPerPick(); ++iteration)
            RecommendDraftPicks::recommendPick(PICK, iteration);
        std::multiset<int> positions;
        for (const DraftRecommendation& candidate : drafts.draftRecommendations)
            positions.insert(candidate.positionID);
        return positions;
    }

    // Calculates from the working rosters as they stand, so a player left behind by the advice
    // would shift the result away from titleOdds().
    std::vector<double> evaluate() {
        std::vector<int> positions = league.usedPositionIDs();
        return titleRow(PSSeasonCalculator::Stage3::run(positions));
    }

    Drafts& drafts = engines.drafts;
    FreeAgents& pools = simulator.freeAgents;
    int team = 0;
};

TEST_F(DraftAdvice, IsThirteenDistinctCandidatesBestFirstAndLeavesNoTrace) {
    start();
    const auto rosters = workingRosters();
    const std::vector<FreeAgent> backs = pools.getFreeAgents(RB);
    EXPECT_EQ(drafts.getDraftPick(1)->playerID, league.getTeamRoster(drafts.getDraftPick(1)->team)[0].playerID);
    EXPECT_EQ(drafts.previousResult, titleOdds());

    // Asked twice on purpose: if the second round added to the old list instead of starting
    // afresh, there would be 26 candidates, not 13.
    adviseAndListPositions();
    const std::multiset<int> positions = adviseAndListPositions();
    const std::vector<DraftRecommendation>& candidates = drafts.draftRecommendations;
    std::set<QString> playerIDs;
    for (const DraftRecommendation& candidate : candidates) {
        playerIDs.insert(candidate.playerID);
        // The rank has to fit the pool as it is after the advice, so candidates must have been put
        // back in their places.
        EXPECT_EQ(pools.getFreeAgent(candidate.positionID, candidate.freeAgentRank).playerID, candidate.playerID);
    }
    EXPECT_EQ(candidates.size(), 13);
    EXPECT_EQ(playerIDs.size(), 13);
    EXPECT_TRUE(std::ranges::is_sorted(candidates, std::ranges::greater(), &DraftRecommendation::winProb));
    EXPECT_EQ(positions.count(K), 1) << "nobody takes a kicker in round 3";
    EXPECT_GT(candidates[0].winProb, titleOdds()[team]);
    EXPECT_EQ(drafts.newResult[team], candidates[0].winProb);

    EXPECT_EQ(workingRosters(), rosters);
    EXPECT_EQ(pools.getFreeAgents(RB), backs);
    EXPECT_THAT(evaluate(), Pointwise(DoubleNear(1e-12), titleOdds()));
}

/// Each candidate shifts the pseudo players out and back; asked again and again, the advice stays the same to the bit.
TEST_F(DraftAdvice, IsTheSameToTheBitHoweverOftenAsked) {
    start();
    const auto values = [&] {
        adviseAndListPositions();
        std::vector<std::pair<QString, double>> candidates;
        for (const DraftRecommendation& candidate : drafts.draftRecommendations)
            candidates.emplace_back(candidate.playerID, candidate.winProb);
        return candidates;
    };
    const auto first = values();
    // Compares the doubles exactly, 14 times against the first answer, so even a rounding error
    // that builds up slowly is caught.
    for (int run = 1; run < 15; ++run)
        ASSERT_EQ(values(), first) << "run " << run;
}

TEST_F(DraftAdvice, KeepsToFirstRoundsAndLimitsAndEndsWithThePool) {
    start();
    // The pick is in round 3, so a first round of 4 rules a position out. That leaves K and TE;
    // the limit of 0 then removes TE, and the three kickers left in the pool are the whole advice.
    for (const int position : league.usedPositionIDs())
        league.setFirstRoundForPosition(position, position == K || position == TE ? 1 : 4);
    league.setMaxRosterLimit(TE, "0");
    while (pools.getFreeAgents(K).size() > 3)
        pools.remove(K, 0);
    EXPECT_EQ(adviseAndListPositions(), (std::multiset{K, K, K}));

    // Now no position is open in round 3. The list must be empty and the rosters untouched.
    league.setFirstRoundForPosition(K, 4);
    const auto rosters = workingRosters();
    EXPECT_TRUE(adviseAndListPositions().empty());
    EXPECT_EQ(workingRosters(), rosters);
}

TEST_F(DraftAdvice, NamesAPlayerOnceHoweverManyCopiesThereAre) {
    start();
    const QString best = pools.getFreeAgent(RB, 0).playerID;
    for (const QString& copyID : {QString(best + "_inst_2"), QString(best + "_oos_1")}) {
        Player copy = *league.getPlayer(best);
        copy.playerID = copyID;
        league.setPlayer(copyID, copy);
    }
    // Starts again so that the pools take in the copies.
    start();
    for (const int position : league.usedPositionIDs())
        league.setFirstRoundForPosition(position, position == RB ? 1 : 4);
    // Proves the setup: the player and both copies share a base ID, so rank 2 must still be the
    // same man. Otherwise the count below would test nothing.
    ASSERT_EQ(basePlayerID(pools.getFreeAgent(RB, 2).playerID), best);

    EXPECT_EQ(adviseAndListPositions().size(), 13);
    EXPECT_EQ(std::ranges::count(drafts.draftRecommendations, best,
                                 [](const auto& row) { return basePlayerID(row.playerID); }),
              1);
}

TEST_F(DraftAdvice, APickCanBeTakenBack) {
    start();
    const auto rosters = workingRosters();
    const QString star = pools.getFreeAgent(WR, 0).playerID;
    pools.remove(WR, 0);
    RecommendDraftPicks::insertPlayerOnRoster(star, team, PICK);
    // The second insertion must change nothing. The star sits in slot 2, behind the two earlier
    // picks, slot 3 still holds a pseudo player and the roster keeps its size.
    RecommendDraftPicks::insertPlayerOnRoster(star, team, PICK);
    EXPECT_EQ(workingRosters()[team][2], (PlayerOnRoster{star, PICK}));
    EXPECT_EQ(std::ssize(workingRosters()[team]), league.rosterSize());
    EXPECT_TRUE(isPseudoPlayerID(workingRosters()[team][3].playerID));

    pools.addFreeAgentByPlayerID(star);
    RecommendDraftPicks::removePlayerOnRoster(star, team);
    EXPECT_EQ(workingRosters(), rosters);
    EXPECT_THAT(evaluate(), Pointwise(DoubleNear(1e-12), titleOdds()));
}

TEST_F(DraftAdvice, DraftsByItselfAndValuesThePicks) {
    league.setDraftRounds(3);
    league.setIsDynastyLeague(true);
    start();
    // There is no value table while picks are still open.
    EXPECT_FALSE(drafts.createValueTable());
    for (int pick = PICK; pick <= 36; ++pick) {
        // makePick() returns true once the pick is made. It may return false for iterations 0, 1
        // and 2, but has to finish by iteration 3.
        for (int iteration = 0; !RecommendDraftPicks::makePick(pick, iteration, 2); ++iteration)
            ASSERT_LE(iteration, 2);
        const DraftPick& made = *drafts.getDraftPick(pick);
        EXPECT_GE(simulator.teamRosters.getRosterSlot(made.team, made.playerID), 0);
        // A rank of -1 means that the player is no longer in the pool.
        EXPECT_EQ(pools.rankOf(league.getPlayer(made.playerID)->positionID, made.playerID), -1);
    }

    ASSERT_TRUE(drafts.createValueTable());
    double sum = 0;
    for (int row = 0; row < std::ssize(drafts.playerValues()); ++row)
        sum += drafts.getDraftPickValue(row);
    // The values are shares of a whole. The first pick made here gets the top row, while a player
    // picked before the advice began is worth 0.
    EXPECT_NEAR(sum, 1, 1e-12);
    EXPECT_EQ(drafts.getPlayerValue(drafts.getDraftPick(PICK)->playerID), drafts.getDraftPickValue(0));
    EXPECT_EQ(drafts.getPlayerValue(drafts.getDraftPick(1)->playerID), 0);

    league.clear();
    // Clearing the league also empties the draft, so the lookup gives null.
    EXPECT_FALSE(drafts.getDraftPick(1));
}

} // namespace
} // namespace tessellor
