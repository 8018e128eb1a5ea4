#include "sites/espn/espn_test.h"

namespace tessellor {
namespace {

using local::EspnStandIn;
using testing::IsEmpty;

class EspnSignIn : public EspnTest {
protected:
    SignInResult signInWith(const QString& password) {
        authentication.loginESPN(EspnStandIn::USER, password, 0);
        settle();
        return authentication.AuthenticationResult();
    }

    SiteSignIns& stored = AccountProfile::signIns();
};

TEST_F(EspnSignIn, OnlyASignInThatWorksChangesTheAccount) {
    ASSERT_EQ(signInWith(EspnStandIn::PASSWORD), SignInResult::SignedIn);
    EXPECT_EQ(stored.espnSessionID, authentication.SessionID());
    ASSERT_EQ(espn::storedLeagues().size(), 2);
    EXPECT_EQ(espn::storedLeagues()[1].leagueId, EspnStandIn::DRAFT_LEAGUE_ID);
    const Json before = stored.toDocument();

    EXPECT_EQ(signInWith("typo"), SignInResult::Failed);
    EXPECT_EQ(authentication.AuthenticationFailureMessage(), "Invalid username or password");
    EXPECT_THAT(utility.messageIDs, IsEmpty());

    answerWith("r=llist", "{}", ALWAYS);
    EXPECT_EQ(signInWith("other"), SignInResult::Failed);
    EXPECT_FALSE(authentication.wasRefused());
    EXPECT_EQ(stored.toDocument(), before);
}

TEST_F(EspnSignIn, SkipsAPageInFrontOfTheAnswerAndSendsThePasswordWhole) {
    const QString credentials = Global::encodeCredentials("demo", "a long one::with colons?>>");
    answerWith("r=llist", R"(<html lang="en">{Please wait}</html> {"session": "s9"})");
    authentication.authentication({.leagueId = 4, .accountNum = "1::" + credentials});
    settle();
    EXPECT_EQ(authentication.SessionID(), "s9");
    EXPECT_EQ(count("r=llist&c=" + credentials.toUtf8() + "&a=4&"), 1);
}

TEST_F(EspnSignIn, RepeatsFiveTimesUnlessTheGatewaySaysNotTo) {
    answerWith("r=llist", error("Busy"), ALWAYS);
    EXPECT_EQ(signInWith("any"), SignInResult::Failed);
    EXPECT_EQ(count("r=llist"), 6);
    EXPECT_EQ(utility.messageIDs, QStringList(6, "EspnAuthentication-003") << "EspnAuthentication-002");
    EXPECT_EQ(utility.warnings.back().params, QStringList{"6"});

    startAfresh();
    answerWith("r=llist", R"({"fatalError": "Account Locked", "retry": false})");
    EXPECT_EQ(signInWith("any"), SignInResult::Failed);
    ASSERT_EQ(utility.messageIDs, QStringList{"EspnAuthentication-001"});
    EXPECT_EQ(utility.errors[0].params, QStringList{"Account Locked"});
}

} // namespace
} // namespace tessellor
