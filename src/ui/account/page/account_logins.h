#pragma once

#include "ui/style/popup_controller.h"

#include <QVariantList>

namespace tessellor {

/// Lists the sites whose sign-in the account keeps, as they were when it opened, and leads to changing each.
class AccountLogins : public tessellor::PopupController {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QVariantList panels MEMBER _panels CONSTANT)

public:
    AccountLogins();

    /// Opens the sign-in form of a `LeagueProvider`.
    Q_INVOKABLE void changeLogin(const QString& provider);

private:
    QVariantList _panels;
};

} // namespace tessellor
