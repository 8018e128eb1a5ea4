#include "sites/account_string.h"
#include "sites/league_assembly.h"
#include "sites/retrying_request.h"
#include "sites/scoring_vector.h"
#include "support/league/league_test.h"

#include <gmock/gmock.h>

#include <numeric>

namespace tessellor {
namespace {

using local::Fault;

class RetryingRequestTest : public LeagueTest {
protected:
    RetryingRequestTest() {
        platform.router.mount("/", [](const local::Request&) { return local::Answer::text("fine"); });
    }

    RetryingRequest::Step step(int retries) {
        return {.request = [] { return HttpRequest{.url = timeStamped("http://site.test/data?key=secret")}; },
                .read =
                    [this](const QByteArray& answer) {
                        if (answer == "fine")
                            events.append("read");
                        return answer == "fine";
                    },
                .retry = {retries, 500ms},
                .giveUp = [this](const auto& failure) { events.append(failure.text()); }};
    }

    RetryingRequest request;
    QStringList events;
};

TEST_F(RetryingRequestTest, FaultsAndUnreadableAnswersShareOneCountThatRunsOnToTheNextStep) {
    platform.router.script({.fault = Fault::Refuse});
    platform.router.script({.fault = Fault::Garble});
    request.send(step(3));
    platform.scheduler.advance(1min);
    EXPECT_EQ(request.retryCount(), 2);
    EXPECT_NE(platform.router.requests()[0].target, platform.router.requests()[1].target);

    platform.router.script({.fault = Fault::Garble, .times = local::Script::ALWAYS});
    request.send(step(3));
    platform.scheduler.advance(1min);
    EXPECT_EQ(events, QStringList({"read", RetryingRequest::UNREADABLE}));
    EXPECT_EQ(platform.router.count(), 5);
}

TEST_F(RetryingRequestTest, AnInterceptedFailureWaitsToBeResent) {
    platform.router.script({.fault = Fault::ErrorStatus});
    RetryingRequest::Step intercepting = step(3);
    intercepting.intercept = [](const auto& failure) { return failure.response.status != 0; };
    request.send(intercepting);
    platform.scheduler.advance(1min);
    EXPECT_FALSE(request.isActive());
    EXPECT_TRUE(events.isEmpty());

    request.resend();
    platform.scheduler.advance(1min);
    EXPECT_EQ(events, QStringList{"read"});
    EXPECT_EQ(request.retryCount(), 0);
}

TEST_F(RetryingRequestTest, CancellingDropsTheRepeat) {
    platform.router.script({.fault = Fault::Refuse});
    request.send(step(3));
    platform.scheduler.advance(100ms);
    request.cancel();
    request.resend();
    platform.scheduler.advance(1min);
    EXPECT_TRUE(events.isEmpty());
    EXPECT_EQ(platform.router.count(), 1);
}

TEST(AccountString, ReadsAndRewritesFields) {
    AccountString account("77:null:user:pass:word");
    EXPECT_EQ(account.field(1), "null");
    EXPECT_EQ(account.value(1), "");
    EXPECT_EQ(account.field(9), "");
    EXPECT_EQ(account.rest(3), "pass:word");

    account = AccountString("77");
    account.setField(2, "session");
    EXPECT_EQ(account.toString(), "77::session");
}

TEST(LeagueAssembly, NumbersNamesakesInEitherStyle) {
    using enum LeagueAssembly::Namesakes;
    const QStringList names{"Sharks", "Jets", "sharks"};
    EXPECT_EQ(LeagueAssembly::distinctNames(names, FirstKeepsName), QStringList({"Sharks", "Jets", "sharks#1"}));
    EXPECT_EQ(LeagueAssembly::distinctNames(names, AllNumbered), QStringList({"Sharks#1", "Jets", "sharks#2"}));
}

using ScoringVectorTest = LeagueTest;

TEST_F(ScoringVectorTest, AnOffensivePositionsItemsAreCutIntoFourGroups) {
    const int kicker = league.addPosition({"K", PositionType::OFFENSIVE_PLAYER});
    std::vector<double> items = ScoringVector::zeros(PositionType::OFFENSIVE_PLAYER);
    ASSERT_EQ(items.size(), ScoringVector::OFFENSIVE_ITEMS);
    std::iota(items.begin(), items.end(), 0);

    ScoringVector::write(league, kicker, items);
    EXPECT_EQ(league.getScoringRulePoints(ScoringRule::KICKING, kicker)->front(), 38);
    EXPECT_EQ(league.getScoringRulePoints(ScoringRule::TEAM_DEFENSE, kicker), nullptr);
    EXPECT_EQ(ScoringVector::read(league, kicker), items);
}

} // namespace
} // namespace tessellor
