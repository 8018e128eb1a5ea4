#pragma once

#include "messages/catalogue.h"
#include "platform/single_instance.h"
#include "ui/dialogs/support_form.h"

namespace tessellor {

/// The dialog in which every error and warning ends. An error comes with a form for a support request.
class Msg : public tessellor::SupportForm, public SingleInstance<Msg> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool isError MEMBER _isError NOTIFY changed)
    Q_PROPERTY(QString description READ description NOTIFY changed)
    Q_PROPERTY(QString action READ action NOTIFY changed)
    Q_PROPERTY(bool hasLink READ hasLink NOTIFY changed)
    Q_PROPERTY(bool continueSaves READ continueSaves NOTIFY changed)
    Q_PROPERTY(bool asksAccountSignIn MEMBER _asksAccountSignIn NOTIFY changed)
    Q_PROPERTY(QString accountName MEMBER _accountName NOTIFY changed)
    Q_PROPERTY(QString accountPassword MEMBER _accountPassword NOTIFY changed)

public:
    Msg();

    /// While the auto-pilot loads a league nobody is watching, so the error goes into its report instead.
    void reportError(const QString& moduleID, int number, const QStringList& params, const QStringList& actionParams,
                     const QStringList& attachments = {});
    /// A warning without a text changes nothing.
    void reportWarning(const QString& moduleID, int number, const QStringList& params, const QStringList& actionParams);

    /// The ID of the latest message.
    const QString& msgID() const { return _msgID; }
    QString description() const;
    const QString& action() const { return _message.action.html; }
    bool hasLink() const { return isWebAddress(_url); }
    /// The message is about a set-up that was held back, which the user may have saved after all.
    bool continueSaves() const;

    Q_INVOKABLE void openLink();
    Q_INVOKABLE void continueTask();
    Q_INVOKABLE void submitTicket();
    void reset() override;

signals:
    void shown(const QString& id, bool isError);

private:
    void show(const QString& title, const QString& id, Message message);
    void confirmThenSend(const QString& question);
    bool lacksRequiredComment() const;
    void sendTestData();

    QString _msgID;
    Message _message;
    bool _isError = false;
    QString _url;
    QStringList _attachments;
    bool _asksAccountSignIn = false;
    QString _accountName;
    QString _accountPassword;
};

} // namespace tessellor
