#pragma once

#include "platform/signal.h"
#include "platform/single_instance.h"

#include <QString>
#include <QStringList>

#include <functional>

// How the shell reaches the screens that are built on top of it.

namespace tessellor {

/// The message dialogs. `IUtility` explains the operations that it shares with them.
class MessageDialogs : public SingleInstance<MessageDialogs> {
public:
    virtual ~MessageDialogs() = default;

    virtual void reportError(const QString& moduleID, int number, const QStringList& params, const QStringList& params2,
                             const QStringList& attachments) = 0;
    virtual void reportWarning(const QString& moduleID, int number, const QStringList& params,
                               const QStringList& params2, const QString& link) = 0;
    virtual void showInfo(const QString& moduleID, int number, const QStringList& params, bool confirm,
                          std::function<void()> onConfirm) = 0;
    virtual void displayInfo(const QString& title, const QString& text) = 0;
    virtual void showAlert(const QString& text, const QString& title, int buttons,
                           std::function<void(int button)> onClose) = 0;
    virtual void hideError() = 0;
    /// Opens the support-request form for a page.
    virtual void displayHelp(const QString& pageName) = 0;
};

/// The draft controller, as far as navigation and the bridge drive it.
class DraftControl : public SingleInstance<DraftControl> {
public:
    virtual ~DraftControl() = default;

    virtual void refresh() = 0;
    virtual void initPage() = 0;
    virtual void MakeRecommendationNow() = 0;
    virtual void clearAllTimeouts() = 0;
    /// The user chose a page of recommendations by its tab, so the next run need not switch to one.
    virtual void markTabClick() = 0;

    virtual bool isRunning() const = 0;
    virtual bool isManualMode() const = 0;
    virtual void setManualMode(bool manual) = 0;
    virtual void checkForManualMode() = 0;
};

/// What the shell asks of the account page, the forms and the set-up popups. Each connects to its own signal.
struct ShellLinks : SingleInstance<ShellLinks> {
    /// At the start and at log off: reset the account and show the first face of the account page.
    Signal<> initAccount;
    /// The header's accounts button was tapped on the named page.
    Signal<const QString&> showLogins;

    Signal<> askCredentials;
    Signal<> askESPNCredentials;
    Signal<> askYahooCredentials;
    /// With the `PendingAction` that waits for the sign-in.
    Signal<const QString&> askMyFantasyLeaguePassword;

    Signal<> displayCBSPopup;
    Signal<> displayMFLPopup;
    Signal<> displayYahooPopup;
    Signal<> displayLeagueSetupPopup;

    /// The menu has opened with its trade-evaluation entry, so that page is to start afresh when it is next shown.
    Signal<> tradeEvaluationOffered;

    /// A guest's league has begun to load: time to offer an account.
    Signal<> displayRegistrationPopup;
};

} // namespace tessellor
