#pragma once

#include "local_server/gateway/gateway.h"
#include "local_server/league_site.h"
#include "local_server/sample/draft.h"

#include <QString>

namespace tessellor::local {

/// Plays CBS behind the gateway: one user, who has a team in the sample league, in the drafting league and in a
/// mock-draft room.
class CbsStandIn final : public LeagueSite {
public:
    static constexpr auto USER = "demo";
    static constexpr auto PASSWORD = "hail-mary";
    static constexpr auto SEASON_LEAGUE_ID = "sample";
    static constexpr auto DRAFT_LEAGUE_ID = "draftnight";
    static constexpr auto ROOM_ID = "mockdraft7";

    CbsStandIn(const SiteContext& context, Gateway& gateway);

    SiteOffer offer() const override;

    SampleDraft& room() { return _room; }
    /// While a room waits, it lists its seats with every answer and nobody picks. It starts out drafting.
    void setRoomWaiting(bool isWaiting) { _isRoomWaiting = isWaiting; }

    /// That of a slot which has not signed in yet.
    QString accountString(const QString& leagueID) const;

private:
    OrderedJson signIn(const Request& request);
    OrderedJson roomDraft();

    Gateway& _gateway;
    SampleDraft _room;
    bool _isRoomWaiting = false;
};

} // namespace tessellor::local
