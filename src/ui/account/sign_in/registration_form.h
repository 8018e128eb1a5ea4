#pragma once

#include "league/services/global.h"
#include "server/server.h"
#include "ui/account/form_message.h"

namespace tessellor {

/// Creates an account and signs in to it. The account page and the guest's popup each hold one.
class RegistrationForm : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString email MEMBER _email NOTIFY changed)
    Q_PROPERTY(QString confirmEmail MEMBER _confirmEmail NOTIFY changed)
    Q_PROPERTY(QString password MEMBER _password NOTIFY changed)
    Q_PROPERTY(QString confirmPassword MEMBER _confirmPassword NOTIFY changed)
    Q_PROPERTY(tessellor::FormMessage* msg READ msg CONSTANT)
    Q_PROPERTY(bool busy READ isBusy NOTIFY changed)

public:
    /// Empties the form and drops a registration that is under way.
    void reset();

    Q_INVOKABLE void create();
    Q_INVOKABLE void cancel();
    Q_INVOKABLE void showTerms();
    Q_INVOKABLE void showPrivacyPolicy();

    FormMessage* msg() { return &_msg; }
    bool isBusy() const { return _call.isPending(); }

signals:
    void changed();
    /// `AccountProfile` holds the new account.
    void regSuccess();
    void regCancelled();

private:
    void onAnswer(const Credentials& sent, const ReturnValue& answer);

    QString _email;
    QString _confirmEmail;
    QString _password;
    QString _confirmPassword;
    FormMessage _msg;
    ServerCall _call;
};

} // namespace tessellor
