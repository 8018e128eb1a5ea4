/*
 * Answers the app's requests to its surroundings: addresses and quitting go to Qt, file choices to
 * a `FileChooser` popup. The choosing methods return at once, and the result arrives later through
 * the handler.
 */
#include "ui/shell/window/window_desktop.h"

#include "platform/device.h"
#include "ui/shell/popups/file_chooser.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QScreen>
#include <QUrl>

namespace tessellor {

namespace {

FileChooser& showChooser(FileChooser::Purpose purpose, const QStringList& nameFilters, FileChooser::Handler handler) {
    return showPopup<FileChooser>(purpose, Device::instance().documentsFolder(), nameFilters, std::move(handler));
}

// Adapts a handler of one path to the chooser's list: an empty list becomes `nullopt`, and
// otherwise the first path counts.
FileChooser::Handler firstPathTo(Desktop::PathHandler handler) {
    return [handler = std::move(handler)](const QStringList& paths) {
        handler(paths.isEmpty() ? std::nullopt : std::optional(paths.front()));
    };
}

} // namespace

void WindowDesktop::openInBrowser(const QString& address, const QString& /*target*/) {
    QDesktopServices::openUrl(QUrl(address));
}

void WindowDesktop::chooseFileToOpen(const QStringList& nameFilters, PathHandler handler) {
    showChooser(FileChooser::Purpose::OpenOne, nameFilters, firstPathTo(std::move(handler)));
}

void WindowDesktop::chooseFilesToOpen(const QStringList& nameFilters, std::function<void(QStringList)> handler) {
    showChooser(FileChooser::Purpose::OpenSeveral, nameFilters, std::move(handler));
}

void WindowDesktop::chooseFileToSave(const QString& proposedName, PathHandler handler) {
    // The name is set once the popup is already open. The reference is still good, as the popup is
    // deleted only after it has closed.
    showChooser(FileChooser::Purpose::Save, {}, firstPathTo(std::move(handler))).setFileName(proposedName);
}

ScreenMetrics WindowDesktop::screen() const {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // The available size leaves out what the system reserves, such as a task bar, so a window
    // bounded by it fits beside that.
    const QSize size = screen->availableSize();
    return {size.width(), size.height(), qRound(screen->physicalDotsPerInch())};
}

void WindowDesktop::quit() {
    QCoreApplication::quit();
}

} // namespace tessellor
