#include "simulator/roster_player.h"

#include "league/results/projections.h"
#include "league/setup/league_configuration.h"

namespace tessellor {

namespace {

/// Made when first needed, which may be in the middle of a search: it is not counted as a new record, so that the ranks
/// kept from the league's players still hold.
const Projection& unknownPlayer() {
    static const Projection unknown = [] {
        Projection projection{QString(), Projection::Uncounted{}};
        projection.setIsLockedBench(true);
        return projection;
    }();
    return unknown;
}

} // namespace

RosterPlayer RosterPlayer::of(const QString& playerID) {
    const Player* player = LeagueConfiguration::instance().getPlayer(playerID);
    const Projection* projection = Projections::instance().find(playerID);
    return {&playerID, projection ? projection : &unknownPlayer(), player ? player->positionID : NO_POSITION};
}

bool RosterPlayer::isKnown() const {
    return projection != &unknownPlayer() && positionID != NO_POSITION;
}

} // namespace tessellor
