#pragma once

#include "platform/single_instance.h"
#include "projections/stat_vectors.h"

#include <QString>

#include <optional>
#include <vector>

namespace tessellor {

/// Scores stat vectors under the league's rules.
class ConvertProjectedStatsToFPs : public SingleInstance<ConvertProjectedStatsToFPs> {
public:
    static void clear();
    /// Takes the rule values from the league set-up.
    static void InitScoringRules();
    /// The fantasy points of a player of a position. 0 when the sport has no formula for his kind of position, or the
    /// formula lacks a stat or a rule value. Throws `std::out_of_range` for a position without scoring rules.
    static double convertProjectedStatsToFPs(const QString& sport, int positionID, StatVector stats);

private:
    struct PositionRules {
        int kind = 0;                 ///< Index into `PositionType::LEGAL_VALUES`.
        std::vector<double> values{}; ///< Those of all the kind's groups, end to end.
    };

    std::vector<std::optional<PositionRules>> _scoringRulesPoints; ///< By position ID.
};

} // namespace tessellor
