#pragma once

#include "local_server/gateway/espn_stand_in.h"
#include "server/account_profile.h"
#include "sites/espn/espn_site.h"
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
        ASSERT_EQ(client.newPicks().size(), sample.draft.size());
        for (const SamplePick& pick : sample.draft) {
            const SitePick& entry = client.newPicks().at(pick.overall);
            EXPECT_EQ(league.teams().at(entry.teamID).name, sample.teams[pick.team].name) << pick.overall;
            EXPECT_EQ(entry.player ? entry.player->playerID : "open",
                      pick.isMade() ? season().player(pick.player).espnID : "open");
        }
    }

    EspnSite espnSite;
    ESPN& client = espnSite.client;
    espnAuthenitication& authentication = espnSite.authentication;
    local::EspnStandIn& site = localServer.site<local::EspnStandIn>();
    LeaguePtr slot = slotsOf(LeagueProvider::ESPNSS).front();
};

} // namespace tessellor
