#pragma once

#include "ui/dialogs/dialogs.h"
#include "ui/shell/shell.h"
#include "ui/team/team_screens.h"

namespace tessellor {

/// Every controller of the user interface, in the order in which they are made. They need an `Application`, and no
/// window.
struct Screens {
    Shell shell;
    Dialogs dialogs;
    TeamScreens team;
};

} // namespace tessellor
