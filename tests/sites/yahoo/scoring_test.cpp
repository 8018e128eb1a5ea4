#include "league/setup/enumerations.h"
#include "sites/yahoo/scoring.h"
#include "support/platform/printers.h"

#include <gtest/gtest.h>

namespace tessellor::yahoo {
namespace {

using Items = std::map<int, double>;

Items scoredItems(const ScoringByType& scoring, const QString& positionType) {
    Items items;
    for (int item = 0; const double points : scoring.at(positionType)) {
        if (points != 0)
            items[item] = points;
        ++item;
    }
    return items;
}

TEST(YahooScoring, CategoriesReachTheItemsThatTheyOverlap) {
    const struct {
        const char* positionType;
        const char* name;
        double points;
    } rules[] = {
        {"O", "Passing Touchdowns", 4},
        {"O", "40+ Yard Passing Touchdowns", 2},
        {"O", "Sacks", -1},
        {"O", "Fumbles Lost", -2},
        {"O", "Pick Sixes Thrown", -6},
        {"K", "Field Goals 0-19 Yards", 3},
        {"K", "Field Goals 20-29 Yards", 3},
        {"K", "Field Goals 30-39 Yards", 4},
        {"DT", "Sack", 1},
        {"DT", "Defensive Yards Allowed 300-399", -1},
        {"DT", "Points Allowed 14-20 points", 1},
        {"DP", "Sack", 5},
        {"HC", "Sack", 9},
    };
    std::vector<StatCategory> categories;
    std::vector<StatModifier> modifiers;
    for (const auto& rule : rules) {
        const QString id = QString::number(categories.size());
        categories.push_back({id, rule.name, rule.positionType});
        modifiers.insert(modifiers.begin(), {id, rule.points});
    }

    const ScoringByType scoring = convertScoring(categories, modifiers);
    EXPECT_EQ(scoredItems(scoring, PositionType::OFFENSIVE_PLAYER),
              (Items{{7, 4}, {8, 6}, {9, 6}, {10, -1}, {13, -2}, {25, -2}, {37, -2}, {40, 3.25}}));
    EXPECT_EQ(scoredItems(scoring, PositionType::DEFENSE_OR_SPECIAL_TEAM_PLAYER),
              (Items{{1, 1}, {22, -1}, {23, -1}, {31, 1}, {32, 0.75}}));
    EXPECT_EQ(scoredItems(scoring, PositionType::DEFENSIVE_PLAYER), (Items{{3, 5}}));
}

TEST(YahooScoring, ACategoryWithoutItsOwnModifierTakesTheOneAtItsPlace) {
    const std::vector<StatCategory> categories{
        {"1", "Completions", "O"}, {"2", "Rushing Attempts", "O", true}, {"3", "Receptions", "O"}};
    EXPECT_EQ(scoredItems(convertScoring(categories, {{"1", 0.25}, {"99", 0.5}}), PositionType::OFFENSIVE_PLAYER),
              (Items{{1, 0.25}, {26, 0.5}}));
    EXPECT_THROW(convertScoring(categories, {{"3", 0.5}}), AssemblyError);
}

TEST(YahooScoring, NamesTheCategoriesThatHaveNoItem) {
    const std::vector<StatCategory> categories{{"1", "Passing Yards", "O"},     {"2", "Incomplete Passes", "O"},
                                               {"3", "Passing 1st Downs", "O"}, {"4", "Rushing 1st Downs", "O", true},
                                               {"5", "Tackles", "DT"},          {"6", "Incomplete Passes", "O"},
                                               {"7", "Pick Sixes Thrown", "O"}, {"8", "Sack", "XX"}};
    EXPECT_EQ(uncountedCategories(categories, {{"1", 0.04}, {"2", -1}, {"3", 0.5}, {"5", 1}, {"7", 0}}),
              QStringList({"Incomplete Passes (offensive players)", "Passing 1st Downs (offensive players)",
                           "Tackles (team defences)", "Sack"}));
}

/// A stat that several position types list.
QByteArray stat(const char* id, const char* name, const char* type, const QByteArray& listed) {
    return QByteArray("<stat><stat_id>") + id + "</stat_id><name>" + name + "</name><position_type>" + type +
           "</position_type><stat_position_types>" + listed + "</stat_position_types></stat>";
}

QByteArray listed(const char* type, bool isOnlyShown = false) {
    return QByteArray("<stat_position_type><position_type>") + type + "</position_type>" +
           (isOnlyShown ? "<is_only_display_stat>1</is_only_display_stat>" : "") + "</stat_position_type>";
}

TEST(YahooScoring, ACategoryShownOnlyForOneTypeScoresTheOthers) {
    const QByteArray categories =
        stat("15", "Return Touchdowns", "O", listed("O") + listed("DT", true)) +
        stat("4", "Passing Yards", "O", listed("O")) + stat("37", "Block Kick", "DT", listed("DT")) +
        stat("76", "Block Kick", "DP", listed("DP")) + stat("50", "Sack", "DT", listed("DT", true) + listed("DP"));
    QByteArray modifiers;
    for (const auto& [id, points] : {std::pair{"15", "6"}, {"4", "0.04"}, {"37", "2"}, {"76", "3"}, {"50", "1"}})
        modifiers += QByteArray("<stat><stat_id>") + id + "</stat_id><value>" + points + "</value></stat>";
    const auto settings = parseSettings("<fantasy_content><leagues><league><settings><stat_categories><stats>" +
                                        categories + "</stats></stat_categories><stat_modifiers><stats>" + modifiers +
                                        "</stats></stat_modifiers></settings></league></leagues></fantasy_content>");
    ASSERT_TRUE(settings && settings->size() == 1);
    const LeagueSettings& read = settings->front();

    EXPECT_EQ(uncountedCategories(read.stat_categories, read.stat_modifiers),
              QStringList({"Return Touchdowns (offensive players)", "Block Kick (defensive players)"}));
    const ScoringByType scoring = convertScoring(read.stat_categories, read.stat_modifiers);
    EXPECT_EQ(scoredItems(scoring, PositionType::OFFENSIVE_PLAYER), (Items{{2, 0.04}}));
    EXPECT_EQ(scoredItems(scoring, PositionType::DEFENSE_OR_SPECIAL_TEAM_PLAYER), (Items{{7, 2}, {8, 2}}));
    EXPECT_EQ(scoredItems(scoring, PositionType::DEFENSIVE_PLAYER), (Items{{3, 1}}));
}

TEST(YahooScoring, CategoriesMayShareAModifier) {
    const ScoringByType scoring = convertScoring({{"7", "Safety", "DT"}, {"7", "Safety", "DP"}}, {{"7", 2}});
    EXPECT_EQ(scoredItems(scoring, PositionType::DEFENSIVE_PLAYER), (Items{{9, 2}}));
}

} // namespace
} // namespace tessellor::yahoo
