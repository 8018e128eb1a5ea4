#include "ui/dialogs/dialogs.h"

#include "server/account_profile.h"

namespace tessellor {

Dialogs::Dialogs() {
    _signOff = AccountProfile::cleared().connect([this] {
        _msg.reset();
        _help.reset();
    });
}

void Dialogs::reportError(const QString& moduleID, int number, const QStringList& params, const QStringList& params2,
                          const QStringList& attachments) {
    _msg.reportError(moduleID, number, params, params2, attachments);
}

void Dialogs::reportWarning(const QString& moduleID, int number, const QStringList& params, const QStringList& params2,
                            const QString& /*link*/) {
    _msg.reportWarning(moduleID, number, params, params2);
}

void Dialogs::showInfo(const QString& moduleID, int number, const QStringList& params, bool confirm,
                       std::function<void()> onConfirm) {
    _info.showInfo(moduleID, number, params, confirm, std::move(onConfirm));
}

void Dialogs::displayInfo(const QString& title, const QString& text) {
    _info.display(title, text);
}

void Dialogs::showAlert(const QString& text, const QString& title, int buttons, std::function<void(int)> onClose) {
    _alert.show(text, title, buttons, std::move(onClose));
}

void Dialogs::hideError() {
    _msg.close();
}

void Dialogs::displayHelp(const QString& pageName) {
    _help.display(pageName, pageName);
}

} // namespace tessellor
