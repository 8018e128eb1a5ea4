/*
 * Brings the app's global account state to where a test can use a league. The login's answer feeds
 * `readData`, then the account's set-up is fetched, and only when that has loaded can
 * `selectLeagueOf` find a league. The caller's `wait` has to keep events running meanwhile.
 */
#include "support/server/sample_session.h"

#include "server/account_profile.h"
#include "server/server.h"

#include <algorithm>
#include <stdexcept>

namespace tessellor {

void signInToSampleAccount(const local::LocalServerOptions& account, const Wait& wait) {
    // Declared before `login`, so that it outlives the call whose callback writes to it, also when
    // an exception leaves the function.
    ReturnValue answer;
    const ServerCall login = Server::instance().loginUser(account.email, account.password,
                                                          [&](const ReturnValue& given) { answer = given; });
    if (!wait([&] { return !login.isPending(); }) || !answer.succeeded())
        throw std::runtime_error("the sample account cannot be signed in to");
    AccountProfile::readData(account.email, account.password, answer.object);
    AccountProfile::getAccountSetup();
    if (!wait(AccountProfile::loadCompleted))
        throw std::runtime_error("the sample account's set-up cannot be read");
}

LeaguePtr selectLeagueOf(const QString& provider) {
    const auto& leagues = AccountProfile::leagues();
    // With several leagues of one provider, the first is taken.
    const auto found = std::ranges::find(leagues, provider, &League::provider);
    if (found == leagues.end())
        throw std::logic_error("the account has no slot of " + provider.toStdString());
    AccountProfile::setSelectedLeague(*found);
    AccountProfile::loadRightProductType(**found);
    return *found;
}

} // namespace tessellor
