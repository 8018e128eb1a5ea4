#pragma once

#include "platform/signal.h"
#include "platform/single_instance.h"
#include "server/league.h"
#include "ui/account/sign_in/registration_form.h"
#include "ui/style/popup_controller.h"

#include <vector>

namespace tessellor {

/// Offers a guest an account, over the dimmed pages, and moves the guest's league into its first slot.
class RegistrationPopupForm : public tessellor::PopupController, public SingleInstance<RegistrationPopupForm> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(tessellor::RegistrationForm* form READ form CONSTANT)
    Q_PROPERTY(bool busy READ isBusy NOTIFY changed)

public:
    RegistrationPopupForm();

    void display();
    /// Registers. Once the account exists, it only takes the move up again where that failed.
    Q_INVOKABLE void create();
    /// Refused while the server is at work.
    void dismiss() override;

    RegistrationForm* form() { return &_form; }
    bool isBusy() const { return _form.isBusy() || _move.isPending(); }

private:
    void moveLeague();
    void onMoveAnswered(const LeaguePtr& firstSlot, const LeaguePtr& guestSlot, bool succeeded);
    void finishMove(const LeaguePtr& firstSlot, const League& guestSlot);
    void onClosed() override;

    RegistrationForm _form;
    bool _isDescriptorMoved = false;
    ServerCall _move;
    std::vector<Subscription> _subscriptions;
};

} // namespace tessellor
