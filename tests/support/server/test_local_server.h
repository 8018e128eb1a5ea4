#pragma once

#include "local_server/local_server.h"
#include "local_server/stand_in/router.h"
#include "server/protocol.h"

namespace tessellor {

struct TestPlatform;

/// Options that cost next to nothing: the small season, a database in memory and a weak password hash.
local::LocalServerOptions cheapServerOptions(int week = 6);

/// A local server on a test platform's virtual network and clock, with the platform's settings pointed at it.
class TestLocalServer : public local::LocalServer {
public:
    static constexpr auto ADDRESS = "http://127.0.0.1:8016";

    explicit TestLocalServer(TestPlatform& platform, const local::LocalServerOptions& options = cheapServerOptions());
};

/// For `Router::script`: the coming calls of an operation get this result instead of being carried out.
local::Script answering(const Operation& operation, const ReturnValue& result, int times = 1);
/// The coming calls of an operation go wrong in transport.
local::Script failing(const Operation& operation, local::Fault fault = local::Fault::Refuse,
                      int times = local::Script::ALWAYS);

} // namespace tessellor
