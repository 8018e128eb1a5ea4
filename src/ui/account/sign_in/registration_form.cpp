#include "ui/account/sign_in/registration_form.h"

#include "server/account_profile.h"
#include "ui/account/sign_in/sign_in_rules.h"
#include "ui/dialogs/web_pages.h"

namespace tessellor {

void RegistrationForm::reset() {
    _call.cancel();
    for (QString* input : {&_email, &_confirmEmail, &_password, &_confirmPassword})
        input->clear();
    _msg.clear();
    emit changed();
}

void RegistrationForm::create() {
    if (isBusy())
        return;
    const QString fault = RegistrationInput{_email, _confirmEmail, _password, _confirmPassword}.firstFault();
    _msg.showError(fault);
    if (!fault.isEmpty())
        return;

    const QString descriptor = AccountProfile::newSlotDescriptor();
    _call = Server::instance().registerNewUser(
        _email, _password, descriptor, descriptor,
        [this, sent = Credentials{_email, _password}](const ReturnValue& answer) { onAnswer(sent, answer); },
        [this] { emit changed(); });
    emit changed();
}

void RegistrationForm::onAnswer(const Credentials& sent, const ReturnValue& answer) {
    emit changed();
    if (answer.succeeded() && !answer.object.items().empty()) {
        AccountProfile::readData(sent.user, sent.password, answer.object);
        _msg.showNotice("Your account has been successfully created.");
        emit regSuccess();
        AccountProfile::saveAccountSetup();
    } else if (answer.succeeded()) {
        _msg.showError("The account registration failed. Please try again.");
    } else if (answer.error == ServerStatus::USERNAME_TAKEN) {
        _msg.showError("The email address you entered is already in use. If you forgot your password, reset it from "
                       "the login page on the desktop.");
    }
}

void RegistrationForm::cancel() {
    _msg.clear();
    emit regCancelled();
}

void RegistrationForm::showTerms() {
    showPopup<TermsAndConditions>();
}

void RegistrationForm::showPrivacyPolicy() {
    showPopup<PrivacyPolicy>();
}

} // namespace tessellor
