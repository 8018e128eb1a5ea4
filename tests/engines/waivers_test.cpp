/*
 * Checks waiver advice in two parts. The fixture's tests run the search on a sample league and
 * compare its losses and gains with evaluations of the whole league; the last two tests feed
 * hand-made moves to the lists and bids of the various waiver systems. A search for moves builds
 * on a finished drop analysis: it can be repeated on the same one, but is refused once a cancelled
 * run has left none.
 */
#include "move_checks.h"

#include "engines/waiver_rec.h"
#include "league/services/global.h"

namespace tessellor {
namespace {

using namespace SamplePositionID;

class WaiverAdvice : public MoveChecks {
protected:
    void expectGainsOfFullEvaluation() {
        searchWaivers(WaiverType::OTHER_WAIVER_BBID);
        expectUndisturbed();
        const int team = league.myTeamID();
        // One value for each place on the roster, with no player left out.
        ASSERT_EQ(std::ssize(finder.dropDeltaWinProbs()), league.rosterSize());
        // A loss is positive when the team gets worse, a gain when it gets better, hence the minus
        // sign.
        for (const DropValue& drop : finder.dropDeltaWinProbs())
            EXPECT_NEAR(drop.loss, -gainsOf({{drop.playerID, placeholderFor(drop.playerID)}})[team], 1e-9);
        ASSERT_FALSE(finder.finalRecommendations().empty());
        for (const WaiverMove& move : finder.finalRecommendations())
            EXPECT_NEAR(move.gain, gainsOf({{move.droppedPlayerID, move.playerID}})[team], 1e-9);
    }

    /// Releases a rival's best running back.
    QString loadWithFreeStar() {
        load();
        QString star = playersOf(1, RB).front();
        league.removePlayerFromTeam(1, star);
        // The rival's lineup is emptied along with the release, so that it can't still name the
        // star when the league is calculated.
        league.getTeamLineup(1).clear();
        calculate();
        return star;
    }

    RecommendWaivers& finder = engines.waiverFinder;
};

TEST_F(WaiverAdvice, GainsAreThoseOfAFullEvaluation) {
    for (const bool isDynasty : {false, true}) {
        load();
        league.setIsDynastyLeague(isDynasty);
        calculate();
        expectGainsOfFullEvaluation();
    }
}

TEST_F(WaiverAdvice, ATeamWithoutAChancePlaysForPoints) {
    loadAsEliminatedTeam();
    expectGainsOfFullEvaluation();
}

TEST_F(WaiverAdvice, AFreeStarComesFirstAndNoRetainedPlayerGoes) {
    const QString star = loadWithFreeStar();
    searchWaivers(WaiverType::OTHER_WAIVER_BBID);
    const WaiverMove best = finder.finalRecommendations().at(0);
    EXPECT_EQ(best.playerID, star);
    EXPECT_GT(best.netBid, 10);
    EXPECT_EQ(WaiverRec::of(best).userBid, best.netBid);
    EXPECT_EQ(WaiverRec::of(best).name, league.getPlayer(star)->name);

    // A search is repeated on the drop analysis that is there.
    QStringList kept = playersOf(0, WR);
    // With the first choice for dropping retained as well, the star has to be taken for somebody
    // else.
    kept.push_back(best.droppedPlayerID);
    // Starts without a new drop analysis, since the one from the search above still holds.
    ASSERT_TRUE(
        finder.startWaiverRecommendations({kept, league.usedPositionIDs(), {RB}, WaiverType::OTHER_WAIVER_BBID}, {}));
    finishRun();
    EXPECT_EQ(finder.finalRecommendations().at(0).playerID, star);
    for (const WaiverMove& move : finder.finalRecommendations())
        EXPECT_FALSE(kept.contains(move.droppedPlayerID));
}

TEST_F(WaiverAdvice, AFullPositionIsOnlyExchanged) {
    const QString star = loadWithFreeStar();
    league.setMaxRosterLimit(RB, QString::number(playersOf(0, RB).size()));
    searchWaivers(WaiverType::OTHER_WAIVER_BBID);
    EXPECT_EQ(finder.finalRecommendations().at(0).playerID, star);
    // Adding a back is allowed only if a back goes; moves for other positions are not bound by
    // this.
    for (const WaiverMove& move : finder.finalRecommendations())
        EXPECT_TRUE(league.getPlayer(move.playerID)->positionID != RB || move.droppedPosID == RB);
}

TEST_F(WaiverAdvice, AStarWhoHasPlayedIsListedAsLockedAndNeverAsImmediate) {
    const QString star = loadWithFreeStar();
    // Points already scored this week are what makes him locked.
    Projections::instance().setActualFantasyPoints(star, league.nflWeek(), 25);
    searchWaivers(WaiverType::CBS_FREE_FOR_ALL);

    EXPECT_EQ(std::ranges::count(finder.immediateRecommendations(), star, &WaiverMove::playerID), 0);
    ASSERT_EQ(finder.lockedRecommendations().size(), 1);
    EXPECT_EQ(finder.lockedRecommendations()[0].playerID, star);
    EXPECT_EQ(finder.lockedRecommendations()[0].deltaFP, 0) << "his points of this week come too late";
}

TEST_F(WaiverAdvice, WorksInSlicesAndLeavesNoTraceWhenCancelled) {
    load();
    calculate();
    // A single look at the clock costs a second, so the analysis gives way after its first slice,
    // with some of the work done but not all.
    platform.clock.setCostOfReading(1s);
    const std::vector<std::function<void()>> cancellations{
        [&] { engines.runner.cancel(); },
        [&] { engines.tradeArbitrator.evalTrade(0, 1, {}, {}); },
        [&] { Global::setNeedToReload(true); },
    };
    for (const auto& cancel : cancellations) {
        // Clears the recorded calls, so that each way of cancelling is counted from zero.
        utility.forget();
        finder.startDropAnalysis(0, PageTag::WAIVER_RECOMMENDATIONS);
        EXPECT_EQ(utility.count("updateDropAnalysisProgress:WAIVER_RECOMMENDATIONS"), 1);
        EXPECT_GT(finder.percentComplete(), 0);
        EXPECT_LT(finder.percentComplete(), 1);
        expectUndisturbed();

        cancel();
        platform.scheduler.advance(1h);
        // Still just the progress notice from the start: neither further progress nor a completion
        // came after the cancellation.
        EXPECT_EQ(utility.calls.size(), 1);
        EXPECT_FALSE(finder.isRunning() || finder.completed());
        EXPECT_TRUE(finder.dropDeltaWinProbs().empty());
        EXPECT_FALSE(finder.startWaiverRecommendations({{}, {RB}, {RB}, WaiverType::OTHER_WAIVERS}, {}));
        expectUndisturbed();
    }
}

/// Seven helpful moves, "a" the best, from two drop positions. "b" is on waivers and "c" locked.
WaiverMoves someMoves() {
    WaiverMoves moves;
    // Worst first, so the lists have to do the sorting. Values fall from 0.25 for "a" through
    // 0.125 for "b" to about 0.036 for "g"; "d" and "g" drop from position 1, the others from
    // position 2.
    for (const QChar player : QString("gfedcba")) {
        const int rank = player.unicode() - 'a';
        moves.push_back({.playerID = player,
                         .weightedValue = 0.25 / (1 + rank),
                         .droppedPosID = rank == 3 || rank == 6 ? 1 : 2,
                         .isLocked = player == 'c',
                         .isOnWaivers = player == 'b'});
    }
    return moves;
}

/// "a16 b9" for moves with net bids, "a b" without.
QString describe(const WaiverMoves& moves) {
    QStringList rows;
    // A net bid that is not a number stands for no bid, so a bid of 0 still shows as "a0".
    for (const WaiverMove& move : moves)
        rows.push_back(move.playerID + (std::isnan(move.netBid) ? QString() : QString::number(move.netBid)));
    return rows.join(' ');
}

TEST(WaiverLists, EachSystemFillsItsOwnLists) {
    struct Case {
        QStringList types;
        QString immediate;
        QString final;
        QStringList rounds;
    };
    // The fourth and fifth moves from drop position 2, "e" and "f", appear as immediate moves but
    // in no final list or round. Waiver groups make one round for each drop position: "d" and "g",
    // then "a", "b" and "c".
    const std::vector<Case> cases{
        {{"Approve", "Waivers", "Free-for-all"}, "a d e f g", "b c", {}},
        {{"FAAB Approve", "FAAB Auto"}, "a d e f g", "b8 c25", {}},
        {{"First Come First Served"}, "a d e f g", "", {}},
        {{"Blind Bidding", "Blind Bidding Approve", "Free Agent Auction", "FAAB"},
         "",
         "a17 b8 c5 d8 g13",
         {"a17 b8 c1", "b1 c1 d1 g1"}},
        {{"Worst to First"}, "", "a b c d g", {"a b c", "b c d g"}},
        {{"Waiver Groups"}, "", "", {"d8 g13", "a17 b8 c25"}},
        {{"None"}, "", "", {}},
    };
    for (const Case& expected : cases) {
        for (const QString& type : expected.types) {
            SCOPED_TRACE(qPrintable(type));
            const WaiverLists lists =
                WaiverLists::of(someMoves(), {.type = type, .teams = 3, .budget = 100, .minimumBid = 1});
            QStringList rounds;
            for (const WaiverMoves& round : lists.rounds)
                rounds.push_back(describe(round));
            EXPECT_EQ(describe(lists.immediate), expected.immediate);
            EXPECT_EQ(describe(lists.final), expected.final);
            EXPECT_EQ(rounds, expected.rounds);
            // Locked moves are listed under every system, even where there are no waivers at all.
            EXPECT_EQ(describe(lists.locked), "c");
        }
    }
    EXPECT_EQ(WaiverLists::of(someMoves(), {.type = "FAAB", .teams = 3, .maxRounds = 1}).rounds.size(), 1);
}

TEST(WaiverLists, BidsRiseWithTheValueWithinTheBudget) {
    WaiverMoves moves = someMoves();
    // Worth far more than any budget, to press the bids against their upper limit.
    moves.push_back({.playerID = "star", .weightedValue = 1000});
    for (const int budget : {0, 3, 1000}) {
        for (const int minimum : {0, 1}) {
            const WaiverMoves claims = WaiverLists::of(moves, {"FAAB", 12, 0, budget, minimum}).final;
            EXPECT_TRUE(std::ranges::is_sorted(claims, std::ranges::greater(), &WaiverMove::grossBid));
            for (const WaiverMove& claim : claims)
                EXPECT_TRUE(std::ranges::is_sorted(std::array<double, 4>{1.0 * minimum, claim.netBid, claim.grossBid,
                                                                         1.0 * std::max(budget, minimum)}));
        }
    }
}

} // namespace
} // namespace tessellor
