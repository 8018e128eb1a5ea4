/*
 * Checks which projection documents an import requests, when it is satisfied with what is already
 * held, and how it ends when answers are bad, the server is down or the load is cancelled. run()
 * performs one import in simulated time and returns its requests in short form, so most tests
 * simply compare lists such as "0/0", "2/0". The held documents survive from one run to the next
 * within a test, which is what the second and third runs rely on.
 */
#include "projections/scripted_server.h"
#include "support/projections/projections_test.h"

namespace tessellor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Trailing blanks keep the JSON valid while setting its length. 1000 characters are accepted and
// 999 are refused as too short.
QByteArray documentOfLength(int characters) {
    return QByteArray(R"({"1": [[1]]})").leftJustified(characters);
}

class Import : public ProjectionsTest {
protected:
    Import() {
        model.sportInfo.projectionProviders.resize(3);
        model.sportInfo.projectionProviders[0].name = "First";
        // The second provider has no share, so by default it is not fetched.
        projectionServices.blend.setBlendingMix({50, 0, 50}, false);
        server.answerAlways(ScriptedServer::document(documentOfLength(1000)));
    }

    /// The requests of one import, as "provider/option".
    QStringList run() {
        // Forgets the calls of earlier runs, so that the list covers this import alone.
        server.calls.clear();
        importer.init("NFL");
        importer.importStatProjections();
        EXPECT_TRUE(platform.scheduler.runUntil([&] { return importer.loadCompleted() || importer.loadFailed(); }));
        return server.calls.replaceInStrings("retrieveStatProjections(nfl, ", "")
            .replaceInStrings(", ", "/")
            .replaceInStrings(")", "");
    }

    ScriptedServer server{platform.router};
    ImportStatProjections& importer = projectionServices.importer;
};

TEST_F(Import, FetchesOnlyWhatIsWantedAndMissing) {
    EXPECT_THAT(run(), ElementsAre("0/0", "2/0"));
    EXPECT_EQ(importer.percentComplete(), 1);
    EXPECT_THAT(run(), IsEmpty());
    // The first provider is no longer wanted and the second is missing, which leaves a single
    // request.
    projectionServices.blend.setBlendingMix({0, 100}, false);
    EXPECT_THAT(run(), ElementsAre("1/0"));
    EXPECT_TRUE(importer.loadCompleted());
}

TEST_F(Import, ATradeEvaluationWantsEveryProvider) {
    AccountProfile::setSelectedLeague(std::make_shared<League>());
    AccountProfile::selectedLeague()->subscription = ModeDescriptor::make(SlotKind::TradeEvaluation);
    EXPECT_THAT(run(), ElementsAre("0/0", "1/0", "2/0"));
}

TEST_F(Import, DocumentsWithDefendersReplaceTheOthersAndServeEveryLeague) {
    run();
    // A defender in the lineup changes the option from 0 to 1, and the documents held without
    // defenders no longer suffice.
    league.setLineupRequirement(0, {league.addPosition({"LB", PositionType::DEFENSIVE_PLAYER})});
    EXPECT_THAT(run(), ElementsAre("0/1", "2/1"));
    EXPECT_THAT(run(), IsEmpty());
    league.clear();
    projectionServices.blend.setBlendingMix({50, 50}, false);
    // The league is cleared and has no defender any more, yet the option stays 1 and provider 0 is
    // not fetched again: the fuller documents serve both kinds of league.
    EXPECT_THAT(run(), ElementsAre("1/1"));
}

TEST_F(Import, ThreeBadAnswersEndItAndTheNextImportTriesAgain) {
    // An error, data that cannot be unpacked, a document one character too short, and one that is
    // long enough but not JSON.
    for (const ReturnValue& bad :
         {ReturnValue{"ERROR"}, ReturnValue{"SUCCESS", QByteArray("not zlib")},
          ScriptedServer::document(documentOfLength(999)), ScriptedServer::document(QByteArray(2000, '<'))}) {
        utility.forget();
        server.answerAlways(bad);
        // All three attempts go to the first provider, and the import ends there without asking
        // for provider 2.
        EXPECT_THAT(run(), ElementsAre("0/0", "0/0", "0/0"));
        EXPECT_FALSE(importer.loadCompleted());
        ASSERT_THAT(utility.messageIDs, ElementsAre("ISP-001"));
        EXPECT_THAT(utility.errors[0].params, ElementsAre("First"));
    }
    server.answerAlways(ScriptedServer::document(documentOfLength(1000)));
    EXPECT_THAT(run(), ElementsAre("0/0", "2/0"));
}

TEST_F(Import, AServerThatIsDownFailsItWithTheClientsMessageAlone) {
    platform.router.script({.times = local::Script::ALWAYS});
    run();
    EXPECT_TRUE(importer.loadFailed());
    // The import adds no message of its own, so the user is not told twice.
    EXPECT_THAT(utility.messageIDs, ElementsAre("SRVR-034"));
}

TEST_F(Import, NoAnswerArrivesAfterItWasCancelled) {
    importer.init("NFL");
    importer.importStatProjections();
    // Cancelled before time moves on, so the request is still open; the minute gives a late answer
    // every chance to arrive.
    ProjectionServices::cancelLoads();
    platform.scheduler.advance(1min);
    EXPECT_THAT(projectionServices.statProjections.statProjections(), IsEmpty());
}

} // namespace
} // namespace tessellor
