/*
 * Holds readStatDocument() to its contract: a JSON object of player IDs, each with a list of
 * periods that are lists of stats, becomes a map of StatVectors, while malformed, truncated or
 * oversized text yields no value. The tests go from loosely typed but legal JSON through broken
 * and odd input to the size limits. The last one compares a whole sample document with the season
 * it was written from.
 */
#include "projections/stat_document.h"

#include "local_server/sample/documents.h"
#include "local_server/sample/season.h"
#include "platform/json.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

namespace tessellor {
namespace {

using testing::ElementsAre;
using testing::IsNan;

// Copies the stats into a vector, a type that the matchers and ASSERT_EQ can compare and print.
std::vector<double> values(StatVector stats) {
    return {stats.begin(), stats.end()};
}

TEST(StatDocument, ReadsLooselyTypedStatsAndKeepsGaps) {
    const auto document = readStatDocument(R"( {"7": [[0, -1.5e1, "2.5", null, "n/a", 0.25], null, [], [3]],
                                                "about": {"a": ["]", "\"}"]}, "\u0038": [[1e999]]} )");
    ASSERT_TRUE(document);
    EXPECT_EQ(document->size(), 2);
    const StatVectors& periods = document->at("7");
    // A null reads as 0, but text that is no number reads as NaN, and so does 1e999 below, which
    // no double can hold. A number in quotes counts as a number.
    EXPECT_THAT(values(periods[0]), ElementsAre(0, -15, 2.5, 0, IsNan(), 0.25));
    // Period 1 is null and period 2 an empty list, while 4 and -1 lie outside the four periods
    // given. All of them read as empty instead of failing.
    EXPECT_TRUE(periods[1].empty() && periods[2].empty() && periods[4].empty() && periods[-1].empty());
    EXPECT_THAT(values(periods[3]), ElementsAre(3));
    EXPECT_THAT(values(document->at("8")[0]), ElementsAre(IsNan()));
}

TEST(StatDocument, RefusesWhatIsNoWellFormedObject) {
    for (const char* text : {"", "null", "[[1]]", "<html>", "{7: []}", R"({"7": [[1,]]})", R"({"7": [[1 2]]})",
                             R"({"7": [[-]]})", R"({"7": [[nan]]})", R"({"7": []} x)"})
        EXPECT_FALSE(readStatDocument(text)) << text;
    // A parser that calls itself for each bracket could run out of stack here, so the depth has to
    // be limited.
    EXPECT_FALSE(readStatDocument("{\"7\":" + std::string(100'000, '[')));

    const std::string whole = R"({"7": [[0, -1.5, "a\"b"], null]})";
    // Stops one character short of the whole text, so each proper prefix has to be refused, the
    // empty one included.
    for (std::size_t length = 0; length < whole.size(); ++length)
        EXPECT_FALSE(readStatDocument(whole.substr(0, length))) << length;
}

// A stat, player or period of any other kind is only checked, and makes nothing, however large it is.
TEST(StatDocument, OddValuesAreCheckedButNotKept) {
    std::string list = "[0";
    for (int number = 1; number < 48; ++number)
        list += ", " + std::to_string(number) + ".5";
    list += ']';
    std::string text = R"({"odd": {"a": )" + list + "}";
    // Period 0 is the plain list, and period 1 holds a list, a 3 and an object. The list and the
    // object each leave a single NaN in their place, so the 3 keeps its index 1.
    for (int player = 0; player < 200; ++player)
        text += ", \"" + std::to_string(player) + "\": [" + list + ", [" + list + ", 3, {\"b\": " + list + "}]]";
    const auto document = readStatDocument(text + '}');
    ASSERT_TRUE(document);
    // "odd" has an object where its periods should be and is not counted, which leaves the 200
    // numbered players.
    EXPECT_EQ(document->size(), 200);
    EXPECT_THAT(values(document->at("199")[1]), ElementsAre(IsNan(), 3, IsNan()));

    // Whatever the general parser makes of them.
    for (const std::string odd : {"[1,]",
                                  "[1 2]",
                                  "{\"b\" 1}",
                                  "{1: 2}",
                                  "[nan]",
                                  "[\"a]",
                                  "[1e999]",
                                  "[1e-999]",
                                  "[-0, 1E+2, 2e-3, 0.5]",
                                  "[01]",
                                  "[1.]",
                                  "[.5]",
                                  "[1e]",
                                  "[1e+]",
                                  "[+1]",
                                  "[- 1]",
                                  "[1 .5]",
                                  "[-]",
                                  "[0x1]",
                                  "[ 1 , 2 ]",
                                  "[tru]",
                                  "[truex]",
                                  "[true, false, null]",
                                  "[[[]], {}]",
                                  R"({"a": 1,})",
                                  R"({"a" : [ ] })",
                                  R"({"\"": 1})",
                                  "[1,,2]",
                                  "[123456789012345678901234567890]",
                                  R"(["\u00"])",
                                  R"(["a\tb"])",
                                  "[\"\x01\"]",
                                  "[\"\xff\"]",
                                  R"(["]"])"}) {
        // With exceptions turned off, a failed parse gives a discarded value. That verdict is the
        // expectation, so the two parsers must agree on every text: [01] is refused by both, [ 1 ,
        // 2 ] accepted by both.
        const bool isJson = !Json::parse(odd, nullptr, false).is_discarded();
        // Each odd text stands in the place of a stat, where lists and objects are checked without
        // being kept.
        EXPECT_EQ(readStatDocument(R"({"7": [[)" + odd + "]]}").has_value(), isJson) << odd;
    }
}

TEST(StatDocument, RefusesMoreThanAnyProviderSends) {
    const auto repeated = [](const std::string& text, int times) {
        std::string all;
        for (int time = 0; time < times; ++time)
            all += (time > 0 ? "," : "") + text;
        return all;
    };
    // All but the last entry share the key "1", and still the text is refused, so the limit counts
    // the entries read and not the distinct players.
    const std::string players = repeated(R"("1": [])", MOST_PLAYERS_IN_A_STAT_DOCUMENT) + R"(, "2": [])";
    const std::string periods = repeated("[]", MOST_PERIODS_IN_A_STAT_DOCUMENT);
    const std::string stats = repeated("0", MOST_STATS_IN_A_STAT_DOCUMENT);
    // Player "1" fills the limit exactly and player "2" goes one beyond it. Periods and stats are
    // therefore counted over the whole document, not per player.
    for (const std::string& text : {'{' + players + '}', R"({"1": [)" + periods + R"(], "2": [[]]})",
                                    R"({"1": [[)" + stats + R"(]], "2": [[0]]})"}) {
        EXPECT_FALSE(readStatDocument(text)) << text.substr(0, 40);
        // Cutting off player "2" and closing the brace again leaves a document exactly at the
        // limit, which must be accepted.
        EXPECT_TRUE(readStatDocument(text.substr(0, text.rfind(", \"2\"")) + '}')) << text.substr(0, 40);
    }
}

TEST(StatDocument, ReadsTheSampleSeasonExactly) {
    const SampleSeason season(SampleSize::Small);
    const auto document = readStatDocument(SampleDocuments::statProjections(season, 1, false).toStdString());
    ASSERT_TRUE(document);
    for (int player = 0; player < std::ssize(season.players()); ++player) {
        const StatVectors& periods = document->at(season.player(player).statsID);
        for (int period = 1; period <= SampleSeason::PERIODS; ++period)
            ASSERT_EQ(values(periods[period - 1]), season.projection(1, player, period));
    }
}

} // namespace
} // namespace tessellor
