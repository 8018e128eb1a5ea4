#pragma once

#include "app/application.h"
#include "support/app/headless_screens.h"
#include "support/platform/test_platform.h"
#include "support/server/sample_session.h"
#include "support/server/test_local_server.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>

namespace tessellor {

/// The application without its screens, facing a local server under virtual time. It has started and is signed in to
/// the sample account.
struct AppWorld {
    explicit AppWorld(const local::LocalServerOptions& options = cheapServerOptions());

    /// Opens the slot and waits for the run to end. True if it reached the landing page.
    [[nodiscard]] bool open(const LeaguePtr& slot);
    /// The same for the account's first slot of a `LeagueProvider`.
    [[nodiscard]] bool open(const QString& provider) { return open(selectLeagueOf(provider)); }
    /// Waits for the run under way to end. True if it reached the landing page.
    [[nodiscard]] bool finishRun();

    /// Runs the clock for longer than any call with all its retries takes, time-outs aside.
    void settle() { platform.scheduler.advance(30s); }
    /// How often an operation has reached the network.
    int callsOf(const Operation& operation) const { return platform.router.count(failing(operation).matching); }

    /// For comparing sites that number the teams differently.
    std::map<QString, double> titleOddsByName() const;

    /// Gives the account another slot.
    LeaguePtr addSlot(const QString& siteCode, const QString& accountNum, SlotKind kind = SlotKind::Ordinary);
    /// What the server holds for a slot; null for nothing.
    Json storedSetup(const League& slot);
    void storeSetup(const League& slot, const Json& document);

    TestPlatform platform;
    TestLocalServer localServer;
    HeadlessScreens utility;
    Application application{utility};
    LeagueConfiguration& league = application.model.configuration;
    LeagueDetails& details = application.model.details;

private:
    void signIn();
};

class AppTest : public testing::Test, public AppWorld {
protected:
    using AppWorld::AppWorld;
};

} // namespace tessellor
