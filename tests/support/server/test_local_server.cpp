/*
 * Builds a local server that lives on a test platform's router and clock, and the scripts that
 * make chosen calls fail or get a fixed answer. Scripts find their calls by the bytes of the
 * operation's name in the request.
 */
#include "support/server/test_local_server.h"

#include "local_server/application/application_server.h"
#include "server/amf/writer.h"
#include "support/platform/test_platform.h"

namespace tessellor {

namespace {

local::LocalServerOptions onClockOf(const TestPlatform& platform, local::LocalServerOptions options) {
    // The clock is captured by reference, so the platform must outlive the server that uses these
    // options.
    options.uptime = [&clock = platform.clock] { return clock.elapsed(); };
    return options;
}

} // namespace

local::LocalServerOptions cheapServerOptions(int week) {
    return {.week = week, .size = SampleSize::Small, .passwordRounds = 1};
}

TestLocalServer::TestLocalServer(TestPlatform& platform, const local::LocalServerOptions& options)
    : LocalServer(platform.router, ADDRESS, onClockOf(platform, options)) {
    // Possible only in the body, once the base class that provides settings() is built.
    platform.settings.set(settings());
}

local::Script answering(const Operation& operation, const ReturnValue& result, int times) {
    // Takes the name matching from failing(), so both kinds of script select the same calls.
    local::Script script = failing(operation, local::Fault::Replace, times);
    script.answer = local::ApplicationServer::answerWith(result);
    return script;
}

local::Script failing(const Operation& operation, local::Fault fault, int times) {
    // With the marker and length that precede it on the wire, the name cannot match inside a document or another name.
    amf::Writer name;
    name.writeAmf3(operation.name);
    return {.fault = fault, .matching = name.bytes(), .times = times};
}

} // namespace tessellor
