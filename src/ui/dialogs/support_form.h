#pragma once

#include "messages/support_request.h"
#include "platform/timer.h"
#include "ui/style/popup_controller.h"

namespace tessellor {

/// What the error dialog and the help form have in common: the fields of a support request, and its way out.
/// What the user typed outlasts a closing.
class SupportForm : public tessellor::PopupController {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString title MEMBER _title NOTIFY changed)
    Q_PROPERTY(QString comment MEMBER _comment NOTIFY changed)
    Q_PROPERTY(QString email MEMBER _email NOTIFY changed)
    Q_PROPERTY(bool asksYahooSignIn MEMBER _asksYahooSignIn NOTIFY changed)
    Q_PROPERTY(QString yahooName MEMBER _yahooName NOTIFY changed)
    Q_PROPERTY(QString yahooPassword MEMBER _yahooPassword NOTIFY changed)
    Q_PROPERTY(QString status MEMBER _status NOTIFY changed)
    Q_PROPERTY(bool sending MEMBER _isSending NOTIFY changed)

public:
    Q_INVOKABLE void showPrivacyPolicy();
    /// Empties a field that holds the stand-in for a missing address, and puts the stand-in back afterwards.
    Q_INVOKABLE void onEmailFocus(bool hasFocus);
    /// Forgets what was typed, for the next user.
    virtual void reset();

signals:
    void emailWanted();

protected:
    static constexpr auto YAHOO_SIGN_IN_MISSING = "You must enter your Yahoo credentials to open a support request.";
    static constexpr auto EMAIL_MISSING =
        "You have not provided an email address. We will not be able to contact you to ask for clarification of the issue you are reporting, or to let you know it has been resolved, unless you provide an email address.";

    explicit SupportForm(QString view);

    /// The account's address, as far as it is one.
    static QString accountEmail();
    static bool isYahooLeague();

    bool lacksYahooSignIn() const;
    /// Adds the common fields, and closes the form when the server has answered.
    void send(SupportRequest request);
    void setStatus(const QString& status);
    void onClosed() override;

    QString _title;
    QString _comment;
    QString _email;
    bool _asksYahooSignIn = false;
    QString _yahooName;
    QString _yahooPassword;

private:
    void becomeIdle();

    QString _status;
    bool _isSending = false;
    Timer _handOver;
};

} // namespace tessellor
