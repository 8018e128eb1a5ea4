#pragma once

#include "league/calendar/timezones.h"
#include "league/results/league_details.h"
#include "league/results/projections.h"
#include "league/services/event_log.h"
#include "league/services/global.h"
#include "league/setup/element_status.h"
#include "league/setup/league_configuration.h"
#include "league/sport/sport_info.h"
#include "league/sport/team_codes.h"

namespace tessellor {

/// The registry, the league set-up and the stores around it. It needs a platform, and a user interface that outlives
/// it.
struct LeagueModel {
    explicit LeagueModel(IUtility& utility) { Global::setUtility(&utility); }

    Global global;
    Timezones timezones;
    EventLog eventLog;
    SportInfo sportInfo;
    ManualConstants manualTeams;
    Projections projections;
    LeagueDetails details;
    LC_Status status;
    LeagueConfiguration configuration;
};

} // namespace tessellor
