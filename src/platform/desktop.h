#pragma once

#include "platform/single_instance.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace tessellor {

struct ScreenMetrics {
    int width = 0; ///< In pixels.
    int height = 0;
    int dpi = 0;
};

/// What only the window system can do. The shell implements it; tests record what it is asked.
class Desktop : public SingleInstance<Desktop> {
public:
    /// Gets the chosen path, or nothing when the user cancels. Never called before the dialog's own call returns.
    using PathHandler = std::function<void(std::optional<QString> path)>;

    virtual ~Desktop() = default;

    /// Opens a web page in the user's browser. `target` is "_blank" for a new window or "_top" for the current one.
    virtual void openInBrowser(const QString& address, const QString& target = "_blank") = 0;

    /// `nameFilters` are of the form "Images (*.png *.jpg)".
    virtual void chooseFileToOpen(const QStringList& nameFilters, PathHandler handler) = 0;
    /// The handler gets an empty list when the user cancels.
    virtual void chooseFilesToOpen(const QStringList& nameFilters, std::function<void(QStringList paths)> handler) = 0;
    virtual void chooseFileToSave(const QString& proposedName, PathHandler handler) = 0;

    virtual ScreenMetrics screen() const = 0;
    virtual void quit() = 0;
};

} // namespace tessellor
