/*
 * Holds the instructions and page name that its QML view reads, and offers that view two actions
 * for further help.
 */
#pragma once

#include "ui/style/popup_controller.h"

namespace tessellor {

/// A page's instructions, with the ways to further help.
class UserInstructions : public PopupController {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Controllers are made in C++.")
    Q_PROPERTY(QString userInstructionsText MEMBER _userInstructionsText CONSTANT)
    Q_PROPERTY(QString pageName MEMBER _pageName CONSTANT)

public:
    UserInstructions(QString userInstructionsText, QString pageName);

    Q_INVOKABLE void frequentlyAskedQuestions();
    Q_INVOKABLE void submitSupportRequest();

private:
    // Both texts are exposed as `CONSTANT`, so they must not change after construction.
    QString _userInstructionsText;
    QString _pageName;
};

} // namespace tessellor
