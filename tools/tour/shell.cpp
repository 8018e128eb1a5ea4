/*
 * Pictures the parts of the app around the league pages: menu, about page, instructions, progress
 * displays, a choice list and the file chooser. The first few are reached by tapping, the rest by
 * calling the UI objects directly with made-up values. Each display is closed before the next, so
 * that none of them lingers in a later picture.
 */
#include "driver/app/app_driver.h"
#include "platform/desktop.h"
#include "tour/legs.h"
#include "ui/season/trade_finder/search_texts.h"
#include "ui/shell/home_view.h"
#include "ui/shell/popups/dropdown_popup.h"
#include "ui/shell/progress/progress_box.h"

namespace tessellor::tour {

void shell(AppDriver& app) {
    app.tap("topRightMenu");
    app.picture("shell-menu");
    app.tap("lblAboutUs");
    app.picture("shell-about");
    app.back();
    app.tap("btnUserInstructions");
    app.picture("shell-instructions");
    app.back();

    // These pass too quickly, or lie too deep, to be caught by tapping.
    homeView().pageNavigation(PageNumber::Waivers);
    homeView().toggleStartUpProgressBar(true);
    homeView().updateStartUpProgressBar(6, 0.87);
    app.tap("tabs/page4");
    app.picture("shell-bars");
    app.back();
    // The bar was switched on by a direct call rather than by a real start, so it is switched off
    // the same way.
    homeView().toggleStartUpProgressBar(false);

    ProgressBox::instance().ShowTaskProgress();
    ProgressBox::instance().updateProgressBox(4, 0.45);
    app.picture("shell-progress");
    app.tap("closeButton");

    // A two-for-two search that has done its one-for-one trades.
    const QStringList lines = searchProgressLines(
        {"Evaluating 1x1 Trades: 3564 of 3564 completed.", "Evaluating 2x2 Trades: 104 of 257499 completed."}, 261'063);
    // The total handed over above is the sum of both stages, 3564 + 257499 = 261063. The first
    // stage is complete and the second stands at 104, so the box has a finished line beside a
    // running one.
    ProgressBox::instance().openProgressBox("Looking for trades", lines);
    ProgressBox::instance().editProgressBox(lines, finishedLines(lines), 0.41);
    app.picture("shell-progress-trades");
    app.back();

    // The empty callback leaves a choice without effect, and the list is left by going back.
    DropdownPopup::choose("League type", QStringList{"Dynasty", "Keeper", "Redraft"}, "Keeper", {});
    app.picture("shell-choice");
    app.back();

    // The callback ignores the path it gets, so this leg writes no file of that name itself.
    Desktop::instance().chooseFileToSave("Sunday League.json", [](const std::optional<QString>&) {});
    app.tap("parentFolder");
    app.picture("shell-files");
}

} // namespace tessellor::tour
