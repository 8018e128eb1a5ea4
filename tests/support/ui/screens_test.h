#pragma once

#include "app/window/screens.h"
#include "support/ui/bridged_world.h"

namespace tessellor {

/// The application with all its controllers but no window, signed in to the sample account under virtual time.
class ScreensTest : public testing::Test, public BridgedWorld {
protected:
    using BridgedWorld::BridgedWorld;

    Screens screens;
};

} // namespace tessellor
