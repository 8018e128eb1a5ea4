#pragma once

#include "engines/engines.h"
#include "league/league_model.h"
#include "projections/projection_services.h"
#include "server/server_services.h"
#include "simulator/simulator.h"
#include "sites/cbs/cbs_services.h"
#include "sites/espn/espn_services.h"
#include "sites/mfl/mfl_services.h"
#include "sites/rtfs/rtfs_services.h"
#include "sites/site_clients.h"
#include "sites/yahoo/yahoo_services.h"
#include "startup/start_up_services.h"

namespace tessellor {

/// The whole program but for its screens: every single instance above the platform, each made after those it uses. The
/// platform and the user interface must outlive it.
struct Application {
    explicit Application(IUtility& utility) : model(utility) {}

    /// Asks the server for what is needed before any league can be opened: its clock, the gateway's address and the
    /// sport data.
    static void start();

    LeagueModel model;
    ServerServices server;
    ProjectionServices projections;
    Simulator simulator;
    Engines engines;

    // Each site enters itself into `sites`.
    SiteClients sites;
    MflServices myFantasyLeague;
    CbsServices cbs;
    RtfsServices realTimeFantasySports;
    EspnServices espn;
    YahooServices yahoo;

    StartUpServices startUp;
};

} // namespace tessellor
