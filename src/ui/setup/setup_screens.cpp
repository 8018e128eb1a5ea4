/*
 * Makes one popup for each site from a constant description and ties every popup to the shell
 * signal that opens it. It also gives the info dialog its save check, which runs on a save bar
 * that is not shown, and takes it back when destroyed.
 */
#include "ui/setup/setup_screens.h"

#include "ui/dialogs/info.h"
#include "ui/shell/shell_links.h"

namespace tessellor {

namespace {

using Page = Functions::ServerSynchronization::Page;

constexpr SiteSetup CBS_SETUP{.title = "CBS", .page = Page::CBS_PAGE, .storesRosterState = true};
constexpr SiteSetup MFL_SETUP{.title = "MyFantasyLeague",
                              .page = Page::MYFANTASYLEAGUE_PAGE,
                              .asksPlayoffTeams = true,
                              .hidesOnlyRosterState = true,
                              .usesLastYearsDraft = true};
constexpr SiteSetup YAHOO_SETUP{.title = "Yahoo", .page = Page::YAHOOLEAGUE_PAGE};

} // namespace

SetupScreens::SetupScreens() : cbsPopup(CBS_SETUP), myFantasyLeaguePopup(MFL_SETUP), yahooLeaguePopup(YAHOO_SETUP) {
    ShellLinks& links = ShellLinks::instance();
    _subscriptions = {
        links.displayLeagueSetupPopup.connect([this] { leagueSetupPopup.display(); }),
        links.displayCBSPopup.connect([this] { cbsPopup.display(); }),
        links.displayMFLPopup.connect([this] { myFantasyLeaguePopup.display(); }),
        links.displayYahooPopup.connect([this] { yahooLeaguePopup.display(); }),
    };
    // The callback holds a bare `this`, so it must not outlive this object.
    Info::instance().saveEdits = [this] { return _reloadSaveBar.checkBeforeSave(); };
}

SetupScreens::~SetupScreens() {
    // The destructor body runs before the members go, so nothing can call into a destroyed
    // `_reloadSaveBar`.
    Info::instance().saveEdits = nullptr;
}

} // namespace tessellor
