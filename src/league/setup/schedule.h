#pragma once

#include "platform/numbers.h"

#include <array>
#include <cmath>
#include <optional>
#include <vector>

namespace tessellor {

/// One game between two teams, by team ID.
struct Matchup {
    int homeTeam = 0;
    int awayTeam = 0;

    bool involves(int team) const { return homeTeam == team || awayTeam == team; }
    /// For a team that it involves.
    int opponentOf(int team) const { return homeTeam == team ? awayTeam : homeTeam; }

    bool operator==(const Matchup&) const = default;
};

/// A week's games. Where teams play several, game g's matchups start at g x half the teams, which can leave gaps.
using WeekMatchups = std::vector<std::optional<Matchup>>;

/// What one team achieved in one past week.
struct WeeklyResults {
    static constexpr double WIN = 1;
    static constexpr double TIE = 0.5;
    static constexpr double LOSS = 0;
    /// The letters for `WIN`, `TIE` and `LOSS`.
    static constexpr std::array LEGAL_VALUES{"W", "T", "L"};

    double fantasyPoints = NaN;
    double victoryPoints = NaN;
    /// One result for each of the team's games that week; NaN where one is not known.
    std::vector<double> winLoss{};

    /// The games won, a tie counting half.
    double wins() const {
        double sum = 0;
        for (const double result : winLoss)
            sum += std::isnan(result) ? 0 : result;
        return sum;
    }
};

/// A week's results by team ID.
using WeekResults = std::vector<std::optional<WeeklyResults>>;

} // namespace tessellor
