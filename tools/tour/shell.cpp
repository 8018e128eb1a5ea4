#include "driver/app/app_driver.h"
#include "platform/desktop.h"
#include "tour/legs.h"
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
    homeView().toggleStartUpProgressBar(false);

    ProgressBox::instance().ShowTaskProgress();
    ProgressBox::instance().updateProgressBox(4, 0.45);
    app.picture("shell-progress");
    app.tap("closeButton");

    DropdownPopup::choose("League type", QStringList{"Dynasty", "Keeper", "Redraft"}, "Keeper", {});
    app.picture("shell-choice");
    app.back();

    Desktop::instance().chooseFileToSave("Sunday League.json", [](const std::optional<QString>&) {});
    app.tap("parentFolder");
    app.picture("shell-files");
}

} // namespace tessellor::tour
