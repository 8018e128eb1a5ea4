#pragma once

#include "driver/app/app_driver.h"
#include "league/setup/league_configuration.h"
#include "startup/start_up.h"
#include "support/platform/printers.h"

#include <gmock/gmock.h>

#include <unistd.h>

namespace tessellor {

/// A test that uses the real app through its window. Any warning from QML fails it.
class Journey : public testing::Test, public AppDriver {
protected:
    using AppDriver::AppDriver;

    void TearDown() override { EXPECT_EQ(qmlWarnings().join('\n'), ""); }

    /// For a league whose site says its draft is still to come: the site's set-up popup shows that, its Continue is
    /// the only answer asked for, and the league loads as drafting.
    void expectThePhaseAskedOnce() {
        waitFor("setupPopup");
        EXPECT_EQ(text("setupPopup/rosterState"), RosterState::PREVIOUS);
        closeSetupPopup();
        waitUntilGone("setupPopup");
        EXPECT_EQ(waitForLeague(), 0); // The popup's answer is taken, and nothing asks again.
        EXPECT_TRUE(StartUp::hasResults());
        EXPECT_EQ(LeagueConfiguration::instance().rosterState(), RosterState::DRAFT);
        EXPECT_EQ(errorsShown(), QStringList());
    }
};

/// A journey that opens a web page. It belongs in tests/journeys/web.
class WebJourney : public Journey {
protected:
    using Journey::Journey;

    void SetUp() override {
        if (geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
            GTEST_SKIP() << "The web view's sandbox would end the process for root: run this through ./test";
    }
};

} // namespace tessellor
