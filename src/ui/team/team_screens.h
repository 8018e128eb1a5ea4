#pragma once

#include "ui/team/home/home.h"
#include "ui/team/rating/scorvin_page.h"

namespace tessellor {

/// The pages about one team.
struct TeamScreens {
    Home myTeam{PageNumber::MyTeam};
    Home home{PageNumber::Home};
    HomePage::Scorvin scorvin;
};

} // namespace tessellor
