#pragma once

#include "driver/app/app_driver.h"
#include "support/platform/printers.h"

#include <gmock/gmock.h>

namespace tessellor {

/// A test that uses the real app through its window. Any warning from QML fails it.
class Journey : public testing::Test, public AppDriver {
protected:
    using AppDriver::AppDriver;

    void TearDown() override { EXPECT_EQ(qmlWarnings().join('\n'), ""); }
};

} // namespace tessellor
