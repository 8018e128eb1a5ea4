#include "ui/account/sign_in/sign_in_rules.h"

#include "messages/message_text.h"

namespace tessellor {

namespace {

constexpr int MIN_PASSWORD_LENGTH = 6;

} // namespace

bool isValidPassword(const QString& password) {
    return password.size() >= MIN_PASSWORD_LENGTH;
}

QString RegistrationInput::firstFault() const {
    if (email.isEmpty())
        return "Enter a valid email address.";
    if (!isEmailAddress(email))
        return "Your email address appears to be invalid.";
    if (email != confirmEmail)
        return "Confirmation email address doesn't match.";
    if (!isValidPassword(password))
        return "Your password must be at least six characters.";
    if (password != confirmPassword)
        return "Confirmation password doesn't match.";
    return {};
}

} // namespace tessellor
