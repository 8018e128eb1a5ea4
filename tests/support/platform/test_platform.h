#pragma once

#include "platform/device.h"
#include "platform/local_store.h"
#include "platform/secret_store.h"
#include "platform/settings.h"
#include "support/platform/printers.h"
#include "support/platform/recording_desktop.h"
#include "support/platform/virtual_network.h"
#include "support/platform/virtual_time.h"

#include <QTemporaryDir>

namespace tessellor {

using namespace std::chrono_literals;

/// The platform of a test: virtual time, a virtual network that knows only what is mounted on `router`, a temporary
/// home folder and secrets in memory.
struct TestPlatform {
    explicit TestPlatform(const SettingValues& values = {}) : settings(values) {}

    QTemporaryDir home;
    Settings settings;
    Device device{home.path()};
    VirtualClock clock;
    VirtualScheduler scheduler{clock};
    local::Router router;
    VirtualNetwork network{router};
    HttpClient http{network};
    LocalStore localStore{device.dataFolder()};
    SecretStore secrets;
    RecordingDesktop desktop;
};

} // namespace tessellor
