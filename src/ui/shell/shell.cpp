/*
 * Keeps the style's theme in step with the account profile's.
 */
#include "ui/shell/shell.h"

#include "server/account_profile.h"

namespace tessellor {

Shell::Shell() {
    themeChanges = AccountProfile::themeChanged().connect([this] { style.theme.init(AccountProfile::theme()); });
    // Set only after connecting, so that a change signalled here already reaches `style`.
    AccountProfile::setTheme(Themes::MOBILE_DEFAULT);
}

} // namespace tessellor
