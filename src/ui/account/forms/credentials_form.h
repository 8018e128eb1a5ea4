#pragma once

#include "league/services/global.h"
#include "ui/account/forms/site_form.h"

namespace tessellor {

class SiteAuthentication;

/// Why the user is asked for a site's password, which decides what follows the sign-in.
enum class SignInPurpose {
    Linking,            ///< The site's league form opens for the slot.
    CredentialsRequest, ///< A load or a send of the selected league waits for it; the form goes when that league does.
    ChangeOfLogin,      ///< The form starts out with the stored sign-in, and has no slot.
};

/// Asks for the user name and password of a league site and follows the sign-in. Storing them is the authenticator's
/// business.
class CredentialsForm : public tessellor::SiteForm {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString userName READ userName WRITE setUserName NOTIFY changed)
    Q_PROPERTY(QString password READ password WRITE setPassword NOTIFY changed)
    Q_PROPERTY(QString explanation MEMBER _explanation NOTIFY changed)

public:
    void display(const LeaguePtr& slot, SignInPurpose purpose);
    void submit() override;
    bool isSubmitEnabled() const override;

    const QString& userName() const { return _typed.user; }
    void setUserName(const QString& userName);
    const QString& password() const { return _typed.password; }
    void setPassword(const QString& password);

protected:
    enum class Manner {
        /// Tells of every attempt, explains a refusal, and lets a change of login be submitted again meanwhile.
        Talkative,
        /// Announces only a change of login, and after a failure wants an edit before the next attempt.
        Terse,
    };

    CredentialsForm(const QString& provider, QString title, Manner manner = Manner::Talkative);

    virtual SiteAuthentication& authenticator() = 0;
    /// The authenticator has just been cleared.
    virtual void login(const Credentials& credentials) = 0;
    /// Runs once for each `CredentialsRequest`: after the sign-in, or when the form is gone without one.
    virtual void onRequestEnded(bool /*isSignedIn*/) {}

    bool isRequestOpen() const { return _isRequestOpen; }
    /// The authenticator has reported any failure but a refusal in a dialog of its own.
    void showFailure(bool wasRefused);

private:
    void say(const QString& text, bool isError);
    bool hasSignInEnded();
    void onSignedIn();
    void onFailed();
    void abandonRequest();
    void onClosed() override;

    Manner _manner;
    SignInPurpose _purpose = SignInPurpose::Linking;
    bool _isRequestOpen = false;
    Credentials _typed;
    QString _explanation;
    Subscription _leagueWorkEnding;
};

} // namespace tessellor
