#pragma once

#include "ui/account/account_screens.h"
#include "ui/dialogs/dialogs.h"
#include "ui/draft/draft_screens.h"
#include "ui/season/season_screens.h"
#include "ui/setup/setup_screens.h"
#include "ui/shell/shell.h"
#include "ui/team/team_screens.h"

namespace tessellor {

/// Every controller of the user interface, in the order in which they are made. They need an `Application`, and no
/// window.
struct Screens {
    Shell shell;
    Dialogs dialogs;
    AccountScreens account;
    SetupScreens setup;
    DraftScreens draft;
    TeamScreens team;
    SeasonScreens season;
};

} // namespace tessellor
