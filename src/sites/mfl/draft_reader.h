#pragma once

#include "sites/mfl/answers.h"
#include "sites/mfl/league_settings.h"
#include "sites/site_client.h"

#include <QSet>
#include <QString>

#include <map>
#include <vector>

namespace tessellor::mfl {

class PlayerIndex;

/// Reads the drafts that the user's team takes part in. A pick's overall number is its place in the answer, whatever
/// the kind of draft.
class DraftReader {
public:
    /// The league and the index must outlive it.
    DraftReader(LeagueConfiguration& league, PlayerIndex& players, Units units);

    /// For a full load, after the rosters: also deals the picks, marks the drafted players and decides the roster
    /// state and the number of rounds.
    SiteDraftBoard load(const DraftAnswer& answer);
    /// For a live draft. It changes nothing of the league, except to add players whom it lacks.
    SiteDraftBoard reread(const DraftAnswer& answer) { return readBoard(answer, LoadKind::DraftOnly); }

    /// Keeps each position out of the rounds in which nobody took one last season, bar the last of them.
    void applyFirstRounds(const DraftAnswer& lastSeason);
    /// Gives the rostered players the picks with which they were taken last season.
    void applyPickNumbers(const DraftAnswer& lastSeason);

private:
    bool takesPart(const DraftUnit& unit) const;
    std::vector<const DraftPick*> picksOf(const DraftAnswer& answer) const;
    SiteDraftBoard readBoard(const DraftAnswer& answer, LoadKind kind);
    PlayerOnTeam draftRecord(const DraftPick& pick, int overall);
    void settleRounds(const std::vector<const DraftPick*>& picks);

    LeagueConfiguration& _league;
    PlayerIndex& _players;
    Units _units;
    // As of the full load.
    QSet<QString> _draftedPlayers;
    std::map<int, int> _draftedPlayersFoundOnRosters; ///< By pick, the team that now holds its player.
};

} // namespace tessellor::mfl
