/*
 * Moves between the pages and keeps the bars, the landing page and the league's running work in
 * step. Page controllers enter themselves in `_pages`, and every change of page goes through
 * `pageNavigation()`, which records the page, updates the bars, tells the view and then runs the
 * hooks that the roster state calls for. The roster state must therefore be right before a move.
 * `StartUp` signals the end of a league's work, which stops timers and closes progress displays
 * here.
 */
#include "ui/shell/home_view.h"

#include "league/setup/league_configuration.h"
#include "platform/device.h"
#include "platform/files.h"
#include "server/account_profile.h"
#include "startup/start_up.h"
#include "ui/shell/abstract_page.h"
#include "ui/shell/progress/progress_box.h"
#include "ui/shell/progress/progress_texts.h"
#include "ui/shell/shell_links.h"
#include "ui/style/popup_stack.h"

namespace tessellor {

namespace {

constexpr auto LOG_FILE = "/QRW_LOG.txt";

const QString& rosterState() {
    return LeagueConfiguration::instance().rosterState();
}

/// The pages that the header's menu opens, or a load lands on, outside the tab bar.
bool standsAlone(PageNumber page) {
    return page == PageNumber::TeamRating || page == PageNumber::TradeEvaluation;
}

QString selectedLeagueName() {
    const LeaguePtr league = AccountProfile::selectedLeague();
    // Only the part before the first colon is shown: "Sharks: East" becomes "Sharks".
    return league ? league->name.section(':', 0, 0) : QString();
}

} // namespace

PelmarkMobileFinalHomeView::PelmarkMobileFinalHomeView()
    : _leagueWorkEnding(StartUp::leagueWorkEnding().connect([this] { endLeagueWork(); })) {}

void PelmarkMobileFinalHomeView::Init() {
    _isInitialised = true;
    updateDeveloperButtonStatus();
    ShellLinks::instance().initAccount();
    updateBars();
}

void PelmarkMobileFinalHomeView::pageNavigation(PageNumber number, bool refresh) {
    // Remembers only a page inside the tab bars. Going from `MyTeam` to `TeamRating` and on to
    // `TradeEvaluation` keeps `MyTeam`, so the back key does not swing between the two outside
    // pages.
    if (standsAlone(number) && !standsAlone(_pageIndex))
        _returnPage = _pageIndex;
    _pageIndex = number;
    // The page is current and the view has been told before any hook runs, so `isShown()` is
    // already true inside `refresh()`.
    updateBars();
    emit pageChanged();

    // `refresh` matters only while drafting. In season the page is refreshed regardless, and in
    // any other state it is shown without a refresh.
    if (rosterState() == RosterState::DRAFT)
        runDraftHooks(number, refresh);
    else if (rosterState() == RosterState::INSEASON)
        refreshPage(number);
}

void PelmarkMobileFinalHomeView::runDraftHooks(PageNumber number, bool refresh) {
    // Without a draft control its steps are skipped, but the page is still refreshed.
    DraftControl* draft = DraftControl::exists() ? &DraftControl::instance() : nullptr;
    if (draft && refresh) {
        draft->refresh();
        draft->initPage();
    }
    // Asked for before the page is refreshed below.
    if (draft && number == PageNumber::DraftPickRecommendations)
        draft->MakeRecommendationNow();
    refreshPage(number);
    // The account page is where a league is left, so the draft's timers stop and its team page is
    // emptied.
    if (number == PageNumber::Account) {
        if (draft)
            draft->clearAllTimeouts();
        clearPage(PageNumber::MyTeam);
    }
}

// Gives null for a number without a controller, which callers must check.
AbstractPage* PelmarkMobileFinalHomeView::page(PageNumber number) const {
    const auto found = _pages.find(number);
    return found == _pages.end() ? nullptr : found->second;
}

void PelmarkMobileFinalHomeView::goToLandingPage() {
    showLandingPage(true);
}

// The kind of product decides first and the roster state only after it; if neither fits, the
// current page stays. The argument reaches only the `TeamRating` landing, as the other branches
// use the default of `pageNavigation()`.
void PelmarkMobileFinalHomeView::showLandingPage(bool refreshTeamRating) {
    const SlotKind kind = AccountProfile::getType(AccountProfile::loadProductType());
    // A trade evaluation runs the calculation again for each provider, and must not be left when one of those ends.
    const bool isEvaluating = _pageIndex == PageNumber::TradeEvaluation;

    if (kind == SlotKind::TradeEvaluation || (kind == SlotKind::TeamRating && isEvaluating))
        pageNavigation(PageNumber::TradeEvaluation);
    else if (kind == SlotKind::TeamRating)
        pageNavigation(PageNumber::TeamRating, refreshTeamRating);
    else if (rosterState() == RosterState::DRAFT)
        pageNavigation(PageNumber::MyTeam);
    else if (rosterState() == RosterState::INSEASON)
        pageNavigation(isEvaluating ? PageNumber::TradeEvaluation : PageNumber::Home);
}

void PelmarkMobileFinalHomeView::refreshHomePage() {
    if (rosterState() == RosterState::INSEASON)
        pageNavigation(PageNumber::Home);
    else if (rosterState() == RosterState::DRAFT)
        pageNavigation(PageNumber::MyTeam, false);
}

bool PelmarkMobileFinalHomeView::handleBackKey() {
    // The back key works from the top down: an open popup takes it first, then a page outside the
    // tab bar returns to where it was opened, and a tab page goes to Account.
    if (PopupStack::instance().handleBackKey())
        return true;
    if (standsAlone(_pageIndex)) {
        pageNavigation(_returnPage, false);
        return true;
    }
    // Relies on the order of `PageNumber`: pages outside this range leave the key to the caller.
    if (_pageIndex < PageNumber::MyTeam || _pageIndex > PageNumber::TradeFinder)
        return false;
    pageNavigation(PageNumber::Account, false);
    return true;
}

void PelmarkMobileFinalHomeView::restartSeasonCalculator() {
    StartUp::restart();
    // A guest is asked to register and sees the Team Rating page, but the landing page is still
    // worked out below.
    if (AccountProfile::isGuestUser()) {
        ShellLinks::instance().displayRegistrationPopup();
        pageNavigation(PageNumber::TeamRating, false);
    }
    showLandingPage(false);
}

void PelmarkMobileFinalHomeView::closeLeague() {
    StartUp::closeLeague();
    clearPage(PageNumber::TradeEvaluation);
    clearPage(PageNumber::TeamRating);
}

void PelmarkMobileFinalHomeView::logOff() {
    // Account comes first, while the roster state is still the league's own: in a draft this stops
    // the timers and clears `MyTeam`.
    pageNavigation(PageNumber::Account, false);
    closeLeague();
    PopupStack::instance().closeAll();
    setOpacity(1);
    ShellLinks::instance().initAccount();
}

void PelmarkMobileFinalHomeView::endLeagueWork() {
    if (DraftControl::exists())
        DraftControl::instance().clearAllTimeouts();
    // `endLeagueWork()` of a page must not create or destroy a page, as that would change the
    // table during this loop.
    for (const auto& [number, held] : _pages)
        held->endLeagueWork();
    ProgressBox::instance().closeProgressBox();
    SecondaryProgressBox::instance().closeProgressBox();
    toggleStartUpProgressBar(false);
}

void PelmarkMobileFinalHomeView::updateStartUpProgressBar(int task, double fraction) {
    // Progress reported before `Init()` is dropped.
    if (_isInitialised)
        _hgProgress.updateProgressBar(startUpTasks(), task, fraction);
}

void PelmarkMobileFinalHomeView::askUser(const std::function<void()>& ask) {
    // `ask` may open nothing, or leave an older popup on top. Comparing the top before and after
    // makes the progress display wait only for a popup that this call opened.
    const PopupController* before = PopupStack::instance().top();
    ask();
    if (PopupController* asking = PopupStack::instance().top(); asking && asking != before)
        _hgProgress.waitWhileOpen(*asking);
}

void PelmarkMobileFinalHomeView::updateDeveloperButtonStatus() {
    _showDeveloperButton = AccountProfile::isDeveloper();
    emit changed();
}

void PelmarkMobileFinalHomeView::log(const QString& text) {
    // A log that cannot be written is no reason to trouble the user.
    appendToFile(Device::instance().documentsFolder() + LOG_FILE, text.toUtf8());
}

void PelmarkMobileFinalHomeView::setOpacity(double opacity) {
    _opacity = opacity;
    emit changed();
}

void PelmarkMobileFinalHomeView::addPage(AbstractPage& page) {
    // Each number has one controller. A second would displace the first, and the destructor of
    // either would then remove the entry.
    Q_ASSERT(!_pages.contains(page.number()));
    _pages[page.number()] = &page;
}

void PelmarkMobileFinalHomeView::removePage(const AbstractPage& page) {
    _pages.erase(page.number());
}

void PelmarkMobileFinalHomeView::updateBars() {
    // A page without a controller gets an empty header, and Account shows no league name because
    // it belongs to no single league.
    const AbstractPage* shown = page(_pageIndex);
    _header.show(shown ? shown->header() : PageHeader(),
                 _pageIndex == PageNumber::Account ? QString() : selectedLeagueName());
    _tabs.showFor(_pageIndex, rosterState());
}

void PelmarkMobileFinalHomeView::refreshPage(PageNumber number) {
    if (AbstractPage* found = page(number))
        found->refresh();
}

void PelmarkMobileFinalHomeView::clearPage(PageNumber number) {
    if (AbstractPage* found = page(number))
        found->clearPage();
}

} // namespace tessellor
