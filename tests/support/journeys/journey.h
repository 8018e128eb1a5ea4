#pragma once

#include "driver/app/app_driver.h"
#include "support/platform/printers.h"

#include <gmock/gmock.h>

#include <unistd.h>

namespace tessellor {

/// A test that uses the real app through its window. Any warning from QML fails it.
class Journey : public testing::Test, public AppDriver {
protected:
    using AppDriver::AppDriver;

    void TearDown() override { EXPECT_EQ(qmlWarnings().join('\n'), ""); }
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
