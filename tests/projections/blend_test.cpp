/*
 * Checks how the projections of several providers are mixed into one set of weekly stats per
 * player. A test puts JSON documents into statProjections with hold(), sets the shares in mix,
 * calls blend() and reads the outcome through blended(). The remaining tests cover the shares
 * themselves: the default split, the check of the sum and what the account stores. Since league
 * and services are shared through the fixture, the league's settings must be in place before
 * blend() runs.
 */
#include "support/projections/projections_test.h"

namespace tessellor {
namespace {

using testing::DoubleEq;
using testing::ElementsAre;
using testing::IsEmpty;

/// One coach, who has the shortest stat vectors, and three providers.
class Blend : public ProjectionsTest {
protected:
    Blend() {
        // The order matters: a player's IDs are listed in the same order, so "e1" is the espnID of
        // the one coach.
        sport.availableIDs = {"statsID", "cbsID", "espnID"};
        sport.positionTypes = {PositionType::COACH};
        sport.positionTypeStats = {{"points", "wins"}};
        sport.players = {{"Ada Coach", "Ada", "GB", "HC", {"1", "c1", "e1"}}};
        release({1, 1, 1});

        league.setLeagueProvider(LeagueProvider::MANUAL);
        league.setNumRegSeasonWeeks(16);
        league.setNumPlayoffTeams(1);
        league.addPosition({"HC", PositionType::COACH});
        league.setPlayer("1", {.playerID = "1"});
    }

    // A time of 0 stands for a provider that has released nothing and gets no share in the default
    // mix.
    void release(const std::vector<double>& times) {
        sport.projectionProviders.resize(times.size());
        for (std::size_t i = 0; i < times.size(); ++i)
            sport.projectionProviders[i].setLastUpdated(times[i]);
    }

    void hold(int provider, std::string_view json) {
        projectionServices.statProjections.setStatProjections(provider, readStatDocument(json).value());
    }

    std::vector<int> percents() const {
        std::vector<int> list;
        for (int i = 0; i < std::ssize(sport.projectionProviders); ++i)
            list.push_back(mix.getProjectionProviderPercentage(i));
        return list;
    }

    // Weeks count from 1 here, while the first entry of a held document is already week 1.
    std::vector<double> blended(int week, const QString& id = "1") const {
        const StatVector stats = projectionServices.blendedProjections.blendedProjections().at(id)[week];
        return {stats.begin(), stats.end()};
    }

    SportInfo& sport = model.sportInfo;
    ProjectionCustomizations& mix = projectionServices.blend;
};

TEST_F(Blend, TheDefaultSplitsWholePercentsOverTheReleasedProviders) {
    release({1, 1, 1, 1, 1, 1, 1});
    mix.init();
    // 100 / 7 is 14 with 2 left over, and the first two providers take one percent more each.
    // Below, three providers share 100 as 34, 33 and 33.
    EXPECT_THAT(percents(), ElementsAre(15, 15, 14, 14, 14, 14, 14));

    release({1, 0, 1, 0, 0, 0, 1});
    mix.init();
    EXPECT_THAT(percents(), ElementsAre(34, 0, 33, 0, 0, 0, 33));
    EXPECT_THAT(mix.usedProjectionProviderIDs(), ElementsAre(0, 2, 6));
}

TEST_F(Blend, AMixMustAddUpToAHundred) {
    // In floating point 0.29 * 100 falls just short of 29, so cutting off the fraction would store
    // 28 and miss the sum of 100. The third provider, not given, gets 0.
    EXPECT_TRUE(mix.setBlendingMix({0.29 * 100, 71}, false));
    EXPECT_FALSE(mix.setBlendingMix({50, 48}, false));
    // NaN counts as 0, so the sum is the 99 that the message names. The call before it passes
    // false and is refused without a message; neither changes the stored mix.
    EXPECT_FALSE(mix.setBlendingMix({50, NaN, 49}));
    EXPECT_THAT(percents(), ElementsAre(29, 71, 0));
    ASSERT_THAT(utility.messageIDs, ElementsAre("PC-001"));
    EXPECT_THAT(utility.errors[0].params, ElementsAre("99"));
}

TEST_F(Blend, TheAccountStoresOnlyTheUsersOwnAndDropsItAtSignOff) {
    StoredBlend& stored = projectionServices.account;
    stored.useDefault();
    EXPECT_FALSE(stored.fractionsToStore());
    stored.useStored({25, 0, 75});
    EXPECT_THAT(stored.fractionsToStore().value(), ElementsAre(0.25, 0, 0.75));

    hold(0, "{}");
    // Signing off also empties the held projections, not just the stored shares.
    AccountProfile::clear();
    EXPECT_FALSE(stored.fractionsToStore());
    EXPECT_THAT(projectionServices.statProjections.statProjections(), IsEmpty());
}

TEST_F(Blend, AWeekIsTheMeanOfTheProvidersThatHaveIt) {
    hold(0, R"({"1": [[10, 1], [10, 1], []]})");
    hold(1, R"({"1": [[20, 3], null, []]})");
    hold(2, R"({"2": [[99, 9]]})");
    mix.setBlendingMix({20, 30, 50}, false);
    blend();
    // Provider 2 does not have the player, so its 50 percent drop out: (20 * 10 + 30 * 20) / 50 =
    // 16 and (20 * 1 + 30 * 3) / 50 = 2.2. In week 2 provider 0 is left alone and its values count
    // in full.
    EXPECT_THAT(blended(1), ElementsAre(DoubleEq(16), DoubleEq(2.2)));
    EXPECT_THAT(blended(2), ElementsAre(DoubleEq(10), DoubleEq(1)));
    EXPECT_THAT(blended(3), ElementsAre(0, 0));
    EXPECT_THAT(blended(17), IsEmpty());
    EXPECT_TRUE(projectionServices.blendedProjections.check());
}

TEST_F(Blend, FutureSeasonsShrinkToTheLeaguesLength) {
    hold(0, R"({"1": [[],[],[],[],[],[],[],[],[],[],[],[],[],[],[],[],[], [160, 16], [32, 0]]})");
    mix.setBlendingMix({100}, false);
    league.setIsDynastyLeague(true);
    blend();
    // Both later seasons are scaled by 15/16: 160 becomes 150, 16 becomes 15 and 32 becomes 30.
    EXPECT_THAT(blended(19), ElementsAre(150, 15));
    EXPECT_THAT(blended(20), ElementsAre(30, 0));
}

TEST_F(Blend, ActualStatisticsReplaceTheProjectionAlsoForCopies) {
    hold(0, R"({"1": [[10, 1], [10, 1]]})");
    // Index 3 lies just past the three providers and holds the actual statistics. Week 1 has some,
    // so its projection becomes 0, while week 2 keeps its own.
    hold(3, R"({"1": [[7, 0]]})");
    mix.setBlendingMix({100}, false);
    blend();
    EXPECT_THAT(blended(1), ElementsAre(0, 0));
    EXPECT_THAT(blended(2), ElementsAre(10, 1));
    // The suffixed IDs are looked up as player "1".
    EXPECT_TRUE(projectionServices.actualStatistics.hasPlayed("1_oos_01", 1));
    EXPECT_FALSE(projectionServices.actualStatistics.hasPlayed("1_inst_1", 2));
}

TEST_F(Blend, ASiteFindsItsPlayersInItsOwnIDSystem) {
    hold(0, R"({"1": [[10, 1]]})");
    mix.setBlendingMix({100}, false);
    league.setLeagueProvider(LeagueProvider::ESPNSS);
    league.setPlayer("e1", {.playerID = "e1"});
    blend();
    EXPECT_THAT(blended(1, "e1"), ElementsAre(10, 1));
    // The blend is keyed by the league's own IDs, so the statsID finds nothing here.
    EXPECT_FALSE(projectionServices.blendedProjections.getBlendedProjection("1"));

    league.clear();
    EXPECT_THAT(projectionServices.blendedProjections.blendedProjections(), IsEmpty());
}

TEST_F(Blend, OnlyATradeEvaluationFallsBackOnTheFirstProvider) {
    hold(0, R"({"1": [[10, 1]]})");
    mix.setBlendingMix({0, 100}, false);
    blend();
    // Provider 1 has the whole share but no document, and provider 0 has a document but no share.
    // Without the fallback the result is zeros, not an empty vector.
    EXPECT_THAT(blended(1), ElementsAre(0, 0));

    AccountProfile::setSelectedLeague(std::make_shared<League>());
    AccountProfile::selectedLeague()->subscription = ModeDescriptor::make(SlotKind::TradeEvaluation);
    blend();
    EXPECT_THAT(blended(1), ElementsAre(10, 1));
}

} // namespace
} // namespace tessellor
