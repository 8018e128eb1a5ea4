#pragma once

#include "engines/outlook.h"
#include "platform/single_instance.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace tessellor {

/// Another player for one slot of a working roster.
struct SlotChange {
    /// Appends to the roster.
    static constexpr int NEW_SLOT = -1;

    int team = 0;
    int slot = 0;
    QString playerID{}; ///< Empty for nobody.
};

/// Values in-season moves. The working rosters are changed only inside a call; the simulator's tables follow lazily:
/// a team that the last move changed is put back by copying what the baseline kept, and only the slots that the next
/// move reaches are rebuilt. `restore` ends such a series.
class WhatIf : public SingleInstance<WhatIf> {
public:
    /// Evaluates the whole league as it stands, which is what the moves after it are compared with.
    void takeBaseline(bool storeToLeagueDetails = false);
    const Outlook& baseline(int team) const { return _baseline.at(team); }

    /// Evaluates the league with these changes, made in their order.
    void evaluate(std::span<const SlotChange> move);
    /// As of the last evaluation.
    Outlook outlook(int team) const;
    double gain(int team) const { return baseline(team).gainTo(outlook(team)); }

    /// The points of the best lineup that the team could field this week after these changes.
    double lineupPoints(int team, std::span<const SlotChange> move);

    /// Brings the simulator's tables back to the rosters.
    void restore();
    /// Drops the baseline and any unfinished series, when the tables are gone.
    void clear();

private:
    void apply(std::span<const SlotChange> move);
    void undo(std::span<const SlotChange> move);
    void markChanged(int team, const QString& playerID);
    void bringTeamsBack();
    void rebuildChangedTeams();

    std::vector<Outlook> _baseline;
    const PlayoffTable* _playoffs = nullptr;
    /// By team, the positions at which the move being evaluated changes the roster of the baseline.
    std::vector<std::vector<int>> _changedPositions;
    /// By team, the positions at which its tables describe the last move rather than the baseline.
    std::vector<std::vector<int>> _awayPositions;
    /// Whether the kept tables describe the rosters as they are between moves.
    bool _isKept = false;
    /// `TeamStage::builds` after the last move or baseline, to find whether anyone else has rebuilt a team since.
    std::uint64_t _buildsSeen = 0;
    /// For each change that is applied, whom it replaced; nothing where it appended.
    std::vector<std::optional<QString>> _replaced;
};

/// The change that empties a slot, in which `playerID` stands.
SlotChange dropOf(int team, int slot, const QString& playerID);

} // namespace tessellor
