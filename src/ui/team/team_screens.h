#pragma once

#include "ui/team/home/home.h"

namespace tessellor {

/// The pages about one team.
struct TeamScreens {
    Home myTeam{PageNumber::MyTeam};
    Home home{PageNumber::Home};
};

} // namespace tessellor
