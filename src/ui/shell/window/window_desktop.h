#pragma once

#include "platform/desktop.h"

namespace tessellor {

/// The window system, through Qt. Files are chosen in the app's own popup, which looks the same everywhere.
class WindowDesktop final : public Desktop {
public:
    /// Whether there is a new window is the browser's decision, so `target` has no effect.
    void openInBrowser(const QString& address, const QString& target) override;
    void chooseFileToOpen(const QStringList& nameFilters, PathHandler handler) override;
    void chooseFilesToOpen(const QStringList& nameFilters, std::function<void(QStringList paths)> handler) override;
    void chooseFileToSave(const QString& proposedName, PathHandler handler) override;
    ScreenMetrics screen() const override;
    void quit() override;
};

} // namespace tessellor
