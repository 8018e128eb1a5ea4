#pragma once

#include "simulator/standings.h"

namespace tessellor {

/// How the regular season of a league of this shape is worked out from this week on: which games are played out one by
/// one, whose outcomes move the seasons of the rivals they play, and how finely the last week's points count. It is
/// decided once for each run, from the league's shape and the weeks left; the season and the seeds only read it.
struct SeasonPlan {
    /// Where wins decide, the standing that a win adds: far more than a season's points, which settle equal records.
    static constexpr double WIN_STANDING = 1e6;
    /// The last week's games are played out one by one only where they are at most so many.
    static constexpr int MOST_DECIDING_GAMES = 8;
    /// A deciding week's points count by the means of at most so many shares of them.
    static constexpr int MOST_SHARES = 4;
    /// Where points decide and one week is left, into how many even parts a bin of its points is spread.
    static constexpr int PARTS_OF_LAST_WEEK = 4;

    /// What the plan is decided from.
    struct Shape {
        WinCriterion criterion = WinCriterion::Wins;
        int teams = 0; ///< Real teams.
        int places = 0;
        int divisions = 0; ///< 0 or 1 for a league without divisions.
        int firstWeek = 1; ///< The first week projected.
        int lastRegularWeek = 0;
    };
    static SeasonPlan of(const Shape& shape);
    /// The plan of the league as it is now, from `firstWeek` on.
    static SeasonPlan ofLeague(WinCriterion criterion, int firstWeek);
    /// The states of the divisions' counts held jointly, each counting its teams above from none to one beyond the
    /// wildcards; 1 without divisions.
    static double jointStates(int places, int divisions);

    int weeksLeft = 0; ///< Regular weeks still to come, this one included.
    /// Whether few teams go through, at most a third of them: a favourite is then in unless a rival or two pass it.
    bool areFewPlaces = false;
    /// Whether the games of the last regular week are played out one by one, where its schedule allows.
    bool playsLastWeekOut = false;
    /// Whether the last week's games between divisions are played out too, or only those within a division.
    bool playsAcrossDivisions = true;
    /// Whether each outcome of a team moves the seasons of the rivals it still plays.
    bool couplesRivals = false;
    /// Whether those rivals are only its division mates.
    bool couplesOnlyMates = false;
    /// By how many shares of its points a deciding week counts: the finer with no other week before it.
    int decidingShares = MOST_SHARES;
    /// Into how many parts a bin of a points season's last week is spread.
    int pointParts = 1;
};

} // namespace tessellor
