/*
 * Gives the set-up popups their common course: open, take edits, close and save. The flag set
 * through `setIsPopupOpen` spans the time from `show` to `onClosed`. Edits change the league at
 * once and are marked in the shared statuses, from which the save bar works out its state.
 * `closeAndSave` commits and saves them, whereas the end of the league's work only closes the
 * popup.
 */
#include "ui/setup/setup_popup.h"

#include "league/services/global.h"
#include "league/setup/element_status.h"
#include "league/setup/league_configuration.h"
#include "startup/start_up.h"
#include "ui/style/palette.h"

namespace tessellor {

namespace {

struct DraftWarning {
    // Held by reference, so the table reads the provider's name only when `closeAndSave` compares
    // it, and relies on the constant living as long as the table.
    const QString& provider;
    const char* moduleID;
    int number;
};

const DraftWarning DRAFT_WARNINGS[] = {
    {LeagueProvider::MY_FANTASY_LEAGUE, "MFLAPI", 6},
    {LeagueProvider::ESPNSS, "ESPNAPI", 8},
};

} // namespace

SetupPopup::SetupPopup(QString view, int page)
    : PopupController(std::move(view), Modality::NonModal, Dismissal::OwnControls),
      _saveBar(page),
      _leagueWorkEnding(StartUp::leagueWorkEnding().connect([this] { close(); })) {
    // The view's own properties are announced by the popup's `changed`, so each refresh of the bar
    // also has them read again.
    connect(&_saveBar, &Components::ServerSynchronization::changed, this, &ViewController::changed);
}

QString SetupPopup::leagueName() {
    return LeagueConfiguration::instance().leagueName();
}

QString SetupPopup::rosterState() {
    return LeagueConfiguration::instance().rosterState();
}

void SetupPopup::show() {
    Global::setIsPopupOpen(true);
    _saveBar.refresh();
    open();
}

void SetupPopup::closeAndSave() {
    close();
    // Saves without the checks of `checkBeforeSave`, as the popup is already closed and could not
    // take a correction.
    _saveBar.btnSave_clickHandler(true, SaveTrigger::Automatic);
    if (rosterState() != RosterState::DRAFT)
        return;
    for (const DraftWarning& warning : DRAFT_WARNINGS) {
        if (warning.provider == LeagueConfiguration::instance().leagueProvider())
            Global::utility().reportWarning(warning.moduleID, warning.number);
    }
}

void SetupPopup::onClosed() {
    Global::setIsPopupOpen(false);
}

// Marks the state as edited even if the value is the same as before. The value is set first, so
// that whoever hears the refresh reads the new one.
void SetupPopup::updateRosterState(const QString& state) {
    LeagueConfiguration::instance().setRosterState(state);
    markEdited(LC_OBJECT_INDEXES::ROSTER_STATE);
}

void SetupPopup::markEdited(int element) {
    LC_Status::instance().setStatus(element, LC_Status::OVERWRITTEN);
    _saveBar.refresh();
}

QColor SetupPopup::colorOf(int element) {
    return toColor(LC_Status::instance().getColorCode(element));
}

} // namespace tessellor
