#pragma once

#include "local_server/rtfs/rtfs_stand_in.h"
#include "sites/rtfs/rtfs_services.h"
#include "support/sites/site_test.h"

#include <gmock/gmock.h>

namespace tessellor {

/// The RealTimeFantasySports client and lineup sender, facing the site's stand-in.
class RtfsTest : public SiteTest {
protected:
    using SiteTest::SiteTest;

    /// The coming requests for an action get a document with this content.
    void answerAction(const QByteArray& action, const QByteArray& content, int times = local::Script::ALWAYS) {
        answer("ACTION=" + action + '&', "<root>" + content + "</root>", times);
    }
    /// Two conferences of two teams. The user's, 501, is in the second, and each has its own Joe Arm.
    void playConferenceLeague() {
        answerAction("standings", R"(<league-standings league-name="Two pools">
            <conference conference-id="7" name="AFC">
                <division name="East"><team id="503" name="C"/><team id="504" name="D"/></division></conference>
            <conference conference-id="9" name="NFC">
                <division name="West"><team id="502" name="B"/><team id="501" name="A"/></division></conference>
            </league-standings>)");
        for (const auto& [conference, team] : {std::pair{"7", "503"}, {"9", "501"}}) {
            answer(QByteArray("rosters&LID=30001&CONF=") + conference, "<root>" + joeArmOn(team, false) + "</root>");
        }
        answerAction("available-players", "");
    }
    static QByteArray joeArmOn(const QByteArray& team, bool isStarter) {
        return R"(<roster team-id=")" + team + R"("><player rtfs-id="15467" stats-id="0" position="qb" nfl-team="KAN"
            name="Joe Arm" starter=")" +
               (isStarter ? "true" : "false") + R"("/></roster>)";
    }

    RtfsServices services;
    RealTimeFantasySports& client = services.client;
    local::RtfsStandIn& site = localServer.site<local::RtfsStandIn>();
    const LeaguePtr slot = slotsOf(LeagueProvider::RTFSPORTS).at(0);
};

} // namespace tessellor
