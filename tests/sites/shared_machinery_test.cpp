/*
 * Tests the helpers for site clients one by one: the request that repeats itself, the
 * colon-separated account string, the numbering of namesakes, the lineup slots with their starter
 * maxima, and the flat list of scoring items. The request tests script faults into the local
 * router and advance the scheduler, while the league tests write into the fixture's league and
 * read it back.
 */
#include "sites/account_string.h"
#include "sites/league_assembly.h"
#include "sites/retrying_request.h"
#include "sites/scoring_vector.h"
#include "support/league/league_test.h"
#include "support/sites/league_summary.h"

#include <gmock/gmock.h>

#include <numeric>

namespace tessellor {
namespace {

using local::Fault;

class RetryingRequestTest : public LeagueTest {
protected:
    // Any path answers "fine" unless a scripted fault takes the place of the answer.
    RetryingRequestTest() {
        platform.router.mount("/", [](const local::Request&) { return local::Answer::text("fine"); });
    }

    // Logs a successful read or the final failure in events. Returning false from read marks the
    // answer as unreadable and leads to a retry. The request is a function, called anew for each
    // attempt, so that each gets a time stamp of its own.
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
    // One refusal and one garbled answer have been retried, and the third request was read.
    EXPECT_EQ(request.retryCount(), 2);
    EXPECT_NE(platform.router.requests()[0].target, platform.router.requests()[1].target);

    platform.router.script({.fault = Fault::Garble, .times = local::Script::ALWAYS});
    request.send(step(3));
    platform.scheduler.advance(1min);
    EXPECT_EQ(events, QStringList({"read", RetryingRequest::UNREADABLE}));
    // The second step starts with 2 of its 3 retries already used. Its first request fails, the
    // one retry left fails too, and it gives up: 3 requests before and 2 now make 5.
    EXPECT_EQ(platform.router.count(), 5);
}

TEST_F(RetryingRequestTest, AnInterceptedFailureWaitsToBeResent) {
    platform.router.script({.fault = Fault::ErrorStatus});
    RetryingRequest::Step intercepting = step(3);
    intercepting.intercept = [](const auto& failure) { return failure.response.status != 0; };
    request.send(intercepting);
    platform.scheduler.advance(1min);
    // An intercepted failure is neither retried nor passed to giveUp. The step is kept, though, so
    // resend() can repeat it later, and the retry count stays at 0.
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
    // The repeat is due 500 ms after the refusal, so it is still pending when cancel() comes. The
    // cancelled step is forgotten too, which is why resend() sends nothing.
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
    // Fields count from 0. field() gives the raw text, while value() takes the word "null" for an
    // empty field. A field past the end is empty rather than an error, and rest() keeps the colons
    // inside it.
    EXPECT_EQ(account.value(1), "");
    EXPECT_EQ(account.field(9), "");
    EXPECT_EQ(account.rest(3), "pass:word");

    account = AccountString("77");
    // Setting a field past the end fills the gap with empty ones, here field 1.
    account.setField(2, "session");
    EXPECT_EQ(account.toString(), "77::session");
}

TEST(LeagueAssembly, NumbersNamesakesInEitherStyle) {
    using enum LeagueAssembly::Namesakes;
    const QStringList names{"Sharks", "Jets", "sharks"};
    // Names are compared without regard to case but keep their own spelling. When the first keeps
    // its name, the second is #1; when both are numbered, it is #2.
    EXPECT_EQ(LeagueAssembly::distinctNames(names, FirstKeepsName), QStringList({"Sharks", "Jets", "sharks#1"}));
    EXPECT_EQ(LeagueAssembly::distinctNames(names, AllNumbered), QStringList({"Sharks#1", "Jets", "sharks#2"}));
}

using LineupRowsTest = LeagueTest;

TEST_F(LineupRowsTest, EachSetOfPositionsStartsNoMoreThanItsRowsHold) {
    using Row = std::pair<QStringList, CommonModules::StarterLimits>;
    // A maximum is expected only where the slots would let in more starters than the rows do. In
    // the first case RB fits five slots, but its row and the flex row hold 3 + 1 = 4. In the
    // second, the minimums take 6 of 8 slots; a position filling both others would reach 4, above
    // its row's 3. In the third, the slots and the limits agree, so there is none.
    const struct {
        const char* league;
        int starters;
        std::vector<Row> rows;
        QStringList maxima;
    } cases[] = {
        // The slots are QB, RB, RB, WR, WR, RB/WR, TE, RB/TE, the flex row's and K, which hold the receivers to four.
        {"a flex row of the site's own beside the rows of its positions",
         10,
         {{{"QB"}, {1, 1}},
          {{"RB"}, {2, 3}},
          {{"WR"}, {2, 3}},
          {{"TE"}, {1, 2}},
          {{"QB", "RB", "WR", "TE"}, {1, 1}},
          {{"K"}, {1, 1}}},
         {"RB 4", "QB/RB 5"}},
        {"rows that share the slots left over", 8, {{{"DL"}, {2, 3}}, {{"LB"}, {2, 3}}, {{"DB"}, {2, 3}}}, {"DL 3"}},
        {"rows whose slots are their limit", 4, {{{"QB"}, {1, 1}}, {{"RB", "WR"}, {1, 3}}}, {}},
    };
    for (const auto& [name, starters, rows, expected] : cases) {
        SCOPED_TRACE(name);
        league.clear();
        std::vector<LeagueAssembly::StarterRow> starterRows;
        for (const auto& [positions, limits] : rows) {
            LineupSlot positionIDs;
            for (const QString& position : positions) {
                // A flex row names positions that earlier rows have added. They must keep their
                // IDs, so a position is added only when the league does not know it.
                if (league.getPositionID(position) < 0)
                    league.addPosition({position, PositionType::OFFENSIVE_PLAYER});
                positionIDs.push_back(league.getPositionID(position));
            }
            starterRows.push_back({positionIDs, limits});
        }
        LeagueAssembly::setLineupSlots(league, starters, 0, starterRows);

        EXPECT_EQ(starterMaximumNames(), expected);
    }
}

using ScoringVectorTest = LeagueTest;

TEST_F(ScoringVectorTest, AnOffensivePositionsItemsAreCutIntoFourGroups) {
    const int kicker = league.addPosition({"K", PositionType::OFFENSIVE_PLAYER});
    std::vector<double> items = ScoringVector::zeros(PositionType::OFFENSIVE_PLAYER);
    ASSERT_EQ(items.size(), ScoringVector::OFFENSIVE_ITEMS);
    // Each item holds its own index, so a value shows where it came from: the kicking group must
    // begin with item 38. An item that was lost or moved would show when the list is read back.
    std::iota(items.begin(), items.end(), 0);

    ScoringVector::write(league, kicker, items);
    EXPECT_EQ(league.getScoringRulePoints(ScoringRule::KICKING, kicker)->front(), 38);
    EXPECT_EQ(league.getScoringRulePoints(ScoringRule::TEAM_DEFENSE, kicker), nullptr);
    EXPECT_EQ(ScoringVector::read(league, kicker), items);
}

} // namespace
} // namespace tessellor
