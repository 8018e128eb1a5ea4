#pragma once

#include "local_server/sample/season.h"

#include <QString>

#include <map>
#include <vector>

namespace tessellor {

// A fantasy league as plain data that belongs to no site. Each stand-in keeps a copy, renders it in its own format and
// changes it on request. Players are indexes into `SampleSeason::players()`, teams into `SampleLeague::teams`.

/// An open lineup slot, a pick not yet made, or nobody to drop.
inline constexpr int NO_SAMPLE_PLAYER = -1;

/// A place in the starting lineup: one position, or several for the flex slot.
struct SampleSlot {
    std::vector<SamplePosition> positions;

    bool isFlex() const { return positions.size() > 1; }
    bool takes(SamplePosition position) const;
};

/// How many players of a position a lineup starts, for the sites that know no flex slots.
struct SampleStarterRange {
    int fewest = 0;
    int most = 0;
};

struct SampleTeam {
    QString name; ///< Some hold an apostrophe, an ampersand or an accent.
    QString abbreviation;
    QString owner;
    int division = 0;
    int waiverBudget = 100;
    std::vector<int> roster; ///< In the order acquired.
};

/// A team's week.
struct SampleLineup {
    std::vector<int> starters; ///< One per entry of `SampleLeague::lineupSlots`.
    std::vector<int> bench;
    double points = 0; ///< The sum of the starters' `actualPoints`; 0 until the week has been played.
};

struct SampleGame {
    int home = 0;
    int away = 0;
};

struct SampleRecord {
    int wins = 0;
    int losses = 0;
    int ties = 0;
    double pointsFor = 0;
    double pointsAgainst = 0;
};

struct SamplePick {
    int overall = 0; ///< From 1, as are the next two.
    int round = 0;
    int pickInRound = 0;
    int team = 0;
    int player = NO_SAMPLE_PLAYER;
    qint64 madeAt = 0; ///< Milliseconds since the epoch.

    bool isMade() const { return player != NO_SAMPLE_PLAYER; }
};

/// A head-to-head league, ranked by wins and then points, with a serpentine draft, blind-bid waivers, one-week playoff
/// rounds and the scoring of `SampleScoring`.
struct SampleLeague {
    QString name;
    int myTeam = 0;
    int week = 0;      ///< The current week, none of whose games has begun; 0 or less before the season.
    int firstWeek = 1; ///< The first week after the draft.
    int regularWeeks = 0;
    int playoffTeams = 0;
    int rosterSize = 0; ///< Also the number of draft rounds.
    int tradeDeadlineWeek = 0;
    int secondsPerPick = 0;

    std::vector<QString> divisions;      ///< Empty in a league without divisions.
    std::vector<SampleSlot> lineupSlots; ///< QB, RB, RB, WR, WR, TE, RB/WR/TE, K, defence.
    std::vector<SampleTeam> teams;
    std::vector<SamplePick> draft; ///< Every pick in order, made or not.

    /// By week: the whole regular season, and the playoff rounds up to the current week. A bye is no game.
    std::map<int, std::vector<SampleGame>> schedule;
    /// By week, then team: from week 1 to `lineupWeek()`.
    std::map<int, std::vector<SampleLineup>> lineups;

    int lastWeek() const;
    /// The week for which lineups are being set: the current one, kept within the season.
    int lineupWeek() const;
    /// Whether a week has results. None has in a league that drafted after it.
    bool isPlayed(int inWeek) const;
    bool isDrafting() const { return !draft.empty() && !draft.back().isMade(); }

    const SampleLineup& lineup(int inWeek, int team) const;
    /// The team that holds a player; -1 for a free agent.
    int ownerOf(int player) const;
    /// Whether any lineup slot takes the position.
    bool uses(SamplePosition position) const;
    std::map<SamplePosition, SampleStarterRange> starterRanges() const;
    /// Over the regular-season weeks played so far.
    SampleRecord record(int team) const;
    /// Every team, best first: the division leaders, then the others.
    std::vector<int> seeding() const;

    /// Starts these players, given in any order, in `lineupWeek()`; slots may stay open. False, with nothing changed,
    /// when one of them is not on the roster, is named twice or finds no slot.
    bool setStarters(const SampleSeason& season, int team, const std::vector<int>& players);
    /// Signs a free agent to the bench and releases a player; either may be `NO_SAMPLE_PLAYER`. False, with nothing
    /// changed, when the one is taken, the other is not on the roster, or the roster would overflow.
    bool addAndDrop(int team, int added, int dropped);
};

struct SampleLeagueOptions {
    int week = 6;
    int teams = 12;    ///< Even, and at most 16 (12 for the small season).
    int divisions = 3; ///< At most 4; 0 for none.
    int regularWeeks = 14;
    int playoffTeams = 6;
    int rosterSize = 18;
    int myTeam = 0;
};

/// The league after its draft, with lineups and results for every week before `options.week`.
SampleLeague makeSampleLeague(const SampleSeason& season, const SampleLeagueOptions& options = {});

} // namespace tessellor
