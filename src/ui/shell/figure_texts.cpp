/*
 * Writes figures as text for the pages; NaN stands for a missing figure and gives an empty string.
 */
#include "ui/shell/figure_texts.h"

#include "league/services/display_formats.h"
#include "platform/numbers.h"

#include <cmath>

namespace tessellor {

QString oneDecimal(double value) {
    return std::isnan(value) ? QString() : numberToFixed(value, 1);
}

QString chanceText(double probability) {
    // A probability of 0.235 is formatted as 23.5.
    return std::isnan(probability) ? QString() : CompressNumberForUI::convertNumberToString(probability * 100) + '%';
}

} // namespace tessellor
