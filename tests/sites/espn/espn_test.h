#pragma once

#include "local_server/gateway/espn_stand_in.h"
#include "server/account_profile.h"
#include "sites/espn/espn_services.h"
#include "support/sites/gateway_test.h"

namespace tessellor {

/// A signed-in user who has ESPN slots but no session there yet.
class EspnTest : public GatewayTest {
protected:
    void useRoom() {
        slot->subscription = ModeDescriptor::make(SlotKind::MockDraft, SiteCode::ESPN);
        slot->accountNum = site.roomAccountString();
    }

    void expectBoardOf(const SampleLeague& sample) const {
        SampleLeagueCheck{season(), sample, &SamplePlayer::espnID}.expectBoard(client.newPicks());
    }

    // Must stay above the two references below, which bind to its members when the fixture is
    // built.
    EspnServices services;
    ESPN& client = services.client;
    espnAuthenitication& authentication = services.authentication;
    local::EspnStandIn& site = localServer.site<local::EspnStandIn>();
    LeaguePtr slot = slotsOf(LeagueProvider::ESPNSS).front();
};

} // namespace tessellor
