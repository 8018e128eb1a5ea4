#pragma once

#include "platform/signal.h"
#include "platform/timer.h"
#include "server/league.h"
#include "ui/account/form_message.h"
#include "ui/style/popup_controller.h"

#include <QVariantMap>

namespace tessellor {

struct LeagueSite;

/// A form of one league site: a message line, a main button and one wait at a time. Its view is a `SiteFormFrame`.
///
/// It is not modal, so it works on the slot that it was opened for, whichever is selected by now. Its wait outlasts the
/// closing of the form, but not the user who began it.
class SiteForm : public tessellor::PopupController {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString title MEMBER _title CONSTANT)
    Q_PROPERTY(QVariantMap site READ siteRow CONSTANT)
    Q_PROPERTY(tessellor::FormMessage* msg READ msg CONSTANT)
    Q_PROPERTY(bool busy READ isWaiting NOTIFY changed)
    Q_PROPERTY(bool submitEnabled READ isSubmitEnabled NOTIFY changed)

public:
    Q_INVOKABLE virtual void submit() = 0;

    FormMessage* msg() { return &_msg; }
    bool isWaiting() const { return _isWaiting; }
    virtual bool isSubmitEnabled() const { return !_isWaiting && !_isSubmitLocked; }

protected:
    /// `provider` is a `LeagueProvider`.
    SiteForm(QString view, const QString& provider, QString title);

    const LeagueSite& site() const { return _site; }
    /// Null for a change of login.
    const LeaguePtr& slot() const { return _slot; }

    /// Shows the form with no message, no wait and Submit enabled.
    void openFor(LeaguePtr slot);
    /// Polls `isReady` in place of any earlier wait, with Submit disabled meanwhile.
    void await(std::function<bool()> isReady, Task then);
    void stopWaiting();
    /// Keeps Submit disabled although nothing is awaited.
    void setSubmitLocked(bool locked);
    /// Closes the form and has the account page link the league to the slot and load it.
    void link(const QString& name, const QString& accountNum);
    /// Ends the wait and closes the form.
    void withdraw();

private:
    QVariantMap siteRow() const;

    const LeagueSite& _site;
    QString _title;
    LeaguePtr _slot;
    FormMessage _msg;
    bool _isWaiting = false;
    bool _isSubmitLocked = false;
    Timer _poll;
    Subscription _userLeaving;
};

} // namespace tessellor
