// The rule records, the league's flags and its scoring.

#include "league/setup/league_configuration.h"
#include "league/setup/sparse_list.h"

#include <algorithm>

namespace tessellor {

// Holds the league's rule records, flags and scoring, and keeps what depends on them in step.
// Waiver rules are optional and are created on first edit, then capped at the end of the season.
// Changes to the keeper rules or the dynasty flag run fillWeeks after the new value is stored.
// Scoring is a list with the group number as index, which resetScoringRules builds before points
// can be set.
const WaiverRules& LeagueConfiguration::waiverRules() const {
    return SparseList::orEmpty(_rules.waivers ? &*_rules.waivers : nullptr);
}

void LeagueConfiguration::setWaiverRules(WaiverRules rules) {
    _rules.waivers = std::move(rules);
    endWaiversWithSeason();
}

WaiverRules& LeagueConfiguration::editWaiverRules() {
    return _rules.waivers ? *_rules.waivers : _rules.waivers.emplace();
}

// Lowers the last waiver week but does not raise it: with a season ending in week 16, 17 becomes
// 16 and 12 stays 12. A league without waiver rules gets a record here, because editWaiverRules
// creates one.
void LeagueConfiguration::endWaiversWithSeason() {
    WaiverRules& waivers = editWaiverRules();
    waivers.lastWeek = std::min(waivers.lastWeek, lastWeek());
}

const TradeOffer* LeagueConfiguration::getTradeOffer(int index) const {
    return SparseList::find(_rules.tradeOffers, index);
}

void LeagueConfiguration::setTradeOffer(int index, TradeOffer offer) {
    SparseList::store(_rules.tradeOffers, index, std::move(offer));
}

void LeagueConfiguration::setVictoryPointRules(VictoryPointRules rules) {
    _rules.victoryPoints = std::move(rules);
    _changed = QStringLiteral("victoryPointRules");
}

void LeagueConfiguration::setKeeperRules(KeeperRules rules) {
    _rules.keepers = rules;
    fillWeeks();
    _changed = QStringLiteral("keeperRules");
}

// Without a stored record even an unchanged flag goes through, so that the record gets created.
// The other keeper rules are copied and kept.
void LeagueConfiguration::setIsKeeperLeague(bool isKeeper) {
    if (hasKeeperRules() && isKeeperLeague() == isKeeper)
        return;
    KeeperRules rules = keeperRules();
    rules.isKeeperLeague = isKeeper;
    setKeeperRules(rules);
    // Has to follow setKeeperRules, which leaves its own label in _changed.
    _changed = QStringLiteral("KeeperRules.isKeeperLeague");
}

void LeagueConfiguration::setDefaultKeeperRules() {
    // Cleared first because leagueType reports a redraft league when the keeper and dynasty flags
    // are both set.
    _rules.isDynastyLeague = false;
    // In whole numbers 16 draft rounds give a roundUFA of 32 / 3 = 10. Dividing 2 by 3 first would
    // give 0.
    setKeeperRules({.isKeeperLeague = true,
                    .maxNumberOfKeepers = 3,
                    .isHybridLeague = leagueProvider() != LeagueProvider::MY_FANTASY_LEAGUE,
                    .earliestRound = 3,
                    .roundPenalty = 2,
                    .roundUFA = 2 * draftRounds() / 3});
    _changed = QStringLiteral("KeeperRules.isHybridLeague");
}

void LeagueConfiguration::setIsDynastyLeague(bool isDynasty) {
    _rules.isDynastyLeague = isDynasty;
    fillWeeks();
    _changed = QStringLiteral("isDynastyLeague");
}

// Equal flags, both set or both clear, count as redraft.
const QString& LeagueConfiguration::leagueType() const {
    if (isKeeperLeague() == isDynastyLeague())
        return LeagueType::REDRAFT;
    return isKeeperLeague() ? LeagueType::KEEPER : LeagueType::DYNASTY;
}

// Dividing by the sum of the factors means they need not add up to 1, but the sum must not be 0.
// Factors 3, 2, 1 with values 10, 16, 4 give (30 + 32 + 4) / 6 = 11.
double LeagueConfiguration::dynastyMean(double thisYear, double nextYear, double thirdYear) const {
    return (thisYear * dynastyThisYearFactor() + nextYear * dynastyNextYearFactor() +
            thirdYear * dynastyThirdYearFactor()) /
           (dynastyThisYearFactor() + dynastyNextYearFactor() + dynastyThirdYearFactor());
}

void LeagueConfiguration::setIsLineupOrderLocked(bool locked) {
    _rules.isLineupOrderLocked = locked;
    _changed = QStringLiteral("isLineupOrderLocked");
}

void LeagueConfiguration::setIsZeroBidsAllowed(bool allowed) {
    _rules.isZeroBidsAllowed = allowed;
    _changed = QStringLiteral("isZeroBidsAllowed");
}

void LeagueConfiguration::setIsSeparatePlayerPool(bool separate) {
    _rules.isSeparatePlayerPool = separate;
    _changed = QStringLiteral("isSeparatePlayerPool");
}

void LeagueConfiguration::setMultiRostersPerPlayer(bool allowed) {
    _rules.multiRostersPerPlayer = allowed;
    _changed = QStringLiteral("multiRostersPerPlayer");
}

void LeagueConfiguration::setNumberInstancesPlayerAllowed(int count) {
    _rules.numberInstancesPlayerAllowed = count;
    _changed = QStringLiteral("numberInstancesPlayerAllowed");
}

// getScoringRule finds a rule by its place in the list, so the groups must be added in order from
// 0 with none left out.
void LeagueConfiguration::resetScoringRules() {
    _scoringRules.clear();
    for (int group = 0; group < ScoringRule::GROUP_COUNT; ++group)
        _scoringRules.push_back(ScoringRule::forGroup(group));
    _changed = QStringLiteral("ScoringRules.points");
}

const ScoringRule& LeagueConfiguration::getScoringRule(int group) const {
    return SparseList::valueAt(_scoringRules, group);
}

const std::vector<double>* LeagueConfiguration::getScoringRulePoints(int group, int positionID) const {
    return getScoringRule(group).pointsOf(positionID);
}

// Replaces the position's whole list of points. For a group without a rule nothing is stored,
// though _changed is still set.
void LeagueConfiguration::setScoringRulePoints(int group, int positionID, std::vector<double> values) {
    if (ScoringRule* rule = SparseList::find(_scoringRules, group))
        SparseList::store(rule->points, positionID, std::move(values));
    _changed = QStringLiteral("setScoringRulePoints");
}

} // namespace tessellor
