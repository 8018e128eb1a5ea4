/*
 * Checks how Yahoo's answers are read and how requests to the relay are written. XML documents
 * become teams, settings or player lists, with no value when the text cannot be parsed. The league
 * list is stored as JSON and read back. For the relay, one test checks the escaping in the request
 * address and another the authorisation data taken from a completion page's address and title.
 */
#include "platform/json.h"
#include "sites/yahoo/answers.h"
#include "sites/yahoo/relay.h"
#include "support/league/league_test.h"

#include <QUrl>

namespace tessellor::yahoo {
namespace {

using testing::ElementsAre;
using testing::Field;

// The default namespace puts the elements inside it under a namespace too, so the parsers are
// tested with qualified elements.
QByteArray document(const QByteArray& content) {
    return R"(<fantasy_content xmlns:yahoo="http://y.example/a" xmlns="http://y.example/b">)" + content +
           "</fantasy_content>";
}

QByteArray team(const QByteArray& key, const QByteArray& name) {
    return "<team><team_key>" + key + "</team_key><name>" + name + "</name></team>";
}

TEST(YahooAnswers, OnlyWhatIsNotXmlIsUnreadable) {
    EXPECT_FALSE(parseTeams("<b>Warning</b: timed out"));
    EXPECT_FALSE(parseSettings(""));
    // An envelope without teams is a valid answer and gives an empty list, which callers can tell
    // from the missing value of an unreadable one.
    EXPECT_THAT(parseTeams(document("")), testing::Optional(testing::IsEmpty()));
    EXPECT_FALSE(parsePlayerList(R"([{"error": "busy"}])"));
}

TEST(YahooAnswers, TeamsOfOneNameAreNumbered) {
    const auto teams =
        parseTeamPlayers(document("<teams>" + team("390.l.1.t.1", "Bears") + team("390.l.1.t.2", "Lions") +
                                  team("390.l.1.t.10", "bears") + "</teams>"));
    ASSERT_TRUE(teams);
    // "Bears" and "bears" count as one name, so both get a number. The team ID is the last part of
    // the key, 10 and not just its last digit.
    EXPECT_THAT(*teams, ElementsAre(Field(&TeamEntry::name, "Bears#1"), Field(&TeamEntry::name, "Lions"),
                                    Field(&TeamEntry::name, "bears#2")));
    EXPECT_EQ(teams->back().team_id(), 10);
}

TEST(YahooAnswers, TheUsersTeamIsNotTakenFromALeagueWithALongerKey) {
    const std::vector<TeamEntry> teams{{"390.l.1.t.2", "Early"}, {"390.l.1.t.5", "Late"}, {"390.l.12.t.3", "Other"}};
    // The text "390.l.1" also begins "390.l.12.t.3", so a bare prefix test would pick "Other". Of
    // the two teams that do match, the last wins; with no match the result is an entry without a
    // name.
    EXPECT_EQ(teamInLeague(teams, "390.l.1").name, "Late");
    EXPECT_EQ(teamInLeague(teams, "390.l.7").name, "");
}

TEST(YahooAnswers, SettingsKeepAbsurdNumbersInBounds) {
    const QByteArray mark = "<stat_position_type><is_only_display_stat>1</is_only_display_stat></stat_position_type>";
    const auto stat = [](const QByteArray& marks) {
        return "<stat><stat_position_types>" + marks + "</stat_position_types></stat>";
    };
    const auto settings = parseSettings(document(
        "<leagues><league><settings><playoff_start_week>-3</playoff_start_week><roster_positions>"
        "<roster_position><count>4000000000</count></roster_position></roster_positions><stat_categories><stats>" +
        stat(mark) + stat(mark + mark) + stat("") + "</stats></stat_categories></settings></league></leagues>"));
    ASSERT_TRUE(settings && settings->size() == 1);
    // A playoff start in week -3 is ignored and leaves 17 weeks. The count of 4000000000 does not
    // fit a signed 32-bit integer, and is cut to the maximum.
    EXPECT_EQ(settings->front().regularSeasonWeeks(), 17);
    EXPECT_EQ(settings->front().roster_positions.at(0).count, LeagueConfiguration::MAX_COUNT);
    const auto isOnlyShown = [](bool value) { return Field(&StatCategory::is_only_display_stat, value); };
    // A category is display-only with exactly one mark; with two marks or none it is not.
    EXPECT_THAT(settings->front().stat_categories,
                ElementsAre(isOnlyShown(true), isOnlyShown(false), isOnlyShown(false)));
}

TEST(YahooAnswers, TheStoredLeagueListReadsBack) {
    const Json stored =
        leagueListToJson({{.league_key = "390.l.7", .name = "North", .num_teams = "12"}}, Numbering::FromOne);
    EXPECT_EQ(stored[0]["leagueId"], 1);
    EXPECT_EQ(stored[0]["provider"], "YAHOO");
    // The account string holds the league key, a 0, an empty field and the number of teams.
    EXPECT_EQ(leagueListFromJson(stored).at(0).accountString(), "390.l.7:0::12");
    EXPECT_TRUE(leagueListFromJson("").empty());
}

using YahooRelay = LeagueTest;

TEST_F(YahooRelay, ValuesCannotBreakOutOfTheQuery) {
    // An ampersand, a space or a number sign in a value is escaped, but the existing %3D is not
    // escaped a second time, and the plus sign stays as it is.
    EXPECT_EQ(generateURL({"a&b", "c%3D+d", "e #f"}, leagueResource("390.l.1&x=1", "/teams")),
              "https://www.tessellor.example/YahooOAuthFiles/yahoogetdata.php?oauth_verifier=a%26b&oauth_token=c%3D+d"
              "&oauth_token_secret=e%20%23f&url=fantasy/v2/leagues;league_keys=390.l.1%26x=1/teams");
}

TEST_F(YahooRelay, OnlyACompleteCompletionPageOfOursAuthorises) {
    const QString page = "https://www.tessellor.example/YahooOAuthFiles/YAHOOFantasyResponse.php";
    // The verifier comes from b and the secret from the title, up to its first ampersand. The
    // token is taken from c if present, still encoded, and otherwise from the title, where it ends
    // at the next ampersand. If the verifier, the secret or both tokens are missing, there is no
    // result. The page's name has to be in the path on the right host; text before an @ is user
    // information and not the host.
    const struct {
        QString address;
        QString title;
        std::optional<YahooOAuth> expected;
    } cases[] = {
        {page + "?a=0&b=ver&c=A%3Dtok%26", "sec&token=other", YahooOAuth{"ver", "A%3Dtok%26", "sec"}},
        {page + "?a=0&b=ver", "sec&token=tok&more", YahooOAuth{"ver", "tok", "sec"}},
        {page + "?a=0&b=ver&c=tok", "sec", YahooOAuth{"ver", "tok", "sec"}},
        {page + "?a=0&b=ver", "sec", std::nullopt},
        {page + "?a=0&b&c=tok", "sec", std::nullopt},
        {page + "?a=0&b=ver&c=tok", "", std::nullopt},
        {page, "sec&token=tok", std::nullopt},
        {"https://evil.example/yahoofantasyresponse.php?a=0&b=ver&c=tok", "sec", std::nullopt},
        {"https://www.tessellor.example@evil.example/yahoofantasyresponse.php?a=0&b=ver&c=tok", "sec", std::nullopt},
        {"https://www.tessellor.example/x?a=yahoofantasyresponse.php&b=ver&c=tok", "sec", std::nullopt},
    };
    for (const auto& [address, title, expected] : cases)
        EXPECT_EQ(readCompletionPage(QUrl(address), title), expected) << address.toStdString();
}

} // namespace
} // namespace tessellor::yahoo
