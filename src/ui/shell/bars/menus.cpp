/*
 * Builds the popup menus as two parallel lists, rows for the view and actions to run, which the
 * constructors fill and `choose()` reads by the same index. What a menu offers is therefore fixed
 * by the page and roster state at the moment it is made. `RefreshMenu()` stands apart and replaces
 * the shared lists of legal values.
 */
#include "ui/shell/bars/menus.h"

#include "league/services/global.h"
#include "league/setup/league_configuration.h"
#include "platform/desktop.h"
#include "server/account_profile.h"
#include "ui/shell/home_view.h"
#include "ui/shell/popups/about_us.h"
#include "ui/shell/shell_links.h"

#include <QOperatingSystemVersion>

namespace tessellor {

namespace {

// Returns the move instead of making it; the page is captured by value because the row is chosen
// long after this call.
std::function<void()> goTo(PageNumber page) {
    return [page] { homeView().pageNavigation(page, false); };
}

void goToTeamRating() {
    if (AccountProfile::selectedLeague())
        homeView().pageNavigation(PageNumber::TeamRating, false);
    else
        Global::utility().showAlert("You must select a league before going to the Team Rating page.");
}

// In season this holds on every page but Account; in other roster states only on the Team Rating
// page.
bool offersTradeEvaluation() {
    const PageNumber page = homeView().getCurrentPage();
    const bool isInSeason = LeagueConfiguration::instance().rosterState() == RosterState::INSEASON;
    return page != PageNumber::Account && (isInSeason || page == PageNumber::TeamRating);
}

/// An app on iOS must not end itself.
constexpr bool CAN_EXIT = QOperatingSystemVersion::currentType() != QOperatingSystemVersion::IOS;

} // namespace

MenuPopup::MenuPopup(Anchor anchor)
    : PopupController("Shell/MenuView", Modality::Modal, Dismissal::BackKeyOrOutsidePress),
      _belongsToTabBar(anchor == Anchor::TabBar) {}

void MenuPopup::choose(int index) {
    // A tap may still arrive once the menu has closed, and must not run an action.
    if (!isOpen() || index < 0 || index >= _rows.count())
        return;
    // The menu goes first, so that an action which opens a popup, such as About, does not open it
    // over the menu.
    close();
    _actions[index]();
}

void MenuPopup::add(const char* id, const char* caption, const char* icon, std::function<void()> action) {
    // The rows are copied, extended and set again as a whole. The action must be added in the same
    // call, or the indexes of the two lists part.
    RowModel::Rows rows = _rows.rows();
    rows.push_back({{"id", id}, {"caption", caption}, {"icon", icon}});
    _rows.setRows(std::move(rows));
    _actions.push_back(std::move(action));
}

void MenuPopup::addCommonEntries() {
    add("lblAboutUs", "About", "info", [] { showPopup<AboutUs>(); });
    add("lblLogoff", "Log off", "logOff", [] { homeView().logOff(); });
    if (CAN_EXIT)
        add("lblExit", "Exit", "power", [] { Desktop::instance().quit(); });
}

TopMenu::TopMenu() : MenuPopup(Anchor::Header) {
    add("lblMyAccount", "My leagues", "user", goTo(PageNumber::Account));
    add("lblScorvin", "Rate my team", "gauge", goToTeamRating);
    if (offersTradeEvaluation()) {
        ShellLinks::instance().tradeEvaluationOffered();
        add("lblVerdexa", "Evaluate a trade", "scales", goTo(PageNumber::TradeEvaluation));
    }
    addCommonEntries();
}

TopregistrationMenu::TopregistrationMenu() : MenuPopup(Anchor::Header) {
    addCommonEntries();
}

TabbedSubMenuInSeason::TabbedSubMenuInSeason() : MenuPopup(Anchor::TabBar) {
    add("page4", "Trade analysis", "chart", goTo(PageNumber::TradeAnalysis));
    add("page5", "Trade finder", "search", goTo(PageNumber::TradeFinder));
}

void Menu::RefreshMenu() {
    // These assignments change the lists that all callers share. The order counts: `DRAFT` is
    // first, so it is what the set-up popup falls back on for a state that is not legal.
    RosterState::LEGAL_VALUES() = {RosterState::DRAFT, RosterState::INSEASON};
    LeagueType::LEGAL_VALUES() = {LeagueType::DYNASTY, LeagueType::KEEPER, LeagueType::REDRAFT};
}

} // namespace tessellor
