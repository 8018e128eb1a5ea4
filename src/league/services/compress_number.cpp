#include "league/services/display_formats.h"
#include "platform/numbers.h"

#include <array>
#include <cmath>

namespace tessellor::CompressNumberForUI {

namespace {

/// Magnitudes from `from` up to the band before are written with this many decimals. The bounds are where rounding to
/// three digits would add a fourth.
struct Band {
    double from;
    int decimals;
};
constexpr std::array<Band, 5> BANDS{{{9.995, 1}, {0.9995, 2}, {0.09995, 3}, {0.009995, 4}, {0.0009995, 5}}};
constexpr double WHOLE_FROM = 99.95;

// The minus sign takes a digit's room, so negative numbers need an exponent a step sooner at either end.
constexpr double POSITIVE_EXPONENT_FROM = 999'500;
constexpr double NEGATIVE_EXPONENT_BELOW = -99'950;
constexpr int MOST_NEGATIVE_DECIMALS = 4;

double timesPowerOfTen(double value, int power) {
    constexpr int largestPower = 300;
    return power > largestPower ? value * std::pow(10.0, largestPower) * std::pow(10.0, power - largestPower)
                                : value * std::pow(10.0, power);
}

/// The power of ten that leaves a mantissa which rounds to between 1.00 and 9.99.
int exponentOf(double value) {
    const auto reaches = [&](int exponent, double bound) {
        const double mantissa = timesPowerOfTen(value, -exponent);
        return value > 0 ? mantissa >= bound : mantissa < -bound;
    };
    int exponent = 0;
    while (reaches(exponent, 9.995))
        ++exponent;
    while (exponent <= 0 && !reaches(exponent, 0.9995))
        --exponent;
    return exponent;
}

QString scientific(double value) {
    int exponent = exponentOf(value);
    // An exponent of three characters costs the mantissa a digit.
    const int decimals = exponent > -10 && exponent < 100 ? 2 : 1;
    double mantissa = roundHalfUp(timesPowerOfTen(value, decimals - exponent)) / std::pow(10.0, decimals);
    if (std::abs(mantissa) >= 10) {
        mantissa /= 10;
        ++exponent;
    }
    return numberToFixed(mantissa, decimals) + 'e' + QString::number(exponent);
}

QString positiveToString(double value) {
    if (value >= WHOLE_FROM)
        return value < POSITIVE_EXPONENT_FROM ? numberToFixed(value, 0) : scientific(value);
    for (const auto [from, decimals] : BANDS) {
        if (value >= from)
            return numberToFixed(roundHalfUp(value, decimals + 1), decimals);
    }
    return scientific(value);
}

QString negativeToString(double value) {
    if (value < -WHOLE_FROM)
        return value < NEGATIVE_EXPONENT_BELOW ? scientific(value) : numberToFixed(value, 0);
    for (const auto [from, decimals] : BANDS) {
        const double scale = std::pow(10.0, decimals + 1);
        if (value < -from && decimals <= MOST_NEGATIVE_DECIMALS)
            return numberToFixed(std::floor(value * scale) / scale, decimals);
    }
    return scientific(value);
}

} // namespace

QString convertNumberToString(double value) {
    if (!std::isfinite(value))
        return numberToText(value);
    if (value == 0)
        return "0.00";
    return value > 0 ? positiveToString(value) : negativeToString(value);
}

} // namespace tessellor::CompressNumberForUI
