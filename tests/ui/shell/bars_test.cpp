/*
 * Checks which tab is marked, which menu entries are offered and which hooks run, for the page
 * shown and the phase of the league. The helpers read the bars' rows as a view would and open the
 * menu anew for each look. Pages write down the hooks called on them, and the tests compare those
 * notes with what a tap or a choice should cause.
 */
#include "ui/dialogs/alert_box.h"
#include "ui/shell/bars/menus.h"
#include "ui/shell/popups/user_instructions.h"
#include "ui/shell/shell_test.h"

namespace tessellor {
namespace {

using enum PageNumber;

class Bars : public ShellTest {
protected:
    /// Empty when there is no bar.
    QString selectedTab() {
        const RowModel* tabs = view.tabs()->rows();
        // If no tab is selected the index is -1, for which value gives an empty string instead of
        // failing.
        return column(tabs, "id").value(column(tabs, "selected").indexOf("true"));
    }
    QStringList menuEntries() {
        view.header()->showMenu();
        return column(frontPopup<MenuPopup>()->rows(), "id");
    }
    void choose(const QString& entry) {
        // Fetching the entries also opens the menu, so the popup in front on the next line is the
        // one the index belongs to.
        const int index = static_cast<int>(menuEntries().indexOf(entry));
        frontPopup<MenuPopup>()->choose(index);
    }
};

TEST_F(Bars, EachPageMarksItsTab) {
    // Indexed by page number, with an empty string where no tab is marked. Lineup, for example, is
    // number 6 and marks page2.
    const QStringList inSeason{"",      "page1", "page3", "page1", "page4", "page1", "page2",
                               "page3", "page4", "page4", "page4", "",      ""};
    setPhase(RosterState::INSEASON);
    for (const NotingPage& page : pages) {
        show(page.number());
        EXPECT_EQ(selectedTab(), inSeason[static_cast<int>(page.number())]) << static_cast<int>(page.number());
    }
    setPhase(RosterState::DRAFT);
    show(MyTeam);
    EXPECT_EQ(selectedTab(), "page2");
    setPhase(RosterState::PREVIOUS);
    show(MyTeam);
    // With the phase at PREVIOUS there are no tabs at all, as opposed to tabs with none marked.
    EXPECT_EQ(view.tabs()->rows()->count(), 0);
}

TEST_F(Bars, OnlyTheTabsWithRecommendationsTellTheDraftController) {
    setPhase(RosterState::DRAFT);
    show(MyTeam);
    // Tapped from first to last, the tabs show pages 1, 3, 2 and 4, so tab order is not page
    // order. Only the last two also notify the draft controller, and they do so before the page
    // refreshes.
    const QStringList hooks{"1 refresh", "3 refresh", "draft tab, draft recommend, 2 refresh", "draft tab, 4 refresh"};
    for (int tab = 0; tab < hooks.size(); ++tab) {
        view.tabs()->tap(tab);
        EXPECT_EQ(notes(), hooks[tab]);
    }
}

TEST_F(Bars, TheMenuOffersTradeEvaluationInSeasonOrFromTheRating) {
    int offers = 0;
    const Subscription listening = shell.links.tradeEvaluationOffered.connect([&] { ++offers; });
    const std::tuple<QString, PageNumber, bool> cases[] = {
        {RosterState::INSEASON, Account, false},
        {RosterState::INSEASON, Lineup, true},
        {RosterState::DRAFT, DraftBoard, false},
        {RosterState::DRAFT, TeamRating, true},
    };
    for (const auto& [phase, page, isOffered] : cases) {
        setPhase(phase);
        show(page);
        EXPECT_EQ(menuEntries().contains("lblVerdexa"), isOffered);
        // The signal must come once when the menu opens with the entry, and not at all otherwise.
        // The exchange sets the count back to zero for the next case.
        EXPECT_EQ(std::exchange(offers, 0), isOffered ? 1 : 0);
    }
}

TEST_F(Bars, TheRatingNeedsASelectedLeague) {
    // The fixture has selected no league yet, so the choice ends in an alert and the page stays.
    choose("lblScorvin");
    EXPECT_EQ(view.getCurrentPage(), Account);
    EXPECT_EQ(AlertBox::instance().message(), "You must select a league before going to the Team Rating page.");

    selectLeagueOf(LeagueProvider::MANUAL);
    choose("lblScorvin");
    EXPECT_EQ(view.getCurrentPage(), TeamRating);
}

TEST_F(Bars, RegistrationScreensHaveAReducedMenuAndNoPageName) {
    pages.front().setHeader({.headerText = "Register", .showsLogins = true, .isRegistration = true});
    // The header asks for the logins, but being a registration screen overrides that.
    EXPECT_FALSE(view.header()->showsLogins());
    EXPECT_EQ(menuEntries(), QStringList({"lblAboutUs", "lblLogoff", "lblExit"}));

    view.header()->showInfo();
    EXPECT_EQ(frontPopup<UserInstructions>()->property("pageName"), "");

    choose("lblExit");
    EXPECT_TRUE(platform.desktop.hasQuit);
}

} // namespace
} // namespace tessellor
