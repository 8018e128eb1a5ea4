/*
 * Reads the selected slot's set-up document from the server and applies it, and builds a new
 * document to upload or to offer as a file. A read runs from `read` through `onStoredSetup` to
 * `apply`; a save runs from `saveLeagueSetup` through `buildDocument` to `upload` or
 * `offerSetupFile`. The two meet in `_uploads` and `_load`: a read asked for while its slot is
 * being uploaded waits as `Queued` and starts when the upload ends. `_readLeagueId` records which
 * slot's contents are known, and automatic saves to the server depend on it.
 */
#include "server/server_synchronization.h"

#include "league/services/global.h"
#include "league/setup/league_configuration.h"
#include "platform/coerce.h"
#include "platform/json.h"
#include "server/account_profile.h"
#include "server/setup_document.h"
#include "server/setup_elements.h"
#include "server/setup_file.h"
#include "server/setup_upload.h"

namespace tessellor::Functions {

namespace {

// The key that `buildDocument` writes. The older one below is only read, as a fallback for
// documents without this one.
constexpr auto VERSION_KEY = "VER";
constexpr auto OLD_VERSION_KEY = "SETUP_VERSION";
constexpr double FIRST_VERSION = 1;

const QString& site() {
    return LeagueConfiguration::instance().leagueProvider();
}

void displaySitePopup() {
    IUtility& utility = Global::utility();
    // A popup that is already open is left alone, and a provider not listed below gets none.
    if (Global::IsPopupOpen())
        return;
    if (site() == LeagueProvider::CBS)
        utility.displayCBSPopup();
    else if (site() == LeagueProvider::MY_FANTASY_LEAGUE)
        utility.displayMFLPopup();
    else if (site() == LeagueProvider::YSS)
        utility.displayYahooPopup();
    else if (site() == LeagueProvider::RTFSPORTS)
        utility.displayRTFSPopup();
}

/// Whether the user has yet to answer the questions that the site's popup now asks.
bool needsReview(const Json& document) {
    const double version =
        toNumber(member(document, VERSION_KEY), toNumber(member(document, OLD_VERSION_KEY), FIRST_VERSION));
    // Any difference counts, so a document with a higher version than the current one is due for
    // review as well.
    return document.is_null() || version != LeagueProvider::SETUP_VERSION(site());
}

} // namespace

ServerSynchronization::ServerSynchronization()
    : _leagueCleared(LeagueConfiguration::instance().clearing.connect(clear)),
      _accountCleared(AccountProfile::cleared().connect([this] {
          clear();
          _uploads.clear();
      })) {}

ServerSynchronization::~ServerSynchronization() = default;

// Static, so that it can be connected without an object. The save flags and `_saveState` stay as
// they are.
void ServerSynchronization::clear() {
    ServerSynchronization& self = instance();
    self._history = {};
    self._load = Load::Pending;
    self._read.cancel();
    self._readLeagueId.reset();
}

void ServerSynchronization::retrieveLeagueSetup() {
    if (!isLoading())
        instance().read();
}

void ServerSynchronization::read() {
    const LeaguePtr league = AccountProfile::selectedLeague();
    _load = league && _uploads.contains(league->leagueId) ? Load::Queued : Load::Pending;
    if (!league || _load == Load::Queued)
        return;
    // The callback holds its own copy of the league, so the answer is credited to the slot that
    // was asked for, not to whichever is selected by then.
    _read = Server::instance().retrieveLeagueSetup(
        league->leagueId, [this, slot = *league](const ReturnValue& answer) { onStoredSetup(slot, answer); },
        [this] { _load = Load::Failed; });
}

void ServerSynchronization::onStoredSetup(const League& league, const ReturnValue& answer) {
    bool isReviewDue = !answer.succeeded();
    // The document of a mock draft is neither applied nor a reason for a review, yet its slot
    // counts as read below.
    if (answer.succeeded() && !league.isMockDraft()) {
        const QString text = answer.object.toText();
        // Empty text stands for a slot with nothing stored. As "null" it parses, applies nothing
        // and makes a review due.
        const std::optional<Json> document = apply(text.isEmpty() ? "null" : text);
        // Returning before `_readLeagueId` is set keeps automatic saves from replacing a document
        // that could not be read.
        if (!document) {
            _load = Load::Failed;
            return;
        }
        isReviewDue = needsReview(*document);
    }
    // Success and `NO_LEAGUE_INFO` both tell what the slot holds. After any other status that
    // stays unknown, so `_readLeagueId` is not touched.
    if (answer.succeeded() || answer.error == ServerStatus::NO_LEAGUE_INFO)
        _readLeagueId = league.leagueId;
    _load = Load::Completed;

    if (isReviewDue)
        displaySitePopup();
    // Asked only after the site's popup has had its turn, so the general popup does not open on
    // top of it.
    if (!Global::IsPopupOpen())
        Global::utility().displayLeagueSetupPopup();
}

bool ServerSynchronization::isStoredSetupRead() {
    const LeaguePtr league = AccountProfile::selectedLeague();
    return league && instance()._readLeagueId == league->leagueId;
}

void ServerSynchronization::takeToNewSlot(int leagueId) {
    // Must come first: the save below is an automatic one and would end as `Skipped` if this slot
    // did not count as read.
    instance()._readLeagueId = leagueId;
    setNeedToSaveJSON(true);
    saveLeagueSetup();
}

bool ServerSynchronization::loadLeagueSetupJSON(const QString& text, bool fromLocal) {
    if (text.isNull())
        return true;
    const std::optional<Json> document = instance().apply(text);
    if (document && !fromLocal && needsReview(*document))
        displaySitePopup();
    return document.has_value();
}

/// The document that was applied; nothing, and a report, for one that cannot be.
std::optional<Json> ServerSynchronization::apply(const QString& text) {
    std::optional<Json> document = parseSetupDocument(text);
    // A null document is returned as a value, which lets callers tell "nothing stored" from
    // "unreadable".
    if (!document || document->is_null())
        return document;
    // The whole document is checked before any of it is applied, so one malformed value leaves the
    // set-up as it was.
    if (const std::optional<QString> key = SetupElements::findMalformed(*document)) {
        reportUnreadableSetup("unexpected value of " + *key);
        return std::nullopt;
    }
    SetupElements::apply(*document);
    _history.read(*document);
    _documentApplied(*document);
    return document;
}

void ServerSynchronization::saveLeagueSetup(bool toServer, SaveTrigger trigger) {
    ServerSynchronization& self = instance();
    const LeaguePtr league = AccountProfile::selectedLeague();
    const bool isNeeded = self._needToSaveJSON || self._needToSaveWinMetrics || self._needToUpdateLoginCount;
    // Saving to a file replaces nothing on the server, so it needs neither the user's request nor
    // an earlier read.
    const bool isSafe = !toServer || trigger == SaveTrigger::User || isStoredSetupRead();
    if (!league || !isNeeded || !isSafe) {
        self._saveEnded(SaveOutcome::Skipped);
        return;
    }

    // Has to precede `buildDocument`, which writes `_history` into the document.
    self.serveHistoryFlags();
    self._needToSaveJSON = false;
    self._saveState = SaveState::Pending;
    if (toServer)
        self.upload(league->leagueId, self.buildDocument());
    else
        offerSetupFile(self.buildDocument(), [](SaveOutcome outcome) { saveEnded()(outcome); });
}

void ServerSynchronization::serveHistoryFlags() {
    if (std::exchange(_needToUpdateLoginCount, false))
        _history.countLogin();
    // The flag survives a busy start-up run and a `recordWinMetrics` that gives false, so a later
    // save tries again.
    if (_needToSaveWinMetrics && !Global::utility().isStartupCalculationRunning())
        _needToSaveWinMetrics = !_history.recordWinMetrics();
}

QString ServerSynchronization::buildDocument() const {
    Json document = SetupElements::saved();
    document[VERSION_KEY] = LeagueProvider::SETUP_VERSION(site());
    _history.write(document);
    // Emitted last, when the listeners can see and add to the finished document.
    _documentBuilt(document);
    return QString::fromUtf8(writeJson(document));
}

void ServerSynchronization::upload(int leagueId, const QString& document) {
    const auto onEnd = [this, leagueId](SaveOutcome outcome, bool isVerified) {
        _uploads.erase(leagueId);
        if (isVerified)
            _saveState = SaveState::Verified;
        else if (outcome == SaveOutcome::Failed)
            _saveState = SaveState::Failed;
        // The slot must already be out of `_uploads` here, or `read` would find it there and queue
        // itself again.
        if (_load == Load::Queued)
            read();
        _saveEnded(outcome);
    };
    _uploads[leagueId] = std::make_unique<SetupUpload>(leagueId, document, site() == LeagueProvider::MANUAL, onEnd);
}

} // namespace tessellor::Functions
