#include "ui/account/sign_in/login_form.h"

#include "messages/message_text.h"
#include "platform/secret_store.h"
#include "server/account_profile.h"
#include "ui/account/sign_in/remembered_user.h"
#include "ui/account/sign_in/sign_in_rules.h"

namespace tessellor {

namespace {

QString refusalText(const QString& status) {
    if (status == ServerStatus::INVALID_USERNAME)
        return "The email address you entered does not exist in our database.";
    if (status == ServerStatus::PASSWORD_MISMATCH)
        return "The password you entered is incorrect. Please retry.";
    return SERVER_ERROR_TEXT;
}

} // namespace

LoginForm::LoginForm()
    : _secretsRestored(SecretStore::instance().restored.connect([this] { fillRestoredPassword(); })) {}

void LoginForm::display() {
    cancel();
    fill(rememberedUser().value_or(Credentials{AccountProfile::userID(), {}}));
}

void LoginForm::fill(const Credentials& user) {
    _email = user.user;
    _password = user.password;
    emit changed();
}

/// The keyring answers a moment after the form is first shown.
void LoginForm::fillRestoredPassword() {
    const std::optional<Credentials> user = rememberedUser();
    if (user && user->user == _email && _password.isEmpty())
        fill(*user);
}

void LoginForm::cancel() {
    _call.cancel();
    _msg.clear();
    emit changed();
}

void LoginForm::login_clickHandler() {
    if (!isEmailAddress(_email)) {
        _msg.showError("Please enter a valid email address.");
        emit emailRefused();
        return;
    }
    if (!isValidPassword(_password)) {
        _msg.showError("Please enter a valid password (min 6 characters).");
        emit passwordRefused();
        return;
    }
    _msg.showNotice("Please wait while you are being logged in...");
    _call = Server::instance().loginUser(
        _email, _password,
        [this, sent = Credentials{_email, _password}](const ReturnValue& answer) { onAnswer(sent, answer); },
        [this] { cancel(); });
    emit changed();
}

void LoginForm::onAnswer(const Credentials& sent, const ReturnValue& answer) {
    emit changed();
    if (!answer.succeeded()) {
        _msg.showError(refusalText(answer.error));
        return;
    }
    rememberUser(sent);
    if (answer.object.items().empty()) {
        _msg.showError("Server communication failure. Please retry.");
        return;
    }
    AccountProfile::readData(sent.user, sent.password, answer.object);
    emit loginSuccess();
}

} // namespace tessellor
