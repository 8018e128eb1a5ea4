/*
 * Turns a waiver move into a display row by looking up both players and copying the move's gains.
 */
#include "engines/waiver_rec.h"

#include "engines/drop_player.h"
#include "engines/waiver_lists.h"

namespace tessellor {

WaiverRec WaiverRec::of(const WaiverMove& move) {
    // Slot 0 is passed merely to fill the parameter, as the row keeps no slot.
    const DropPlayer dropped = DropPlayer::of(move.droppedPlayerID, 0);
    const DropPlayer added = DropPlayer::of(move.playerID, 0);
    WaiverRec row{.droppedPlayerID = dropped.playerID,
                  .droppedName = dropped.name,
                  .droppedPosID = dropped.posID,
                  .droppedPos = dropped.pos,
                  .droppedTeam = dropped.team,
                  .playerID = added.playerID,
                  .name = added.name,
                  .posID = added.posID,
                  .pos = added.pos,
                  .team = added.team,
                  .waiverValue = move.gain,
                  .deltaFP = move.deltaFP};
    // Sets all three bids at once, dropping the fraction: 7.9 becomes 7.
    row.setBid(truncateToInt(move.netBid));
    return row;
}

} // namespace tessellor
