/*
 * Hands what the logic wants shown, asked or changed to the object that deals with it: the message
 * dialogs, the home view, the shell links, the menu or the draft control. Many calls go straight
 * through. Progress reports of the trade finder and the waiver calculations first look up the page
 * being shown, and no page gets them when it is not one that displays them. Nothing is queued here
 * for a page that opens later.
 */
#include "ui/shell/utility.h"

#include "engines/scorvin.h"
#include "startup/start_up.h"
#include "ui/shell/abstract_page.h"
#include "ui/shell/bars/menus.h"
#include "ui/shell/home_view.h"
#include "ui/shell/shell_links.h"

namespace tessellor {

namespace {

/// Null unless that page is shown.
AbstractPage* ifShown(PageNumber number) {
    // The home view is asked anew at each call, so a page change between two reports counts at
    // once.
    return homeView().getCurrentPage() == number ? homeView().page(number) : nullptr;
}

// One page is current at a time, so at most one of the two lookups succeeds and their order
// decides nothing. Null while another page is shown.
AbstractPage* shownPageThatFindsTrades() {
    AbstractPage* rating = ifShown(PageNumber::TeamRating);
    return rating ? rating : ifShown(PageNumber::TradeFinder);
}

// Any other tag gives null even while the waiver page is shown, so a report of another calculation
// does not reach it through here.
AbstractPage* shownWaiverPage(const QString& pageTag) {
    return pageTag == PageTag::WAIVER_RECOMMENDATIONS ? ifShown(PageNumber::Waivers) : nullptr;
}

// Both reports tagged `PageTag::SCORVIN` end here, so the team rating page gets the same call for
// drop analysis as for waiver recommendations.
void showTeamRatingProgress() {
    if (AbstractPage* page = ifShown(PageNumber::TeamRating))
        page->updateWaiverRecommendationsProgress();
}

} // namespace

void Utility::reportError(const QString& moduleID, int number, const QStringList& params, const QStringList& params2,
                          const QStringList& attachments) {
    MessageDialogs::instance().reportError(moduleID, number, params, params2, attachments);
}

void Utility::reportWarning(const QString& moduleID, int number, const QStringList& params, const QStringList& params2,
                            const QString& link) {
    MessageDialogs::instance().reportWarning(moduleID, number, params, params2, link);
}

void Utility::showInfo(const QString& moduleID, int number, const QStringList& params, bool confirm,
                       std::function<void()> onConfirm) {
    MessageDialogs::instance().showInfo(moduleID, number, params, confirm, std::move(onConfirm));
}

void Utility::displayInfo(const QString& title, const QString& text) {
    MessageDialogs::instance().displayInfo(title, text);
}

void Utility::showAlert(const QString& text, const QString& title, int buttons, std::function<void(int)> onClose) {
    MessageDialogs::instance().showAlert(text, title, buttons, std::move(onClose));
}

void Utility::hideError() {
    MessageDialogs::instance().hideError();
}

void Utility::writeLog(const QString& text) {
    homeView().log(text);
}

// Without a draft control the answer is false, and `instance()` is not reached.
bool Utility::isManualDraft() const {
    return DraftControl::exists() && DraftControl::instance().isManualMode();
}

// Without a draft control the setting is dropped, not remembered: `isManualDraft()` goes on
// answering false.
void Utility::setIsManualDraft(bool manual) {
    if (DraftControl::exists())
        DraftControl::instance().setManualMode(manual);
}

bool Utility::isDraftRecommendationsRunning() const {
    return DraftControl::exists() && DraftControl::instance().isRunning();
}

void Utility::draftRecommendationsCheckForManualMode() {
    if (DraftControl::exists())
        DraftControl::instance().checkForManualMode();
}

bool Utility::isStartupCalculationRunning() const {
    return StartUp::runningCalculations();
}

// The home view receives the question as a callback. It captures nothing, so it stays valid
// however late it is run.
void Utility::askCredentials() {
    homeView().askUser([] { ShellLinks::instance().askCredentials(); });
}

void Utility::askESPNCredentials() {
    homeView().askUser([] { ShellLinks::instance().askESPNCredentials(); });
}

void Utility::askYahooCredentials() {
    homeView().askUser([] { ShellLinks::instance().askYahooCredentials(); });
}

// Unlike the three questions above, this one goes to the shell links directly, not through
// `askUser`.
void Utility::askMyFantasyLeaguePassword(const QString& action) {
    ShellLinks::instance().askMyFantasyLeaguePassword(action);
}

void Utility::displayCBSPopup() {
    ShellLinks::instance().displayCBSPopup();
}

void Utility::displayMFLPopup() {
    ShellLinks::instance().displayMFLPopup();
}

void Utility::displayYahooPopup() {
    ShellLinks::instance().displayYahooPopup();
}

void Utility::displayLeagueSetupPopup() {
    ShellLinks::instance().displayLeagueSetupPopup();
}

void Utility::toggleStartUpProgressBar(bool visible) {
    homeView().toggleStartUpProgressBar(visible);
}

void Utility::updateStartUpProgressBar(int task, double fraction) {
    homeView().updateStartUpProgressBar(task, fraction);
}

void Utility::refreshMenu() {
    Menu::RefreshMenu();
}

void Utility::goToLandingPage() {
    homeView().goToLandingPage();
}

void Utility::restartSeasonCalculator() {
    homeView().restartSeasonCalculator();
}

void Utility::updateTradeFinderProgressBar(const QStringList& lines, double fraction) {
    if (AbstractPage* page = shownPageThatFindsTrades())
        page->updateTradeFinderProgressBar(lines, fraction);
}

void Utility::fillTradeRecommendations() {
    if (AbstractPage* page = shownPageThatFindsTrades())
        page->fillRecommendations();
}

// Completion is not remembered either: if neither page is shown at that moment, no page hears of
// it from here.
void Utility::onTradeFinderCompleted() {
    if (AbstractPage* page = shownPageThatFindsTrades())
        page->onTradeFinderCompleted();
}

// These two reports carry the team rating's own calculation forward, so that gets them whichever page is shown.

void Utility::updateDropAnalysisProgress(const QString& pageTag) {
    if (pageTag == PageTag::SCORVIN) {
        // The calculator comes before the page, so whatever this call updates is in place when the
        // page is asked to show progress.
        StaticSeasonCalculator::Scorvin::instance().updateDropAnalysisProgress();
        showTeamRatingProgress();
    } else if (AbstractPage* page = shownWaiverPage(pageTag)) {
        page->updateDropAnalysisProgress();
    }
}

void Utility::updateWaiverRecommendationsProgress(const QString& pageTag) {
    // A waiver tag takes the other branch, where the report is for the screen alone: with the
    // waiver page hidden, nothing happens.
    if (pageTag == PageTag::SCORVIN) {
        StaticSeasonCalculator::Scorvin::instance().updateWaiverRecommendationsProgress();
        showTeamRatingProgress();
    } else if (AbstractPage* page = shownWaiverPage(pageTag)) {
        page->updateWaiverRecommendationsProgress();
    }
}

} // namespace tessellor
