#pragma once

#include "engines/weekly_breakdown.h"

#include <QStringList>

#include <optional>

namespace tessellor {

/// A grade from "A" to "F", and why.
struct Grade {
    QString grade;
    QString text;
};

/// Where a team stands out from the league: slot labels or week numbers, joined by ", ". Empty when it does nowhere.
struct Strengths {
    QString strong;
    QString weak;
};

/// How a team measures up, and where it could do better.
struct TeamRating {
    Grade overall;                 ///< Its chance to win the league.
    Grade regularSeason;           ///< Its chance to reach the playoffs; without a grade in a league that has none.
    std::optional<Grade> playoffs; ///< Its chance to win them once there.
    QString advice;

    Breakdown weeklyRanks;
    Breakdown weeklyPointsOverAverage;
    Strengths regularSeasonStarters;
    Strengths playoffStarters;
    Strengths weeks;

    /// After a waiver analysis, what the best move of each round adds, in percentage points and without the sign. A
    /// CBS league has one figure: the mean of the three best moves.
    QStringList waiverGains;
    QString totalWaiverGain;

    /// From the results in `LeagueDetails`.
    static TeamRating of(int team);
};

/// "C" for a chance that equals the fair share; a better chance never gets a worse grade.
QString gradeOf(double chance, double fairShare);

} // namespace tessellor
