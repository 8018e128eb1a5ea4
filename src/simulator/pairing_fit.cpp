#include "simulator/pairing_fit.h"

#include "platform/numbers.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tessellor {

namespace {

/// How closely a fit settles, relative to what it solves for.
constexpr double SETTLED = 1e-15;
constexpr double LAST_STEP = 1e-9;
/// How far a sum of a few terms may be off for their rounding alone, relative to the sum of their sizes.
constexpr double ROUNDING = 16 * std::numeric_limits<double>::epsilon();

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
    double reach = INFINITY;
    int widest = -1;
    for (int team = 0; team < teams; ++team) {
        const double root = std::sqrt(holds[team]) + std::sqrt(opposite[team]);
        if (root > 0 && 1 / (root * root) < reach) {
            reach = 1 / (root * root);
            widest = team;
        }
    }
    if (widest < 0 || holdSum == 0) {
        std::fill_n(holdWeights, teams, 0.0);
        std::fill_n(oppositeWeights, teams, 0.0);
        return turns;
    }
    // A team's share of the slot for the smaller root, divided by t, which keeps it exact as t goes to 0.
    const auto smallerShare = [&](int team, double t) {
        const double hold = holds[team];
        if (hold == 0)
            return 0.0;
        const double other = opposite[team];
        if (other == 0)
            return hold;
        const double b = 1 + (hold - other) * t;
        return 2 * hold / (b + std::sqrt(std::max(0.0, b * b - 4 * hold * t)));
    };
    // The shares' sum less 1, divided by t. With the larger root for the widest team, its share less 1 is worked out
    // from its smaller root, which keeps it exact near t = 0. `size` is the sum of its terms' sizes, which its rounding
    // goes by.
    const auto sharesBelowOne = [&](double t, bool isWidestLarger, double& size) {
        const double widestShare = isWidestLarger ? smallerShare(widest, t) : 0;
        double sum = isWidestLarger ? (holds[widest] - opposite[widest]) - widestShare : 0;
        size = isWidestLarger ? std::abs(holds[widest] - opposite[widest]) + widestShare : 1 / t;
        for (int team = 0; team < teams; ++team) {
            if (!isWidestLarger || team != widest) {
                const double share = smallerShare(team, t);
                sum += share;
                size += share;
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
        double sum = -1;
        double slope = 0;
        for (int team = 0; team < teams; ++team) {
            const double hold = holds[team];
            const double other = opposite[team];
            if (hold == 0)
                continue;
            if (other == 0) {
                sum += hold * t;
                slope += hold;
                continue;
            }
            const double lead = hold - other;
            const double b = 1 + lead * t;
            const double root = std::sqrt(std::max(0.0, b * b - 4 * hold * t));
            const double share = 2 * hold * t / (b + root);
            sum += share;
            slope += (hold - lead * share) / root;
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
    for (int team = 0; team < teams; ++team) {
        const double other = opposite[team];
        double share = 0;
        if (other != 0) {
            const double hold = holds[team];
            const double b = 1 + (hold - other) * t;
            const double smaller = t * smallerShare(team, t);
            const double slotShare = isWidestLarger && team == widest ? b - smaller : smaller;
            share = hold == 0 ? other * t : std::max(0.0, slotShare - (hold - other) * t);
        }
        oppositeWeights[team] = share;
        othersSum += team != widest ? share : 0;
    }
    for (int team = 0; team < teams; ++team) {
        const double rest = team == widest ? othersSum : othersSum - oppositeWeights[team] + oppositeWeights[widest];
        holdWeights[team] = rest > 0 ? holds[team] / rest : 0;
    }
    return turns;
}

} // namespace tessellor
