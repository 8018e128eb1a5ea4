/*
 * Keeps the table that turns a target's name into a new fuzzing target. Entries for parsers and
 * replies make their target outright, while those for whole leagues and set-ups fill an
 * `EditingTarget` with named scenarios. `makeTarget` looks a name up and runs its factory;
 * `targetNames` reads the keys alone and builds nothing.
 */
#include "league_load.h"
#include "parsers.h"
#include "replies.h"
#include "target.h"

#include "league/setup/enumerations.h"

#include <ranges>

namespace tessellor::fuzz {
namespace {

// Values for `LoadPlan::week`; a plan that names no week keeps that field's default.
constexpr int BEFORE_THE_SEASON = -1;
constexpr int IN_THE_PLAYOFFS = 15;

// The keys become the scenario names with which inputs begin, so renaming one strands the inputs
// saved under the old name.
std::unique_ptr<Target> loads(const std::map<QByteArray, LoadPlan>& plans) {
    auto target = std::make_unique<EditingTarget>();
    for (const auto& [name, plan] : plans)
        target->add(name, std::make_unique<LeagueLoad>(plan));
    return target;
}

std::unique_ptr<Target> site(const QString& provider) {
    // The first plan is filled by position, so `provider` must remain the first field of
    // `LoadPlan`; the designated fields must follow the order of their declaration.
    return loads({
        {"season", {provider}},
        {"season, no simulation", {.provider = provider, .simulates = false}},
        {"playoffs", {.provider = provider, .week = IN_THE_PLAYOFFS}},
        {"draft", {.provider = provider, .isDrafting = true, .week = BEFORE_THE_SEASON}},
    });
}

/// The hand-made league takes its players from the server's documents; a site's league is matched against them.
std::unique_ptr<Target> serverDocuments(const QStringList& calls) {
    return loads({
        {"hand-made", {.provider = LeagueProvider::MANUAL, .isDrafting = true, .calls = calls}},
        {"site", {.provider = LeagueProvider::MY_FANTASY_LEAGUE, .calls = calls}},
    });
}

std::unique_ptr<Target> storedSetup() {
    const QStringList calls{"retrieveLeagueSetup", "retrieveAccountSetup"};
    return loads({
        {"hand-made", {.provider = LeagueProvider::MANUAL, .isDrafting = true, .calls = calls, .hasStoredSetup = true}},
        {"site", {.provider = LeagueProvider::MY_FANTASY_LEAGUE, .calls = calls, .hasStoredSetup = true}},
    });
}

std::unique_ptr<Target> setupFile() {
    auto target = std::make_unique<EditingTarget>();
    target->add("saved", std::make_unique<SetupFile>(SetupFile::SavedByUser));
    target->add("support", std::make_unique<SetupFile>(SetupFile::SentToSupport));
    return target;
}

// Each lookup runs the factory again, so no two callers share a target. `storedSetup` and
// `setupFile` stand here bare, but the likes of `mflLogin` need a lambda: a default argument is
// not part of a function's type, and `std::function` could not call them without a `Leak`.
const std::map<std::string, std::function<std::unique_ptr<Target>()>> TARGETS{
    {"amf", [] { return std::make_unique<AmfTarget>(); }},
    {"sport", [] { return serverDocuments({"retrieveSportInfo nfl meta"}); }},
    {"projections", [] { return serverDocuments({"retrieveStatProjections nfl 0"}); }},
    {"projections_text", [] { return std::make_unique<StatDocumentTarget>(); }},
    {"feeds",
     [] {
         return serverDocuments({"retrieveSportInfo nfl nivella", "retrieveProjections", "envData", COLLEGE_PROFILES});
     }},
    {"setup", storedSetup},
    {"setup_file", setupFile},
    {"cbs", [] { return site(LeagueProvider::CBS); }},
    {"cbs_scoring_text", [] { return std::make_unique<ScoringTextTarget>(); }},
    {"cbs_sign_in", [] { return cbsSignIn(); }},
    {"espn", [] { return site(LeagueProvider::ESPNSS); }},
    {"espn_sign_in", [] { return espnSignIn(); }},
    {"mfl", [] { return site(LeagueProvider::MY_FANTASY_LEAGUE); }},
    {"mfl_import", [] { return mflImport(); }},
    {"mfl_login", [] { return mflLogin(); }},
    {"rtfs", [] { return site(LeagueProvider::RTFSPORTS); }},
    {"rtfs_set_lineup", [] { return rtfsSetLineup(); }},
    {"rtfs_sign_in", [] { return rtfsSignIn(); }},
    {"yahoo", [] { return site(LeagueProvider::YSS); }},
    {"yahoo_completion", [] { return yahooCompletion(); }},
};

} // namespace

std::vector<std::string> targetNames() {
    // A view into the table, in the map's sorted order; the return copies the strings out.
    const auto names = std::views::keys(TARGETS);
    return {names.begin(), names.end()};
}

std::unique_ptr<Target> makeTarget(const std::string& name) {
    // The match is exact: "mfl" gives a target with four scenarios, "MFL" gives null.
    const auto found = TARGETS.find(name);
    return found != TARGETS.end() ? found->second() : nullptr;
}

} // namespace tessellor::fuzz
