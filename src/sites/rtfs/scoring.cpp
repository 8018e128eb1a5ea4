/*
 * Turns the site's rules into one vector of item values per position. `applyScoring` calls
 * `itemsOf` for each position, which walks the rows of the scoring table and adds up what every
 * matching rule gives, with `itemValue` choosing the conversion by the rule's type and the row's
 * kind. A second pass collects the codes that match no row, using the same tests of position and
 * code. The positions and their types must therefore be set before.
 */
#include "sites/rtfs/scoring.h"

#include "league/setup/league_configuration.h"
#include "sites/rtfs/scoring_table.h"
#include "sites/scoring_vector.h"

#include <algorithm>
#include <cmath>

namespace tessellor::rtfs {

namespace {

using Row = RealTimeFantasySportsRule;

// A rule for a position also covers its team unit, so "QB" reaches "TMQB", and the flex names
// stand for their whole groups.
bool isFor(const SiteRule& rule, const QString& position) {
    const auto isMeant = [&](const QString& name) { return position == name || position == "TM" + name; };
    return std::ranges::any_of(rule.positions, [&](const QString& name) {
        if (name == "OFlex" || name == "Flex")
            return std::ranges::any_of(QStringList{"QB", "RB", "WR", "TE"}, isMeant);
        return name == "DFlex" ? std::ranges::any_of(QStringList{"DL", "LB", "DB"}, isMeant) : isMeant(name);
    });
}

/// Special teams that are a position of their own earn nothing for what the defence does.
bool canEarn(const QString& position, const QString& code) {
    static const QStringList DEFENCE_ONLY{"PASS-DEFENSED",  "SACKS",       "INT",        "INT-TD",  "DEF-SAFETY",
                                          "YDS-ALLOWED",    "PTS-ALLOWED", "FUM-FORCED", "FUM-REC", "FUM-TD",
                                          "TURNOVER-FORCED"};
    // Of the two safety codes, a position can earn only one: "ST" the second, all others the
    // first. They share an item in the table and would otherwise add up.
    return position == "ST" ? !DEFENCE_ONLY.contains(code) : code != "DEF-ST-SAFETY";
}

bool hasCode(const SiteRule& rule, const QString& code) {
    return rule.statistic == code || rule.category + '-' + rule.statistic == code;
}

// Such a row holds points per unit; the other kinds hold points for being in the band.
bool isRate(const Row& row) {
    return row.kind == Row::Product || row.kind == Row::SpecialProduct;
}

/// A formula gives `points` at its start and `intervalPoints` at every `interval`. As a rate: all its awards up to the
/// end of the band, spread over the band.
double formulaRate(const SiteRule& rule, int start, const Row& row) {
    // A special product stops at `limitMin`, since its game bonuses take over there. For 1 point
    // every 25 yards from 25 on, in a band up to 299, there are 1 + trunc(274 / 25) = 11 awards,
    // or 11 / 299 = 0.037 a yard.
    const int top = row.kind == Row::SpecialProduct ? std::min(row.band.high, row.limitMin) : row.band.high;
    if (rule.interval == 0 || top <= start)
        return 0;
    const double awards = 1 + (top > rule.interval ? std::trunc((top - start) / rule.interval) : 0);
    return awards * rule.intervalPoints / top;
}

/// As a bonus: what it gives in the middle of the band.
double formulaBonus(const SiteRule& rule, int start, const Row& row) {
    const double middle = (row.band.low + row.band.high) / 2.0;
    // A formula that starts below `limitMin` is already in the rate, so it earns no bonus as well.
    if (middle <= start || start < row.limitMin)
        return 0;
    if (rule.interval == 0)
        return rule.points;
    if (rule.interval >= row.band.high)
        return rule.intervalPoints;
    // In a band from 40 to 49, with 1 point at 40 and 1 more every 5, this is 1 + 4.5 / 5 = 1.9.
    return rule.points + rule.intervalPoints * (middle - start) / rule.interval;
}

/// A range gives its points once, and counts for the share of the band that it covers.
double rangeValue(const SiteRule& rule, const Band& range, const Row& row) {
    // At least 1, so that a band of a single value does not divide by zero. A range from 40 to 44
    // covers 4 of the 9 steps from 40 to 49, so 3 points become 1.33. A rate divides by half the
    // width: 5 points over 0 to 10 are 1 a unit.
    const int total = std::max(1, row.band.high - row.band.low);
    const int part = std::max(1, std::min(range.high, row.band.high) - std::max(range.low, row.band.low));
    const double points = part == total ? rule.points : part * rule.points / total;
    return isRate(row) ? points / (total / 2.0) : points;
}

/// `items` are the position's, as far as they are known.
double itemValue(const SiteRule& rule, const Row& row, const std::vector<double>& items) {
    // A rule without a start or an end takes the band's own.
    const Band range{rule.initial.value_or(row.band.low), rule.end.value_or(row.band.high)};
    if (range.high < row.band.low || range.low > row.band.high)
        return 0;
    if (rule.type == "FORMULA")
        return isRate(row) ? formulaRate(rule, range.low, row) : formulaBonus(rule, range.low, row);
    if (rule.type == "RANGE")
        return rangeValue(rule, range, row);
    // A flat game bonus has the value of its base item taken off, so the table must list the base
    // item's row before the bonus.
    return row.kind == Row::GameBonus ? rule.points - items[row.baseItem] : rule.points;
}

std::vector<double> itemsOf(const Position& position, std::vector<SiteRule> rules) {
    std::erase_if(rules, [&](const SiteRule& rule) { return !isFor(rule, position.name); });
    std::vector<double> items = ScoringVector::zeros(position.type);
    for (const Row& row : scoringTable(position.type)) {
        for (const SiteRule& rule : rules) {
            if (!hasCode(rule, row.event) || !canEarn(position.name, row.event))
                continue;
            // Several rules and rows may feed one item, and they add up. A sum that is not finite
            // is dropped, so one odd rule cannot spoil the item.
            if (const double sum = items[row.item] + itemValue(rule, row, items); std::isfinite(sum))
                items[row.item] = sum;
        }
    }
    return items;
}

/// As the site writes it, say "PASSING-INCOMPLETIONS" or "TACKLES".
QString codeOf(const SiteRule& rule) {
    return rule.category.isEmpty() ? rule.statistic : rule.category + '-' + rule.statistic;
}

// Asks only whether the rule reaches a row, not what it is worth: a rule that adds 0 still counts.
bool isCountedFor(const SiteRule& rule, const Position& position) {
    return isFor(rule, position.name) && std::ranges::any_of(scoringTable(position.type), [&](const Row& row) {
               return hasCode(rule, row.event) && canEarn(position.name, row.event);
           });
}

} // namespace

QStringList applyScoring(LeagueConfiguration& league, const std::vector<SiteRule>& rules) {
    const std::vector<Position>& positions = league.positions();
    for (int positionID = 0; positionID < league.numOfPositions(); ++positionID)
        ScoringVector::write(league, positionID, itemsOf(positions[positionID], rules));

    QStringList uncounted;
    for (const SiteRule& rule : rules) {
        const QString code = codeOf(rule);
        const bool concernsLeague =
            std::ranges::any_of(positions, [&](const Position& position) { return isFor(rule, position.name); });
        // One position that counts the rule is enough to keep it off the list, and rules for
        // positions that the league lacks are not reported.
        if (concernsLeague && !code.isEmpty() && !uncounted.contains(code) &&
            std::ranges::none_of(positions, [&](const Position& position) { return isCountedFor(rule, position); }))
            uncounted.append(code);
    }
    return uncounted;
}

} // namespace tessellor::rtfs
