/*
 * Checks the shared state and text helpers in Global. Requests go to a source that holds its
 * handler back, so a test can look at the state while a request is pending and then supply the
 * answer itself. Good answers update the clock, addresses or sport data; refused or damaged ones
 * must leave the earlier values alone. The text helpers at the end need no source, and most of
 * them run without the fixture.
 */
#include "platform/encoding.h"
#include "platform/json.h"
#include "support/league/league_test.h"

namespace tessellor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using Answer = GlobalSource::Answer;

// Lies 29 days and 10 hours after the end of week 1. Week 5 ends after 28 of those days, so this
// is week 6.
constexpr qint64 IN_WEEK_6 = 1'476'273'600'000;

/// Keeps the handler of the latest request, for the test to answer.
struct HeldSource : GlobalSource {
    void getServerTime(Handler handler) override { answer = std::move(handler); }
    void getEnvironmentData(Handler handler) override { answer = std::move(handler); }
    void retrieveSportInfo(const QString&, const QString&, Handler handler) override { answer = std::move(handler); }

    Handler answer;
};

Answer successWith(const QByteArray& bytes) {
    return {.status = "SUCCESS", .bytes = bytes};
}

class GlobalTest : public LeagueTest {
protected:
    // Global gets a pointer to the member, so requests must not outlast the fixture.
    GlobalTest() { Global::setSource(&source); }

    // Both flags must be down while a request is pending, even if an earlier one had completed or
    // failed. An empty optional stands for a source that gave up.
    void answerSportInfo(const std::optional<Answer>& answer) {
        Global::retrieveSportInfo();
        EXPECT_FALSE(Global::sportInfoLoadComplete());
        EXPECT_FALSE(Global::sportInfoLoadFailed());
        source.answer(answer);
    }

    // Sport data travel as zlib-compressed JSON, so the damaged answers below are built with
    // successWith() instead.
    static Answer metaOf(const Json& document) { return successWith(zlibCompress(writeJson(document))); }

    HeldSource source;
};

TEST_F(GlobalTest, TheServerClockRunsInWholeSecondsEvenWhileTheDeviceSleeps) {
    EXPECT_EQ(Global::currentTime(), platform.clock.now());
    Global::getServerTime();
    source.answer(Answer{"SUCCESS", 5'000'123, {}});
    EXPECT_EQ(Global::currentTime(), 5'000'123);

    // The device's wall clock is set back to 0, which must not matter: elapsed time is counted
    // separately. Of the hour and 999 ms, the incomplete second is dropped.
    platform.clock.skip(1h + 999ms);
    platform.clock.setNow(0);
    EXPECT_EQ(Global::currentTime(), 5'000'123 + 3'600'000);
}

// The 5 in a refused answer is ignored and the device's time stays in use. Both callbacks still
// come, in this order.
TEST_F(GlobalTest, ARefusedClockStillSettlesTheTimeZone) {
    platform.clock.setUtcOffset(9h);
    Global::getServerTime();
    source.answer(Answer{"FAILED", 5, {}});

    EXPECT_EQ(Global::currentTime(), platform.clock.now());
    EXPECT_THAT(utility.calls, ElementsAre("onServerTimeRetrieved", "onTimezoneUpdated"));
    EXPECT_EQ(model.timezones.timezone().abbreviation, "KST");
    EXPECT_EQ(model.timezones.timezoneMode(), TimezoneMode::Detected);
}

TEST_F(GlobalTest, EnvironmentValuesRunToTheEndOfTheirLine) {
    Global::getEnvironmentData();
    source.answer(Answer{.status = "FAILED", .bytes = "espnServer=ignored"});
    EXPECT_EQ(Global::CBS_SCRAPPER_SERVER_URL(), Global::ROBOT_URL());

    Global::getMobileEnvironmentData();
    // The later espnServer line wins, its value keeps the second equals sign, and the carriage
    // return is removed. The CBS address follows the ESPN one, while the YahooServer line has no
    // effect.
    source.answer(
        successWith("espnServer=old\nespnServer=http://g/?a=b\r\nYahooServer=x\nnoise\nemergencyNotice=Déjà"));
    EXPECT_EQ(Global::ESPN_SCRAPPER_SERVER_URL(), "http://g/?a=b");
    EXPECT_EQ(Global::CBS_SCRAPPER_SERVER_URL(), "http://g/?a=b");
    EXPECT_EQ(Global::YAHOO_SCRAPPER_SERVER_URL(), "");
    EXPECT_EQ(Global::EMERGENCY_NOTICE(), "Déjà");
}

TEST_F(GlobalTest, SportDataBringTheGamesOfTheCurrentWeek) {
    // The weekly schedules are JSON documents held as strings inside the outer one, so they are
    // parsed separately. Numbers may come as text and IDs as numbers.
    const Json meta{{"projectionProviders", {{{"name", "A"}, {"lastUpdated", "70"}}, {{"name", "B"}}}},
                    {"players", {{{"lastName", "Al Bo"}, {"IDs", {17, "c9"}}}}},
                    {"byePeriods", {{"1", "10"}}},
                    {"nflSchedule",
                     {{"1", R"({"Schedule":[{"awayteam":"CHI","hometeam":"CIN","gametime":1}]})"},
                      {"6", R"({"Schedule":[{"awayteam":"ATL","hometeam":"HOU","gametime":"77"},
                                {"awayteam":"???","hometeam":"BUF","gametime":88},
                                {"awayteam":"LV","hometeam":"LAC","gametime":99},
                                {"awayteam":"JAX","hometeam":"LA","gametime":66}]})"}}}};
    Global::setCurrentTime(IN_WEEK_6);
    answerSportInfo(metaOf(meta));

    const SportInfo& sport = model.sportInfo;
    EXPECT_TRUE(Global::sportInfoLoadComplete());
    EXPECT_EQ(sport.scheduleWeekNumber, 6);
    // Each game is entered under both teams' numbers. The unknown opponent of BUF has none, so
    // BUF's matchup is 0 and only its own game time is stored.
    EXPECT_THAT(sport.gameSchedule, ElementsAre(Pair(1, 77), Pair(2, 88), Pair(13, 99), Pair(14, 66), Pair(24, 99),
                                                Pair(30, 66), Pair(34, 77)));
    EXPECT_THAT(sport.matchups, ElementsAre(Pair(1, 34), Pair(2, 0), Pair(13, 24), Pair(14, 30), Pair(24, 13),
                                            Pair(30, 14), Pair(34, 1)));
    EXPECT_THAT(sport.players.at(0).IDs, ElementsAre("17", "c9"));
    EXPECT_EQ(sport.projectionProviders.at(0).lastChecked(), 70);
    EXPECT_EQ(sport.getProjectionProviderIndex("B"), 1);

    Global::setCurrentTime(0);
    answerSportInfo(metaOf(Json::object()));
    EXPECT_EQ(sport.scheduleWeekNumber, 1) << "before the season";
    EXPECT_EQ(sport.players.size(), 1) << "what a document leaves out is kept";
}

TEST_F(GlobalTest, UnusableSportDataAreReportedOnceAndChangeNothing) {
    answerSportInfo(metaOf({{"sport", "kept"}}));
    // The last answer is well formed outside but has a broken schedule for week 6. Its sport must
    // not be taken over either, so nothing may be applied before everything has been parsed.
    for (const Answer& answer : {Answer{.status = "NO_SUCH_FILE", .bytes = {}}, successWith("not zlib"),
                                 successWith(zlibCompress("{\"sport\":")), metaOf(Json::array()),
                                 metaOf({{"sport", "lost"}, {"nflSchedule", {{"6", "{"}}}})}) {
        utility.forget();
        answerSportInfo(answer);
        EXPECT_TRUE(Global::sportInfoLoadFailed());
        EXPECT_THAT(utility.messageIDs, ElementsAre("SRVR-033"));
        EXPECT_EQ(model.sportInfo.sport, "kept");
    }

    utility.forget();
    answerSportInfo(std::nullopt);
    EXPECT_TRUE(Global::sportInfoLoadFailed());
    EXPECT_THAT(utility.messageIDs, IsEmpty()) << "a source that gives up has told the user itself";
}

TEST_F(GlobalTest, PeriodLabelsFollowTheWeekIndex) {
    for (int entry = 0; entry < 20; ++entry)
        model.sportInfo.longPeriodLabels.append(QString::number(entry));
    league.setNumRegSeasonWeeks(16);
    league.setNumPlayoffTeams(1);

    // Within the 16 weeks the week itself is the index. Weeks 19 and 20 use the entry one lower,
    // and 17 and -1 fall back to entry 0.
    for (const auto& [week, label] : {std::pair{0, "0"}, {16, "16"}, {17, "0"}, {19, "18"}, {20, "19"}, {-1, "0"}})
        EXPECT_EQ(Global::getLongPeriodLabel(week), label) << week;
    EXPECT_EQ(Global::getShortPeriodLabel(3), "");
}

// Put between quotes and parsed as JSON, the text must come back unchanged, with its quotes,
// backslash and control characters. The other pair of functions doubles single quotes and halves
// them again.
TEST(GlobalText, EscapedTextCannotLeaveItsJsonString) {
    const QString name = "a\\\",\"x\":\"\n\x01";
    const auto parsed = parseJson(('"' + Global::encodeJSONEscapeCharacter(name) + '"').toUtf8());
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->get<QString>(), name);
    EXPECT_EQ(Global::encodeEscapeCharacter("O'Neil''s"), "O''Neil''''s");
    EXPECT_EQ(Global::decodeEscapeCharacter("O''Neil''''s"), "O'Neil''s");
}

// Decoding makes one pass, so "&amp;lt;" ends as "&lt;" and not as a bracket. Unknown entities
// vanish, but an ampersand on its own stays.
TEST(GlobalText, MarkupIsResolvedOrDropped) {
    for (const auto& [html, text] : {std::pair{"a &amp; b", "a & b"},
                                     {"x &bogus; y", "x  y"},
                                     {"5 & 6", "5 & 6"},
                                     {"&Rho;&apos;", "Ρ'"},
                                     {"&#39;", ""},
                                     {"&amp;lt;", "&lt;"}})
        EXPECT_EQ(Global::htmlDecode(html), text);
    EXPECT_EQ(Global::htmlEscape("a<b&c"), "a&lt;b&amp;c");
    EXPECT_EQ(Global::removeHTMLTag("<b>1</b> < 2"), "1 < 2");
}

// A name made of symbols alone becomes an underscore, whereas a blank one becomes empty. The last
// character takes two UTF-16 units and must not be split.
TEST(GlobalText, SymbolsGoWholeOrNotAtAll) {
    for (const auto& [name, clean] :
         {std::pair{"  ", ""}, {" Team™ ", "Team"}, {"🏈🔥", "_"}, {"Go😀Go", "GoGo"}, {"𠀋", "𠀋"}})
        EXPECT_EQ(Global::removeSpcialCharacters(name), clean);
}

TEST(GlobalText, CredentialsSplitAtTheFirstSeparator) {
    EXPECT_EQ(Global::encodeCredentials("me", ""), "bWU6Og==");
    // The password holds separators of its own and comes back whole, since the first one splits.
    // Line breaks inside the encoded text are ignored.
    const Credentials decoded = Global::decodeCredentials(Global::encodeCredentials("zoë", "a::b").insert(4, "\r\n"));
    EXPECT_EQ(decoded.user, "zoë");
    EXPECT_EQ(decoded.password, "a::b");
}

// The instant is 04:05 UTC, five past midnight in the user's zone. The default format writes that
// hour as 24, the twelve-hour pattern as 12 AM.
TEST_F(GlobalTest, DatesAreWrittenInTheUsersZone) {
    const QDateTime justAfterMidnight = Global::parseEPOCHTime(1'473'739'500);
    EXPECT_EQ(Global::formatDate(justAfterMidnight), "09/13/16 24:05");
    EXPECT_EQ(Global::formatDate(justAfterMidnight, "YYYY M LL:NN A"), "2016 9 12:05 AM");
    EXPECT_EQ(Global::formatDate(Global::parseEPOCHTime(std::nan(""))), "");
}

} // namespace
} // namespace tessellor
