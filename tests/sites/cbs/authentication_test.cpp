#include "sites/cbs/cbs_test.h"

namespace tessellor {
namespace {

using local::CbsStandIn;
using local::Fault;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class CbsSignIn : public CbsTest {
protected:
    SignInResult signInAs(const QString& user = CbsStandIn::USER, const QString& password = CbsStandIn::PASSWORD) {
        authentication.clear();
        authentication.loginCBS(user, password, "0", 0);
        EXPECT_TRUE(platform.scheduler.runUntil([&] { return !authentication.isUnderWay(); }, 2h));
        return authentication.AuthenticationResult();
    }
};

TEST_F(CbsSignIn, KeepsOnlyCredentialsThatWork) {
    ASSERT_EQ(signInAs(), SignInResult::SignedIn);
    const SiteSignIns working = AccountProfile::signIns();
    EXPECT_EQ(working.cbsSessionID, authentication.SessionID());

    EXPECT_EQ(signInAs("demo", "typo"), SignInResult::Failed);
    EXPECT_EQ(authentication.AuthenticationFailureMessage(), "Invalid username or password");
    EXPECT_EQ(AccountProfile::signIns().cbsCredentials, working.cbsCredentials);
    EXPECT_EQ(AccountProfile::signIns().cbsSessionID, working.cbsSessionID);
    EXPECT_THAT(utility.messageIDs, IsEmpty());

    answerWith("r=download", error("League Expired"));
    EXPECT_EQ(signInAs(), SignInResult::Failed);
    EXPECT_EQ(authentication.AuthenticationFailureMessage(), "");
}

TEST_F(CbsSignIn, SendsTwelveCharactersOfThePasswordAsUnescapedBase64) {
    signInAs("u", "~~~???::5678-and-more");
    EXPECT_THAT(platform.router.requests("r=download").front().target.toStdString(),
                HasSubstr("/scrapper/cbs-0.5.cgi?1=1&r=download&c=dTo6fn5+Pz8/Ojo1Njc4&l=0&a=0&"));
}

TEST_F(CbsSignIn, GivesUpWithOneError) {
    const auto answer = [](const QByteArray& body) {
        return local::Script{.fault = Fault::Replace, .answer = local::Answer::json(body)};
    };
    const struct {
        local::Script script;
        int attempts;
        int warnings;
        const char* report;
    } cases[] = {
        {{.fault = Fault::Refuse}, 22, 0, "CBSAuthentication-001"},
        {answer("{}"), 22, 0, "CBSAuthentication-001"},
        {answer(error("Request to CBS server timed out")), 6, 6, "CBSAuthentication-001"},
        {{.fault = Fault::Silence}, 6, 6, "CBSAuthentication-010"},
        {answer(error("League expired")), 1, 0, "CBSAuthentication-004"},
        {answer(R"({"fatalError": "Closed"})"), 1, 0, "CBSAuthentication-002"},
    };
    for (auto [script, attempts, warnings, report] : cases) {
        SCOPED_TRACE(script.answer.body.toStdString() + report);
        startAfresh();
        script.times = ALWAYS;
        platform.router.script(script);
        EXPECT_EQ(signInAs(), SignInResult::Failed);
        platform.scheduler.advance(1h);
        EXPECT_EQ(count("r=download"), attempts);
        EXPECT_EQ(utility.warnings.size(), warnings);
        ASSERT_EQ(utility.errors.size(), 1);
        EXPECT_EQ(utility.errors[0].id, report);
        EXPECT_EQ(AccountProfile::signIns().cbsSessionID, "");
    }
}

TEST_F(CbsSignIn, TakesTheLateAnswerOfAnEarlierAttempt) {
    platform.router.script({.fault = Fault::Delay, .matching = "r=download", .times = 2, .delay = 200s});
    ASSERT_EQ(signInAs(), SignInResult::SignedIn);
    platform.scheduler.advance(1h);
    EXPECT_EQ(count("r=download"), 2);
    EXPECT_EQ(AccountProfile::signIns().cbsSessionID, "session1");
    EXPECT_THAT(utility.messageIDs, ElementsAre("CBSAuthentication-003"));
    EXPECT_EQ(utility.count("hideError"), 1);
}

TEST_F(CbsSignIn, LeavesNothingInAnAccountThatHasSignedOff) {
    authentication.loginCBS(CbsStandIn::USER, CbsStandIn::PASSWORD, "0", 0);
    AccountProfile::clear();
    settle();
    EXPECT_EQ(AccountProfile::signIns().cbsCredentials, "");
}

} // namespace
} // namespace tessellor
