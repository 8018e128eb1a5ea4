#pragma once

#include "platform/signal.h"
#include "platform/timer.h"
#include "server/league.h"
#include "ui/style/popup_controller.h"

#include <QPointer>
#include <QVariantMap>

namespace tessellor {

/// What the session form tells the user, after the error code of the last sign-in.
QString yahooSessionExplanation(const QString& errorCode);

/// Says what Yahoo's sign-in needs, or why it has to be repeated, opens it, and waits for the authorisation.
class YahooSessionForm : public tessellor::PopupController {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QVariantMap site READ site CONSTANT)
    Q_PROPERTY(QString msg READ msg NOTIFY changed)

public:
    /// What follows the authorisation.
    enum class Mode {
        Plain,          ///< The form closes, and whatever waited goes on.
        OpenLeagueForm, ///< `leagueChoiceWanted` is emitted.
        ChangeLogin,    ///< The account's list of Yahoo leagues is replaced.
    };

    YahooSessionForm();

    void display(const LeaguePtr& slot, Mode mode = Mode::Plain);
    Q_INVOKABLE void authenticate();
    /// Without an authorisation this also gives up a load that waits for one.
    void dismiss() override;

    Signal<const LeaguePtr&> leagueChoiceWanted;

    static QVariantMap site();
    const QString& msg() const { return _msg; }

private:
    void onClosed() override { _authorizationWait.stop(); }
    void callYahooAPI();
    void awaitAuthorization();
    void onAuthorized();
    void replaceLeagueList();

    LeaguePtr _league;
    Mode _mode = Mode::Plain;
    QString _msg;
    QPointer<PopupController> _webView;
    Timer _authorizationWait;
    Timer _leagueListWait;
    Subscription _userLeaving;
};

/// Keeps the answer to the latest `YahooAPI::getYahooLeaguelist` with the account. False if it lists no league.
bool storeYahooLeagueList();

} // namespace tessellor
