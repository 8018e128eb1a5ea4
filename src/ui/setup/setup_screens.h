#pragma once

#include "platform/signal.h"
#include "ui/setup/league_setup_popup.h"
#include "ui/setup/site_setup_popup.h"

#include <vector>

namespace tessellor {

/// The set-up popups, ready for the start-up run to open. They need the `Shell` and the `Dialogs`.
struct SetupScreens {
    SetupScreens();
    ~SetupScreens();

    LeagueSetupPopup leagueSetupPopup;
    SiteSetupPopup cbsPopup;
    SiteSetupPopup myFantasyLeaguePopup;
    SiteSetupPopup yahooLeaguePopup;

private:
    /// Never shown: it saves the edits that a reload would lose.
    Components::ServerSynchronization _reloadSaveBar;
    std::vector<Subscription> _subscriptions;
};

} // namespace tessellor
