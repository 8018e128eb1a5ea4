#include "engines/waiver_rec.h"
#include "sites/mfl/mfl_test.h"

#include <gmock/gmock.h>

namespace tessellor {
namespace {

using local::Fault;
using local::MflStandIn;
using testing::IsEmpty;

// ---- Signing in

class MflSignIn : public MflTest {
protected:
    SignInResult login(const QString& user, const QString& password) {
        authentication.login(user, password);
        // The answer arrives while the scheduler runs; without this the result of an earlier
        // attempt would be read.
        settle();
        return authentication.AuthenticationResult();
    }

    MyFantasyLeagueAuthentication& authentication = services.authentication;
    // A reference to the live field, so it follows every change. A test that needs the old value
    // has to copy it first, and reading it after AccountProfile::clear() relies on the object
    // staying in place.
    QString& stored = AccountProfile::signIns().mflCredentials;
};

TEST_F(MflSignIn, OnlyAcceptedCredentialsAreStored) {
    const QString before = stored;
    // The + and & have a meaning of their own in a query, € lies outside Latin-1 and the emoji
    // takes two UTF-16 units. All of them must come back unchanged from the stored credentials.
    const QString password = "a+b &c::/@€😀";
    EXPECT_EQ(login("demo", password), SignInResult::Failed);
    EXPECT_EQ(authentication.AuthenticationFailureMessage(), "Invalid username or password");
    EXPECT_EQ(stored, before);

    // The same password that just failed is now the right one, so only the site's verdict differs
    // between the two attempts.
    site.setPassword(password);
    EXPECT_EQ(login("demo", password), SignInResult::SignedIn);
    EXPECT_THAT(utility.messageIDs, IsEmpty());
    // Empties the profile, so that the password decoded below comes from signIn() and is not left
    // over from the login above.
    AccountProfile::clear();
    signIn();
    EXPECT_EQ(Global::decodeCredentials(stored).password, password);

    const QString cookie = platform.secrets.get("MFL_USER_ID").value();
    EXPECT_EQ(AccountProfile::signIns().mflCookieValue, cookie);
    EXPECT_FALSE(everythingDisclosed().contains(cookie) || everythingDisclosed().contains(stored));
}

TEST_F(MflSignIn, TheQueryIsEscaped) {
    login("a&b=c #", "é+%/@*€");
    // The expected form is mixed: é becomes the single byte %E9, while € becomes its three UTF-8
    // bytes %E2%82%AC, and /, @ and * stay as they are. In the user name & turns into %26 and =
    // into %3D, so neither can start another parameter.
    EXPECT_EQ(count("/mfl/2016/login?XML=1&PASSWORD=%E9%2B%25/@*%E2%82%AC&USERNAME=a%26b%3Dc%20%23&"), 1)
        << platform.router.requests().at(0).target.toStdString();
}

TEST_F(MflSignIn, OtherFailuresAreReportedWithoutSecrets) {
    EXPECT_EQ(login("demo", "wrong"), SignInResult::Failed);
    startAfresh();

    // Each of the three attempts meets its own failure. The first uses up all seven refusals, the
    // other two take one answer each and are not retried, which makes 7 + 1 + 1 = 9 logins.
    spoil("/login", Fault::Refuse, 7);
    // The site repeats the password in two spellings, percent-encoded and as an XML entity.
    // Masking only the plain text would miss both.
    answer("/login", "<status MFL_USER_ID=''>Sorry about PASSWORD=s3cret%26, or s3cret&amp;</status>", 1);
    // The document breaks off after the cookie, so text quoted from an unreadable answer must not
    // show it either.
    answer("/login", "<status MFL_USER_ID='s3cret-cookie'>O", 1);
    for (int attempt = 0; attempt < 3; ++attempt) {
        EXPECT_EQ(login("demo", "s3cret&"), SignInResult::Failed);
        EXPECT_EQ(authentication.AuthenticationFailureMessage(), "");
    }
    EXPECT_EQ(count("/login"), 9);
    ASSERT_EQ(utility.messageIDs,
              QStringList({"MFLAPIAuthentication-001", "MFLAPIAuthentication-002", "MFLAPIAuthentication-002"}));
    EXPECT_TRUE(utility.errors[0].params[1].contains("PASSWORD=XXXXX&USERNAME=demo"));
    EXPECT_FALSE(everythingDisclosed().contains("s3cret"));
}

TEST_F(MflSignIn, LoggingOffDropsIt) {
    authentication.login(MflStandIn::USER, MflStandIn::PASSWORD);
    AccountProfile::clear();
    // The login is answered only now, after the profile was cleared, and that late answer must not
    // put the credentials back.
    settle();
    EXPECT_EQ(AccountProfile::signIns().mflCredentials, "");
}

// ---- Sending

class MflWriteBack : public MflTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(open(seasonSlot));
        // Opening the league makes requests too; they must not count in the tests, one of which
        // expects none at all.
        startAfresh();
    }

    void signInAtSite() {
        services.authentication.login(MflStandIn::USER, MflStandIn::PASSWORD);
        settle();
        startAfresh();
    }

    const SampleLineup& siteLineup() { return site.league().lineup(site.league().week, 0); }

    /// This week's lineup, with a back from the bench in place of the first one.
    std::vector<LineupChoice> changedLineup() {
        // The size is read before the row is added, so only the second starter gets false: sizes
        // 0, 1, 2 give true, false, true. This relies on the first back standing second among the
        // starters.
        std::vector<LineupChoice> rows;
        for (const int player : siteLineup().starters)
            rows.push_back({check.playerID(player), rows.size() != 1});
        // The bench must hold a running back, since the result is dereferenced as it is. He goes
        // in last, which lets a test find the new starter with rows.back().
        const auto back = std::ranges::find_if(
            siteLineup().bench, [&](int player) { return season().player(player).position == SamplePosition::RB; });
        rows.push_back({check.playerID(*back), true});
        return rows;
    }

    // Finds the lowest-numbered player without an owner whose position the league uses. The loop
    // has no other end, so there must be one. Once a claim is granted the answer changes, so tests
    // keep the number before they send.
    int freeAgent() {
        int player = 0;
        while (site.league().ownerOf(player) >= 0 || !site.league().uses(season().player(player).position))
            ++player;
        return player;
    }

    WaiverRec claim() {
        return {.droppedPlayerID = check.playerID(siteLineup().bench.back()), .playerID = check.playerID(freeAgent())};
    }

    TradeProposal trade() {
        const auto& teams = site.league().teams;
        return {{check.playerID(teams[0].roster[0]), check.playerID(teams[0].roster[1])},
                {check.playerID(teams[9].roster[0])},
                9};
    }

    // A send that was given up still counts as completed; only the success flag and the message
    // tell it from one that worked.
    void expectLineupGivenUp() {
        EXPECT_TRUE(lineups.loadCompleted());
        EXPECT_FALSE(lineups.isLineupSetSuccessfully());
        EXPECT_EQ(lineups.message(), "MFLSETLINEUPAPI - 2");
    }

    const SampleLeagueCheck check{season(), site.league()};
    MyFantasyLeagueSetLineup& lineups = services.lineupSender;
    MyFantasyLeagueSetWaiver& waivers = services.waiverSender;
    MyFantasyLeagueSendTrade& trades = services.tradeSender;
};

TEST_F(MflWriteBack, ARefusedLineupLeadsToASignInOneResendAndOneReread) {
    // Looking at another league must not redirect the sender: the requests below still have to
    // carry L=10001.
    client.checkMflLeague("2016-10002");
    settle();
    const std::vector<LineupChoice> rows = changedLineup();
    // Goes through the lookup by provider, while the checks read the fixture's sender; both must
    // be the same object.
    siteClients.lineupSender(league.leagueProvider())->setLineup(rows);
    EXPECT_FALSE(lineups.loadCompleted());
    settle();

    EXPECT_TRUE(lineups.loadCompleted() && lineups.isLineupSetSuccessfully());
    EXPECT_EQ(utility.messageIDs, QStringList{"MFLSETLINEUPAPI-001"});
    EXPECT_EQ(count("/login"), 1);
    // No sign-in came before, so the first import is refused and the second follows the one login.
    EXPECT_EQ(count("/2016/import?L=10001&TYPE=lineup&W=6&STARTERS="), 2);
    EXPECT_EQ(count("/2016/export?L=10001&TYPE=weeklyResults&W=6&"), 1);
    EXPECT_TRUE(league.getLineupPlayer(0, rows.back().playerID)->isStarter);
    check.expectLineups();
    for (const QString& secret : {QString(MflStandIn::PASSWORD), AccountProfile::signIns().mflCredentials,
                                  AccountProfile::signIns().mflCookieValue})
        EXPECT_FALSE(everythingDisclosed().contains(secret));
}

TEST_F(MflWriteBack, ClaimsAndTradesReachTheSite) {
    signInAtSite();
    const int wanted = freeAgent();
    WaiverRec ofCopies = claim();
    // The suffix marks a copy of a player. It must be gone before the site sees the ID, or the
    // drop could not be matched.
    ofCopies.droppedPlayerID += "_inst_1";
    waivers.setWaiver(ofCopies);
    trades.sendTrade(trade());
    settle();

    EXPECT_TRUE(waivers.waiverSent() && waivers.waiverSuccessful());
    EXPECT_EQ(site.league().ownerOf(wanted), 0);
    ASSERT_EQ(site.tradeOffers().size(), 1);
    EXPECT_EQ(site.tradeOffers()[0].toTeam, 9);
    EXPECT_EQ(site.tradeOffers()[0].given.size(), 2);
    EXPECT_EQ(utility.messageIDs, QStringList({"MFLSETWAIVERAPI-001", "MFLSENDTRADEAPI-001"}));
}

TEST_F(MflWriteBack, TheSitesRefusalsAreShown) {
    signInAtSite();
    lineups.setLineup({{check.playerID(freeAgent()), true}});
    // This dropped ID stands for no player on the site, so the claim goes out with an empty DROP,
    // as counted below.
    waivers.setWaiver({.droppedPlayerID = "pp3", .playerID = check.playerID(freeAgent())});
    trades.sendTrade({trade().receivedPlayerIDs, {}, 9});
    settle();

    EXPECT_EQ(utility.messageIDs, QStringList({"MFLSETLINEUPAPI-002", "MFLSETWAIVERAPI-003", "MFLSENDTRADEAPI-002"}));
    EXPECT_EQ(lineups.message(), "That is not a valid starting lineup");
    // Sent but not successful means that the site answered and said no.
    EXPECT_TRUE(waivers.waiverSent() && !waivers.waiverSuccessful());
    EXPECT_EQ(count("&DROP=&"), 1);
    EXPECT_EQ(count("/export"), 0);
}

TEST_F(MflWriteBack, NothingIsSentForAPlayerWhomTheSiteDoesNotList) {
    // The league knows this player but the site does not, so each sender has to stop before its
    // first request, even before a sign-in.
    league.setPlayer("X", {.name = "Joe Stranger", .playerID = "X"});
    lineups.setLineup({{"X", true}});
    waivers.setWaiver({.droppedPlayerID = "X", .playerID = claim().playerID});
    trades.sendTrade({trade().givenPlayerIDs, {"X"}, 9});
    settle();

    EXPECT_EQ(platform.router.count(), 0);
    EXPECT_EQ(utility.messageIDs, QStringList({"MFLSETLINEUPAPI-002", "MFLSETWAIVERAPI-003", "MFLSENDTRADEAPI-002"}));
    EXPECT_TRUE(lineups.loadCompleted() && lineups.message().contains("Joe Stranger"));
    EXPECT_TRUE(waivers.waiverEnded() && !waivers.waiverSuccessful());
}

TEST_F(MflWriteBack, AClaimOrTradeThatMayHaveArrivedIsNeverRepeated) {
    signInAtSite();
    for (const Fault fault : {Fault::HangUp, Fault::Garble}) {
        startAfresh();
        spoil("/import", fault);
        waivers.setWaiver(claim());
        trades.sendTrade(trade());
        // An hour leaves time for any waiting retry to show itself. Two imports are then one claim
        // and one trade, neither repeated.
        platform.scheduler.advance(1h);

        EXPECT_EQ(count("/import"), 2);
        ASSERT_EQ(utility.messageIDs, QStringList({"MFLSETWAIVERAPI-002", "MFLSENDTRADEAPI-002"}));
        EXPECT_TRUE(utility.errors[0].params[0].startsWith(fault == Fault::Garble ? "XML Error : " : "IO Error : "));
        EXPECT_TRUE(waivers.waiverEnded() && !waivers.waiverSuccessful());
        // A garbled answer proves that the site was reached, so the claim counts as sent; after a
        // hang-up nobody can tell.
        EXPECT_EQ(waivers.waiverSent(), fault == Fault::Garble);
    }
}

TEST_F(MflWriteBack, RetriesAndSignInsRunOut) {
    spoil("TYPE=lineup", Fault::HangUp);
    spoil("/import", Fault::Refuse);
    lineups.setLineup(changedLineup());
    waivers.setWaiver(claim());
    trades.sendTrade(trade());
    settle();
    // A lineup may be repeated even after a hang-up, as sending it twice does no harm. Claims and
    // trades are repeated here because they were refused, seven tries for the one and 22 for the
    // other.
    EXPECT_EQ(count("TYPE=lineup"), 7);
    EXPECT_EQ(count("TYPE=fcfsWaiver"), 7);
    EXPECT_EQ(count("TYPE=tradeProposal"), 22);
    EXPECT_EQ(utility.errors.size(), 3);
    expectLineupGivenUp();

    startAfresh();
    // Logins succeed but the import is refused each time, so the sender must stop signing in at
    // some point: after five.
    answer("/import", "<error>Missing/Invalid League Access for League ID 10001</error>");
    lineups.setLineup(changedLineup());
    settle();
    EXPECT_EQ(count("/login"), 5);
    EXPECT_EQ(utility.messageIDs, QStringList{"MFLSETLINEUPAPI-002"});
    expectLineupGivenUp();

    startAfresh();
    site.expireSessions();
    spoil("/login", Fault::Refuse);
    lineups.setLineup(changedLineup());
    settle();
    // The failed sign-in has already told the user, so the lineup adds no message of its own.
    EXPECT_EQ(utility.messageIDs, QStringList{"MFLAPIAuthentication-001"});
    expectLineupGivenUp();
}

TEST_F(MflWriteBack, AHeldClaimIsNotReplacedAndGoesOutAfterTheLoginForm) {
    site.setPassword("changed");
    const int wanted = freeAgent();
    waivers.setWaiver(claim());
    settle();
    EXPECT_EQ(utility.count("askMyFantasyLeaguePassword:waiver"), 1);

    // The first claim is still held, and this one must not take its place: the player wanted at
    // first is the one who arrives below.
    waivers.setWaiver({.playerID = check.playerID(siteLineup().bench[0])});
    services.authentication.login(MflStandIn::USER, "changed");
    settle();
    // A successful login does not release the claim by itself; onSignedIn() does.
    EXPECT_FALSE(waivers.waiverEnded());
    myFantasyLeagueSender("waiver")->onSignedIn();
    settle();
    // Nothing is held any more, so a second call must send nothing. The two imports are the
    // refused one and its repeat.
    myFantasyLeagueSender("waiver")->onSignedIn();
    settle();

    EXPECT_TRUE(waivers.waiverSuccessful());
    EXPECT_EQ(site.league().ownerOf(wanted), 0);
    EXPECT_EQ(count("/import"), 2);
}

TEST_F(MflWriteBack, ClosingTheFormOrTheLeagueEndsAHeldSend) {
    // With no credentials stored there is nothing to sign in with, so the sends have to wait for
    // the form.
    AccountProfile::signIns().mflCredentials.clear();
    lineups.setLineup(changedLineup());
    trades.sendTrade(trade());
    settle();
    myFantasyLeagueSender("lineup")->onLoginFormClosed();
    expectLineupGivenUp();

    trades.sendTrade(trade());
    // No settle() comes in between, so this message must be there at once. Closing the lineup form
    // added none.
    EXPECT_EQ(utility.messageIDs, QStringList{"MFLSENDTRADEAPI-002"});

    startAfresh();
    spoil("/import", Fault::Refuse);
    waivers.setWaiver(claim());
    // Long enough for the first try, too short for the next. Cancelling has to stop that retry and
    // any held trade, which leaves one import.
    platform.scheduler.advance(100ms);
    siteClients.cancelAll();
    trades.onSignedIn();
    settle();
    EXPECT_TRUE(waivers.waiverEnded() && !waivers.waiverSent());
    EXPECT_FALSE(trades.isSending());
    EXPECT_EQ(count("/import"), 1);
}

TEST_F(MflWriteBack, NoRereadLandsInTheNextLeague) {
    signInAtSite();
    // The league is changed at two moments: while the lineup is on its way, and while the reread
    // is. In both the site took the lineup, so it counts as set, but the old league's rows must
    // not land in the new one.
    for (const QByteArray late : {"TYPE=lineup", "TYPE=weeklyResults&W=6"}) {
        ASSERT_TRUE(open(seasonSlot));
        spoil(late, Fault::Delay, 1);
        lineups.setLineup(changedLineup());
        platform.scheduler.advance(100ms);
        ASSERT_TRUE(open(draftSlot));
        const std::size_t entries = league.getTeamLineup(0).size();
        settle();
        EXPECT_TRUE(lineups.isLineupSetSuccessfully());
        EXPECT_EQ(league.getTeamLineup(0).size(), entries);
    }
}

} // namespace
} // namespace tessellor
