#pragma once

#include "local_server/gateway/gateway.h"
#include "local_server/league_site.h"
#include "local_server/sample/draft.h"

#include <QString>

namespace tessellor::local {

/// Plays ESPN behind the gateway: one user, who has a team in the sample league, in the drafting league and in a
/// mock-draft room.
class EspnStandIn final : public LeagueSite {
public:
    static constexpr auto USER = "demo";
    static constexpr auto PASSWORD = "two-point";
    static constexpr auto SEASON_LEAGUE_ID = "20001";
    static constexpr auto DRAFT_LEAGUE_ID = "20002";
    static constexpr auto ROOM_ID = "20007";
    static constexpr auto ROOM_TOKEN = "room-token";

    EspnStandIn(const SiteContext& context, Gateway& gateway);

    SiteOffer offer() const override;

    SampleDraft& room() { return _room; }

    /// Those of slots which have not signed in yet.
    static QString accountString(const QString& leagueID);
    QString roomAccountString() const;

private:
    std::vector<Gateway::Operation> leagueOperations();
    std::vector<Gateway::Operation> roomOperations();
    OrderedJson signIn(const Request& request);

    Gateway& _gateway;
    SampleDraft _room;
};

} // namespace tessellor::local
