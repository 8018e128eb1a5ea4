/*
 * Follows a support request from the form or error dialog in the app to what the local server has
 * stored and mailed. The tests fill in the form as a user would, wait for the app's own success
 * message, and only then read the server's database. Text with markup in it travels along, to show
 * where it is escaped and where it stays as typed.
 */
#include "league/services/global.h"
#include "local_server/application/database.h"
#include "platform/coerce.h"
#include "platform/device.h"
#include "platform/files.h"
#include "platform/json.h"
#include "support/journeys/journey.h"

namespace tessellor {
namespace {

struct SupportJourney : Journey {
    /// The server inflates what it stores, so a request that is there came as plain zlib.
    local::SupportRequest onlyRequest() {
        // Asks for exactly one request, so a form that was sent twice fails here as well.
        const auto requests = server().database().supportRequests();
        EXPECT_EQ(requests.size(), 1U);
        return requests.at(0);
    }

    // Leaves the form filled in but not sent, so that a test can still attach a file or script a
    // failure. The markup in the details is looked for later, escaped in the mail and unchanged in
    // the form.
    void fillHelpForm() {
        tap("btnUserInstructions");
        tap("submitSupportRequest");
        pick("requestType", "Not Working");
        pick("category", "Scoring Rules");
        type("ticketDetails", "It's <b>off</b>");
    }
};

TEST_F(SupportJourney, AnErrorShowsItsValuesLiterallyAndLeadsToARequest) {
    openLeague(LeagueProvider::MY_FANTASY_LEAGUE);
    Global::utility().reportError("LC", 62, {"<img src=x>"});
    // The name comes from outside and is put into a formatted text, so its angle brackets have to
    // arrive as entities.
    EXPECT_EQ(text("errorMessageDesc"), "Two teams are named &lt;img src=x&gt;.");

    tap("askSupport");
    EXPECT_EQ(text("userEmail"), server().options().email);
    type("ticketDetails", "I only opened it");
    tap("submitTicket");
    waitForText("Your support request was submitted successfully.");
    EXPECT_FALSE(isShown("errorDialog"));

    const local::SupportRequest request = onlyRequest();
    // The number is padded to three digits: "LC" and 62 give "LC-062".
    EXPECT_EQ(request.code, "LC-062");
    EXPECT_EQ(Json::parse(request.basicData.toStdString())["USER_COMMENTS"], "I only opened it");
    const Json league = Json::parse(request.leagueData.toStdString());
    // The configuration is JSON held as a string inside the JSON of the league data, hence the
    // second parse.
    EXPECT_EQ(Json::parse(league["LEAGUE_CONFIG"].get<std::string>())["leagueProvider"], "MyFantasyLeague");
    EXPECT_EQ(toText(league["PROJECTION_BLENDING_CSV"]).count("\r\n"), 100);
}

TEST_F(SupportJourney, TheHelpFormSendsAScreenshot) {
    ASSERT_TRUE(writeFile(Device::instance().documentsFolder() + "/shot.png", "picture"));
    openLeague(LeagueProvider::MY_FANTASY_LEAGUE);
    fillHelpForm();
    tap("attachScreenShots");
    tap("shot.png");
    tap("fileChooser/accept");
    waitForText("All the files are uploaded successfully.");
    tap("submitTicket");
    waitForText("Your support request was submitted successfully.");

    const local::SupportRequest request = onlyRequest();
    // The spaces of the two picked entries turn into underscores in the code.
    EXPECT_TRUE(request.code.startsWith("MyFantasyLeague:") && request.code.endsWith("-Not_Working-Scoring_Rules"));
    // The file's content travels as Base64: the seven bytes of "picture" become twelve characters,
    // the last two of them padding.
    EXPECT_EQ(Json::parse(request.basicData.toStdString())["ATTACHED_FILELIST"],
              Json::array({{{"name", "shot.png"}, {"data", "cGljdHVyZQ=="}}}));
    EXPECT_TRUE(request.leagueData.contains("LEAGUE_CONFIG"));
    // The mail can come later than the success message, so it is awaited before the first one is
    // read.
    waitUntil("the notice", [&] { return !server().database().mails().empty(); });
    EXPECT_TRUE(server().database().mails()[0].body.contains("&lt;b&gt;off"));
}

TEST_F(SupportJourney, TheUserIsToldOfARequestThatDidNotArrive) {
    signIn();
    router().script(
        {.fault = local::Fault::ErrorStatus, .matching = "submitTicketNew", .times = local::Script::ALWAYS});
    fillHelpForm();
    tap("submitTicket");
    waitForText("QRW-Error: SRVR-002");
    tap("errorDialog/continueBtn");
    // After the failure the user can send again without retyping: the button works and the details
    // are still there.
    EXPECT_TRUE(isEnabled("helpForm/submitTicket"));
    EXPECT_EQ(text("ticketDetails"), "It's <b>off</b>");
}

} // namespace
} // namespace tessellor
