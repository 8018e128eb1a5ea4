/*
 * Checks the three feeds that accompany the projections: injuries, player news and college
 * profiles. ScriptedServer answers the calls for the first two, while profiles come from a page
 * mounted on the router; the load helpers start a request and let simulated time pass until it has
 * settled. Each feed is then asked by player ID, in the ID system the league or the sport uses.
 * The last test feeds the generated sample documents through the same paths.
 */
#include "local_server/sample/documents.h"
#include "projections/scripted_server.h"
#include "support/projections/projections_test.h"

namespace tessellor {
namespace {

using testing::ElementsAre;

class Feeds : public ProjectionsTest {
protected:
    Feeds() {
        // Reads profiles at the time of the request, so a test can change the page between loads.
        platform.router.mount("/providers/", [this](const local::Request&) { return local::Answer::json(profiles); });
        league.setLeagueProvider(LeagueProvider::MANUAL);
    }

    void loadInjuries(const ReturnValue& answer) {
        server.answerAlways(answer);
        projectionServices.injuryFeed.retrieveNivellaInjuryFeed();
        platform.scheduler.advance(1s);
    }

    void loadProfiles(const QByteArray& list) {
        profiles = list;
        veyrac.load();
        platform.scheduler.advance(1min);
    }

    ScriptedServer server{platform.router};
    QByteArray profiles;
    Veyrac& veyrac = projectionServices.collegeProfiles;
    InjuryFeeds& injuries = projectionServices.injuries;
};

TEST_F(Feeds, InjuriesAreKeyedByTheLeaguesOwnIDs) {
    platform.clock.setUtcOffset(-4h);
    const ReturnValue feed = ScriptedServer::document(
        "1,e1,c1,,,,,Injured Reserve,Knee### ACL###torn,2016-10-9 12:00,Week 9,soon\n2,e2,c2\n");
    // The map is sorted, so CBS and ESPN come first and Yahoo is the last site. The checks after
    // the loop depend on this: "2" is found, and "c1" no longer is.
    for (const auto& [site, id] : std::map<QString, QString>{{"Yahoo", "1"}, {"ESPN", "e1"}, {"CBS", "c1"}}) {
        league.setLeagueProvider(site);
        loadInjuries(feed);
        const InjuryFeed* injury = injuries.getInjuryFeed(id);
        ASSERT_TRUE(injury);
        EXPECT_EQ(injury->getStatusAbbreviation(), "IR");
        // Each ### becomes a bare comma, and the blank after the first one is from the feed
        // itself.
        EXPECT_EQ(injury->description, "Knee, ACL,torn");
        // The result is midnight at an offset of -4 h, which is 04:00 UTC, although the line says
        // 12:00.
        EXPECT_EQ(injury->injuryDate, QDateTime({2016, 10, 9}, {4, 0}, Qt::UTC));
        // An unreadable date is present but invalid, whereas a missing field, as for player 2,
        // gives no date at all.
        EXPECT_FALSE(injury->updatedDate.value().isValid());
    }
    EXPECT_FALSE(injuries.getInjuryFeed("2")->injuryDate);
    EXPECT_FALSE(injuries.getInjuryFeed("c1"));
}

TEST_F(Feeds, AFailedInjuryFeedSaysSoAndEmptiesTheStore) {
    const NivellaInjuryFeed& feed = projectionServices.injuryFeed;
    loadInjuries({"SUCCESS", QByteArray("damaged")});
    EXPECT_TRUE(feed.loadFailed() && !feed.loadCompleted());
    loadInjuries(ScriptedServer::document("1,2,3"));
    EXPECT_TRUE(!feed.loadFailed() && feed.loadCompleted());
    loadInjuries({"ERROR"});
    // A completed load is remembered, so after a later failure both flags are set. The old
    // injuries are gone nevertheless.
    EXPECT_TRUE(feed.loadFailed() && feed.loadCompleted());
    EXPECT_FALSE(injuries.getInjuryFeed("1"));
}

TEST_F(Feeds, TheLatestNewsLineOfAPlayerStays) {
    // The fourth column is the time. The order of the lines does not matter, and of two lines with
    // the same time the first one stays.
    Rotowire::parseCSV("1,,,100,old\n1,,,200,new\n2,,,200,new\n2,,,100,old\n2,,,200,as new\n");
    EXPECT_EQ(Rotowire::arrRotowire(), (std::map<QString, QString>{{"1", "1,,,200,new"}, {"2", "2,,,200,new"}}));
}

TEST_F(Feeds, TheNewsCheckReloadsOnlyAfterALaterPublication) {
    int published = 1000;
    server.answer = [&](const amf::Call& call) {
        // The publication time doubles as the player ID in the document, which shows which edition
        // was loaded.
        return call.operation == Operations::RETRIEVE_PROJECTIONS.name
                   ? ScriptedServer::document(QByteArray::number(published) + ",,,1,news")
                   : ReturnValue{"SUCCESS", published};
    };
    Rotowire::load();
    for (const int time : {1000, 1001}) {
        published = time;
        Rotowire::updateTimeStamp();
        platform.scheduler.advance(6min);
    }
    // One request from load() and one for 1001; the check at 1000 finds nothing newer. The new
    // edition replaces the old one, so the key "1000" is gone.
    EXPECT_EQ(server.calls.count("retrieveProjections(rotowire.compressed)"), 2);
    EXPECT_THAT(Rotowire::arrRotowire(), ElementsAre(testing::Key("1001")));
}

TEST_F(Feeds, CollegeProfilesMatchByNameNewestClassFirst) {
    model.sportInfo.availableIDs = {"statsID"};
    // The first letter of each name serves as the ID.
    for (const char* name : {"A.J. Van Dyke III", "Bo Reed", "Cy Young", "Nobody Else"})
        model.sportInfo.players.push_back({name, "", "", "", {QString(name).left(1)}});
    loadProfiles(R"(["", "x;2012_index2012.htm", "x;2014_QB_Reed_Bo.html", "Texas A&amp;M; x;2016_a/b_Bo_Reed.html",
                     "x;2016_WR_Reed_Bo.html", "x;2013_TE_Van-Dyke_AJ.html", "x;2015_p-Young-Cy.html", "no page"])");

    EXPECT_TRUE(veyrac.loadCompleted());
    EXPECT_EQ(veyrac.getVeyrac("A"), "2013_TE_Van-Dyke_AJ.html");
    // The class of 2016 beats 2014, and of the two pages from 2016 the first one listed stays. The
    // slash in the file name is turned into an underscore here, but remains in the raw feed.
    EXPECT_EQ(veyrac.getVeyrac("B"), "2016_a_b_Bo_Reed.html");
    EXPECT_EQ(veyrac.getVeyrac("C"), "2015_p-Young-Cy.html");
    EXPECT_FALSE(veyrac.getVeyrac("N"));
    EXPECT_EQ(veyrac.getRawFeed("2016").front(), "Texas A&M x;2016_a/b_Bo_Reed.html");
    // The index page of 2012 is not a profile and leaves no trace.
    EXPECT_TRUE(veyrac.getRawFeed("2012").isEmpty());
}

TEST_F(Feeds, CollegeProfilesAreTriedFiveTimesUntilOneLoadSucceeds) {
    loadProfiles("<html>");
    EXPECT_TRUE(veyrac.loadFailed());
    EXPECT_EQ(platform.router.count(), 5);

    platform.router.script({});
    loadProfiles("[]");
    // The count runs on from the five attempts above: an empty list is a readable answer, so it is
    // asked for just once, though it is reported under an ID of its own.
    EXPECT_EQ(platform.router.count(), 6);
    EXPECT_THAT(utility.messageIDs, ElementsAre("Veyrac-003", "Veyrac-001"));

    loadProfiles("{}");
    EXPECT_TRUE(veyrac.loadCompleted());
}

TEST_F(Feeds, TheSampleSeasonsFeedsNameItsPlayers) {
    loadSampleSportInfo(season, 6);
    loadProfiles(SampleDocuments::collegeProfiles(season));
    EXPECT_TRUE(veyrac.getVeyrac(idOf(0)));

    Rotowire::parseCSV(SampleDocuments::playerNews(season, 6));
    loadInjuries(ScriptedServer::document(SampleDocuments::injuryFeed(season, 6)));
    // Without this the loop could pass by having nothing to check.
    ASSERT_FALSE(Rotowire::arrRotowire().empty());
    for (const auto& [id, line] : Rotowire::arrRotowire()) {
        ASSERT_TRUE(injuries.getInjuryFeed(id));
        EXPECT_NE(injuries.getInjuryFeed(id)->getStatusAbbreviation(), "");
        EXPECT_TRUE(injuries.getInjuryFeed(id)->updatedDate.value().isValid());
    }
}

} // namespace
} // namespace tessellor
