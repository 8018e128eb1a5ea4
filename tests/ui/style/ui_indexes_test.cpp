/*
 * Checks the sizes, colours and texts that a UIIndexes holds after init() with a theme. The phone
 * theme's font sizes depend on the dpi given at construction. A theme sets only some properties,
 * and the rest keep their earlier values, so the result depends on which themes were applied
 * before and in what order.
 */
#include "support/platform/printers.h"
#include "ui/style/palette.h"
#include "ui/style/ui_indexes.h"

#include <gtest/gtest.h>

namespace tessellor {
namespace {

TEST(UIIndexes, PhoneSizesFollowTheDensity) {
    for (const auto [dpi, content, panelHeader] : {std::array{160, 20, 27}, {240, 22, 29}, {320, 25, 32}}) {
        // A new object for each density, so that no value can remain from the one before.
        UIIndexes theme(dpi);
        theme.init(Themes::MOBILE_DEFAULT);
        EXPECT_EQ(theme.size("tableContentFontSize"), content);
        EXPECT_EQ(theme.size("panelHeaderTextFontSize"), panelHeader);
        EXPECT_EQ(theme.size("loginPageLinkTextFontSize"), 12);
    }
}

TEST(UIIndexes, SkippedPropertiesKeepWhatAnEarlierThemeGaveThem) {
    UIIndexes theme(APPLICATION_DPI);
    theme.init(Themes::MOBILE_DEFAULT);
    EXPECT_EQ(theme.size("tableHeaderHeight"), 0);
    EXPECT_EQ(theme.text("subHeaderTextFont"), "");

    theme.init(Themes::VYR);
    EXPECT_EQ(theme.size("loginPageButtonCornerRadius"), 10);
    EXPECT_EQ(theme.color("popupBoxBackgroundColor"), toColor(Palette::BLACK));

    theme.init(Themes::DEFAULT);
    // The phone theme sets no table header height: it was 0 when this theme came first, and is 30
    // now because an earlier theme left it there.
    theme.init(Themes::MOBILE_DEFAULT);
    EXPECT_EQ(theme.size("tableHeaderHeight"), 30);
    EXPECT_EQ(theme.color("popupBoxBackgroundColor"), toColor(Palette::DARK_GRAY3));

    theme.init(5);
    EXPECT_EQ(theme.color("buttonBackgroundColor"), toColor(Palette::BLUE));
}

} // namespace
} // namespace tessellor
