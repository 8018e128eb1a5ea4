/*
 * Pins down how numbers and names are shortened for narrow columns. These are plain functions
 * without a fixture, checked by input and expected text.
 */
#include "league/services/display_formats.h"
#include "support/platform/printers.h"

#include <gtest/gtest.h>

#include <limits>

namespace tessellor {
namespace {

TEST(DisplayFormats, NumbersKeepAboutThreeDigits) {
    using Limits = std::numeric_limits<double>;
    // Halves round upwards, so 150.5 gives 151 but -150.5 gives -150. Positive numbers switch to
    // an exponent from 999,500 on, negative ones already past -99,950.
    const std::pair<double, const char*> cases[] = {
        {0, "0.00"},
        {0.5, "0.500"},
        {1, "1.00"},
        {99.94, "99.9"},
        {99.95, "100"},
        {150.5, "151"},
        {999'499.4, "999499"},
        {999'500, "1.00e6"},
        {123'456'789, "1.23e8"},
        {0.0123, "0.0123"},
        {0.00123, "0.00123"},
        {0.0005, "5.00e-4"},
        {0.00012345, "1.23e-4"},
        {1e-10, "1.0e-10"},
        {1.5e100, "1.5e100"},
        {9.96e-11, "1.0e-10"},
        {-0.5, "-0.500"},
        {-99.95, "-99.9"},
        {-99.96, "-100"},
        {-150.5, "-150"},
        {-99'950, "-99950"},
        {-99'951, "-1.00e5"},
        {-123'456, "-1.23e5"},
        {-0.05, "-0.0500"},
        {-0.005, "-5.00e-3"},
        {-1e-10, "-1.0e-10"},
        {Limits::quiet_NaN(), "NaN"},
        {Limits::infinity(), "Infinity"},
        {Limits::denorm_min(), "4.9e-324"},
    };
    for (const auto& [number, text] : cases)
        EXPECT_EQ(CompressNumberForUI::convertNumberToString(number), text) << number;
}

// The longest word loses its last letter until the text fits, and of equally long words the later
// one goes first: "Bbbb Aaaa" becomes "Bbb Aa" at 6. When single letters are still too many, whole
// words are dropped from the end.
TEST(DisplayFormats, TeamNamesLoseLettersFromTheirLongestWords) {
    using CompressNameForUI::compressTeamName;
    EXPECT_EQ(compressTeamName("Gridiron Gang Of Champions", 20), "Gridir Gang Of Champ");
    EXPECT_EQ(compressTeamName("Gridiron Gang Of Champions", 11), "Gr Ga Of Ch");
    EXPECT_EQ(compressTeamName("A B C D", 3), "A B");
    EXPECT_EQ(compressTeamName("Bbbb Aaaa", 6), "Bbb Aa");
    EXPECT_EQ(CompressNameForUI::compressTeamNameBasedOnWidth("Bbbb Aaaa", 0, 12), "");
}

// More items leave less room for the name. The position after the colon is kept, and the last name
// is cut once the first is down to one letter.
TEST(DisplayFormats, PlayerNamesLoseTheFirstNameFirst) {
    const auto in100Pixels = [](const QString& name, int items = 0) {
        return CompressNameForUI::compressPlayerName(name, items, 100, 12);
    };
    EXPECT_EQ(in100Pixels("Abcdefgh Ijklmnopq"), "Abc Ijklmnopq");
    EXPECT_EQ(in100Pixels("Abcdefgh Ijklmnopq", 1), "A Ijklmnopq");
    EXPECT_EQ(in100Pixels("Ijklmnopq, Abcdefgh"), "Ijklmnopq, Ab");
    EXPECT_EQ(in100Pixels("Abcdefgh Ijklmnopq:QB"), "A Ijklmnop:QB");
    EXPECT_EQ(in100Pixels("Abcdefgh Ijklmnopq", 20), "A I");
    EXPECT_EQ(in100Pixels("Abcdefghijklmnopq:Q B"), "Abcdefghijklmnopq:Q B");
}

} // namespace
} // namespace tessellor
