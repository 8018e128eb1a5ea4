/*
 * Moves set-up elements through their statuses and keeps the bar's buttons and note in step. An
 * edit is `OVERWRITTEN`, a commit makes it `SAVED`, and a reset returns it to `DEFAULT`; the
 * statuses are shared by all editors, while each bar looks at the elements of its own page. Saving
 * commits, shows the note and then starts the save, whose end comes back through `onSaveEnded`. A
 * reset or a file choice waits for the user, so both check on the answer that the league is still
 * the same.
 */
#include "ui/setup/save_bar.h"

#include "league/services/global.h"
#include "league/setup/element_status.h"
#include "league/setup/league_configuration.h"
#include "platform/desktop.h"
#include "platform/encoding.h"
#include "platform/files.h"
#include "server/account_profile.h"
#include "server/setup_document.h"
#include "startup/draft_updater.h"
#include "startup/start_up.h"
#include "ui/setup/page_elements.h"

#include <algorithm>

namespace tessellor::Components {

namespace {

using Sync = Functions::ServerSynchronization;

constexpr auto EDITED_NOTE = "Changes saved in current session.";
constexpr auto SAVED_NOTE = "Your changes have been saved.";
constexpr auto LOADED_NOTE = "Navigate to the Home page to get the restored settings.";

constexpr auto ROSTER_MODULE_ID = "RM";
constexpr int ROSTERS_OVERRIDDEN_WARNING = 1;

LC_Status::Status statusOf(int element) {
    return LC_Status::instance().getStatus(element);
}

bool pageHolds(int page, LC_Status::Status status) {
    return std::ranges::any_of(elementsOfPage(page), [=](int element) { return statusOf(element) == status; });
}

// Overridden rosters or draft picks matter here only while the league drafts; then
// `checkBeforeSave` also compares the two with each other.
bool draftsWithOverrides() {
    return LeagueConfiguration::instance().rosterState() == RosterState::DRAFT &&
           (statusOf(LC_OBJECT_INDEXES::TEAMS_ROSTER) != LC_Status::DEFAULT ||
            statusOf(LC_OBJECT_INDEXES::TEAMS_DRAFTPICKS) != LC_Status::DEFAULT);
}

void commitEdits() {
    for (int element = 0; element < LC_OBJECT_INDEXES::MAX_OBJECT_INDEXES; ++element) {
        // An edited element that no page covers is left `OVERWRITTEN`.
        if (statusOf(element) != LC_Status::OVERWRITTEN || !isCoveredByAPage(element))
            continue;
        LC_Status::instance().setStatus(element, LC_Status::SAVED);
        if (element == LC_OBJECT_INDEXES::TEAMS_ROSTER)
            Global::utility().reportWarning(ROSTER_MODULE_ID, ROSTERS_OVERRIDDEN_WARNING);
    }
}

void dropOverrides(int page) {
    // The statuses go back first, so that the save below already finds the elements without their
    // overrides. Unsaved edits on the page go the same way, and so do elements that the page
    // shares with another editor.
    for (const int element : elementsOfPage(page))
        LC_Status::instance().setStatus(element, LC_Status::DEFAULT);
    Sync::setNeedToSaveJSON(true);
    Sync::saveLeagueSetup(true, SaveTrigger::User);
    // The load's read of the stored set-up waits for that save.
    Global::utility().restartSeasonCalculator();
}

} // namespace

ServerSynchronization::ServerSynchronization(int parentPage)
    : _parentPage(parentPage),
      _saveEnded(Sync::saveEnded().connect([this](SaveOutcome outcome) { onSaveEnded(outcome); })),
      _leagueWorkEnding(StartUp::leagueWorkEnding().connect([this] { _fileChoice.reset(); })) {}

void ServerSynchronization::refresh(const QString& note) {
    // Only the page's own elements count. One unsaved edit among them enables saving and puts its
    // own note in place of the one passed in.
    _isSaveEnabled = pageHolds(_parentPage, LC_Status::OVERWRITTEN);
    _isResetEnabled = pageHolds(_parentPage, LC_Status::SAVED);
    _message = _isSaveEnabled ? EDITED_NOTE : note;
    emit changed();
}

bool ServerSynchronization::checkBeforeSave(bool toServer) {
    if (!LeagueConfiguration::instance().check(LeagueConfiguration::AS_WARNING))
        return false;
    // The comparison of picks runs only if `draftsWithOverrides` holds. Both checks come before
    // the commit, so a refusal leaves the statuses as they were.
    if (draftsWithOverrides() && !DraftUpdater::checkJsonRosterPicksMatchTeamPicks())
        return false;
    btnSave_clickHandler(toServer);
    return true;
}

void ServerSynchronization::btnSave_clickHandler(bool toServer, SaveTrigger trigger) {
    Sync::setNeedToSaveJSON(true);
    Sync::setNeedToSaveWinMetrics(true);
    commitEdits();
    // The note comes first, because a save that is skipped takes it back before the call returns.
    refresh(SAVED_NOTE);
    Sync::saveLeagueSetup(toServer, trigger);
}

/// The statuses stay `SAVED` whatever the outcome, so the next save carries the edits.
void ServerSynchronization::onSaveEnded(SaveOutcome outcome) {
    // The end of a save reaches each bar, whichever one started it. Only a bar that still shows
    // the saved note takes it back: if the user has edited its page since, the note already speaks
    // of unsaved changes and stays.
    if (_message == SAVED_NOTE && outcome != SaveOutcome::Saved && outcome != SaveOutcome::Unconfirmed)
        refresh();
}

void ServerSynchronization::reset() {
    // The page is copied and `this` is left out, so the answer does not depend on the bar still
    // being there. The league slot is compared because the user may have changed leagues before
    // answering, and the overrides of the new one must stay.
    const auto onAnswer = [page = _parentPage, slot = AccountProfile::selectedLeague()](int button) {
        if (button == Alert::YES && slot == AccountProfile::selectedLeague())
            dropOverrides(page);
    };
    Global::utility().showAlert("What you have saved here will be dropped, and the league loaded afresh.",
                                "Reset to Default Settings", Alert::YES | Alert::CANCEL, onAnswer);
}

void ServerSynchronization::loadFromFile() {
    // The pointer is a token, and its value is never read. A new choice replaces it, the end of
    // the league's work resets it, and the bar's end destroys it; in each case the weak copy
    // expires and the path is ignored. That check is also what makes it right to use `this` in the
    // answer.
    _fileChoice = std::make_shared<bool>();
    Desktop::instance().chooseFileToOpen(
        {}, [this, choice = std::weak_ptr(_fileChoice)](const std::optional<QString>& path) {
            if (path && !choice.expired())
                load(*path);
        });
}

void ServerSynchronization::load(const QString& path) {
    const std::optional<QByteArray> file = readFile(path);
    const std::optional<QByteArray> bytes = file ? zlibUncompress(*file) : std::nullopt;
    // A file that cannot be read, one that does not uncompress and one that is empty inside all
    // end here, before anything in the league has been touched.
    if (!bytes || bytes->isEmpty()) {
        reportUnreadableSetup("the file is not a league set-up file");
        return;
    }
    // The file holds the document as it goes to the server, with its single quotes doubled.
    const QString text = Global::decodeEscapeCharacter(QString::fromUtf8(*bytes));
    // A text of "null" counts as not applied even if the load accepts it. `loaded` is then not
    // emitted, and the note stays empty unless there are unsaved edits.
    const bool isApplied = Sync::loadLeagueSetupJSON(text) && text.trimmed() != "null";
    if (isApplied)
        emit loaded();
    refresh(isApplied ? LOADED_NOTE : "");
}

} // namespace tessellor::Components
