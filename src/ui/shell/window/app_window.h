#pragma once

#include "ui/shell/window/late_deletion.h"

#include <QObject>
#include <QQmlApplicationEngine>

#include <optional>

class QQuickWindow;

namespace tessellor {

namespace DPITestClass {
/// The density class of a screen with so many dots per inch: 160, 240 or 320.
int densityClass(int dotsPerInch);
} // namespace DPITestClass

/// The window, showing the home view. It needs a `Shell` and a `Desktop`, and must end before any controller does.
class AppWindow : public QObject {
public:
    /// What has to happen before the `QGuiApplication` is made.
    static void prepare();

    AppWindow();

    QQuickWindow& window() const { return *_window; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QQmlApplicationEngine _engine;
    QQuickWindow* _window = nullptr;
    std::optional<LateDeletion> _lateDeletion;
};

} // namespace tessellor
