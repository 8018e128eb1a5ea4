#include "simulator/noise_model.h"

#include "league/calendar/week.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace tessellor {

namespace {

/// Standard deviations are in standard points.
struct BaseNoise {
    double accuracy;
    double variance; ///< For each root of a week of lead time.
    double injuriesPerWeek;
    double gamesMissedPerInjury;
};

/// By base position ID.
constexpr std::array<BaseNoise, 14> BASE_NOISE{{
    {11.11461859, 1.084221102, 0.0178571, 5.6666666}, // QB
    {5.263506275, 1.110522284, 0.0375, 4.1481481},    // RB
    {6.834285917, 0.867842615, 0.0281863, 4.0869565}, // WR
    {5.310456347, 0.423200053, 0.03333333, 6},        // TE
    {5.360687118, 0.81798627, 0.022, 4.9754428},      // P
    {4.394720103, 0.293258809, 0.012, 4.9754428},     // K
    {8, 0.377475727, 0, 1},                           // DEF-ST
    {3.415483582, 0.322924586, 0.0292192, 4.9754428}, // DL
    {4.630839796, 0.322924586, 0.0292192, 4.9754428}, // LB
    {5.470084157, 0.322924586, 0.0292192, 4.9754428}, // DB
    {3.105308816, 0.377475727, 0, 1},                 // ST
    {4, 0.377475727, 0, 1},                           // D
    {5.210617632, 0.754951454, 0, 1},                 // OFF
    {5.360772389, 0.606785605, 0, 1},                 // HC
}};

/// Injuries from earlier than this many weeks before the season are taken to be in the projections already.
constexpr int PRESEASON_INJURY_WEEKS = 3;

} // namespace

NoiseModel NoiseModel::of(int basePositionID, double normalization, int nflWeek, int lastWeek) {
    const BaseNoise& base = BASE_NOISE.at(basePositionID);
    const double weeklySpread = base.variance * normalization;
    const int weekIndexes = std::max(WEEK_INDEXES, lastWeek + 1);
    NoiseModel model{base.accuracy * normalization, std::vector<double>(weekIndexes), std::vector<double>(weekIndexes)};

    double injured = 0;
    // In season it is known who plays this week. Before the season, this very week can still bring an injury.
    const int firstUnknownWeek = nflWeek >= 1 ? nflWeek + 1 : std::max(nflWeek, 1 - PRESEASON_INJURY_WEEKS);
    for (int week = firstUnknownWeek; week <= lastWeek; ++week) {
        injured = injured * (1 - 1 / base.gamesMissedPerInjury) + base.injuriesPerWeek;
        if (week >= 1) {
            model.variance[week] = weeklySpread * std::sqrt(week - nflWeek);
            model.probabilityZero[week] = injured;
        }
    }
    for (int year = 1; year <= ADDITIONAL_YEARS_PROJECTED; ++year) {
        const int week = NEXT_YEAR_WEEK + year - 1;
        model.variance[week] = weeklySpread * lastWeek * std::sqrt(year);
        model.probabilityZero[week] = 1 - std::pow(1 - base.injuriesPerWeek, lastWeek / 2.0);
    }
    return model;
}

} // namespace tessellor
