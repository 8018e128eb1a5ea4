/*
 * Plays a user at the app's shell by sending taps, drags and typed text to named items, then
 * checks which page, popup or text is showing. The tests drive the window through the helpers of
 * the journey fixture. A few raise an alert, progress box, dropdown or file chooser straight from
 * its singleton, so that no page has to be led to the point of needing one. Several results arrive
 * only after an animation or a reply, which is why waits stand between an action and its check.
 */
#include "league/services/global.h"
#include "platform/desktop.h"
#include "platform/device.h"
#include "platform/files.h"
#include "support/journeys/journey.h"
#include "ui/shell/home_view.h"
#include "ui/shell/popups/dropdown_popup.h"
#include "ui/shell/progress/progress_box.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

namespace tessellor {
namespace {

using ShellJourney = Journey;

// Lies four pixels from the left edge, where a tap falls outside an open menu and so closes it.
constexpr QPoint BESIDE_ANY_POPUP{4, 500};

TEST_F(ShellJourney, TabsMenusAndBackLeadThroughALoadedLeague) {
    openLeague(LeagueProvider::MY_FANTASY_LEAGUE);
    EXPECT_EQ(homeView().getCurrentPage(), PageNumber::Home);
    EXPECT_FALSE(isShown("hgProgress"));

    // This tab opens a menu instead of a page: until an entry is tapped the current page stays
    // Home.
    tap("tabs/Trades");
    tapAt(BESIDE_ANY_POPUP);
    EXPECT_FALSE(isShown("menu"));
    EXPECT_EQ(homeView().getCurrentPage(), PageNumber::Home);

    tap("tabs/Trades");
    tap("menu/Trade finder");
    EXPECT_EQ(homeView().getCurrentPage(), PageNumber::TradeFinder);

    // Back from the trade finder leaves the league altogether: it leads to the account page, where
    // the tabs are gone, and not to the page that was open before.
    back();
    EXPECT_EQ(homeView().getCurrentPage(), PageNumber::Account);
    EXPECT_FALSE(isShown("tabs"));

    chooseFromMenu("lblScorvin");
    EXPECT_EQ(homeView().getCurrentPage(), PageNumber::TeamRating);
    // Every page's bar lists the linked accounts.
    tap("header/btnLogins");
    waitFor("accountLogins");
    EXPECT_TRUE(isShown("accountLogins/panelMyFantasyLeague"));
    back();
    waitUntilGone("accountLogins");
    chooseFromMenu("lblLogoff");
    EXPECT_EQ(homeView().getCurrentPage(), PageNumber::Account);
}

TEST_F(ShellJourney, AnAlertOverAnAlertWaitsItsTurn) {
    openLeague(LeagueProvider::MY_FANTASY_LEAGUE);
    Global::utility().showAlert("The league setup could not be written to that file.");
    // Raised while the first alert is still open. It must neither replace that text nor get lost,
    // so the first message is checked before its OK is tapped and the second is awaited after it.
    Global::utility().showAlert("Please select at least one player to trade.");
    EXPECT_EQ(text("alertBox/message"), "The league setup could not be written to that file.");
    tap("alertBox/ok");
    waitForText("Please select at least one player to trade.");
    tap("alertBox/ok");
    waitUntilGone("alertBox");
}

TEST_F(ShellJourney, WithTheServerDownThereIsAMessageAndTheAppStaysUsable) {
    // The script has to be in place before the restart, so that the requests made while starting
    // up are refused too.
    router().script({.fault = local::Fault::Refuse, .times = local::Script::ALWAYS});
    restart();
    waitFor("errorDialog");

    chooseFromMenu("lblAboutUs");
    EXPECT_EQ(text("version"), "Version " + Device::instance().applicationVersion());
}

TEST_F(ShellJourney, InstructionsLeadToTheSupportPageAndToARequest) {
    tap("btnUserInstructions");
    tap("frequentlyAskedQuestions");
    // Comparing the whole list also proves that the tap opened one page and not two.
    EXPECT_EQ(openedPages(), QStringList{Global::SUPPORT_URL()});
    tap("closeButton");
    waitUntilGone("userInstructions");

    tap("btnUserInstructions");
    tap("submitSupportRequest");
    EXPECT_FALSE(isShown("userInstructions"));
    EXPECT_TRUE(isShown("helpForm"));
}

TEST_F(ShellJourney, AModalPopupTakesEveryTapAndCanBeMoved) {
    ProgressBox::instance().ShowTaskProgress();
    // The button lies under the progress box, which has to swallow the tap: no menu may open.
    tap("topRightMenu");
    EXPECT_FALSE(isShown("menu"));

    const auto titlePosition = [&] { return waitFor("titleDisplay").mapToScene({}).toPoint(); };
    // While the popup is still scaling, its title moves by itself, and a start measured then would
    // spoil the comparison after the drag.
    waitUntil("the popup to stand still", [&] { return property("panel", "scale") == 1; });
    const QPoint start = titlePosition();
    drag(start, start + QPoint(0, 80));
    EXPECT_EQ(titlePosition(), start + QPoint(0, 80));
}

TEST_F(ShellJourney, ALongChoiceOpensAtTheCurrentRowAndShowsMarkupLiterally) {
    QStringList teams;
    for (int number = 0; number < 40; ++number)
        teams << "<b>Team</b> " + QString::number(number);
    QString chosen;
    // Row 30 of 40 is the current one, far enough down that the list must scroll to it by itself.
    // The rows are looked up by their text with the tags in it, so a list that rendered the markup
    // would not be found.
    DropdownPopup::choose("Team", teams, teams[30], [&](const auto& choice) { chosen = choice.text; });
    resize(PHONE);

    const QQuickItem& current = waitFor(teams[30]);
    EXPECT_TRUE(QRectF({}, PHONE).contains(current.mapToScene({})));
    EXPECT_NE(current.property("color").value<QColor>(), Qt::black);
    tap(teams[2]);
    EXPECT_EQ(chosen, teams[2]);
}

TEST_F(ShellJourney, FilesAreChosenByWalkingThroughFolders) {
    const QString documents = Device::instance().documentsFolder();
    ASSERT_TRUE(writeFile(documents + "/old/setup.json", "{}") && writeFile(documents + "/old/notes.txt", ""));
    std::optional<QString> chosen;
    const auto note = [&](const std::optional<QString>& path) { chosen = path; };

    // The filter lets setup.json through and hides notes.txt, though both lie in the same folder.
    Desktop::instance().chooseFileToOpen({"Set-ups (*.json *.qrw)"}, note);
    tap("old");
    EXPECT_FALSE(isShown("notes.txt"));
    tap("setup.json");
    EXPECT_EQ(chosen, documents + "/old/setup.json");

    Desktop::instance().chooseFileToSave("setup.json", note);
    tap("old");
    // The folder already holds a setup.json, so accepting the suggested name would overwrite it
    // and the button says so.
    EXPECT_EQ(text("accept"), "Replace");
    // The slash in a typed name becomes an underscore: "../new.json" ends up as ".._new.json"
    // inside "old" and does not climb to the folder above.
    type("fileName", "../new.json");
    tap("Save");
    EXPECT_EQ(chosen, documents + "/old/.._new.json");

    Desktop::instance().chooseFileToSave("setup.json", note);
    // The variable still holds the path saved before, so it can only become empty if cancelling
    // calls the callback with no path.
    back();
    EXPECT_EQ(chosen, std::nullopt);
}

TEST_F(ShellJourney, APinchZoomsAndAFingerThenMovesTheInterface) {
    const std::unique_ptr<QPointingDevice> screen(QTest::createTouchDevice());
    // With automatic commits off, the moves of both fingers go out together in one event at
    // commit(), as a pinch needs.
    auto fingers = QTest::touchEvent(&window(), screen.get(), false);
    // The fingers start 50 pixels apart (170 and 220) and end 250 apart (70 and 320) after ten
    // steps, a fivefold spread. The check below asks only for more than one and a half times the
    // width.
    const auto spread = [](int step) { return std::pair{QPoint(170 - 10 * step, 700), QPoint(220 + 10 * step, 700)}; };
    fingers.press(0, spread(0).first).press(1, spread(0).second).commit();
    for (int step = 1; step <= 10; ++step) {
        fingers.move(0, spread(step).first).move(1, spread(step).second).commit();
        resize(PHONE);
    }
    fingers.release(0, spread(10).first).release(1, spread(10).second).commit();

    const QQuickItem& header = waitFor("header");
    EXPECT_GT(header.mapRectToScene(header.boundingRect()).width(), 1.5 * PHONE.width());
    // One finger now pans the zoomed interface, and by as much as it moves: from (200, 40) to
    // (100, 20) shifts the header by (-100, -20).
    drag({200, 40}, {100, 20});
    waitUntil("the interface to move", [&] { return header.mapToScene({}) == QPointF(-100, -20); });
}

} // namespace
} // namespace tessellor
