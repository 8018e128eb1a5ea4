#include "simulator/win_counts.h"

#include <algorithm>

namespace tessellor {

Distribution WinCounts::compress(int entriesOfAll, BinValues* wins) {
    for (; _ties > 0; --_ties)
        F8(0.5);
    std::vector<double>& entries = _probabilities;
    if (std::ssize(entries) < entriesOfAll)
        entries.resize(entriesOfAll, 0);
    double lowest = 0;
    auto highest = static_cast<double>(entries.size() - 1);
    // The one result that every way below fills, so that it is built where the caller keeps it.
    Distribution distribution{};

    // Too few entries are padded below with counts of 0, and each keeps a bin of its own. A bin of a padded count adds
    // that 0 to a 0, so it is left as it is.
    if (const auto missing = BINS - std::ssize(entries); missing > 0) {
        lowest -= static_cast<double>(missing);
        const double step = (highest - lowest) / static_cast<double>(BINS - 1);
        for (int entry = 0; entry < std::ssize(entries); ++entry)
            distribution[missing + entry] += entries[entry];
        for (int bin = 0; wins != nullptr && bin < BINS; ++bin)
            (*wins)[bin] = lowest + step * bin;
        return distribution;
    }
    while (std::ssize(entries) > 2L * BINS) {
        for (std::size_t first = 0; first < entries.size(); first += 2)
            entries[first / 2] = entries[first] + (first + 1 < entries.size() ? entries[first + 1] : 0);
        entries.resize((entries.size() + 1) / 2);
        highest = highest - lowest - 0.5;
        lowest = 2 * lowest + 0.5;
    }

    // The race is decided at the top, so the low end gives up two entries for each one of the high end.
    const double step = (highest - lowest) / static_cast<double>(entries.size() - 1);
    const int excess = static_cast<int>(entries.size()) - BINS;
    const int lostAtLowEnd = excess - excess / 3;
    for (int entry = 0; entry < std::ssize(entries); ++entry)
        distribution[std::clamp(entry - lostAtLowEnd, 0, MAX_BIN)] += entries[entry];
    for (int bin = 0; wins != nullptr && bin < BINS; ++bin)
        (*wins)[bin] = lowest + step * (lostAtLowEnd + bin);
    return distribution;
}

} // namespace tessellor
