#include "projections/stat_document.h"

#include "local_server/sample/documents.h"
#include "local_server/sample/season.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

namespace tessellor {
namespace {

using testing::ElementsAre;
using testing::IsNan;

std::vector<double> values(StatVector stats) {
    return {stats.begin(), stats.end()};
}

TEST(StatDocument, ReadsLooselyTypedStatsAndKeepsGaps) {
    const auto document = readStatDocument(R"( {"7": [[0, -1.5e1, "2.5", null, "n/a", 0.25], null, [], [3]],
                                                "about": {"a": ["]", "\"}"]}, "\u0038": [[1e999]]} )");
    ASSERT_TRUE(document);
    EXPECT_EQ(document->size(), 2);
    const StatVectors& periods = document->at("7");
    EXPECT_THAT(values(periods[0]), ElementsAre(0, -15, 2.5, 0, IsNan(), 0.25));
    EXPECT_TRUE(periods[1].empty() && periods[2].empty() && periods[4].empty() && periods[-1].empty());
    EXPECT_THAT(values(periods[3]), ElementsAre(3));
    EXPECT_THAT(values(document->at("8")[0]), ElementsAre(IsNan()));
}

TEST(StatDocument, RefusesWhatIsNoWellFormedObject) {
    for (const char* text : {"", "null", "[[1]]", "<html>", "{7: []}", R"({"7": [[1,]]})", R"({"7": [[1 2]]})",
                             R"({"7": [[-]]})", R"({"7": [[nan]]})", R"({"7": []} x)"})
        EXPECT_FALSE(readStatDocument(text)) << text;
    EXPECT_FALSE(readStatDocument("{\"7\":" + std::string(100'000, '[')));

    const std::string whole = R"({"7": [[0, -1.5, "a\"b"], null]})";
    for (std::size_t length = 0; length < whole.size(); ++length)
        EXPECT_FALSE(readStatDocument(whole.substr(0, length))) << length;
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
