/*
 * Bridges the callback-based client and straight-line tests by running the platform's scheduler
 * until a condition holds.
 */
#include "support/server/server_test.h"

#include <algorithm>

namespace tessellor {

std::optional<ReturnValue> ServerWorld::await(const std::function<ServerCall(Server::OnAnswer)>& call) {
    std::optional<ReturnValue> result;
    const ServerCall pending = call([&](const ReturnValue& answer) { result = answer; });
    // Waits for the call to end, not for an answer, so a call that gives up also stops the wait
    // and leaves `result` empty.
    EXPECT_TRUE(platform.scheduler.runUntil([&] { return !pending.isPending(); }));
    return result;
}

void ServerWorld::signIn() {
    signInToSampleAccount(localServer.options(), [&](const auto& done) { return platform.scheduler.runUntil(done); });
}

void ServerWorld::loadGlobals() {
    Global::getServerTime();
    Global::getMobileEnvironmentData();
    Global::retrieveSportInfo();
    ASSERT_TRUE(platform.scheduler.runUntil(Global::sportInfoLoadComplete));
}

} // namespace tessellor
