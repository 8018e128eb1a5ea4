#pragma once

#include "platform/settings.h"

#include <QString>

#include <memory>

class QQuickWindow;

namespace tessellor {

struct Screens;

/// The whole app, running: the real platform, the logic, the controllers and their window.
class PelmarkMobile {
public:
    /// `Platform` explains `home`. Throws `SettingsError`.
    explicit PelmarkMobile(const SettingValues& settings, const QString& home = {});
    ~PelmarkMobile();

    Screens& screens();
    QQuickWindow& window();

private:
    struct Layers;
    std::unique_ptr<Layers> _layers;
};

} // namespace tessellor
