#pragma once

#include "sites/draft_assembly.h"
#include "sites/mfl/answers.h"
#include "sites/mfl/league_settings.h"
#include "sites/site_client.h"

#include <QSet>
#include <QString>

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
    SiteDraftBoard reread(const DraftAnswer& answer) { return credited(readBoard(answer)); }

    /// Keeps each position out of the rounds in which nobody took one last season, bar the last of them.
    void applyFirstRounds(const DraftAnswer& lastSeason);
    /// Gives the rostered players the picks with which they were taken last season.
    void applyPickNumbers(const DraftAnswer& lastSeason);

private:
    bool takesPart(const DraftUnit& unit) const;
    std::vector<const DraftPick*> picksOf(const DraftAnswer& answer) const;
    /// Has every pick, under the team that made it.
    SiteDraftBoard readBoard(const DraftAnswer& answer);
    QString unusedCopy(const QString& playerID, const QSet<QString>& drafted) const;
    SiteDraftBoard credited(SiteDraftBoard board) const;
    void settleRounds(const SiteDraftBoard& board);

    LeagueConfiguration& _league;
    PlayerIndex& _players;
    Units _units;
    DraftAssembly::DraftedOnRosters _draftedPlayersFoundOnRosters;
};

} // namespace tessellor::mfl
