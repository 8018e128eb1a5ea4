/*
 * Holds the shown page's header and the league name for the bar, and opens what its buttons stand
 * for. The registration screens get a menu of their own and instructions without a page title.
 */
#include "ui/shell/bars/header.h"

#include "ui/shell/bars/menus.h"
#include "ui/shell/popups/user_instructions.h"
#include "ui/shell/shell_links.h"

namespace tessellor {

void Header::show(const PageHeader& page, const QString& leagueName) {
    // Navigation calls this each time, so an unchanged bar sends no signal.
    if (page == _page && leagueName == _leagueName)
        return;
    _page = page;
    _leagueName = leagueName;
    emit changed();
}

void Header::showLogin() {
    ShellLinks::instance().showLogins(_page.headerText);
}

void Header::showInfo() {
    showPopup<UserInstructions>(_page.userInstructionsText, _page.isRegistration ? QString() : _page.headerText);
}

void Header::showMenu() {
    if (_page.isRegistration)
        showPopup<TopregistrationMenu>();
    else
        showPopup<TopMenu>();
}

} // namespace tessellor
