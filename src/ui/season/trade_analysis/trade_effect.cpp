/*
 * Turns a team's prospects before and after a trade into labelled figures, their shares and a gain
 * flag. The measure is chosen once, from the chance before the trade, so that all the lines can be
 * compared, and the figures go through one formatter.
 */
#include "ui/season/trade_analysis/trade_effect.h"

#include "platform/numbers.h"

#include <algorithm>
#include <cmath>

namespace tessellor {

namespace {

/// The powers of ten that are written without an exponent.
constexpr int SMALLEST_PLAIN_POWER = -6;
constexpr int LARGEST_PLAIN_POWER = 2;

} // namespace

TradeEffect TradeEffect::of(const TradeProspects& prospects) {
    const bool hasChance = prospects.winProbBefore > 0;
    const double before = hasChance ? 100 * prospects.winProbBefore : prospects.pointsBefore;
    const double after = hasChance ? 100 * prospects.winProbAfter : prospects.pointsAfter;
    const QString measure = hasChance ? "Win prob" : "Fantasy points";
    const QString unit = hasChance ? "%" : "";
    const double larger = std::max(before, after);
    // The check avoids a division by zero when both values are 0. With 40 before and 50 after, the
    // shares are 0.8 and 1.
    const auto shareOf = [larger](double value) { return larger > 0 ? value / larger : 0; };

    return {.before = {measure + " before trade: ", threeDigitText(before) + unit, shareOf(before)},
            .after = {measure + " after trade: ", threeDigitText(after) + unit, shareOf(after)},
            .change = {"Trade analysis: ", threeDigitText(after - before) + (hasChance ? unit : " fantasy points")},
            .isGain = after > before};
}

QString threeDigitText(double value) {
    if (!std::isfinite(value))
        return {};
    if (value < 0)
        return "-" + threeDigitText(-value);

    // Qt rounds halves away from zero, and the exponent that it gives is the one after rounding.
    const QString scientific = QString::number(std::abs(value), 'e', 2);
    // Taken from the rounded text: 999.6 becomes 1.00e+03, so its power is 3 and it is written as
    // 1.00e+3, not as 1000.
    const int power = scientific.section('e', 1).toInt();
    if (power < SMALLEST_PLAIN_POWER || power > LARGEST_PLAIN_POWER)
        return scientific.section('e', 0, 0) + (power < 0 ? "e" : "e+") + QString::number(power);
    // The decimals make up the three digits: 12.3 has power 1 and gets one, 0.0123 has power -2
    // and gets four.
    return numberToFixed(scientific.toDouble(), LARGEST_PLAIN_POWER - power);
}

} // namespace tessellor
