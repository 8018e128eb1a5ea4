#pragma once

#include <QString>

#include <limits>
#include <vector>

namespace tessellor::cbs {

/// The upper end of a tier such as "50+".
inline constexpr double OPEN_END = std::numeric_limits<double>::infinity();

/// Points that apply while a stat lies between two values, both included. A bound that could not be read is NaN.
struct ScoringTier {
    double from = 0;
    double to = 0;
    double points = 0;
    /// The 25 of "1 point for every 25 yards"; 0 where the points are given once.
    double per = 0;

    bool operator==(const ScoringTier&) const = default;
};

/// What the site's English sentence about one stat says. Points and `per` are always finite.
struct ScoringText {
    /// A plain "6 points"; 0 when the sentence has another form.
    double flat = 0;
    std::vector<ScoringTier> ranges;
    std::vector<ScoringTier> bonuses;
};

/// Reads a sentence such as "0+ PaYds = 1 point for every 25 PaYds" about the stat `code` ("PaYd", never empty).
/// Whatever cannot be understood is left out.
ScoringText readScoringText(QString text, const QString& code);

} // namespace tessellor::cbs
