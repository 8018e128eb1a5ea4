/*
 * Keeps the figures of one contest and ranks its players by points per salary. Salaries, salary
 * tiers and points are filled in first; `generateDfsPlayers` then sorts the tiers and builds the
 * ranked lists in `dfsPlayers`. The searches for a best player or a swap read only those lists, so
 * a later change of salary or points does not show in them until they are generated again.
 */
#include "projections/daily_fantasy/dfs_info.h"

#include "league/services/global.h"
#include "league/setup/league_configuration.h"
#include "league/setup/sparse_list.h"
#include "league/sport/sport_info.h"
#include "platform/lists.h"

#include <algorithm>
#include <cmath>

namespace tessellor {
namespace {

constexpr double SALARY_UNIT = 1000;

/// No points for no salary is no value, rather than a NaN that could not be ranked.
double valueOf(double points, double salary) {
    // 30 points for a salary of 6,000 give a value of 5.
    const double value = points / salary * SALARY_UNIT;
    return std::isnan(value) ? 0 : value;
}

} // namespace

void dfsInfo::clear() {
    salaryCap = 0;
    selectedProviderIndex = 0;
    dfsPlayers.clear();
    _projections.clear();
    _salaries.clear();
    _salaryIds.clear();
    _lockedPlayers.clear();
    // Going through the setter brings the total salary back to 0 along with the lineup.
    setLineup({});
    resetExcludePlayer();
}

void dfsInfo::setFantasyPoints(const QString& playerID, int column, double points) {
    SparseList::store(_projections[playerID], column, points);
}

double dfsInfo::getFantasyPoints(const QString& playerID, int column) const {
    // Looking the player up with `find` rather than `[]` keeps a mere question from adding an
    // entry for him.
    const auto player = _projections.find(playerID);
    const double* points = player == _projections.end() ? nullptr : SparseList::find(player->second, column);
    return points ? *points : 0;
}

double dfsInfo::getSalary(const QString& playerID) const {
    const auto found = _salaries.find(playerID);
    return found == _salaries.end() ? 0 : found->second;
}

void dfsInfo::setSalaryId(int positionID, double salary) {
    std::vector<double>* tiers = SparseList::reach(_salaryIds, positionID);
    // NaN equals nothing, itself included, so it would be added again at each call, match no
    // player and upset the sorting of the tiers.
    if (tiers && !std::isnan(salary) && !contains(*tiers, salary))
        tiers->push_back(salary);
}

int dfsInfo::getSalaryId(int positionID, const QString& playerID) const {
    const std::vector<double>* tiers = SparseList::find(_salaryIds, positionID);
    if (!tiers)
        return -1;
    // The salaries are compared exactly, so the tier must have been made from the very same
    // number. A player without a salary is looked up as 0, which is normally no tier.
    const auto tier = std::ranges::find(*tiers, getSalary(playerID));
    return tier == tiers->end() ? -1 : static_cast<int>(tier - tiers->begin());
}

void dfsInfo::setLineup(const QStringList& playerIDs) {
    _lineup = playerIDs;
    // The total is summed here once; a salary set afterwards does not change it. An ID without a
    // salary adds 0.
    _totalSalary = 0;
    for (const QString& playerID : playerIDs)
        _totalSalary += getSalary(playerID);
}

void dfsInfo::lockPlayer(const QString& playerID, int slot) {
    SparseList::store(_lockedPlayers, slot, playerID);
}

void dfsInfo::unlockPlayer(const QString& playerID, int slot) {
    // The entry is blanked rather than erased, as erasing would shift the later slots.
    if (QString* locked = SparseList::find(_lockedPlayers, slot); locked && *locked == playerID)
        locked->clear();
}

void dfsInfo::excludePlayer(const QString& playerID) {
    // This keeps the list free of duplicates, so that `includePlayer` need remove only one entry.
    if (_excludedPlayers.contains(playerID))
        return;
    _excludedPlayers.append(playerID);
    Global::utility().toggleResetExcludePlayer();
}

void dfsInfo::includePlayer(const QString& playerID) {
    if (_excludedPlayers.removeOne(playerID))
        Global::utility().toggleResetExcludePlayer();
}

void dfsInfo::resetExcludePlayer() {
    _excludedPlayers.clear();
    // Unlike the two methods above, this one signals even if nobody was excluded.
    Global::utility().toggleResetExcludePlayer();
}

void dfsInfo::generateDfsPlayers() {
    const LeagueConfiguration& league = LeagueConfiguration::instance();
    // One more than the providers, for the blend in column 0: three providers make columns 0 to 3.
    const int columns = static_cast<int>(SportInfo::instance().projectionProviders.size()) + 1;
    _salaryIds.resize(std::max(_salaryIds.size(), league.positions().size()));
    dfsPlayers.clear();
    for (std::vector<double>& tiers : _salaryIds) {
        // This must come before the players are placed, since a tier is an index into the sorted
        // list. Salaries added as 5,000, 9,000 and 7,000 become 9,000, 7,000 and 5,000, so a
        // player at 7,000 is in tier 1.
        std::ranges::sort(tiers, std::greater());
        dfsPlayers.emplace_back(tiers.size(), std::vector<ValueList>(columns));
    }

    for (const auto& [playerID, player] : league.Players()) {
        const int tier = getSalaryId(player.positionID, playerID);
        if (tier < 0)
            continue;
        const double salary = getSalary(playerID);
        for (int column = 0; column < columns; ++column) {
            const double points = getFantasyPoints(playerID, column);
            const ValueEntry entry{playerID, valueOf(points, salary), salary, points};
            ValueList& list = dfsPlayers[player.positionID][tier][column];
            // The list stays sorted at each insertion, and equal values keep the order of the
            // dictionary: a new 4 goes behind the others in 5, 4, 4, 3 and before the 3.
            list.insert(std::ranges::upper_bound(list, entry.value, std::greater(), &ValueEntry::value), entry);
        }
    }
}

const dfsInfo::ValueList& dfsInfo::getDfsPlayers(int positionID, int tier, int column) const {
    // A static list, so that the returned reference stays valid when there is nothing to return.
    static const ValueList NONE;
    const auto* tiers = SparseList::find(dfsPlayers, positionID);
    const auto* columns = tiers ? SparseList::find(*tiers, tier) : nullptr;
    const ValueList* list = columns ? SparseList::find(*columns, column) : nullptr;
    return list ? *list : NONE;
}

std::optional<dfsInfo::Choice> dfsInfo::getBestValuePlayer(int column, const std::vector<int>& positionIDs,
                                                           const QStringList& excludedIDs) const {
    std::optional<Choice> best;
    double bestValue = 0;
    for (const int positionID : positionIDs) {
        for (int tier = 0; tier < tierCount(positionID); ++tier) {
            const ValueEntry* entry = firstAvailable(positionID, tier, column, excludedIDs);
            // The first candidate is taken whatever its value, even 0. After that only a higher
            // value wins, so a tie goes to the earlier position, and within a position to the
            // dearer tier.
            if (entry && (!best || entry->value > bestValue)) {
                best = Choice{entry->playerID, entry->points, tier};
                bestValue = entry->value;
            }
        }
    }
    return best;
}

std::optional<dfsInfo::Swap> dfsInfo::getMinValueDropPlayer(int column, int positionID, int tier, double budget,
                                                            double salary, double points, double value,
                                                            const QStringList& excludedIDs) const {
    if (budget < 0)
        return std::nullopt;
    const bool isUpgrade = budget > 0;
    // Dearer tiers have lower indexes, so an upgrade walks down towards 0 and a saving walks up.
    // The player's own tier is never looked at.
    const int step = isUpgrade ? -1 : 1;
    std::optional<Swap> best;
    double bestValue = 0;
    for (int other = tier + step; other >= 0 && other < tierCount(positionID); other += step) {
        const ValueEntry* entry = firstAvailable(positionID, other, column, excludedIDs);
        // The budget is what may be added to the present salary: with 1,500 to spend on a player
        // at 6,000, one at 7,500 passes and one at 8,000 does not.
        if (!entry || (isUpgrade && (entry->salary - salary > budget || entry->points <= points)))
            continue;
        // As the leaving player's value is fixed, the highest value means the smallest drop: from
        // 5, a replacement at 4.5 (drop 0.5) beats one at 4. The drop is negative if the
        // replacement has the better value.
        if (!best || entry->value > bestValue) {
            best = Swap{{entry->playerID, entry->points, other}, value - entry->value};
            bestValue = entry->value;
        }
    }
    return best;
}

int dfsInfo::tierCount(int positionID) const {
    const auto* tiers = SparseList::find(dfsPlayers, positionID);
    return tiers ? static_cast<int>(tiers->size()) : 0;
}

const dfsInfo::ValueEntry* dfsInfo::firstAvailable(int positionID, int tier, int column,
                                                   const QStringList& excludedIDs) const {
    // The list is sorted, so the first player not ruled out is the best. Only the IDs passed in
    // count: `_excludedPlayers` is not consulted. The pointer leads into `dfsPlayers` and does not
    // outlast a new ranking.
    for (const ValueEntry& entry : getDfsPlayers(positionID, tier, column)) {
        if (!excludedIDs.contains(entry.playerID))
            return &entry;
    }
    return nullptr;
}

} // namespace tessellor
