#pragma once

namespace tessellor {

/// The scoring of the sample leagues. It is linear and has no yardage or points-allowed bands, on which the sites
/// disagree, so that each of them can express it.
struct SampleScoring {
    static constexpr double PASSING_YARD = 0.04;
    static constexpr double PASSING_TOUCHDOWN = 4;
    static constexpr double INTERCEPTION_THROWN = -2;
    static constexpr double RUSHING_YARD = 0.1;
    static constexpr double RUSHING_TOUCHDOWN = 6;
    static constexpr double RECEPTION = 0.5;
    static constexpr double RECEIVING_YARD = 0.1;
    static constexpr double RECEIVING_TOUCHDOWN = 6;
    static constexpr double TWO_POINT_CONVERSION = 2; ///< Passed, run or caught.
    static constexpr double FUMBLE_LOST = -2;

    static constexpr double FIELD_GOAL_UNDER_40 = 3;
    static constexpr double FIELD_GOAL_40_TO_49 = 4;
    static constexpr double FIELD_GOAL_FROM_50 = 5;
    static constexpr double EXTRA_POINT = 1;

    // A team's defence.
    static constexpr double SACK = 1;
    static constexpr double INTERCEPTION = 2;
    static constexpr double FUMBLE_RECOVERY = 2;
    static constexpr double DEFENCE_TOUCHDOWN = 6; ///< Off an interception, a fumble, a blocked kick or a return.
    static constexpr double SAFETY = 2;
};

} // namespace tessellor
