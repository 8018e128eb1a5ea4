/*
 * Tests the state that AccountProfile shares across the program: the slots made from account rows,
 * the selected slot, guest mode, and the account setup with its sign-ins, time zone and blend. The
 * first tests feed rows straight into readData(), while the later ones sign in to the local server
 * and need settle() before they look at what was stored. AccountDocument registers itself as the
 * blend, so the tests see which shares a read hands over and decide which ones a save gets.
 */
#include "league/calendar/timezones.h"
#include "league/sport/sport_info.h"
#include "local_server/application/database.h"
#include "support/server/server_test.h"

namespace tessellor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The subscription text carries both the kind of slot and the site code, and the site is later
// read back out of it. The deletion count starts at 1, which the re-enter test relies on.
amf::Value slotRow(const QString& id, const QString& siteCode, const QString& name = {}) {
    return amf::Object{{},
                       {{"id", id},
                        {"userAccountNum", "77"},
                        {"name", name},
                        {"subscription", ModeDescriptor::make(SlotKind::TeamRating, siteCode)},
                        {"deletesAllowed", "1"}}};
}

// The row added at the end has a type but no id and makes no slot: two slot rows and one added
// league give three slots, not four.
amf::Value rowsWith(amf::Array rows) {
    rows.emplace_back(amf::Object{{}, {{"type", ModeDescriptor::make(SlotKind::Dynasty)}}});
    return rows;
}

using Account = ServerTest;

TEST_F(Account, RowsBecomeSortedSlotsThatKnowTheirSite) {
    AccountProfile::readData("ann@example.com", "secret", rowsWith({slotRow("9", "X"), slotRow("4", "Yahoo")}));
    // Added last, slot 6 still ends up between 4 and 9, so getLeague(1) is slot 6 and getLeague(3)
    // is one past the end, which gives null.
    AccountProfile::addLeague(slotRow("6", "mfl", "League:Team"));

    EXPECT_EQ(AccountProfile::accountNum(), 77);
    QStringList seen;
    for (const LeaguePtr& slot : AccountProfile::leagues())
        seen << QString::number(slot->leagueId) + ' ' + slot->provider + ' ' +
                    AccountProfile::getProvider(slot->subscription);
    // Site codes come back in capitals whatever their case in the row: Yahoo gives YAHOO and mfl
    // gives MFL.
    EXPECT_THAT(seen, ElementsAre("4 Yahoo YAHOO", "6 MyFantasyLeague MFL", "9 Scorvin X"));
    EXPECT_EQ(AccountProfile::getLeague(3), nullptr);
    EXPECT_EQ(AccountProfile::getType("too:short"), SlotKind::Dynasty);
    EXPECT_EQ(League::Import(AccountProfile::getLeague(1)->Export()).value().kind(), SlotKind::TeamRating);
}

TEST_F(Account, OnlyDevelopersKeepTheirReEnters) {
    platform.settings.set("account/developers", "dev@example.com");
    // The list of developers holds the address in lower case, so "Dev@" matches it only if case is
    // ignored.
    for (const auto& [user, left] : {std::pair{"Dev@example.com", 1}, {"ann@example.com", 0}}) {
        AccountProfile::readData(user, "secret", rowsWith({slotRow("1", "CBS")}));
        AccountProfile::getLeague(0)->decrementDeletesAllowed();
        // The second call shows that the count stops at zero: an ordinary user goes from 1 to 0
        // and stays there, a developer stays at 1.
        AccountProfile::getLeague(0)->decrementDeletesAllowed();
        EXPECT_EQ(AccountProfile::getLeague(0)->deletesAllowed, left) << user;
    }
}

TEST_F(Account, ASignInTellsOfAnUnknownZoneAndOfTheNoticeWhereItMatters) {
    Global::applyEnvironmentData("emergencyNotice=ESPN is down");
    // The notice names ESPN and this account has just a CBS slot, so nothing is shown.
    AccountProfile::readData("ann@example.com", "secret", rowsWith({slotRow("1", "CBS")}));
    EXPECT_THAT(utility.messageIDs, IsEmpty());

    // No time zone lies 17 minutes from UTC, so the look-up fails and EST serves instead. The ESPN
    // slot brings up the notice in the same sign-in, which makes two messages.
    platform.clock.setUtcOffset(17min);
    AccountProfile::readData("ann@example.com", "secret", rowsWith({slotRow("1", "ESPN")}));
    EXPECT_THAT(utility.messageIDs, ElementsAre("AP-001", "AP-003"));
    EXPECT_EQ(Timezones::instance().timezone().abbreviation, "EST");
}

TEST_F(Account, AGuestLoadsUnderTheirSlotUntilTheSignOff) {
    // The host is trimmed and put in capitals. It also outlasts clear(), unlike guest mode, the
    // selected slot and the credentials.
    AccountProfile::urlTag().setHost(" Yahoo ");
    AccountProfile::setIsGuestUser(true);
    const LeaguePtr slot = AccountProfile::guestLeague();
    slot->subscription = AccountProfile::descriptorWithSite(slot->subscription, "Yahoo");
    AccountProfile::setSelectedLeague(slot);
    AccountProfile::signIns().mflCredentials = "secret";
    EXPECT_EQ(AccountProfile::getProvider(), "YAHOO");
    EXPECT_EQ(AccountProfile::getType(AccountProfile::loadProductType()), SlotKind::TeamRating);

    AccountProfile::clear();
    EXPECT_FALSE(AccountProfile::isGuestUser());
    EXPECT_EQ(AccountProfile::selectedLeague(), nullptr);
    EXPECT_EQ(AccountProfile::signIns().mflCredentials, "");
    EXPECT_EQ(AccountProfile::urlTag().host(), "YAHOO");
}

TEST_F(Account, ASlotIsStoredOnlyWhenTheLoadedLeagueRenamesIt) {
    signIn();
    const LeaguePtr slot = selectLeagueOf(LeagueProvider::MANUAL);
    league.setDefaultData();
    // With the default data loaded this check stores nothing; the one call counted below comes
    // from the check after the rename.
    slot->checkLeagueAndTeamName();
    league.setLeagueName("Ann's");
    slot->checkLeagueAndTeamName();
    settle();

    EXPECT_EQ(callsOf(Operations::SET_LEAGUE), 1);
    // League and team name are stored as one text with a colon between them, here "Ann's" and
    // "Team 1".
    EXPECT_EQ(localServer.database().leaguesOf(AccountProfile::accountNum()).front().name, "Ann's:Team 1");
    EXPECT_EQ(utility.count("refreshLeagueInfoRows"), 1);
}

/// The sample account, signed in, with the sport data loaded and a blend that takes whatever it is given.
class AccountDocument : public ServerTest, public StoredBlend {
protected:
    AccountDocument() {
        // Registered before signIn(), because signing in already reads the account setup, and the
        // blend in it needs a receiver.
        AccountProfile::setup().setBlend(this);
        loadGlobals();
        signIn();
    }

    void useDefault() override { percents.reset(); }
    void useStored(const std::vector<double>& stored) override { percents = stored; }
    // The blend is handed over in percent but stored as fractions: {25, 75, 0} becomes {0.25,
    // 0.75, 0}. Without a blend there is nothing to divide, and the empty optional is passed on.
    std::optional<std::vector<double>> fractionsToStore() const override {
        auto fractions = percents;
        if (fractions)
            std::ranges::for_each(*fractions, [](double& share) { share /= 100; });
        return fractions;
    }

    void store(const QString& document) { localServer.database().setAccountSetup(account, document); }
    Json stored() { return Json::parse(localServer.database().accountSetup(account).value().toStdString()); }
    // getAccountSetup() just starts the read, and settle() carries it through. A test that needs
    // something to happen during the read calls getAccountSetup() itself.
    void read() {
        AccountProfile::getAccountSetup();
        settle();
    }
    void save() {
        AccountProfile::saveAccountSetup();
        settle();
    }

    // Set before the constructor's body runs, so it may rely on the local server's database but
    // not on the sign-in.
    int account = localServer.database().findAccount(localServer.options().email).value();
    std::optional<std::vector<double>> percents;
};

TEST_F(AccountDocument, EverythingComesBackOnAnotherDeviceExceptTheYahooPassword) {
    SiteSignIns& signIns = AccountProfile::signIns();
    signIns.cbsCredentials = Global::encodeCredentials("ann", "it's");
    signIns.mflCookieValue = "a''b";
    signIns.yahooCredentials = Global::encodeCredentials("ann", "hunter22");
    signIns.espnLeagueListJSON = Json::parse(R"([{"leagueId": 5, "league": "The \"A\" League", "team": "Ann's"}])");
    signIns.YahooLeagueListJSON = Json::array();
    percents = {25, 75, 0};
    Timezones::instance().setTimezone(*Timezones::getTimezoneByAbbreviation("PST"));
    save();
    // The stored document has the user name with an empty password; the full Yahoo credentials
    // stay in the platform's secret store.
    EXPECT_EQ(stored()["yahooCredentials"].get<QString>(), Global::encodeCredentials("ann", ""));

    AccountProfile::clear();
    signIn();
    EXPECT_EQ(signIns.yahooCredentials, Global::encodeCredentials("ann", "hunter22")) << "from the secret store";

    AccountProfile::clear();
    // Without its secrets this device is like a new one, with just the account document to restore
    // from. The CBS credentials are removed too, yet come back whole, as the document holds them
    // with their password.
    for (const char* name : {"demo@example.com/yahooCredentials", "demo@example.com/cbsCredentials"})
        platform.secrets.remove(name);
    signIn();
    EXPECT_EQ(signIns.yahooCredentials, Global::encodeCredentials("ann", ""));
    EXPECT_EQ(signIns.cbsCredentials, Global::encodeCredentials("ann", "it's"));
    // Apostrophes come back unchanged, even doubled ones, whereas the double quotes inside the
    // league name are lost: The "A" League returns as The A League.
    EXPECT_EQ(signIns.mflCookieValue, "a''b");
    EXPECT_EQ(signIns.espnLeagueListJSON,
              Json::parse(R"([{"leagueId": 5, "league": "The A League", "team": "Ann's"}])"));
    // An empty list must come back as an empty list and not as a missing one.
    EXPECT_EQ(signIns.YahooLeagueListJSON, Json::array());
    EXPECT_EQ(percents, std::vector<double>({25, 75, 0}));
    EXPECT_EQ(Timezones::instance().timezone().abbreviation, "PST");
}

TEST_F(AccountDocument, ABlendThatNoLongerFitsTheProvidersIsDroppedWithANotice) {
    std::vector<ProjectionProvider>& providers = SportInfo::instance().projectionProviders;
    // Two shares cover providers 0 and 1 but leave none for providers[2], which is the one the
    // first notice names.
    store(R"({"projectionProviderPercentages": [0.5, 0.5]})");
    read();
    // The three shares of the next document fit the number of providers. With an update time of 0,
    // though, providers[1] can no longer supply its half, so the second notice names it.
    providers[1].setLastUpdated(0);
    store(R"({"projectionProviderPercentages": [0.5, 0.5, 0]})");
    read();

    EXPECT_THAT(utility.messageIDs, ElementsAre("AP-001", "AP-002"));
    EXPECT_THAT(utility.infos.at(0).params, ElementsAre(providers[2].name));
    EXPECT_THAT(utility.infos.at(1).params, ElementsAre(providers[1].name));
    EXPECT_EQ(percents, std::nullopt);
}

TEST_F(AccountDocument, ABlendReadBeforeTheSportDataIsNotLost) {
    // Without providers there is nothing to measure the shares against. They must neither be
    // dropped as unfit nor go missing from the next save.
    SportInfo::instance().clear();
    store(R"({"projectionProviderPercentages": [0.5, 0.5, 0]})");
    read();
    save();
    EXPECT_EQ(stored()["projectionProviderPercentages"], Json({0.5, 0.5, 0}));
}

TEST_F(AccountDocument, NothingIsSavedOverADocumentThatWasNotRead) {
    // A busy answer leaves the load completed and shows no message, while a broken document or a
    // refused connection makes it fail with one. The save is held back in each case, since it
    // would replace a document whose content is unknown. Eleven refusals use up the first attempt
    // and its ten retries.
    const std::vector<std::pair<local::Script, QStringList>> mishaps{
        {answering(Operations::RETRIEVE_ACCOUNT_SETUP, {"ERROR_BUSY"}), {}},
        {answering(Operations::RETRIEVE_ACCOUNT_SETUP, {"SUCCESS", "{broken"}), {"SYNC-002"}},
        {failing(Operations::RETRIEVE_ACCOUNT_SETUP, local::Fault::Refuse, 11), {"SRVR-025"}}};
    for (const auto& [script, messages] : mishaps) {
        utility.forget();
        platform.router.script(script);
        read();
        save();
        EXPECT_EQ(utility.messageIDs, messages);
        EXPECT_EQ(AccountProfile::loadCompleted(), messages.isEmpty());
        EXPECT_EQ(AccountProfile::loadFailed(), !messages.isEmpty());
        EXPECT_EQ(callsOf(Operations::SAVE_ACCOUNT_SETUP), 0);
    }
}

TEST_F(AccountDocument, ASignInMadeDuringAReadOutranksTheStoredOneAndIsSavedAfterIt) {
    store(R"({"cbsCredentials": "old", "espnCredentials": "kept", "mflCredentials": "null"})");
    // The stored text "null" stands for no sign-in, so the value held before the read has to stay.
    const QString mflCredentials = AccountProfile::signIns().mflCredentials;
    AccountProfile::getAccountSetup();
    // The read is still under way here, as nothing has settled yet. The save asked for next must
    // wait for its answer, or "kept" would be missing from what is stored.
    AccountProfile::signIns().cbsCredentials = "new";
    save();

    EXPECT_EQ(stored()["cbsCredentials"], "new");
    EXPECT_EQ(stored()["espnCredentials"], "kept");
    EXPECT_EQ(AccountProfile::signIns().mflCredentials, mflCredentials);

    // Once saved, the local sign-in has lost its priority, and the next read takes over whatever
    // is stored.
    store(R"({"cbsCredentials": "changed elsewhere"})");
    read();
    EXPECT_EQ(AccountProfile::signIns().cbsCredentials, "changed elsewhere");
}

} // namespace
} // namespace tessellor
