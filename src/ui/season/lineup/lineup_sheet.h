#pragma once

#include "engines/drop_player.h"
#include "sites/lineup_sender.h"

#include <QStringList>

#include <vector>

namespace tessellor {

/// The lineup recommended to the user for this week, within the site's locks and the user's own ticks.
class LineupSheet {
public:
    struct Entry {
        DropPlayer player;
        /// What he has scored if he has played, or else is projected to.
        double basicFPNum = 0;
        bool locked = false;
        bool start = false;
        bool dont_start = false;
    };

    /// Reads the user's roster, and forgets the ticks.
    void sortThePlayers();

    // Both ignore a player who is locked or not on the roster.

    /// Forces the player into the lineup, or lets go of him. A tick for which no slot is left comes off again.
    void toggleStart(const QString& playerID);
    /// Keeps the player out of the lineup, or lets go of him.
    void toggleBench(const QString& playerID);

    /// By lineup slot; null where nobody fits.
    std::vector<const Entry*> starters() const { return entriesOf(_lineup); }
    std::vector<const Entry*> bench() const { return entriesOf(_benchPlayers); }
    double total() const;
    /// Whether the user's ticks have left the lineup that is recommended to him, in its players if not in its slots.
    bool isRecommended() const;
    /// The whole roster, for the league's site.
    std::vector<LineupChoice> choices() const;

private:
    Entry* findUnlocked(const QString& playerID);
    std::vector<const Entry*> entriesOf(const QStringList& playerIDs) const;
    void updateLineup();

    std::vector<Entry> _playersArray;
    QStringList _lineup;
    QStringList _recommended; ///< The players of the first lineup, before any tick, sorted.
    QStringList _benchPlayers;
    QStringList _userStarters; ///< In the order of ticking, which decides who gets a contested slot.
    QStringList _userBench;
};

/// The positions that a lineup slot accepts: "RB | WR | TE".
QString lineupSlotLabel(int slot);

} // namespace tessellor
