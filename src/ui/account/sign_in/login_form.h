#pragma once

#include "league/services/global.h"
#include "platform/signal.h"
#include "server/server.h"
#include "ui/account/form_message.h"

namespace tessellor {

/// Signs in to the application server, and remembers who did.
class LoginForm : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString email MEMBER _email NOTIFY changed)
    Q_PROPERTY(QString password MEMBER _password NOTIFY changed)
    Q_PROPERTY(tessellor::FormMessage* msg READ msg CONSTANT)
    Q_PROPERTY(bool busy READ isBusy NOTIFY changed)

public:
    LoginForm();

    /// Starts afresh with the remembered user.
    void display();
    void fill(const Credentials& user);
    /// Drops a sign-in that is under way.
    void cancel();

    /// Takes the place of a sign-in that is under way.
    Q_INVOKABLE void login_clickHandler();

    FormMessage* msg() { return &_msg; }
    bool isBusy() const { return _call.isPending(); }

signals:
    void changed();
    /// The named input has been refused and should take the focus.
    void emailRefused();
    void passwordRefused();
    /// `AccountProfile` holds the account.
    void loginSuccess();

private:
    void onAnswer(const Credentials& sent, const ReturnValue& answer);
    void fillRestoredPassword();

    QString _email;
    QString _password;
    FormMessage _msg;
    ServerCall _call;
    Subscription _secretsRestored;
};

} // namespace tessellor
