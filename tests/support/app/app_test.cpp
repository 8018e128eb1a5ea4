/*
 * Builds the application around a local server and drives it by running the scheduler until a
 * condition holds. The constructor leaves it signed in; open then starts a run, and finishRun
 * tells whether it landed. Slots and set-ups are written to the server's database directly, past
 * the application.
 */
#include "support/app/app_test.h"

#include "local_server/application/database.h"
#include "platform/json.h"

namespace tessellor {

AppWorld::AppWorld(const local::LocalServerOptions& options) : localServer(platform, options) {
    Application::start();
    EXPECT_TRUE(platform.scheduler.runUntil(Global::sportInfoLoadComplete));
    signIn();
}

void AppWorld::signIn() {
    signInToSampleAccount(localServer.options(), [&](const auto& done) { return platform.scheduler.runUntil(done); });
}

bool AppWorld::open(const LeaguePtr& slot) {
    HeadlessScreens::open(slot);
    return finishRun();
}

bool AppWorld::finishRun() {
    // Landings are compared before and after, so one from an earlier run does not count: 2 then 3
    // is true, while 2 then 2 is a run that gave up.
    const int landings = utility.count("goToLandingPage");
    EXPECT_TRUE(platform.scheduler.runUntil([] { return !StartUp::runningCalculations(); })) << "the run never ends";
    return utility.count("goToLandingPage") > landings;
}

std::map<QString, double> AppWorld::titleOddsByName() const {
    std::map<QString, double> odds;
    for (const Team& team : league.teams())
        odds[team.name] = details.getLastResult().at(team.teamID);
    return odds;
}

LeaguePtr AppWorld::addSlot(const QString& siteCode, const QString& accountNum, SlotKind kind) {
    const QString descriptor = ModeDescriptor::make(kind, siteCode);
    const League slot{.name = "League:Team",
                      .provider = League::extractProvider(descriptor).value(),
                      .accountNum = accountNum,
                      .subscription = descriptor};
    const int leagueId = localServer.database().addLeague(AccountProfile::accountNum(), slot).leagueId;
    // The slot went straight into the database; signing in again lets the account's list include
    // it for the lookup below.
    signIn();
    return AccountProfile::getLeagueByDBLeagueId(leagueId);
}

Json AppWorld::storedSetup(const League& slot) {
    // With nothing stored, the text null parses to a JSON null.
    return parseJson(localServer.database().leagueSetup(slot.leagueId).value_or("null").toUtf8()).value();
}

void AppWorld::storeSetup(const League& slot, const Json& document) {
    localServer.database().setLeagueSetup(slot.leagueId, QString::fromUtf8(writeJson(document)));
}

} // namespace tessellor
