#pragma once

#include "ui/dialogs/dialogs.h"
#include "ui/shell/shell.h"

namespace tessellor {

/// Every controller of the user interface, in the order in which they are made. They need an `Application`, and no
/// window.
struct Screens {
    Shell shell;
    Dialogs dialogs;
};

} // namespace tessellor
