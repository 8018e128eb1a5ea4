#pragma once

#include "platform/device.h"
#include "platform/local_store.h"
#include "platform/network_transport.h"
#include "platform/scheduler.h"
#include "platform/secret_store.h"
#include "platform/settings.h"

namespace tessellor {

/// The real platform: system time, Qt's event loop, sockets. The `Desktop` comes with the window.
struct Platform {
    /// With a `home` folder the app keeps to itself: its files lie below that folder and its secrets stay in memory.
    /// Throws `SettingsError`.
    explicit Platform(const SettingValues& values, const QString& home = {})
        : settings(values),
          device(home),
          secrets(home.isEmpty() ? std::make_unique<KeychainSecretStore>() : std::make_unique<SecretStore>()) {}

    Settings settings;
    Device device;
    SystemClock clock;
    EventLoopScheduler scheduler;
    NetworkTransport transport;
    HttpClient http{transport};
    LocalStore localStore{device.dataFolder()};
    std::unique_ptr<SecretStore> secrets;
};

} // namespace tessellor
