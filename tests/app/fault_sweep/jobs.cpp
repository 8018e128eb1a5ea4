#include "app/fault_sweep/jobs.h"

#include "engines/waiver_rec.h"
#include "local_server/gateway/cbs_stand_in.h"
#include "local_server/gateway/espn_stand_in.h"
#include "local_server/mfl/mfl_stand_in.h"
#include "local_server/rtfs/rtfs_stand_in.h"
#include "local_server/yahoo/yahoo_stand_in.h"
#include "platform/encoding.h"
#include "support/sites/site_test.h"

#include <memory>

namespace tessellor {

namespace {

using namespace local;
using IsDone = std::function<bool()>;

// ---- Leagues

auto sampleSlot(const QString& provider, int index = 0) {
    // The capture by value copies the provider's name, so the function stays valid after the
    // argument is gone. The slot is looked up when the function is called, and at() needs one with
    // this index.
    return [=](AppWorld&) { return SiteWorld::slotsOf(provider).at(index); };
}

LeaguePtr cbsRoom(AppWorld& world) {
    const QString account = world.localServer.site<CbsStandIn>().accountString(CbsStandIn::ROOM_ID);
    return world.addSlot(SiteCode::CBS, account, SlotKind::MockDraft);
}

LeaguePtr espnRoom(AppWorld& world) {
    return world.addSlot(SiteCode::ESPN, world.localServer.site<EspnStandIn>().roomAccountString(),
                         SlotKind::MockDraft);
}

LeaguePtr rtfsDraft(AppWorld& world) {
    const QString account = world.localServer.site<RtfsStandIn>().accountString(RtfsStandIn::DRAFT_LEAGUE_ID);
    return world.addSlot(SiteCode::RTFS, account);
}

// ---- Starting and signing in

IsDone startApplication(AppWorld&, const LeaguePtr&) {
    Global::applyEnvironmentData("espnServer="); // The world has started once already.
    Application::start();
    return Global::sportInfoLoadComplete;
}

IsDone signInToAccount(AppWorld& world, const LeaguePtr&) {
    const LocalServerOptions& account = world.localServer.options();
    AccountProfile::clear();
    const auto login = std::make_shared<ServerCall>(
        Server::instance().loginUser(account.email, account.password, [&](const auto& answer) {
            AccountProfile::readData(account.email, account.password, answer.object);
            AccountProfile::getAccountSetup();
        }));
    // The predicate holds login without reading it: the call object then lives as long as the
    // predicate instead of ending with this function.
    return [login] { return AccountProfile::loadCompleted(); };
}

// Keeps a reference, so the site must outlive the predicate. The callers pass a member of the
// world's application or a singleton, which is why they bind it with auto&.
IsDone isSignedIn(const SiteAuthentication& site) {
    return [&site] { return site.AuthenticationResult() == SignInResult::SignedIn; };
}

IsDone signInToCbs(AppWorld& world, const LeaguePtr& slot) {
    auto& site = world.application.cbs.authentication;
    site.loginCBS(CbsStandIn::USER, CbsStandIn::PASSWORD, CBSSSAuthentication::NO_LEAGUE, slot->leagueId);
    return isSignedIn(site);
}

IsDone signInToEspn(AppWorld&, const LeaguePtr& slot) {
    auto& site = espnAuthenitication::instance();
    site.loginESPN(EspnStandIn::USER, EspnStandIn::PASSWORD, slot->leagueId);
    return isSignedIn(site);
}

IsDone signInToMfl(AppWorld& world, const LeaguePtr&) {
    auto& site = world.application.myFantasyLeague.authentication;
    site.login(MflStandIn::USER, MflStandIn::PASSWORD);
    return isSignedIn(site);
}

/// What follows the pages of the web view.
IsDone signInToYahoo(AppWorld&, const LeaguePtr&) {
    YahooAPI::instance().getYahooLeaguelist();
    return [] { return YahooAPI::instance().hasNewLeagueList(); };
}

// ---- Loads and drafts

IsDone load(AppWorld& world, const LeaguePtr& slot) {
    if (slot->provider == LeagueProvider::MANUAL)
        slot->name.clear(); // So that the slot is stored too.
    // The list of calls is too long to search after every task.
    const auto hasLanded = std::make_shared<bool>(false);
    // Set before the league is opened, or a page reached during open() would be missed. The flag
    // is shared because the reaction stays in the world after this function has returned.
    world.utility.reactions["goToLandingPage"] = [hasLanded] { *hasLanded = true; };
    HeadlessScreens::open(slot);
    return [hasLanded] { return *hasLanded; };
}

IsDone awaitNextPick(AppWorld& world, const LeaguePtr&) {
    world.platform.clock.skip(10s);
    DraftUpdater::changeUpdated();
    return DraftUpdater::changed;
}

// ---- Write-backs

const std::vector<PlayerOnTeam>& rosterOf(const AppWorld& world, int team) {
    return world.league.getTeamRoster(team);
}

IsDone sendLineup(AppWorld& world, const LeaguePtr& slot) {
    LineupSender* sender = world.application.sites.lineupSender(slot->provider);
    // The lineup has one entry, the first player of team 0. front() needs a filled roster, so the
    // league must be open already.
    sender->setLineup({{rosterOf(world, 0).front().playerID, true}});
    return [sender] { return sender->isLineupSetSuccessfully(); };
}

IsDone sendClaim(AppWorld& world, const LeaguePtr&) {
    const SampleSeason& season = world.localServer.world().season();
    int freeAgent = 0;
    // Stops at the first index without an owner, which ownerOf() tells by a negative number. With
    // the owners 3, 0 and -1 for indexes 0, 1 and 2, freeAgent ends as 2. At least one player has
    // to be unowned.
    while (world.localServer.world().league().ownerOf(freeAgent) >= 0)
        ++freeAgent;
    auto& sender = world.application.myFantasyLeague.waiverSender;
    sender.setWaiver(
        {.droppedPlayerID = rosterOf(world, 0).back().playerID, .playerID = season.player(freeAgent).statsID});
    return [&sender] { return sender.waiverSuccessful(); };
}

IsDone sendTrade(AppWorld& world, const LeaguePtr&) {
    world.application.myFantasyLeague.tradeSender.sendTrade(
        {{rosterOf(world, 0).front().playerID}, {rosterOf(world, 1).front().playerID}, 1});
    // The message is the sign of success here, where the lineup and the claim ask their sender. It
    // must not be in the list before the job starts.
    return [&world] { return world.utility.messageIDs.contains("MFLSENDTRADEAPI-001"); };
}

} // namespace

// GoogleTest finds this by argument-dependent lookup and prints a job by its name.
void PrintTo(const Job& job, std::ostream* out) {
    *out << job.name;
}

std::vector<Job> jobs() {
    using namespace LeagueProvider;
    using enum Job::Kind;
    // Nothing runs while the table is built; a league is looked up or added once a row's slot
    // function gets a world. Draft reads of sample leagues take index 1, the other sample rows
    // index 0.
    return {
        {"Start", SignIn, sampleSlot(CBS), startApplication},
        {"AccountSignIn", SignIn, sampleSlot(MANUAL), signInToAccount},
        {"CbsSignIn", SignIn, sampleSlot(CBS), signInToCbs},
        {"EspnSignIn", SignIn, sampleSlot(ESPNSS), signInToEspn},
        {"MflSignIn", SignIn, sampleSlot(MY_FANTASY_LEAGUE), signInToMfl},
        {"YahooSignIn", SignIn, sampleSlot(YSS), signInToYahoo},

        {"HandMadeLoad", Load, sampleSlot(MANUAL), load},
        {"CbsLoad", Load, sampleSlot(CBS), load},
        {"EspnLoad", Load, sampleSlot(ESPNSS), load},
        {"MflLoad", Load, sampleSlot(MY_FANTASY_LEAGUE), load},
        {"RtfsLoad", Load, sampleSlot(RTFSPORTS), load},
        {"YahooLoad", Load, sampleSlot(YSS), load},

        {"CbsDraftRead", DraftRead, sampleSlot(CBS, 1), awaitNextPick},
        {"CbsRoomRead", DraftRead, cbsRoom, awaitNextPick},
        {"EspnDraftRead", DraftRead, sampleSlot(ESPNSS, 1), awaitNextPick},
        {"EspnRoomRead", DraftRead, espnRoom, awaitNextPick},
        {"MflDraftRead", DraftRead, sampleSlot(MY_FANTASY_LEAGUE, 1), awaitNextPick},
        {"RtfsDraftRead", DraftRead, rtfsDraft, awaitNextPick},
        {"YahooDraftRead", DraftRead, sampleSlot(YSS, 1), awaitNextPick},

        {"MflLineup", WriteBack, sampleSlot(MY_FANTASY_LEAGUE), sendLineup},
        {"MflClaim", WriteBack, sampleSlot(MY_FANTASY_LEAGUE), sendClaim, "TYPE=fcfsWaiver"},
        {"MflTrade", WriteBack, sampleSlot(MY_FANTASY_LEAGUE), sendTrade, "TYPE=tradeProposal"},
        {"RtfsLineup", WriteBack, sampleSlot(RTFSPORTS), sendLineup},
    };
}

QStringList secretsOf(AppWorld& world) {
    const SiteSignIns& signIns = AccountProfile::signIns();
    const YahooOAuth& yahoo = YahooAPIAuthentication::instance().values();
    QStringList secrets = world.localServer.site<RtfsStandIn>().sessions();
    secrets << world.localServer.options().password << CbsStandIn::PASSWORD << EspnStandIn::PASSWORD
            << EspnStandIn::ROOM_TOKEN << MflStandIn::PASSWORD << RtfsStandIn::PASSWORD << RtfsStandIn::API_KEY
            << signIns.cbsCredentials << signIns.cbsSessionID << signIns.espnCredentials << signIns.espnSessionID
            << signIns.mflCredentials << signIns.mflCookieValue << yahoo.authVerifier << yahoo.authToken
            << yahoo.secretToken;
    // Reduces the cookies to their values: "sid=abc" gives abc, and "a=b=c" gives b=c, since only
    // the first equals sign counts. A part without one is kept whole, as indexOf() then gives -1
    // and mid() starts at 0.
    for (const QByteArray& cookie : world.platform.http.cookiesFor(Global::SERVER_URL()).split(';'))
        secrets << cookie.mid(cookie.indexOf('=') + 1);
    // A value that is not set yet would be an empty entry, and an empty string is found in any
    // text.
    secrets.removeAll(QString());
    // Walks over a copy, because appending to a list while iterating over it invalidates the
    // iterators. The plain and the encoded spelling both stay in the list.
    for (const QString& secret : QStringList(secrets))
        secrets << percentEncoded(secret);
    return secrets;
}

} // namespace tessellor
