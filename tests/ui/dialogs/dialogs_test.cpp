/*
 * Checks the alert box, the error message, the notice and the help form, which are shared
 * instances reached by reference. A test raises a dialog by module and number, works its buttons
 * through method calls, and looks at its properties, the requests sent or the tickets stored in
 * the local database. Complaints and confirmations of the other dialogs come through the alert
 * box, so they are answered in the order they appear. The reload tests count projection requests
 * to tell a real load from none.
 */
#include "league/setup/element_status.h"
#include "platform/files.h"
#include "support/ui/screens_test.h"

#include "local_server/application/database.h"

namespace tessellor {
namespace {

using testing::HasSubstr;

struct DialogsTest : ScreensTest {
    std::vector<local::SupportRequest> requests() {
        // Settles first, so that a ticket still on its way has reached the database before it is
        // read.
        settle();
        return localServer.database().supportRequests();
    }

    /// Presses a button of the alert, which must be showing and begin with the text.
    void answer(const QString& start, int button = Alert::OK) {
        EXPECT_TRUE(alert.isOpen() && alert.message().startsWith(start)) << alert.message().toStdString();
        alert.press(button);
    }

    // Leaves an unsaved edit behind: a changed value together with the OVERWRITTEN status. The
    // reload tests later look for the value 2 to see whether the edit survived.
    void editSetup() {
        league.setNumPlayoffTeams(2);
        LC_Status::instance().setStatus(LC_OBJECT_INDEXES::NUM_PLAYOFF_TEAMS, LC_Status::OVERWRITTEN);
    }

    int projectionRequests() const { return callsOf(Operations::RETRIEVE_STAT_PROJECTIONS); }

    AlertBox& alert = AlertBox::instance();
    Msg& msg = Msg::instance();
    Info& info = Info::instance();
    Help& help = Help::instance();
};

TEST_F(DialogsTest, AnAlertOverAnAlertWaitsItsTurnWithItsOwnLabels) {
    // Looks a button up by its fixed name, since the label is what varies. The result is empty if
    // the alert shows no such button.
    const auto label = [&](const char* name) {
        for (const QVariant& button : alert.buttons()) {
            if (button.toMap()["name"] == name)
                return button.toMap()["label"].toString();
        }
        return QString();
    };
    QStringList answers;
    alert.show("first", {}, Alert::OK, [&](int button) { answers << "first " + QString::number(button); });
    // Set while "first" is on show, the label goes with the alert requested next, "second". It is
    // used up there: the follow-up has the plain "Yes" again.
    alert.setYesLabel("Go");
    alert.show("second", {}, Alert::YES | Alert::NO, [&](int button) {
        answers << "second " + QString::number(button);
        // Requested from inside an answer, while "third" is already waiting, to show that a
        // follow-up goes ahead of the queue.
        alert.show("its follow-up", {}, Alert::YES);
    });
    alert.show("third", {}, Alert::YES);
    EXPECT_EQ(alert.message(), "first");

    answer("first");
    EXPECT_EQ(alert.message(), "second");
    EXPECT_EQ(label("yes"), "Go");
    answer("second", Alert::NO);
    // What an answer brings comes before what was waiting.
    EXPECT_EQ(alert.message(), "its follow-up");
    EXPECT_EQ(label("yes"), "Yes");
    answer("its follow-up", Alert::YES);
    answer("third", Alert::YES);
    EXPECT_FALSE(alert.isOpen());
    EXPECT_EQ(answers, QStringList({"first " + QString::number(Alert::OK), "second " + QString::number(Alert::NO)}));

    // Closed without an answer, as logging off does, the box takes those that wait with it.
    alert.show("fourth");
    alert.show("fifth");
    alert.close();
    EXPECT_FALSE(alert.isOpen());
    // Shows at once. Had "fifth" survived the close, it would be the one on show here.
    alert.show("sixth");
    EXPECT_EQ(alert.message(), "sixth");
}

TEST_F(DialogsTest, TheErrorAndTheLeaguesSiteDecideWhichSignInIsAsked) {
    // Each case holds the league's site, the error's module and number, and whether the Yahoo or
    // the account sign-in is asked for. The same SRVR error 12 asks for one or the other depending
    // on the site, while YAHOOAPI error 1 asks for Yahoo's even in a CBS league.
    const std::vector<std::tuple<QString, QString, int, bool, bool>> cases = {{"CBS", "SRVR", 12, false, true},
                                                                              {"CBS", "SRVR", 13, false, false},
                                                                              {"Yahoo", "SRVR", 12, true, false},
                                                                              {"Yahoo", "CBSAPI", 3, false, false},
                                                                              {"CBS", "YAHOOAPI", 1, true, false}};
    for (const auto& [site, module, number, yahoo, account] : cases) {
        league.setLeagueProvider(site);
        msg.reportError(module, number, {}, {});
        EXPECT_EQ(msg.property("asksYahooSignIn"), yahoo) << msg.msgID().toStdString();
        EXPECT_EQ(msg.property("asksAccountSignIn"), account) << msg.msgID().toStdString();
    }
}

TEST_F(DialogsTest, OnlyAYahooErrorIsCutAndOnlyAWarningWithATextShows) {
    msg.reportError("YAHOOAPI", 19, {"League", "", QString(200, '<')}, {});
    EXPECT_TRUE(msg.description().endsWith("&lt;..."));
    // Counted with each entity turned back into one character, the text is 100 characters and
    // three dots. The cut therefore comes before the escaping; the other way round it could split
    // an entity.
    EXPECT_EQ(msg.description().replace("&lt;", "<").size(), 103);

    // This warning has no text of its own, so the earlier error stays on show with its title. The
    // next one has a text and replaces it.
    msg.reportWarning("Yahoo", 6, {}, {});
    EXPECT_EQ(msg.property("title"), "QRW-Error: YAHOOAPI-019");
    msg.reportWarning("MFLAPI", 6, {}, {});
    EXPECT_EQ(msg.property("title"), "QRW-Warning: MFLAPI-006");
    EXPECT_TRUE(msg.description().endsWith("24-hour period."));
}

TEST_F(DialogsTest, TheLinkOpensOnlyWebPages) {
    // Four addresses are tried and one page opens: the file, the script and the empty address are
    // passed over without closing the message.
    for (const char* address : {"file:///etc/passwd", "javascript:go()", "", "https://site.example/a?b"}) {
        msg.reportError("MFLAPI", 4, {address}, {});
        msg.openLink();
    }
    ASSERT_EQ(platform.desktop.openedPages.size(), 1U);
    EXPECT_EQ(platform.desktop.openedPages[0].address, "https://site.example/a?b");
    EXPECT_TRUE(msg.isOpen());
}

TEST_F(DialogsTest, ARequestNeedsAnAddressAndForSomeErrorsAComment) {
    // The last list is what gets attached to the ticket. Its single quote is there to show the
    // doubling it undergoes on the way to the server.
    msg.reportError("MFLAPI", 4, {"https://site.example"}, {}, {"it's"});
    for (const auto& [email, complaint] : {std::pair{"NO_EMAIL", "You have not provided"},
                                           {"", "You have not provided"},
                                           {"a@b.c", "Please enter a valid"},
                                           {"a b@c.de", "Please enter a valid"}}) {
        msg.setProperty("email", email);
        msg.submitTicket();
        answer(complaint);
    }
    msg.setProperty("email", "a@b.de");
    msg.submitTicket();
    answer("Before submitting", Alert::YES);
    // Even after the confirmation this error is refused while the comment is empty, and nothing
    // reaches the database.
    answer("This error cannot be submitted");
    EXPECT_TRUE(requests().empty());

    msg.setProperty("comment", "I looked");
    msg.submitTicket();
    // The call to requests settles, which lets the ticket finish; the message closes and the
    // thanks appear only after that.
    ASSERT_EQ(requests().size(), 1U);
    EXPECT_THAT(requests()[0].basicData.toStdString(), HasSubstr("League Configuration file :: it''s"));
    EXPECT_FALSE(msg.isOpen());
    answer("Your support request was submitted successfully.");
}

TEST_F(DialogsTest, AHeldSetupIsSavedToItsOwnSlot) {
    const LeaguePtr held = selectLeagueOf(LeagueProvider::MANUAL);
    // Selected last, so this is the current league when the task continues. A save that went by
    // the selection would land here.
    const LeaguePtr other = selectLeagueOf(LeagueProvider::CBS);
    const Json before = storedSetup(*other);
    // The held data is the setup followed by the ID of its slot, and that ID decides where the
    // setup is saved.
    msg.reportError("MANUALAPI", 1, {"50.00"}, {}, {R"({"leagueName":"Small"})", QString::number(held->leagueId)});
    msg.continueTask();
    settle();
    EXPECT_EQ(storedSetup(*held), Json({{"leagueName", "Small"}}));
    EXPECT_EQ(storedSetup(*other), before);
}

TEST_F(DialogsTest, AHeldSetupReachesSupportAsAnyOtherAttachmentDoes) {
    const LeaguePtr held = selectLeagueOf(LeagueProvider::MANUAL);
    // Held as it goes to the server, with its quotes doubled.
    msg.reportError("MANUALAPI", 1, {"50.00"}, {}, {"it''s", QString::number(held->leagueId)});
    msg.setProperty("email", "a@b.de");
    msg.setProperty("comment", "I deleted a team");
    msg.submitTicket();
    ASSERT_EQ(requests().size(), 1U);
    // The quote stays doubled once and is not doubled again. The closing mark right after the text
    // shows that the slot's ID is not sent along with it.
    EXPECT_THAT(requests()[0].basicData.toStdString(), HasSubstr("League Configuration file :: it''s\""));
    answer("Your support request was submitted successfully.");
}

TEST_F(DialogsTest, AYahooPasswordStaysOnTheDevice) {
    league.setLeagueProvider(LeagueProvider::YSS);
    msg.reportError("LC", 4, {}, {});
    msg.setProperty("email", "a@b.de");
    msg.submitTicket();
    answer("You must enter your Yahoo credentials");

    msg.setProperty("yahooName", "yan");
    msg.setProperty("yahooPassword", "s3cret");
    msg.submitTicket();
    // The form that name and password take together once encoded. The ticket must carry the name
    // encoded with an empty password instead.
    const QByteArray secret = Global::encodeCredentials("yan", "s3cret").toUtf8();
    ASSERT_EQ(requests().size(), 1U);
    EXPECT_FALSE(requests()[0].basicData.contains(secret));
    EXPECT_TRUE(requests()[0].basicData.contains(Global::encodeCredentials("yan", "")));
    EXPECT_EQ(platform.router.count(secret), 0);

    // Clearing the account also has to wipe the password typed into the message, which is a shared
    // instance and outlives the sign-in.
    AccountProfile::clear();
    EXPECT_EQ(msg.property("yahooPassword"), "");
}

TEST_F(DialogsTest, TheHelpFormLeavesOutAnUnreadableScreenshot) {
    help.display("Home", "Home");
    help.submitTicket();
    answer("Please select the type of your support request.");

    ASSERT_TRUE(writeFile(platform.home.filePath("good.png"), "PNG"));
    // The first of the two files was never written. It is reported by its bare name, and the
    // readable one is attached all the same.
    platform.desktop.chosenPaths = {platform.home.filePath("gone.png"), platform.home.filePath("good.png")};
    help.attachScreenShots();
    settle();
    answer("These files could not be read and are left out: gone.png");
    EXPECT_EQ(help.screenShotNames(), "good.png");
    EXPECT_EQ(help.property("sending"), false);

    // Choosing nothing replaces the earlier choice, so the list ends up empty.
    platform.desktop.chosenPaths.clear();
    help.attachScreenShots();
    settle();
    EXPECT_EQ(help.screenShotNames(), "");
}

TEST_F(DialogsTest, AConfirmationRunsOnlyWhenConfirmedInItsOwnLeague) {
    int sent = 0;
    const auto ask = [&] { info.showInfo("WR", 3, {}, true, [&] { ++sent; }); };

    ask();
    // This notice does not displace the open confirmation, so accept still runs it and the count
    // becomes 1.
    info.showInfo("AP", 3, {""});
    info.accept();
    EXPECT_EQ(sent, 1);

    ask();
    // This one does take the confirmation's place: accept now answers the notice and the action is
    // not run. The count also stays at 1 after declining, and after another league starts with the
    // question open.
    info.showInfo("WR", 1);
    info.accept();
    ask();
    info.decline();
    ask();
    startLeague(selectLeagueOf(LeagueProvider::MANUAL));
    EXPECT_FALSE(info.isOpen());
    EXPECT_EQ(sent, 1);
}

TEST_F(DialogsTest, ANoticeHasATitleOfWordsAndItsIDInALineOfItsOwn) {
    const struct {
        const char* module;
        int number;
        bool confirm;
        const char *title, *id;
    } cases[] = {
        {"MFLSETLINEUPAPI", 1, false, "Done", "MFLSETLINEUPAPI-001"},
        {"WR", 3, true, "Please confirm", "WR-003"},
        {"PU", 1, false, "New projections", "PU-001"},
        {"IS", 1, false, "Note", "IS-001"},
    };
    for (const auto& [module, number, confirm, title, id] : cases) {
        info.showInfo(module, number, {"A"}, confirm);
        EXPECT_EQ(info.property("title").toString(), title) << id;
        EXPECT_EQ(info.msgID(), id);
    }
}

TEST_F(DialogsTest, AReloadWaitsForTheRunAndFetchesTheProjectionsAgain) {
    openLeague(LeagueProvider::MY_FANTASY_LEAGUE);
    const int requestsOfOneLoad = projectionRequests();
    // Puts a run in progress, so that accepting the reload has to wait and the notice turns busy.
    StartUp::restart();
    info.showInfo("PU", 1, {"A"});
    info.accept();
    EXPECT_TRUE(info.isBusy());

    // The notice closes when the reload gets its turn; the league still has to load after that,
    // hence the second wait.
    ASSERT_TRUE(platform.scheduler.runUntil([&] { return !info.isOpen(); }));
    waitForLeague();
    // Twice the first load's requests: the reload fetches them all again and the restarted run
    // adds none.
    EXPECT_EQ(projectionRequests(), 2 * requestsOfOneLoad);
    EXPECT_FALSE(Global::needToReload());
}

TEST_F(DialogsTest, AReloadThatOutlastsItsLeagueLoadsNothing) {
    openLeague(LeagueProvider::MY_FANTASY_LEAGUE);
    info.showInfo("PU", 1, {"A"});
    // The league is closed while the notice still offers the reload. Accepting it then must not
    // load a league that is gone.
    homeView().closeLeague();
    info.accept();
    EXPECT_FALSE(StartUp::runningCalculations());
}

TEST_F(DialogsTest, AnAbandonedReloadLetsTheEnginesRunAgain) {
    startLeague(selectLeagueOf(LeagueProvider::MY_FANTASY_LEAGUE));
    info.showInfo("PU", 1, {"A"});
    info.accept();
    // While this flag stands a reload is pending. Giving the notice up has to lower it again, or
    // the engines would go on giving way to a reload that never comes.
    ASSERT_TRUE(Global::needToReload());
    info.dismiss();
    EXPECT_FALSE(Global::needToReload());
    EXPECT_FALSE(info.isBusy());
}

TEST_F(DialogsTest, NoticesOverAWaitingReloadGiveWayToItAgain) {
    openLeague(LeagueProvider::MY_FANTASY_LEAGUE);
    const int requestsOfOneLoad = projectionRequests();
    StartUp::restart();
    info.showInfo("PU", 1, {"A"});
    info.accept();
    bool confirmed = false;
    // Both ways of closing the covering notice go through the same checks: the waiting reload has
    // to come back, still busy, and the covered question must not count as confirmed.
    for (const auto& close : std::vector<std::function<void()>>{[&] { info.dismiss(); }, [&] { info.decline(); }}) {
        info.showInfo("TF", 1, {"B", "C"}, true, [&] { confirmed = true; });
        EXPECT_FALSE(info.isBusy()) << "a notice's own buttons work";
        close();
        EXPECT_EQ(info.msgID(), "PU-001");
        EXPECT_TRUE(info.isBusy());
    }
    EXPECT_FALSE(confirmed);

    ASSERT_TRUE(platform.scheduler.runUntil([&] { return !info.isOpen(); }));
    waitForLeague();
    EXPECT_EQ(projectionRequests(), 2 * requestsOfOneLoad);
}

TEST_F(DialogsTest, UnsavedEditsAreSavedBeforeAReloadOrKeptWithoutOne) {
    openLeague(LeagueProvider::MY_FANTASY_LEAGUE);
    // Lets the first load finish entirely, so that the number taken as its share of requests is
    // complete.
    settle();
    const int requestsOfOneLoad = projectionRequests();
    const auto saveAndReload = [&] {
        editSetup();
        info.showInfo("PU", 1, {"A"});
        info.accept();
        // Accepting the reload with an unsaved edit raises this question first; the second accept
        // is the one that saves.
        EXPECT_EQ(info.msgID(), "US-001");
        info.accept();
        settle();
        EXPECT_FALSE(info.isOpen());
        EXPECT_EQ(league.numPlayoffTeams(), 2);
    };

    platform.router.script(failing(Operations::SAVE_LEAGUE_SETUP));
    saveAndReload();
    EXPECT_EQ(msg.msgID(), "SRVR-022");
    // A failed save must stop the reload, since loading again would overwrite the edit that is
    // still only in memory.
    EXPECT_EQ(projectionRequests(), requestsOfOneLoad);

    // With the failure gone the same steps save and reload, and the value 2 has to come back with
    // the stored setup.
    platform.router.clearScripts();
    saveAndReload();
    EXPECT_EQ(projectionRequests(), 2 * requestsOfOneLoad);
}

} // namespace
} // namespace tessellor
