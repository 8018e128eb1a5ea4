/*
 * Runs the auto-pilot from league to league by storing a Cycle in the set-up of the league that
 * comes next. initiateAutoCycle collects the leagues, loadNextTab splits off the later ones for
 * another tab, and goOnAfter picks the next league and hands the cycle over. When a set-up with a
 * cycle is applied, the constructor's subscription takes it into _cycle; completeLeague or
 * divertError then records the result, saves and moves on. _hasContinued limits each loaded league
 * to one such step. The instance must exist before a set-up is applied, or the stored cycle goes
 * unnoticed.
 */
#include "startup/auto_cycle.h"

#include "league/services/global.h"
#include "league/setup/league_configuration.h"
#include "league/setup/sparse_list.h"
#include "platform/coerce.h"
#include "platform/desktop.h"
#include "platform/encoding.h"
#include "platform/json.h"
#include "platform/pacing.h"
#include "platform/settings.h"
#include "server/account_profile.h"
#include "server/server_synchronization.h"
#include "sites/account_string.h"
#include "startup/auto_cycle_report.h"
#include "startup/start_up.h"

#include <algorithm>
#include <iterator>

namespace tessellor {

namespace {

using Functions::ServerSynchronization;

constexpr auto CYCLE_KEY = "autoCycle";
constexpr int UNREADABLE_SETUP = 1;
constexpr int BATCHES = 10;

Cycle cycleFromJson(const Json& json) {
    std::vector<int> leagueIds;
    for (const Json& leagueId : elements(member(json, "dbLeagueIdsToProcess")))
        leagueIds.push_back(toInt(leagueId));
    // The clamp keeps negative and oversized counts from a stored document out of the batch
    // arithmetic in loadNextTab.
    const auto count = [&](const char* key) { return std::clamp(toInt(member(json, key)), 0, SparseList::MAX_INDEX); };
    return {toNumber(member(json, "id"), 0),
            toText(member(json, "autoCycleMode")),
            toText(member(json, "autoCycleFunction")),
            leagueIds,
            count("tabIndex"),
            count("numberOfLeagues")};
}

OrderedJson cycleToJson(const Cycle& cycle) {
    return {{"id", cycle.id},
            {"autoCycleMode", cycle.autoCycleMode},
            {"autoCycleFunction", cycle.autoCycleFunction},
            {"dbLeagueIdsToProcess", cycle.dbLeagueIdsToProcess},
            {"tabIndex", cycle.tabIndex},
            {"numberOfLeagues", cycle.numberOfLeagues}};
}

/// The stored set-up with the cycle in it, ready to be saved; nothing, after a report, if it cannot be read.
std::optional<QString> withCycle(const QString& storedSetup, const Cycle& cycle) {
    JsonError error;
    std::optional<OrderedJson> document = parseOrderedJson(storedSetup.toUtf8(), &error);
    // A null document is accepted as an empty set-up, since setting a key turns it into an object.
    // Any other non-object is reported and left as stored.
    if (!document || !(document->is_object() || document->is_null())) {
        Global::utility().reportError(AutoCycle::moduleID, UNREADABLE_SETUP,
                                      {document ? "not a JSON object" : error.text()});
        return std::nullopt;
    }
    (*document)[CYCLE_KEY] = cycleToJson(cycle);
    return Global::encodeEscapeCharacter(QString::fromUtf8(writeJson(*document)));
}

QString loadedSite() {
    return LeagueConfiguration::instance().leagueProvider();
}

/// The maker's page that signs in to a MyFantasyLeague league and starts the application on it.
void openHandOverPage(const League& slot, const QString& target) {
    const AccountString account(slot.accountNum);
    const QString seasonAndLeague = account.field(0);
    // Drops the season: "2020-12345" becomes "12345". Without a dash indexOf gives -1, so the cut
    // starts at 0 and the whole field is kept.
    const QString leagueID = seasonAndLeague.sliced(seasonAndLeague.indexOf('-') + 1);
    Desktop::instance().openInBrowser(Settings::instance().address("hosts/web") +
                                          "/my-account?autoLogin=true&host=myFantasyLeague&L=" +
                                          percentEncoded(leagueID) + "&F=" + percentEncoded(account.field(1)),
                                      target);
}

bool takesPartInCycles(const League& slot) {
    return slot.kind() == SlotKind::Ordinary || slot.kind() == SlotKind::Dynasty;
}

} // namespace

AutoCycle::AutoCycle()
    : _subscriptions{ServerSynchronization::documentApplied().connect([this](const Json& document) {
                         // A set-up without a cycle leaves the present one alone, so a running
                         // cycle is not lost by loading such a league.
                         if (const Json& stored = member(document, CYCLE_KEY); stored.is_object())
                             _cycle = cycleFromJson(stored);
                     }),
                     LeagueConfiguration::instance().clearing.connect([this] { _hasContinued = false; }),
                     AccountProfile::cleared().connect([this] { clear(); })} {}

// False after clear(), because a default Cycle has an empty mode and function.
bool AutoCycle::isOn() const {
    return _cycle.autoCycleMode == AutoCycleMode::AUTO_PILOT && _cycle.autoCycleFunction == AutoCycleFunction::LINEUP;
}

void AutoCycle::initiateAutoCycle(const QString& mode, const QString& function) {
    const LeaguePtr selected = AccountProfile::selectedLeague();
    if (!selected)
        return;
    // Must come before the new cycle is set, as it resets _cycle and drops hand-overs that belong
    // to the old one.
    clear();
    // The loaded league is always the first of the batch; the loop below skips it so that it is
    // not processed twice.
    _cycle = {static_cast<double>(Global::currentTime()), mode, function, {selected->leagueId}};
    if (function != AutoCycleFunction::LINEUP)
        return;

    const QString site = loadedSite();
    if (site == LeagueProvider::CBS || site == LeagueProvider::MY_FANTASY_LEAGUE || site == LeagueProvider::RTFSPORTS) {
        for (const LeaguePtr& slot : AccountProfile::leagues()) {
            if (slot != selected && slot->provider == site && takesPartInCycles(*slot))
                _cycle.dbLeagueIdsToProcess.push_back(slot->leagueId);
        }
    }
    // Set once, before the split. Later batches carry this total along, and loadNextTab computes
    // their sizes from it.
    _cycle.numberOfLeagues = static_cast<int>(_cycle.dbLeagueIdsToProcess.size());
    loadNextTab();
    // No league has had its turn yet, so the first hand-over goes to the front of the batch, the
    // loaded league itself.
    goOnAfter(std::nullopt);
}

void AutoCycle::loadNextTab() {
    const QString site = loadedSite();
    std::vector<int>& batch = _cycle.dbLeagueIdsToProcess;
    // A tenth of all leagues, plus one in the early batches to use up the remainder. With 25
    // leagues, the batches with tabIndex 0 to 3 keep 2 + 1 = 3 and later ones keep 2. With 7
    // leagues, tabIndex 0 to 5 keep 1, and at 6 the result is 0, which means that the batch stays
    // whole.
    const int kept =
        _cycle.numberOfLeagues / BATCHES + (_cycle.numberOfLeagues % BATCHES > _cycle.tabIndex + 1 ? 1 : 0);
    if ((site != LeagueProvider::CBS && site != LeagueProvider::MY_FANTASY_LEAGUE) || kept == 0 ||
        kept >= std::ssize(batch))
        return;

    // The copy and its tail are taken before the resize below, which cuts those leagues from our
    // own batch.
    Cycle nextBatch = _cycle;
    nextBatch.dbLeagueIdsToProcess.assign(batch.begin() + kept, batch.end());
    ++nextBatch.tabIndex;
    batch.resize(kept);
    if (const LeaguePtr slot = AccountProfile::getLeagueByDBLeagueId(nextBatch.dbLeagueIdsToProcess.front())) {
        // The new tab opens only after the save has worked, since the league loaded there has to
        // find the cycle in its set-up.
        handOver(_nextTab, slot->leagueId, nextBatch, [slot, site] {
            if (site == LeagueProvider::MY_FANTASY_LEAGUE)
                openHandOverPage(*slot, "_blank");
        });
    }
}

// Reads, changes and saves in turn; a failure at any step ends the hand-over without running
// `then`. Both requests use the same `call`, so cancelling or asking for isPending covers
// whichever is under way. The cycle is captured by value, so clearing _cycle meanwhile does not
// alter what is written. `call` is captured by reference and must outlive the requests.
void AutoCycle::handOver(ServerCall& call, int leagueId, const Cycle& cycle, const Task& then) {
    call = Server::instance().retrieveLeagueSetup(leagueId, [&call, leagueId, cycle, then](const ReturnValue& stored) {
        const std::optional<QString> document =
            stored.succeeded() ? withCycle(stored.object.toText(), cycle) : std::nullopt;
        if (!document)
            return;
        call = Server::instance().saveLeagueSetup(leagueId, *document, [then](const ReturnValue& saved) {
            if (saved.succeeded())
                then();
        });
    });
}

void AutoCycle::continueAutoCycle() {
    const LeaguePtr selected = AccountProfile::selectedLeague();
    // The flag is set only if a league is selected, so a call without one does not use up the
    // turn.
    if (selected && !std::exchange(_hasContinued, true))
        goOnAfter(selected->leagueId);
}

/// Waits for the next batch to be handed over, since handing over the next league may end this application.
void AutoCycle::goOnAfter(std::optional<int> leagueId) {
    if (_nextTab.isPending())
        return _wait.start(pace::AUTO_PILOT_WAIT, [this, leagueId] { goOnAfter(leagueId); });

    const std::vector<int>& batch = _cycle.dbLeagueIdsToProcess;
    // In a batch of 4, 9, 7 the league after 9 is 7, and after 7 there is none, which ends the
    // cycle. An empty leagueId, or one that is not in the batch, is not found and leads to the
    // front, 4.
    const auto current = std::ranges::find(batch, leagueId);
    const auto next = current == batch.end() ? batch.begin() : std::next(current);
    const LeaguePtr slot = next == batch.end() ? nullptr : AccountProfile::getLeagueByDBLeagueId(*next);
    if (!slot)
        return completeAutoCycle();

    // The site is noted now, as the loaded league may have changed by the time the save is
    // answered.
    handOver(_nextLeague, slot->leagueId, _cycle, [this, slot, site = loadedSite()] {
        if (site == LeagueProvider::MY_FANTASY_LEAGUE) {
            // "_top" puts the page in place of this application, so the cycle ends here and lives
            // on in the stored set-up.
            openHandOverPage(*slot, "_top");
            completeAutoCycle();
        } else if (site == LeagueProvider::RTFSPORTS) {
            // Selected before the restart, so that the season calculator starts again on the new
            // league.
            AccountProfile::setSelectedLeague(slot);
            Global::utility().restartSeasonCalculator();
        }
    });
}

void AutoCycle::completeLeague() {
    AutoCycleReport::instance().createReportInfo();
    saveAndContinue();
}

bool AutoCycle::divertError(const QString& text) {
    if (!isOn() || !StartUp::runningCalculations())
        return false;
    // The entry takes its id and mode from the current cycle, so it must be made before
    // saveAndContinue, which may clear that cycle. Being recorded first, it is also part of the
    // save.
    AutoCycleReport::instance().createErrorReportInfo(text);
    saveAndContinue();
    return true;
}

void AutoCycle::saveAndContinue() {
    // An automatic save is skipped while the league's stored set-up is unread, so no override is lost to it.
    ServerSynchronization::setNeedToSaveJSON(true);
    // The save starts before the hand-over, which may replace the application.
    ServerSynchronization::saveLeagueSetup();
    continueAutoCycle();
}

// Leaves _nextTab running: its leagues are already cut from this batch and would otherwise get no
// turn. Only clear() drops that hand-over too.
void AutoCycle::cancel() {
    _wait.stop();
    _nextLeague.cancel();
}

void AutoCycle::clear() {
    cancel();
    _nextTab.cancel();
    _cycle = {};
}

} // namespace tessellor
