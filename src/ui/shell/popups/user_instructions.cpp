/*
 * Carries out the two ways to further help: the support page in the browser, which leaves the
 * popup open, and the support-request form, which closes it.
 */
#include "ui/shell/popups/user_instructions.h"

#include "league/services/global.h"
#include "platform/desktop.h"
#include "ui/shell/shell_links.h"
#include "ui/shell/utility.h"

namespace tessellor {

UserInstructions::UserInstructions(QString userInstructionsText, QString pageName)
    : PopupController("Shell/UserInstructionsView", Modality::Modal, Dismissal::BackKey),
      _userInstructionsText(std::move(userInstructionsText)),
      _pageName(std::move(pageName)) {}

void UserInstructions::frequentlyAskedQuestions() {
    Desktop::instance().openInBrowser(Global::SUPPORT_URL(), WindowOptions::SELF);
}

void UserInstructions::submitSupportRequest() {
    // The page name goes along because the form is opened for a particular page.
    MessageDialogs::instance().displayHelp(_pageName);
    close();
}

} // namespace tessellor
