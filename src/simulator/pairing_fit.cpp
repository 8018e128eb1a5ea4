#include "simulator/pairing_fit.h"

#include "platform/numbers.h"

#include <algorithm>
#include <cmath>
#include <limits>

#if defined(__SSE2__)
#include <emmintrin.h>
#elif defined(__aarch64__)
#include <arm_neon.h>
#endif

namespace tessellor {

namespace {

/// How closely a fit settles, relative to what it solves for.
constexpr double SETTLED = 1e-15;
constexpr double LAST_STEP = 1e-9;
/// How far a sum of a few terms may be off for their rounding alone, relative to the sum of their sizes.
constexpr double ROUNDING = 16 * std::numeric_limits<double>::epsilon();

/// Two teams' terms, worked out side by side: the divider takes a pair of divisions or square roots in about the time
/// of one.
using TeamPair = double __attribute__((vector_size(2 * sizeof(double))));

/// The values of a team and of the next, 0 for the one past the last.
TeamPair teamsAt(const double* values, int team, int teams) {
    return TeamPair{values[team], team + 1 < teams ? values[team + 1] : 0};
}

/// Each the larger of 0 and the value, as `std::max(0.0, value)` takes it.
TeamPair atLeastZero(TeamPair values) {
    return values > 0 ? values : 0;
}

/// Both square roots, each rounded as `std::sqrt` rounds it.
TeamPair sqrtOfBoth(TeamPair values) {
#if defined(__SSE2__)
    return _mm_sqrt_pd(values);
#elif defined(__aarch64__)
    return vsqrtq_f64(values);
#else
    return TeamPair{std::sqrt(values[0]), std::sqrt(values[1])};
#endif
}

} // namespace

int fitPairing(std::span<const double> holdChances, std::span<const double> oppositeChances,
               std::span<double> holdWeightsOut, std::span<double> oppositeWeightsOut) {
    const int teams = static_cast<int>(holdChances.size());
    const double* const holds = holdChances.data();
    const double* const opposite = oppositeChances.data();
    double* const holdWeights = holdWeightsOut.data();
    double* const oppositeWeights = oppositeWeightsOut.data();
    int turns = 0;

    // A chance that is not a number makes every weight not a number, and so every chance that they feed.
    double holdSum = 0;
    for (int team = 0; team < teams; ++team)
        holdSum += holds[team] + opposite[team];
    if (!std::isfinite(holdSum)) {
        std::fill_n(holdWeights, teams, NaN);
        std::fill_n(oppositeWeights, teams, NaN);
        return turns;
    }
    holdSum = 0;
    for (int team = 0; team < teams; ++team)
        holdSum += holds[team];

    // The largest t for which every team's quadratic has roots, and the team whose roots meet there.
    // As 1 / x falls where x rises, only a root above the widest so far can give a smaller t.
    double reach = INFINITY;
    double widestSquare = 0;
    int widest = -1;
    for (int team = 0; team < teams; ++team) {
        const TeamPair roots = sqrtOfBoth(TeamPair{holds[team], opposite[team]});
        const double square = (roots[0] + roots[1]) * (roots[0] + roots[1]);
        if (square > widestSquare && 1 / square < reach) {
            reach = 1 / square;
            widestSquare = square;
            widest = team;
        }
    }
    if (widest < 0 || holdSum == 0) {
        std::fill_n(holdWeights, teams, 0.0);
        std::fill_n(oppositeWeights, teams, 0.0);
        return turns;
    }
    // The shares of the slot of a team and of the next for the smaller root, divided by t, which keeps them exact as t
    // goes to 0.
    const auto smallerShares = [&](int team, double t) {
        const TeamPair hold = teamsAt(holds, team, teams);
        const TeamPair other = teamsAt(opposite, team, teams);
        const TeamPair b = 1 + (hold - other) * t;
        const TeamPair shares = 2 * hold / (b + sqrtOfBoth(atLeastZero(b * b - 4 * hold * t)));
        return hold == 0 ? 0 : (other == 0 ? hold : shares);
    };
    // The shares' sum less 1, divided by t. With the larger root for the widest team, its share less 1 is worked out
    // from its smaller root, which keeps it exact near t = 0. `size` is the sum of its terms' sizes, which its rounding
    // goes by.
    const auto sharesBelowOne = [&](double t, bool isWidestLarger, double& size) {
        const double widestShare = isWidestLarger ? smallerShares(widest, t)[0] : 0;
        double sum = isWidestLarger ? (holds[widest] - opposite[widest]) - widestShare : 0;
        size = isWidestLarger ? std::abs(holds[widest] - opposite[widest]) + widestShare : 1 / t;
        for (int team = 0; team < teams; team += 2) {
            const TeamPair shares = smallerShares(team, t);
            for (int lane = 0; lane < 2 && team + lane < teams; ++lane) {
                if (!isWidestLarger || team + lane != widest) {
                    sum += shares[lane];
                    size += shares[lane];
                }
            }
        }
        return isWidestLarger ? sum : sum - 1 / t;
    };
    // With the smaller roots, which the teams take as a rule, the shares' sum rises with t: Newton's method finds where
    // it reaches 1, from where it would if a team could meet itself, and kept within an interval on which it crosses
    // 1. Where it is still below 1 at `reach`, where the two roots are one, the widest team takes the larger root.
    double pairs = 0;
    for (int team = 0; team < teams; ++team)
        pairs += holds[team] * opposite[team];
    double t = 1 / (holdSum + pairs / holdSum);
    double low = 0;
    double high = reach;
    bool isWidestLarger = false;
    bool hasTriedReach = false;
    for (int turn = 0; turn < PAIRING_MOST_TURNS; ++turn) {
        turns = turn + 1;
        if (t >= reach) {
            if (!hasTriedReach) {
                hasTriedReach = true;
                double size = 0;
                isWidestLarger = sharesBelowOne(reach, false, size) < 0;
                if (isWidestLarger)
                    break;
            }
            t = (low + high) / 2;
        }
        // Two teams at a time, their terms still added team by team. A team that never holds the slot adds nothing,
        // as the one past the last does.
        double sum = -1;
        double slope = 0;
        for (int team = 0; team < teams; team += 2) {
            const TeamPair hold = teamsAt(holds, team, teams);
            const TeamPair other = teamsAt(opposite, team, teams);
            const TeamPair lead = hold - other;
            const TeamPair b = 1 + lead * t;
            const TeamPair root = sqrtOfBoth(atLeastZero(b * b - 4 * hold * t));
            const TeamPair share = 2 * hold * t / (b + root);
            const TeamPair rise = (hold - lead * share) / root;
            for (int lane = 0; lane < 2; ++lane) {
                if (hold[lane] == 0)
                    continue;
                if (other[lane] == 0) {
                    sum += hold[lane] * t;
                    slope += hold[lane];
                } else {
                    sum += share[lane];
                    slope += rise[lane];
                }
            }
        }
        if (sum == 0)
            break;
        (sum < 0 ? low : high) = t;
        double next = t - sum / slope;
        // Close to `reach` the widest team's share turns with the root of the distance to it, and a step in t goes
        // past it: there the step is taken in that root, in which the sum runs nearly straight.
        if (!(next > low && next < high)) {
            const double root = std::sqrt(reach - t);
            const double closer = root + sum / (2 * root * slope);
            if (closer > 0 && reach - closer * closer > low && reach - closer * closer < high)
                next = reach - closer * closer;
        }
        if (std::abs(next - t) <= SETTLED * t || high - low <= SETTLED * high)
            break;
        // A step this small leaves an error of about its square, which the step after would only confirm; unless the
        // sum still falls short by more, as where it turns so steeply that any step in t is small.
        if (std::abs(next - t) <= LAST_STEP * t && std::abs(sum) <= LAST_STEP && next > low && next < high) {
            t = next;
            break;
        }
        t = next > low && next < high ? next : (next >= high && high == reach ? reach : (low + high) / 2);
    }

    // Where the widest team takes the larger root, the sum less 1, divided by t, falls from above 0 at t = 0 to below
    // it at `reach`: false position finds where it is 0, halving where that stalls. Where a team holds all but a crumb
    // of the two slots, the sum is as small as its rounding over much of the interval, and its sign says nothing: a
    // value within its rounding is a root.
    if (isWidestLarger) {
        low = 0;
        high = reach;
        double size = 0;
        double atLow = sharesBelowOne(low, true, size);
        double atHigh = sharesBelowOne(high, true, size);
        int side = 0;
        for (int turn = 0; turn < PAIRING_MOST_TURNS && high - low > SETTLED * high && atLow != 0 && atHigh != 0;
             ++turn) {
            turns = std::max(turns, turn + 1);
            t = (low * atHigh - high * atLow) / (atHigh - atLow);
            if (!(t > low && t < high))
                t = (low + high) / 2;
            const double at = sharesBelowOne(t, true, size);
            if (std::abs(at) <= ROUNDING * size) {
                atLow = at;
                low = t;
                break;
            }
            if ((at > 0) == (atLow > 0)) {
                low = t;
                atLow = at;
                atHigh /= side == -1 ? 2 : 1;
                side = -1;
            } else {
                high = t;
                atHigh = at;
                atLow /= side == 1 ? 2 : 1;
                side = 1;
            }
        }
        t = atLow == 0 ? low : (atHigh == 0 ? high : t);
    }

    // The opposite slot's weights are the shares of it; those of the slot follow from them. The weights of all but the
    // widest team are summed apart, for where it holds the larger root its own is nearly all of the sum.
    double othersSum = 0;
    for (int team = 0; team < teams; team += 2) {
        const TeamPair hold = teamsAt(holds, team, teams);
        const TeamPair other = teamsAt(opposite, team, teams);
        const TeamPair b = 1 + (hold - other) * t;
        const TeamPair smaller = t * smallerShares(team, t);
        for (int lane = 0; lane < 2 && team + lane < teams; ++lane) {
            double share = 0;
            if (other[lane] != 0) {
                const double slotShare =
                    isWidestLarger && team + lane == widest ? b[lane] - smaller[lane] : smaller[lane];
                share = hold[lane] == 0 ? other[lane] * t : std::max(0.0, slotShare - (hold[lane] - other[lane]) * t);
            }
            oppositeWeights[team + lane] = share;
            othersSum += team + lane != widest ? share : 0;
        }
    }
    for (int team = 0; team < teams; ++team) {
        const double rest = team == widest ? othersSum : othersSum - oppositeWeights[team] + oppositeWeights[widest];
        holdWeights[team] = rest > 0 ? holds[team] / rest : 0;
    }
    return turns;
}

} // namespace tessellor
