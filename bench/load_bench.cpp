#include "sums.h"

#include "app/application.h"
#include "platform/platform.h"
#include "support/app/headless_screens.h"
#include "support/platform/event_loop.h"
#include "support/server/sample_session.h"
#include "support/server/server_process.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <chrono>

namespace tessellor {
namespace {

using Seconds = std::chrono::duration<double>;

bool waitUntil(const std::function<bool()>& condition) {
    return runEventLoopUntil(condition);
}

/// The most memory that this process has held; 0 where the system does not tell.
double peakMegabytes() {
    QFile status("/proc/self/status");
    const QString text = status.open(QIODevice::ReadOnly) ? status.readAll() : QByteArray();
    return QRegularExpression(R"(VmHWM:\s*(\d+) kB)").match(text).captured(1).toDouble() / 1024;
}

/// Starts a fresh application and signs in, then times the hand-made league from the tap to the landing page.
Seconds coldLoad(const SettingValues& settings) {
    const QTemporaryDir home;
    Platform platform(settings, home.path());
    platform.settings.set("pacing", "quick");
    HeadlessScreens screens;
    const Application application(screens);
    Application::start();
    signInToSampleAccount({}, waitUntil);
    if (!waitUntil(Global::sportInfoLoadComplete))
        throw std::runtime_error("no sport data");

    const auto start = std::chrono::steady_clock::now();
    HeadlessScreens::open(selectLeagueOf(LeagueProvider::MANUAL));
    if (!waitUntil([] { return !StartUp::runningCalculations(); }) || screens.count("goToLandingPage") == 0)
        throw std::runtime_error("the league does not load");
    return std::chrono::steady_clock::now() - start;
}

/// Unlike the others this one counts the time that the user waits, the server's and the pauses included.
void leagueLoad(benchmark::State& state) {
    const ServerProcess server;
    const SettingValues settings = server.settings();
    coldLoad(settings); // The server makes each document when it is first asked for it.

    Seconds total{0};
    for ([[maybe_unused]] auto iteration : state) {
        const Seconds load = coldLoad(settings);
        state.SetIterationTime(load.count());
        total += load;
    }
    recordSeconds(state, total.count());
    state.counters["peakMB"] = peakMegabytes();
}
BENCHMARK(leagueLoad)->Name("League/Load")->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tessellor
