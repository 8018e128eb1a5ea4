/*
 * Checks how the dropdown popup finds its current row from a text and how it reports a choice:
 * through the callback, with the tapped row's value.
 */
#include "support/platform/printers.h"
#include "ui/shell/popups/dropdown_popup.h"
#include "ui/style/style.h"

#include <gtest/gtest.h>

namespace tessellor {
namespace {

const std::vector<DropdownPopup::Choice> TEAMS{{"Herons", 4}, {"Owls", 7}, {"Owls", 9}};

TEST(DropdownPopup, MarksTheCurrentChoiceOnlyWhenItIsUnambiguous) {
    const Style style;
    // Owls appears twice in the list and the prompt not at all, so neither text points to a single
    // row and both give -1.
    for (const auto& [current, index] : {std::pair{"Herons", 0}, {"Owls", -1}, {"Choose a team", -1}})
        EXPECT_EQ(DropdownPopup::choose("Team", TEAMS, current, {}).selectedIndex(), index) << current;
}

TEST(DropdownPopup, AnswersOnceWithTheTappedRowAndNotAtAllWhenDismissed) {
    const Style style;
    QVariantList answers;
    const auto note = [&](const DropdownPopup::Choice& choice) { answers << choice.value; };

    DropdownPopup::choose("Team", TEAMS, "Herons", note).dismiss();
    DropdownPopup& popup = DropdownPopup::choose("Team", TEAMS, "Herons", note);
    popup.closePopup(2);
    // The popup has already answered, so this second tap is ignored. Only 9, the value of row 2,
    // is noted; the dismissed popup added nothing.
    popup.closePopup(1);

    EXPECT_EQ(answers, QVariantList{9});
}

} // namespace
} // namespace tessellor
