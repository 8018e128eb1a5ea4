#pragma once

#include "ui/style/popup_stack.h"
#include "ui/style/ui_indexes.h"

namespace tessellor {

/// The single instances of this library. The phone theme is in force from the start.
struct Style {
    Style() { theme.init(Themes::MOBILE_DEFAULT); }

    UIIndexes theme{APPLICATION_DPI};
    PopupStack popups;
};

} // namespace tessellor
