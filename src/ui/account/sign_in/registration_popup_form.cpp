#include "ui/account/sign_in/registration_popup_form.h"

#include "server/account_profile.h"
#include "server/server_synchronization.h"
#include "ui/account/page/account.h"
#include "ui/account/sign_in/remembered_user.h"
#include "ui/account/sign_in/sign_in_rules.h"
#include "ui/shell/home_view.h"
#include "ui/shell/shell_links.h"

namespace tessellor {

namespace {

constexpr double DIMMED_OPACITY = 0.45;

Credentials signedInUser() {
    return {AccountProfile::userID(), AccountProfile::password()};
}

} // namespace

RegistrationPopupForm::RegistrationPopupForm()
    : PopupController("Account/RegistrationPopupView", Modality::NonModal, Dismissal::BackKey),
      _subscriptions{ShellLinks::instance().displayRegistrationPopup.connect([this] { display(); }),
                     Account::instance().userLeaving().connect([this] { close(); })} {
    connect(&_form, &RegistrationForm::changed, this, &ViewController::changed);
    connect(&_form, &RegistrationForm::regCancelled, this, [this] {
        // The account exists, but the league has not moved into it.
        if (AccountProfile::isSignedIn() && AccountProfile::isGuestUser())
            AccountProfile::returnToGuest();
        close();
    });
    connect(&_form, &RegistrationForm::regSuccess, this, [this] {
        rememberUser(signedInUser());
        moveLeague();
    });
}

void RegistrationPopupForm::display() {
    open();
    homeView().setOpacity(DIMMED_OPACITY);
}

void RegistrationPopupForm::create() {
    if (isBusy())
        return;
    if (AccountProfile::isSignedIn()) {
        _form.msg()->clear();
        moveLeague();
    } else {
        _form.create();
    }
}

void RegistrationPopupForm::dismiss() {
    if (!isBusy())
        _form.cancel();
}

/// Sends the next of the move's two steps: first the descriptor, then the league.
void RegistrationPopupForm::moveLeague() {
    const LeaguePtr first = AccountProfile::getLeague(0);
    const LeaguePtr guest = AccountProfile::guestLeague();
    if (!first || !guest) {
        _form.msg()->showError(SERVER_ERROR_TEXT);
        return;
    }
    const auto onAnswer = [=, this](const ReturnValue& answer) { onMoveAnswered(first, guest, answer.succeeded()); };
    const auto onGiveUp = [=, this] { onMoveAnswered(first, guest, false); };
    Server& server = Server::instance();
    _move = _isDescriptorMoved
                ? server.setLeague(first->leagueId, guest->name, guest->provider, guest->accountNum, onAnswer, onGiveUp)
                : server.updateSubscriptionType(first->leagueId, guest->subscription, onAnswer, onGiveUp);
    emit changed();
}

void RegistrationPopupForm::onMoveAnswered(const LeaguePtr& firstSlot, const LeaguePtr& guestSlot, bool succeeded) {
    emit changed();
    if (!succeeded) {
        _form.msg()->showError(SERVER_ERROR_TEXT);
    } else if (std::exchange(_isDescriptorMoved, true)) {
        finishMove(firstSlot, *guestSlot);
    } else {
        firstSlot->subscription = guestSlot->subscription;
        moveLeague();
    }
}

void RegistrationPopupForm::finishMove(const LeaguePtr& firstSlot, const League& guestSlot) {
    homeView().pageNavigation(PageNumber::TeamRating);
    firstSlot->name = guestSlot.name;
    firstSlot->provider = guestSlot.provider;
    firstSlot->accountNum = guestSlot.accountNum;
    // The league stays loaded: it has only changed slots.
    AccountProfile::setSelectedLeague(firstSlot);
    AccountProfile::loadRightProductType(*firstSlot);
    AccountProfile::setIsGuestUser(false);
    AccountProfile::urlTag().setHost({});
    Functions::ServerSynchronization::takeToNewSlot(firstSlot->leagueId);

    Account& account = Account::instance();
    account.login()->fill(signedInUser());
    account.checkIfLoggedIn();
    close();
}

void RegistrationPopupForm::onClosed() {
    _move.cancel();
    _isDescriptorMoved = false;
    _form.reset();
    homeView().setOpacity(1);
}

} // namespace tessellor
