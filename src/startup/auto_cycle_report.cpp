/*
 * Collects one result for each league that the auto-pilot has handled and carries the list along
 * in the stored set-ups. read merges the entries of every applied document into _report, and write
 * puts the whole list into every document that is built. New entries take their id, mode and
 * function from the current cycle, so they have to be made before AutoCycle clears it.
 */
#include "startup/auto_cycle_report.h"

#include "league/setup/league_configuration.h"
#include "platform/coerce.h"
#include "platform/json.h"
#include "server/account_profile.h"
#include "server/server_synchronization.h"
#include "sites/lineup_sender.h"
#include "sites/site_clients.h"
#include "startup/auto_cycle.h"

#include <algorithm>

namespace tessellor {

namespace {

using Functions::ServerSynchronization;

constexpr auto REPORT_KEY = "autoCycleReport";

// Runs on new and on stored entries alike, so that read compares like with like. A second pass
// changes nothing, as the replacement contains no double quote.
AutoCycleReportInfo withoutQuotes(AutoCycleReportInfo info) {
    info.message.replace('"', "&quot;");
    return info;
}

AutoCycleReportInfo entryFromJson(const Json& json) {
    return withoutQuotes({toNumber(member(json, "id"), 0), toText(member(json, "autoCycleMode")),
                          toText(member(json, "autoCycleFunction")), toInt(member(json, "status")),
                          toText(member(json, "message"))});
}

Json entryToJson(const AutoCycleReportInfo& info) {
    return {{"id", info.id},
            {"autoCycleMode", info.autoCycleMode},
            {"autoCycleFunction", info.autoCycleFunction},
            {"status", info.status},
            {"message", info.message}};
}

AutoCycleReportInfo entryOfThisCycle(int status, const QString& message) {
    const Cycle& cycle = AutoCycle::instance().cycle();
    return {cycle.id, cycle.autoCycleMode, cycle.autoCycleFunction, status, message};
}

} // namespace

// NOT_SET and unknown values have no description and give a null string.
QString AutoCycleStatus::getDescription(int status) {
    switch (status) {
    case COMPLETED: return "Completed";
    case ERROR: return "Error";
    default: return {};
    }
}

AutoCycleReport::AutoCycleReport()
    : _subscriptions{ServerSynchronization::documentApplied().connect([this](const Json& document) { read(document); }),
                     ServerSynchronization::documentBuilt().connect([this](Json& document) { write(document); }),
                     AccountProfile::cleared().connect([this] { clear(); })} {}

void AutoCycleReport::read(const Json& document) {
    // Two leagues that went well have equal entries, so each entry that we hold accounts for only one stored entry.
    std::vector<AutoCycleReportInfo> unmatched = _report;
    // If we hold A and the document has A, A, B, the first A is matched and the second A and B are
    // added. Applying the same document again adds nothing. Added entries do not join `unmatched`,
    // so equal new entries are all kept.
    for (const Json& stored : elements(member(document, REPORT_KEY))) {
        const AutoCycleReportInfo info = entryFromJson(stored);
        if (const auto held = std::ranges::find(unmatched, info); held != unmatched.end())
            unmatched.erase(held);
        else
            _report.push_back(info);
    }
}

void AutoCycleReport::write(Json& document) const {
    // Replaces a list that the document may already have, so entries are not doubled by a save.
    Json& entries = document[REPORT_KEY] = Json::array();
    for (const AutoCycleReportInfo& info : _report)
        entries.push_back(entryToJson(info));
}

void AutoCycleReport::addReportInfo(AutoCycleReportInfo info) {
    _report.push_back(withoutQuotes(std::move(info)));
}

void AutoCycleReport::createReportInfo() {
    using namespace AutoCycleStatus;
    // A null sender means that the site takes no lineups, which is recorded as NOT_SET and not as
    // an error.
    const LineupSender* sender = SiteClients::instance().lineupSender(LeagueConfiguration::instance().leagueProvider());
    if (sender)
        addReportInfo(entryOfThisCycle(sender->isLineupSetSuccessfully() ? COMPLETED : ERROR, sender->message()));
    else
        addReportInfo(entryOfThisCycle(NOT_SET, {}));
}

void AutoCycleReport::createErrorReportInfo(const QString& text) {
    addReportInfo(entryOfThisCycle(AutoCycleStatus::ERROR, text));
}

} // namespace tessellor
