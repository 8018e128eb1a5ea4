#pragma once

#include "server/server_services.h"
#include "support/league/league_test.h"
#include "support/server/sample_session.h"
#include "support/server/test_local_server.h"

#include <functional>
#include <optional>

namespace tessellor {

/// The league model and the server client, facing a local server on the virtual network. Nobody is signed in yet.
struct ServerWorld : LeagueWorld {
    explicit ServerWorld(const local::LocalServerOptions& options = cheapServerOptions())
        : localServer(platform, options) {}

    /// Makes a call and waits for its answer; nothing if the client gave up.
    std::optional<ReturnValue> await(const std::function<ServerCall(Server::OnAnswer)>& call);
    /// Signs in to the sample account and reads its set-up.
    void signIn();
    /// What the app does as it starts: it gets the server's clock, the environment data and the sport data.
    void loadGlobals();
    /// Runs the clock for longer than any call with all its retries takes, time-outs aside.
    void settle() { platform.scheduler.advance(std::chrono::seconds(30)); }
    /// How often an operation has reached the network.
    int callsOf(const Operation& operation) const { return platform.router.count(failing(operation).matching); }

    TestLocalServer localServer;
    ServerServices serverServices;
};

class ServerTest : public testing::Test, public ServerWorld {
protected:
    using ServerWorld::ServerWorld;
};

} // namespace tessellor
