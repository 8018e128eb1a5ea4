/*
 * Builds the app's layers from the platform up to the window, then sends the first server requests
 * and initialises the home view.
 */
#include "app/window/pelmark_mobile.h"

#include "app/application.h"
#include "app/window/screens.h"
#include "platform/platform.h"
#include "ui/shell/utility.h"
#include "ui/shell/window/app_window.h"
#include "ui/shell/window/window_desktop.h"

namespace tessellor {

// Declaration order matters: each layer is made after those above it and destroyed before them, so
// the window goes first and the platform last.
struct PelmarkMobile::Layers {
    Layers(const SettingValues& settings, const QString& home) : platform(settings, home) {}

    Platform platform;
    WindowDesktop desktop;
    Utility utility;
    Application application{utility};
    Screens screens;
    AppWindow window;
};

PelmarkMobile::PelmarkMobile(const SettingValues& settings, const QString& home)
    : _layers(std::make_unique<Layers>(settings, home)) {
    Application::start();
    homeView().Init();
}

// Defined here because `unique_ptr` needs the complete `Layers` to delete it.
PelmarkMobile::~PelmarkMobile() = default;

Screens& PelmarkMobile::screens() {
    return _layers->screens;
}

QQuickWindow& PelmarkMobile::window() {
    return _layers->window.window();
}

} // namespace tessellor
