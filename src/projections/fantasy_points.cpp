#include "projections/fantasy_points.h"

#include "league/setup/league_configuration.h"
#include "league/setup/sparse_list.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

namespace tessellor {
namespace {

/// In the order of `PositionType::LEGAL_VALUES`.
enum Kind { OFFENSIVE_PLAYER, DEFENSIVE_PLAYER, TEAM_DEFENSE, COACH };

/// The quantity that one rule pays for. Entry 0 of a football vector is a reference figure, which no rule reads.
struct Term {
    enum class Form { Plain, Band, Ratio };

    constexpr Term(std::size_t statIndex = 0) : stat(statIndex) {}
    constexpr Term(Form termForm, std::size_t statIndex, std::size_t otherIndex)
        : form(termForm), stat(statIndex), other(otherIndex) {}

    double of(const double* stats) const {
        switch (form) {
        case Form::Band: return stats[stat] - stats[other];
        case Form::Ratio: return stats[other] == 0 ? 0 : stats[stat] / stats[other];
        default: return stats[stat];
        }
    }

    Form form = Form::Plain;
    std::size_t stat;
    std::size_t other = 0;
};

/// Band stats are cumulative ("300 yards or more"), so a band is what the next stat does not also count.
constexpr Term band(std::size_t stat) {
    return {Term::Form::Band, stat, stat + 1};
}

constexpr Term ratio(std::size_t stat, std::size_t per) {
    return {Term::Form::Ratio, stat, per};
}

/// One term for each rule, in the order of `ScoringRule::RULE_SETS`. The last term reads the highest stat.
using Formula = std::span<const Term>;

// clang-format off
constexpr std::array<Term, 48> OFFENSE = {
    // Completion percentage, completions, yards, big games, conversions, touchdowns, sacks, interceptions, fumbles.
    ratio(2, 1), 2, 3, band(4), band(5), 6, 7, band(8), band(9), 10, 11, 12, 13, 14,
    // Carries, yards per carry, yards, big games, conversions, touchdowns, fumbles.
    15, ratio(16, 15), 16, band(17), band(18), 19, 20, band(21), band(22), 23, 24, 25,
    // The same for receptions.
    26, ratio(28, 26), 28, band(29), band(30), 31, 32, band(33), band(34), 35, 36, 37,
    // Punts, field goals made and missed, points after.
    38, 39, 40, 41, 42, 43, 44, 45, 46, 47,
};

constexpr std::array<Term, 37> TEAM_DEFENSE_AND_SPECIAL_TEAMS = {
    // Passes defended to fumble touchdowns; blocked punts, other blocked kicks, their touchdowns.
    1, 2, 3, 4, 5, 6, 7, 9, band(8), 10,
    // Returns, turnovers, safeties, yards allowed.
    11, 12, 13, 14, 15, 16, 17, 18, 19,
    // The bands of yards and of points allowed, which are not cumulative.
    20, 21, 22, 23, 24, 25, 26, 27, 28,
    30, 31, 32, 33, 34, 35, 36, 37, 38,
};
// clang-format on

/// The other formulas pay for a run of stats, one rule each.
constexpr std::array<Term, 13> EACH_STAT = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};

Formula statsFromTo(std::size_t first, std::size_t last) {
    return Formula(EACH_STAT).subspan(first, last - first + 1);
}

Formula footballFormula(int kind) {
    switch (kind) {
    case OFFENSIVE_PLAYER: return OFFENSE;
    case DEFENSIVE_PLAYER: return statsFromTo(1, 10);
    case TEAM_DEFENSE: return TEAM_DEFENSE_AND_SPECIAL_TEAMS;
    case COACH: return statsFromTo(1, 3);
    default: return {};
    }
}

Formula formulaFor(const QString& sport, int kind) {
    if (sport == Sport::NATIONAL_FOOTBALL_LEAGUE)
        return footballFormula(kind);
    if (sport == Sport::NATIONAL_HOCKEY_LEAGUE && kind == OFFENSIVE_PLAYER)
        return statsFromTo(0, 6);
    if (sport == Sport::NATIONAL_HOCKEY_LEAGUE && kind == DEFENSIVE_PLAYER)
        return statsFromTo(0, 3);
    if (sport == Sport::NATIONAL_BASKETBALL_ASSOCIATION)
        return statsFromTo(0, 7);
    if (sport == Sport::MAJOR_LEAGUE_BASEBALL && kind == OFFENSIVE_PLAYER)
        return statsFromTo(0, 12);
    return {};
}

} // namespace

void ConvertProjectedStatsToFPs::clear() {
    instance()._scoringRulesPoints.clear();
}

void ConvertProjectedStatsToFPs::InitScoringRules() {
    const LeagueConfiguration& league = LeagueConfiguration::instance();
    auto& table = instance()._scoringRulesPoints;
    table.resize(league.numOfPositions());
    for (const ScoringRule& group : league.scoringRules()) {
        for (int position = 0; position < league.numOfPositions(); ++position) {
            if (league.getPositionType(position) != group.type)
                continue;
            std::optional<PositionRules>& rules = table[position];
            if (!rules)
                rules = PositionRules{static_cast<int>(PositionType::LEGAL_VALUES.indexOf(group.type))};
            if (const std::vector<double>* points = group.pointsOf(position))
                rules->values.insert(rules->values.end(), points->begin(), points->end());
        }
    }
}

double ConvertProjectedStatsToFPs::convertProjectedStatsToFPs(const QString& sport, int positionID, StatVector stats) {
    const PositionRules* rules = SparseList::findPresent(instance()._scoringRulesPoints, positionID);
    if (!rules)
        throw std::out_of_range("No scoring rules for position " + std::to_string(positionID));

    const Formula formula = formulaFor(sport, rules->kind);
    if (formula.empty() || rules->values.size() < formula.size() || stats.size() <= formula.back().stat)
        return 0;
    double points = 0;
    const double* value = rules->values.data();
    for (const Term& term : formula)
        points += term.of(stats.data()) * *value++;
    return std::isnan(points) ? 0 : points;
}

} // namespace tessellor
