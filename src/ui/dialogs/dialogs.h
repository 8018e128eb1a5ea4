#pragma once

#include "messages/test_port.h"
#include "ui/dialogs/alert_box.h"
#include "ui/dialogs/help.h"
#include "ui/dialogs/info.h"
#include "ui/dialogs/msg.h"
#include "ui/shell/shell_links.h"

namespace tessellor {

/// Owns the message dialogs and the support capture, and is the shell's way to them.
class Dialogs final : public MessageDialogs {
public:
    Dialogs();

    void reportError(const QString& moduleID, int number, const QStringList& params, const QStringList& params2,
                     const QStringList& attachments) override;
    void reportWarning(const QString& moduleID, int number, const QStringList& params, const QStringList& params2,
                       const QString& link) override;
    void showInfo(const QString& moduleID, int number, const QStringList& params, bool confirm,
                  std::function<void()> onConfirm) override;
    void displayInfo(const QString& title, const QString& text) override;
    void showAlert(const QString& text, const QString& title, int buttons,
                   std::function<void(int button)> onClose) override;
    void hideError() override;
    void displayHelp(const QString& pageName) override;

private:
    AlertBox _alert;
    Msg _msg;
    Info _info;
    Help _help;
    TestPort _testPort; ///< After the forms, since its pending requests call them.
    Subscription _signOff;
};

} // namespace tessellor
