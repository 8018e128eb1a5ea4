#pragma once

#include "local_server/sample/league.h"
#include "sites/site_client.h"

#include <QString>

namespace tessellor {

/// Expects the league set-up to hold what the generator made, whichever site it came through. Teams are matched by
/// name and positions by their base position, so a site may number both as it likes.
struct SampleLeagueCheck {
    const SampleSeason& season;
    const SampleLeague& sample;
    /// The ID system that the site's client names players in.
    QString SamplePlayer::*playerIDs = &SamplePlayer::statsID;
    double weeklyPointsTolerance = 1e-6;
    bool isHomeTeamKnown = true;

    /// All of the below that concerns the set-up.
    void expectEverything() const;

    /// The name, the weeks, the playoff teams, the roster size and the lineup slots.
    void expectRules() const;
    /// Their names and divisions, and which is the user's.
    void expectTeams() const;
    /// Also that each player is in the dictionary, at his position and with his professional team.
    void expectRosters() const;
    /// Who starts and who sits this week.
    void expectLineups() const;
    void expectSchedule() const;
    void expectResults() const;
    /// For each position, the scoring groups in which it can earn points.
    void expectScoring() const;
    /// Who owns each pick, and the roster state.
    void expectDraft() const;
    /// A client's board has every pick of the draft, with its team and player.
    void expectBoard(const SiteDraftBoard& board) const;

    /// The set-up's ID of a team of the sample; -1 when it has none of that name.
    int teamID(int team) const;
    QString playerID(int player) const { return season.player(player).*playerIDs; }
};

} // namespace tessellor
