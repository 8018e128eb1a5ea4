#pragma once

#include "sites/draft_assembly.h"
#include "sites/site_client.h"
#include "sites/yahoo/answers.h"
#include "sites/yahoo/scoring.h"

#include <QHash>
#include <QSet>
#include <QString>

#include <map>
#include <optional>
#include <vector>

namespace tessellor {
class LeagueConfiguration;
}

namespace tessellor::yahoo {

/// Writes one Yahoo league into the league set-up, and remembers what it takes to make sense of later answers about it:
/// further reads of its draft, and newer player lists.
///
/// A player's ID is Yahoo's own, except that a team defence goes by its team's stats ID.
class LoadedLeague {
public:
    LoadedLeague(LeagueConfiguration& league, bool isMockDraft) : _league(league), _isMockDraft(isMockDraft) {}

    /// Fills the cleared set-up and returns the draft board. Call it once. Throws `AssemblyError`, and then leaves the
    /// set-up half written.
    SiteDraftBoard assemble(const LeagueAnswers& answers, const PlayerList& players);

    /// Adds the players whom the dictionary lacks, as far as the league has their position or has them on a roster.
    void savePlayers(const PlayerList& players);

    /// The board of a live draft. Rosters, pick lists and the league's state stay as they are.
    SiteDraftBoard readDraftBoard(const std::vector<DraftResult>& results);

private:
    // assembly.cpp
    void applyRules(const LeagueEntry& entry, const LeagueSettings& settings);
    void limitMockRosters();
    void addTeams(const LeagueAnswers& answers, const LeagueSettings& settings);
    void addTeam(const TeamEntry& entry, int divisionID, bool hasLineup);
    void applyScoreboard(const std::vector<ScoreboardMatchup>& scoreboard);
    std::optional<int> findTeam(const ScoreboardTeam& team) const;

    // players.cpp
    static QString leaguePlayerID(const QString& yahooID, const QString& position, const QString& nflTeam);

    // draft.cpp
    SiteDraftBoard applyDraft(const std::vector<DraftResult>& results);
    void applyPicks(const SiteDraftBoard& board);
    SiteDraftBoard listedPicks(const std::vector<DraftResult>& results);

    LeagueConfiguration& _league;
    bool _isMockDraft;
    ScoringByType _scoringRulePoints;
    std::map<QString, int> _teamIDs;        ///< By team key.
    QHash<QString, QString> _mockTeamNames; ///< By team key.
    QSet<QString> _rosterPlayerIDs;
    QHash<QString, QString> _defenseIDs; ///< By Yahoo's ID.
    DraftAssembly::DraftedOnRosters _draftedPlayersFoundOnRosters;
};

} // namespace tessellor::yahoo
