#pragma once

#include "platform/desktop.h"
#include "platform/timer.h"

namespace tessellor {

/// Records what the app asks of the window system, and answers file dialogs with a prepared path.
class RecordingDesktop final : public Desktop {
public:
    struct OpenedPage {
        QString address;
        QString target;
    };

    void openInBrowser(const QString& address, const QString& target) override {
        openedPages.push_back({address, target});
    }
    void chooseFileToOpen(const QStringList&, PathHandler handler) override { answer(std::move(handler)); }
    void chooseFilesToOpen(const QStringList&, std::function<void(QStringList)> handler) override {
        _dialog.start(Millis(1), [this, handler = std::move(handler)] { handler(chosenPaths); });
    }
    void chooseFileToSave(const QString& name, PathHandler handler) override {
        proposedName = name;
        answer(std::move(handler));
    }
    ScreenMetrics screen() const override { return {780, 1688, 320}; }
    void quit() override { hasQuit = true; }

    std::optional<QString> chosenPath; ///< Nothing stands for Cancel.
    QStringList chosenPaths;           ///< For the dialog that takes several files.
    std::vector<OpenedPage> openedPages;
    QString proposedName;
    bool hasQuit = false;

private:
    void answer(PathHandler handler) {
        _dialog.start(Millis(1), [this, handler = std::move(handler)] { handler(chosenPath); });
    }

    Timer _dialog;
};

} // namespace tessellor
