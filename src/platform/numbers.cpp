/*
 * Rounds numbers, narrows them to int and writes them as text, with defined results for NaN,
 * infinities and zero.
 */
#include "platform/numbers.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace tessellor {

double roundHalfUp(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    const double scaled = value * scale;
    // Halves go towards positive infinity: 2.5 gives 3 and -2.5 gives -2. If scaling overflows,
    // the value is returned unrounded.
    return std::isfinite(scaled) ? std::floor(scaled + 0.5) / scale : value;
}

int truncateToInt(double value, int fallback) {
    using Limits = std::numeric_limits<int>;
    // Clamping comes before the cast, which is undefined for a value out of range; 1e10 gives the
    // largest int.
    return std::isnan(value) ? fallback : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

QString numberToText(double value) {
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value > 0 ? "Infinity" : "-Infinity";
    // Also catches negative zero, which would otherwise keep its sign.
    if (value == 0)
        return "0";

    const bool isPlain = std::abs(value) >= 1e-6 && std::abs(value) < 1e21;
    const auto format = isPlain ? std::chars_format::fixed : std::chars_format::scientific;
    std::array<char, 40> digits{};
    const char* end = std::to_chars(digits.data(), digits.data() + digits.size(), value, format).ptr;
    // to_chars writes at least two exponent digits, so 1e-7 arrives as "1e-07" and loses the zero
    // here.
    return QString::fromLatin1(digits.data(), end - digits.data()).replace("e-0", "e-");
}

QString numberToFixed(double value, int decimals) {
    if (!std::isfinite(value))
        return numberToText(value);
    const double rounded = roundHalfUp(value, decimals);
    return QString::number(rounded == 0 ? 0.0 : rounded, 'f', decimals);
}

} // namespace tessellor
