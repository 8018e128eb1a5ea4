#include "support/server/server_test.h"

#include <algorithm>

namespace tessellor {

std::optional<ReturnValue> ServerWorld::await(const std::function<ServerCall(Server::OnAnswer)>& call) {
    std::optional<ReturnValue> result;
    const ServerCall pending = call([&](const ReturnValue& answer) { result = answer; });
    EXPECT_TRUE(platform.scheduler.runUntil([&] { return !pending.isPending(); }));
    return result;
}

void ServerWorld::signIn() {
    const local::LocalServerOptions& account = localServer.options();
    const auto answer =
        await([&](auto onAnswer) { return Server::instance().loginUser(account.email, account.password, onAnswer); });
    ASSERT_TRUE(answer && answer->succeeded());
    AccountProfile::readData(account.email, account.password, answer->object);
    AccountProfile::getAccountSetup();
    ASSERT_TRUE(platform.scheduler.runUntil(AccountProfile::loadCompleted));
}

void ServerWorld::loadGlobals() {
    Global::getServerTime();
    Global::getMobileEnvironmentData();
    Global::retrieveSportInfo();
    ASSERT_TRUE(platform.scheduler.runUntil(Global::sportInfoLoadComplete));
}

LeaguePtr ServerWorld::selectLeagueOf(const QString& provider) {
    const auto& leagues = AccountProfile::leagues();
    const auto found = std::ranges::find(leagues, provider, &League::provider);
    if (found == leagues.end())
        throw std::logic_error("the account has no slot of " + provider.toStdString());
    AccountProfile::setSelectedLeague(*found);
    AccountProfile::loadRightProductType(**found);
    return *found;
}

} // namespace tessellor
