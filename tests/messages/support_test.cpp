/*
 * Follows a support request from the data gathered for it to its end, either as files saved on the
 * desktop or as a ticket sent to the server, and reads saved files back through the import.
 * Passwords and sessions planted at the start must be gone from what comes out. Tests first fill
 * shared state, such as the league, projections, settings and selected account, then call the code
 * that reads it. Advancing the scheduler moves a request along, and calling an alert's onClose
 * stands in for the user's click.
 */
#include "league/results/projections.h"
#include "league/services/event_log.h"
#include "league/services/global.h"
#include "league/services/themes.h"
#include "messages/safe_form.h"
#include "messages/support_request.h"
#include "messages/test_case_import.h"
#include "messages/test_port.h"
#include "platform/coerce.h"
#include "platform/encoding.h"
#include "platform/files.h"
#include "server/account_profile.h"
#include "support/server/server_test.h"

#include <QUrl>

namespace tessellor {
namespace {

using testing::HasSubstr;
using testing::Not;

struct Support : ServerTest {
    /// A hand-made league in a slot that holds a CBS session and password.
    void selectLeague() {
        // Has to come first, since it supplies the team that is renamed next.
        league.setDefaultData();
        league.getTeam(0)->name = "Tom's";
        AccountProfile::setSelectedLeague(std::make_shared<League>(
            League{.name = "Mine", .provider = "CBS", .accountNum = "abc:3:SESSION:" + credentials}));
    }

    // Week 0 gets double the weekly figure and weeks 1 to 17 the figure itself. For 1000.25 that
    // makes 2000.5, which is also the sum of two single weeks.
    void addPlayer(const QString& id, const QString& name, double weeklyPoints) {
        league.setPlayer(id, {.name = name, .positionID = 3, .nflTeam = "ATL", .playerID = id});
        for (int week = 0; week <= 17; ++week)
            Projections::instance().setPlayerFantasyPoints(id, week, week == 0 ? weeklyPoints * 2 : weeklyPoints);
    }

    // The password holds colons, the same character that separates the fields of an account
    // string.
    const QString credentials = Global::encodeCredentials("tom", "pass::word");
    const QString nameOnly = Global::encodeCredentials("tom", "");
    TestPort port;
};

TEST_F(Support, AccountStringsLoseTheirSecrets) {
    const QString mock = ModeDescriptor::make(SlotKind::MockDraft);
    // A session is blanked but its colon stays, so later fields keep their place: "77:SESSION:x"
    // becomes "77::" plus the name. A mock draft slot has one more field before the session. In
    // the plain-text form the password may itself hold a colon, so everything after "tom:" must
    // go, not just one field.
    const std::vector<std::pair<League, QString>> cases = {
        {{.provider = "CBS", .accountNum = "abc:3:SESSION:" + credentials}, "abc:3::" + nameOnly},
        {{.provider = "CBS", .accountNum = "abc:3:SESSION"}, "abc:3:"},
        {{.provider = "ESPN", .accountNum = "77:SESSION:" + credentials}, "77::" + nameOnly},
        {{.provider = "ESPN", .accountNum = "77:2:SESSION:" + credentials, .subscription = mock}, "77:2::" + nameOnly},
        {{.provider = "MyFantasyLeague", .accountNum = "2016-1:0002:" + credentials}, "2016-1:0002:" + nameOnly},
        {{.provider = "MyFantasyLeague", .accountNum = "1:0002:"}, "1:0002:"},
        {{.provider = "RealTime Fantasy Sports", .accountNum = "5:6:tom:pass:word"}, "5:6:tom:"},
        {{.provider = "Yahoo", .accountNum = "390.l.1:0::12"}, "390.l.1:0::12"},
    };
    for (const auto& [slot, safe] : cases)
        EXPECT_EQ(safeLeague(slot).accountNum, safe);
}

TEST_F(Support, TheTableListsTheHundredBestWithoutStrayCommas) {
    selectLeague();
    league.setNflWeek(16);
    addPlayer("star", "Day, Sam, Jr.", 1000.25);
    // Has no projection and must not take up a row, or the last line would show player 22 instead
    // of 21.
    league.setPlayer("new", {.name = "Not projected", .playerID = "new"});
    for (int i = 0; i < 120; ++i)
        addPlayer(QString::number(i), "Player", i);

    const QStringList lines = projectedPointsTable().split("\r\n");
    // One heading and 100 rows; a line break after the last row would make this 102. The star
    // comes first, then players 119 down to 21.
    ASSERT_EQ(lines.size(), 101);
    EXPECT_EQ(lines[0], "PlayerID,Name,Position,Team,Total,Week16,Week17");
    // Commas inside the name are dropped because they would shift the columns. 1000.25 is exact in
    // binary, so 1000.3 shows that halves round up.
    EXPECT_EQ(lines[1], "star,Day Sam Jr.,QB,ATL,2000.5,1000.3,1000.3,");
    EXPECT_EQ(lines[100], "21,Player,QB,ATL,42.0,21.0,21.0,");
}

TEST_F(Support, OnlyTheTestServerSeenWithoutThePhoneAndTabletLookCountsAsTesting) {
    const QString serverHost = QUrl(Global::SERVER_URL()).host();
    const struct {
        QString testServer;
        int theme;
        const char* environment;
    } cases[] = {
        {serverHost, Themes::DEFAULT, "QA"},
        {serverHost, Themes::MOBILE_DEFAULT, "PROD"},
        {"elsewhere.example", Themes::DEFAULT, "PROD"},
    };
    // Both conditions are needed for QA: the second case has the right host but the mobile theme,
    // the third the right theme but another host.
    for (const auto& each : cases) {
        platform.settings.set({{"support/testServer", each.testServer}});
        AccountProfile::setTheme(each.theme);
        EXPECT_EQ(basicData({.code = "LC-004"})["ENVIRONMENT"], each.environment) << each.theme;
    }
}

TEST_F(Support, TheNoticeEscapesWhatTheUserWrote) {
    const std::string mail = noticeMail({.code = "LC-004", .comment = "<img src=x>"}).toStdString();
    EXPECT_THAT(mail, HasSubstr("Comments : </b>&lt;img src=x&gt;<br/> <b>Error message description :</b> null"));
}

TEST_F(Support, CapturedFilesReadBackWithoutSecrets) {
    selectLeague();
    AccountProfile::signIns().cbsCredentials = credentials;
    AccountProfile::setQrwCredentials(credentials);
    EventLog::instance().setText("what happened");

    // The credentials now sit in four places: the account string, the two sign-in stores and the
    // request itself. The colon in the code is there to be dropped from the proposed file name.
    port.capture({.code = "CBS:Home-Question-Draft", .comment = "Why?", .yahooCredentials = credentials});
    platform.scheduler.advance(1s);
    ASSERT_EQ(utility.alerts.size(), 1U);
    std::vector<QByteArray> files;
    // Must be set before the alert is closed, because closing it starts the saving.
    platform.desktop.chosenPath = platform.home.filePath("capture");
    utility.alerts[0].onClose(Alert::OK);
    for (const QString name : {"_BasicData.txt", "_LeagueData.txt"}) {
        EXPECT_EQ(platform.desktop.proposedName, "CBSHome-Question-Draft" + name);
        platform.scheduler.advance(1ms);
        // Both files go to the one chosen path, so each is read before the next step of the
        // scheduler writes over it.
        files.push_back(*readFile(*platform.desktop.chosenPath));
        EXPECT_THAT(files.back().toStdString(), Not(HasSubstr(credentials.toStdString())));
        EXPECT_THAT(files.back().toStdString(), Not(HasSubstr("SESSION")));
    }

    // Cleared so that the name checked below can only come from the import.
    AccountProfile::setSelectedLeague(nullptr);
    TestCaseImport import;
    import.loadBasicData(files[0]);
    import.loadLeagueData(files[1]);
    EXPECT_EQ(import.basic().Version, 1.5);
    EXPECT_EQ(import.basic().UserComments, "Why?");
    EXPECT_EQ(import.basic().cbsCredentials, nameOnly);
    EXPECT_EQ(import.sender().decryptedUserID, "tom");
    EXPECT_EQ(import.league().accountNum, "abc:3::" + nameOnly);
    EXPECT_EQ(AccountProfile::selectedLeague()->name, "Mine");
    EXPECT_EQ(league.numOfTeams(), 12);
    // The quote comes back doubled, which also shows that the import replaced the team set up at
    // the start.
    EXPECT_EQ(league.getTeam(0)->name, "Tom''s");
    EXPECT_EQ(EventLog::instance().text(), "what happened");
}

TEST_F(Support, AnOldDocumentKeepsNoPasswordAndABrokenOneIsNotQuoted) {
    TestCaseImport import;
    import.loadBasicData(writeJson(Json{{"USERID", "old"}, {"MFL_CREDENTIALS", credentials}}));
    // A document that states no version is taken as version 1.
    EXPECT_EQ(import.basic().Version, 1);
    EXPECT_EQ(import.sender().decryptedUserID, "old");
    // The old file does hold the password; it is removed while loading.
    EXPECT_EQ(import.basic().mflCredentials, nameOnly);

    port.setMode(TestPort::SERVER_MODE);
    import.loadBasicData(zlibCompress(R"({"PASSWORD": hunter2})"));
    ASSERT_EQ(utility.alerts.size(), 1U);
    // The 14th character is the h of the unquoted word. The message gives the place but not the
    // word, which could be a password.
    EXPECT_EQ(utility.alerts[0].text, "Error parsing JSON Data : invalid JSON at position 14");
    // A failed load does not leave the version of the earlier document standing.
    EXPECT_TRUE(std::isnan(import.basic().Version));
}

TEST_F(Support, ARequestEndsInExactlyOneOutcome) {
    port.setMode(TestPort::SERVER_MODE);
    QStringList outcomes;
    const auto submit = [&] {
        port.capture(
            {.code = "LC-004", .email = "a@b.example"}, [&] { outcomes.append("done"); },
            [&] { outcomes.append("gave up"); });
        platform.scheduler.advance(1min);
    };

    submit();
    ASSERT_EQ(utility.alerts.size(), 1U);
    EXPECT_EQ(utility.alerts[0].text, "Your support request was submitted successfully.");
    EXPECT_EQ(platform.router.count("writeEmail"), 1);

    // Applies to every attempt, so trying again cannot turn this request into a success.
    platform.router.script({.matching = "submitTicketNew", .times = local::Script::ALWAYS});
    submit();
    // Each submission adds one entry, and the first reports "done" although its alert was never
    // closed.
    EXPECT_EQ(outcomes, QStringList({"done", "gave up"}));
    EXPECT_EQ(utility.messageIDs, QStringList{"SRVR-002"});
    EXPECT_EQ(utility.alerts.size(), 1U);
}

} // namespace
} // namespace tessellor
