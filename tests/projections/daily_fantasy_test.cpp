/*
 * Checks the daily contest, which ranks players by value and proposes swaps, and the two loaders
 * that fill the projections for it. DailyContest builds a small market in its constructor and
 * queries it directly. DailyLoaders mounts canned files on the router, answers server calls from a
 * script and lets simulated time pass until a load reports back; the results then appear in
 * statProjections and sport. A load that fails at any of the steps tried here must leave both of
 * them empty.
 */
#include "projections/daily_fantasy/rotowire_mapping.h"
#include "projections/scripted_server.h"
#include "support/projections/projections_test.h"

namespace tessellor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// One position in three tiers: 9,000, 6,000 and 3,000.
class DailyContest : public ProjectionsTest {
protected:
    // Value is points per 1,000 of salary: cheap 2, star 3, dud 1 and bargain 4. The salary of
    // "odd" is not registered as a tier, so its 99 points must not win anywhere.
    DailyContest() {
        league.addPosition({"C", PositionType::OFFENSIVE_PLAYER});
        const std::vector<std::tuple<QString, double, double>> players = {
            {"cheap", 3000, 6}, {"star", 9000, 27}, {"dud", 6000, 6}, {"bargain", 6000, 24}, {"odd", 1, 99}};
        for (const auto& [id, salary, points] : players) {
            league.setPlayer(id, {.playerID = id});
            contest.setSalary(id, salary);
            contest.setFantasyPoints(id, 0, points);
            if (id != "odd")
                contest.setSalaryId(0, salary);
        }
        // Comes last because the ranking is built from the salaries, points and tiers set above.
        contest.generateDfsPlayers();
    }

    dfsInfo& contest = projectionServices.dailyFantasy;
};

TEST_F(DailyContest, RanksEachTierByValue) {
    using testing::Field;
    // 6,000 was registered twice and in no particular order, yet each tier appears once, dearest
    // first.
    EXPECT_THAT(contest.salaryIds()[0], ElementsAre(9000, 6000, 3000));
    EXPECT_THAT(contest.getDfsPlayers(0, 1, 0),
                ElementsAre(Field(&dfsInfo::ValueEntry::value, 4), Field(&dfsInfo::ValueEntry::value, 1)));
    EXPECT_EQ(contest.getBestValuePlayer(0, {0}, {}).value().playerID, "bargain");
    EXPECT_EQ(contest.getBestValuePlayer(0, {0}, {"bargain"}).value().playerID, "star");
    // Position 7 was never added; it contributes nobody and does no harm.
    EXPECT_FALSE(contest.getBestValuePlayer(0, {0, 7}, {"bargain", "star", "dud", "cheap"}));
}

TEST_F(DailyContest, UpgradesWithinTheBudgetAndDowngradesWithoutOne) {
    const auto forCheap = [&](double budget, const QStringList& excluded) {
        // The player to replace is passed as salary 3,000, 6 points and value 2. The budget is
        // what may be spent on top: bargain needs 3,000 more and star exactly 6,000, so 5,999 is
        // one too few. Dud would fit as well but is never the answer.
        const auto swap = contest.getMinValueDropPlayer(0, 0, 2, budget, 3000, 6, 2, excluded);
        return swap ? swap->replacement.playerID : "nobody";
    };
    EXPECT_EQ(forCheap(6000, {}), "bargain");
    EXPECT_EQ(forCheap(6000, {"bargain"}), "star");
    EXPECT_EQ(forCheap(5999, {"bargain"}), "nobody");
    EXPECT_EQ(forCheap(0, {}), "nobody");

    // Without a budget the swap goes downwards and loses as little value as possible: from star at
    // 3 to cheap at 2 is a drop of 1, to dud it would be 2. Tiers count from 0, so cheap is in
    // tier 2.
    const dfsInfo::Swap forStar = contest.getMinValueDropPlayer(0, 0, 0, 0, 9000, 27, 3, {"bargain"}).value();
    EXPECT_EQ(forStar.replacement.tier, 2);
    EXPECT_EQ(forStar.valueDrop, 1);
    EXPECT_FALSE(contest.getMinValueDropPlayer(0, 0, 0, -1, 9000, 27, 3, {}));
}

TEST_F(DailyContest, KeepsTheUsersLineupLocksAndExclusions) {
    contest.setLineup({"star", "", "cheap"});
    // The empty slot costs nothing: 9,000 + 3,000.
    EXPECT_EQ(contest.totalSalary(), 12000);
    contest.lockPlayer("star", 1);
    // Slot 1 is held by star, so unlocking somebody else there changes nothing. The list of locks
    // is filled up with an empty entry for slot 0.
    contest.unlockPlayer("cheap", 1);
    EXPECT_THAT(contest.lockedPlayers(), ElementsAre("", "star"));
    contest.excludePlayer("dud");
    contest.excludePlayer("dud");
    contest.includePlayer("star");
    // Excluding dud again and including star, who was not excluded, change nothing and therefore
    // do not notify.
    EXPECT_EQ(utility.count("toggleResetExcludePlayer"), 1);
}

class DailyLoaders : public ProjectionsTest {
protected:
    DailyLoaders() {
        projectionServices.dailyFantasy.loadingDate = {2016, 3, 7};
        league.setNumRegSeasonWeeks(2);
        league.setNumPlayoffTeams(1);
        league.setNflWeek(5);
        server.answerAlways({"SUCCESS", QByteArray(R"({"lastUpdated": 77})")});
    }

    void serve(const QString& path, const QByteArray& body) {
        // The body is captured by value because the handler is called long after serve() has
        // returned.
        platform.router.mount(path, [body](const local::Request&) { return local::Answer::text(body); });
    }

    // The callbacks write to a local variable, so the simulated minute has to cover all retries.
    // If neither callback came, value() throws and the test fails.
    bool run(DailyLoader& loader, const QString& code) {
        std::optional<bool> isLoaded;
        loader.init(
            code, [&] { isLoaded = true; }, [&] { isLoaded = false; });
        platform.scheduler.advance(1min);
        return isLoaded.value();
    }

    std::vector<double> stats(const QString& id, int period = 0) const {
        const StatVector vector = projectionServices.statProjections.statProjections().at(0).at(id)[period];
        return {vector.begin(), vector.end()};
    }

    static constexpr auto SKATERS = "/projections/stage/NHL-RotoWire-Offensive-2016-03-07.csv";
    static constexpr auto GOALIES = "/projections/stage/NHL-RotoWire-Defensive-2016-03-07.csv";
    static constexpr auto SKATER_LINES = "h,,,,,,,,,,,,,\r\nJ.T.,Van-Dam,BOS,,C,5,6,7,8,9,10,11,12,13\r\n"
                                         "New,Skater,BOS,,D,1,1,1,1,1,1,1,1,1\r\n";

    ScriptedServer server{platform.router};
    SportInfo& sport = model.sportInfo;
};

TEST_F(DailyLoaders, TheImportOfAnotherSportReadsAccuScore) {
    // The answer has an extra element before the feed, so as a whole it is not well-formed XML;
    // the feed must be read all the same.
    serve("/scrapper/Gateway.php", R"(<head/><feed><sports-metadata timestamp="55"/><statistic>
        <player><player-metadata player-key="nba.p.12"><name full="Al Guard"/></player-metadata><player-stats>
            <sports-property formal-name="FGM" value="7"/><sports-property formal-name="3PM" value="2"/>
            <sports-property formal-name="MIN" value="30"/></player-stats></player>
        <player><player-metadata player-key="nba.p.0"/></player></statistic></feed>)");
    ImportStatProjections& importer = projectionServices.importer;
    importer.init("NBA");
    importer.importStatProjections();
    ASSERT_TRUE(platform.scheduler.runUntil([&] { return importer.loadCompleted(); }));

    EXPECT_EQ(platform.router.count("?url=https://accuscore.example/cache_sys/fantasy_xml/NBA2016-03-07.xml"), 1);
    // Field goals include the three-pointers: of 7 made, 2 were threes, which leaves 5 others. MIN
    // has no place among the stats and is dropped.
    EXPECT_THAT(stats("12"), ElementsAre(2, 5, 0, 0, 0, 0, 0, 0));
    EXPECT_EQ(stats("12", 4), stats("12", 1));
    EXPECT_THAT(stats("12", 2), IsEmpty());
    // A player key ending in 0 is no usable ID, so the player gets one made from the index in the
    // list.
    EXPECT_THAT(sport.players.at(1).IDs, ElementsAre("AccuScore_1"));
    EXPECT_EQ(sport.projectionProviders.at(0).lastUpdated(), 55);
}

TEST_F(DailyLoaders, RotoWireMatchesKnownPlayersAndNumbersTheOthersAcrossFiles) {
    // "J.T." and "Van-Dam" in the file must find this player, so dots and hyphens do not count.
    // The empty position is filled in from the file.
    sport.players.push_back({"JT Van Dam", "", "", "", {"40"}});
    serve(SKATERS, SKATER_LINES);
    serve(GOALIES, "h,,,,,,,,,,\r\nNew,Goalie,NYR,3,4,5,6,7,8,9,10");
    ASSERT_TRUE(run(projectionServices.rotoWire, "NHL"));

    // The columns are picked and reordered: 7 and 11 are left out, and 10 moves to the end.
    EXPECT_THAT(stats("40"), ElementsAre(5, 6, 8, 9, 12, 13, 10));
    // Numbering runs on across the files: the unknown skater became number 1, so the goalie is
    // number 2.
    EXPECT_THAT(stats("RotoWire_2"), ElementsAre(4, 6, 8, 10));
    EXPECT_EQ(sport.players.at(0).position, "C");
    EXPECT_EQ(sport.players.at(2).position, "G");
    EXPECT_EQ(sport.projectionProviders.at(0).lastUpdated(), 77);
    EXPECT_THAT(server.calls, ElementsAre("retrieveSportInfo(nhl, providerUpdateTimes.rotowire)"));
}

TEST_F(DailyLoaders, NamesMatchThroughAliasesAndWithoutBrackets) {
    sport.players = {{"Luis Da Silva", "", "", "", {"1"}}, {"Louis Williams", "", "", "", {"2"}}};
    // Brackets are dropped in the middle as well as at the end, and "Lou" finds "Louis".
    for (const auto& [name, id] :
         std::map<QString, QString>{{"Luis Da (Lu) Silva", "1"}, {"Luis Da Silva (R)", "1"}, {"Lou Williams", "2"}}) {
        SportInfo::Player player{name, "", "", "", {}};
        EXPECT_EQ(RotoWireProjectionMapping::mapPlayer(player), id);
    }
}

TEST_F(DailyLoaders, AFailedLoadReportsOnceAndAddsNothing) {
    EXPECT_FALSE(run(projectionServices.accuScore, "NHL"));
    // Nothing is mounted at first, and the request is tried five times before the load gives up
    // with one message.
    EXPECT_EQ(platform.router.count(), 5);
    serve("/scrapper/Gateway.php", "<html>Not found</html>");
    EXPECT_FALSE(run(projectionServices.accuScore, "NHL"));

    serve(SKATERS, SKATER_LINES);
    // The skaters are fine here, but must not be added when the goalies fail. Further down both
    // files are readable and the update time is missing, with the same outcome.
    serve(GOALIES, "<html>Not found</html>");
    EXPECT_FALSE(run(projectionServices.rotoWire, "NHL"));
    serve(GOALIES, "h,,,,,,,,,,");
    server.answerAlways({"ERROR"});
    EXPECT_FALSE(run(projectionServices.rotoWire, "NHL"));

    EXPECT_THAT(utility.messageIDs, ElementsAre("AccuScore-001", "AccuScore-001", "RotoWire-001", "RotoWire-001"));
    EXPECT_TRUE(sport.players.empty() && sport.projectionProviders.empty());
    EXPECT_THAT(projectionServices.statProjections.statProjections(), IsEmpty());
}

} // namespace
} // namespace tessellor
