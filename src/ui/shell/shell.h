#pragma once

#include "ui/shell/home_view.h"
#include "ui/shell/page_status.h"
#include "ui/shell/progress/progress_box.h"
#include "ui/shell/shell_links.h"
#include "ui/style/style.h"

namespace tessellor {

/// The single instances of this library, in the order in which they are made. The pages come after it.
struct Shell {
    Shell();

    Style style;
    Subscription themeChanges;
    ShellLinks links;
    PageStatus pageStatus;
    PelmarkMobileFinalHomeView view;
    ProgressBox progressBox;
    SecondaryProgressBox secondaryProgressBox;
};

} // namespace tessellor
