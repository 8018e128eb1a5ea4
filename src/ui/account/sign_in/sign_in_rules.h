#pragma once

#include <QString>

namespace tessellor {

inline constexpr auto SERVER_ERROR_TEXT = "Server Error. Please retry.";

// Nothing is trimmed or folded: an address and a password are tested, and sent, as typed.

bool isValidPassword(const QString& password);

struct RegistrationInput {
    QString email;
    QString confirmEmail;
    QString password;
    QString confirmPassword;

    /// What to tell the user about the first thing that is wrong; empty when nothing is.
    QString firstFault() const;
};

} // namespace tessellor
