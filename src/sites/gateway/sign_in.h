#pragma once

#include "league/services/global.h"
#include "platform/signal.h"
#include "sites/site_authentication.h"

#include <QString>

namespace tessellor {
struct League;
}

namespace tessellor::gateway {

/// Signs the user in to one site through the gateway, which answers with a session. The account keeps credentials and
/// session only once the gateway has accepted them. A sign-off clears it.
class SignIn : public SiteAuthentication {
public:
    /// An override drops its requests and timers, and calls this one too.
    void clear() override;

    /// Signs in with the slot's credentials, or else the account's; without either it asks the user.
    void authentication(const League& slot);
    /// Opens the site's credentials form.
    virtual void getUserCredentials() = 0;
    /// To be called when the user dismisses that form: a load that waits for it gives up, unless a sign-in is running.
    void onFormClosed();
    /// The sign-in failed because of that.
    bool wasDeclined() const { return _wasDeclined; }
    /// Drops the running sign-in, which then counts as failed.
    void abandon();

    /// Tells a running sign-in from one that has not been started; both are `Pending`.
    bool isUnderWay() const { return _isStarted && AuthenticationResult() == SignInResult::Pending; }
    /// Changes with every `clear`, so that whoever started a sign-in can tell whether it is still his.
    int generation() const { return _generation; }

    /// That of the last successful sign-in.
    const QString& SessionID() const { return _session; }
    /// Those of the last attempt, encoded.
    const QString& encryptedCredentails() const { return _credentials; }
    /// The gateway's last error text that we have no name for. It outlasts `clear`.
    const QString& ScraperErrorMessage() const { return _scraperError; }

    /// Where the slot's account string holds the session, counting from 0. The credentials follow it.
    virtual int sessionField(const League& slot) const = 0;

protected:
    SignIn();

    virtual QString accountCredentials() const = 0;
    virtual void login(const Credentials& credentials, const League& slot) = 0;

    void beginAttempt(const QString& user, const QString& password);
    /// Also takes away the warning of an earlier attempt.
    void acceptSession(const QString& session);
    void setScraperErrorMessage(const QString& text) { _scraperError = text; }

private:
    bool _isStarted = false;
    bool _wasDeclined = false;
    int _generation = 0;
    QString _session;
    QString _credentials;
    QString _scraperError;
    Subscription _signOff;
};

} // namespace tessellor::gateway
