#include "simulator/lineup_seats.h"

#include "platform/lists.h"

#include <algorithm>
#include <limits>
#include <span>

namespace tessellor {

namespace {

constexpr int UNLIMITED = std::numeric_limits<int>::max();

/// Whether every slot lists all of the positions or none of them, and some slot lists them.
bool slotsKeepTogether(const std::vector<LineupSlot>& lineupSlots, const LineupSlot& positionIDs) {
    bool isListed = false;
    for (const LineupSlot& slot : lineupSlots) {
        const auto listed =
            std::ranges::count_if(positionIDs, [&](int positionID) { return contains(slot, positionID); });
        if (listed != 0 && listed != std::ssize(positionIDs))
            return false;
        isListed = isListed || listed != 0;
    }
    return isListed;
}

} // namespace

void LineupSeats::clear() {
    std::ranges::fill(_count, 0);
    std::ranges::fill(_isClosed, false);
    std::ranges::fill(_holders, NOBODY);
    std::ranges::fill(_isPinned, false);
    _seated = 0;
}

void LineupSeats::arrange(const std::vector<LineupSlot>& lineupSlots, const std::vector<StarterMaximum>& maxima) {
    int positionCount = 0;
    for (const LineupSlot& slot : lineupSlots) {
        for (const int positionID : slot)
            positionCount = std::max(positionCount, positionID + 1);
    }
    _groupOfPosition.assign(positionCount, NOBODY);
    _maximum.clear();

    for (const StarterMaximum& maximum : maxima) {
        const auto isFree = [&](int positionID) {
            return holds(_groupOfPosition, positionID) && _groupOfPosition[positionID] == NOBODY;
        };
        if (!std::ranges::all_of(maximum.positionIDs, isFree) || !slotsKeepTogether(lineupSlots, maximum.positionIDs))
            continue;
        for (const int positionID : maximum.positionIDs)
            _groupOfPosition[positionID] = static_cast<int>(_maximum.size());
        _maximum.push_back(maximum.maximum);
    }
    for (const LineupSlot& slot : lineupSlots) {
        for (const int positionID : slot) {
            if (_groupOfPosition[positionID] == NOBODY) {
                _groupOfPosition[positionID] = static_cast<int>(_maximum.size());
                _maximum.push_back(UNLIMITED);
            }
        }
    }

    // Each group's slots, in slot order, one after the other; `_leaves` notes the last slot that counted a group.
    const int groups = static_cast<int>(_maximum.size());
    _count.assign(groups, 0);
    _leaves.assign(groups, NOBODY);
    const auto forEachGroup = [&](int slot, auto&& visit) {
        for (const int positionID : lineupSlots[slot]) {
            if (const int group = _groupOfPosition[positionID]; _leaves[group] != slot) {
                _leaves[group] = slot;
                visit(group);
            }
        }
    };
    for (int slot = 0; slot < std::ssize(lineupSlots); ++slot)
        forEachGroup(slot, [&](int group) { ++_count[group]; });
    _firstSlot.assign(groups + 1, 0);
    for (int group = 0; group < groups; ++group)
        _firstSlot[group + 1] = _firstSlot[group] + _count[group];
    _slotsOfGroups.resize(_firstSlot[groups]);
    _count.assign(groups, 0);
    _leaves.assign(groups, NOBODY);
    for (int slot = 0; slot < std::ssize(lineupSlots); ++slot)
        forEachGroup(slot, [&](int group) { _slotsOfGroups[_firstSlot[group] + _count[group]++] = slot; });

    _reachedFrom.resize(lineupSlots.size());
    _isClosed.resize(groups);
    _holders.resize(lineupSlots.size());
    _isPinned.resize(lineupSlots.size());
    clear();
}

bool LineupSeats::seat(int group) {
    if (group == NOBODY || _isClosed[group])
        return false;
    if (_count[group] >= _maximum[group]) {
        _isClosed[group] = true;
        return false;
    }
    const std::span own(_slotsOfGroups.data() + _firstSlot[group], _slotsOfGroups.data() + _firstSlot[group + 1]);
    if (const auto empty = std::ranges::find(own, NOBODY, [this](int slot) { return _holders[slot]; });
        empty != own.end()) {
        take(*empty, group);
        return true;
    }
    _isClosed[group] = !makeRoom(group);
    return !_isClosed[group];
}

bool LineupSeats::seatIn(int group, int slot) {
    if (group == NOBODY || _count[group] >= _maximum[group] || !takes(group, slot) || _holders[slot] != NOBODY)
        return false;
    take(slot, group);
    _isPinned[slot] = true;
    return true;
}

bool LineupSeats::takes(int group, int slot) const {
    const auto first = _slotsOfGroups.begin() + _firstSlot[group];
    const auto last = _slotsOfGroups.begin() + _firstSlot[group + 1];
    return std::find(first, last, slot) != last;
}

void LineupSeats::take(int slot, int group) {
    _holders[slot] = group;
    ++_count[group];
    ++_seated;
}

/// Looks, breadth first, for a chain of groups each of which gives up a slot to the one before and moves into another
/// of its slots, the last into an empty one; then moves them all along it.
bool LineupSeats::makeRoom(int group) {
    std::ranges::fill(_reachedFrom, NOBODY);
    std::ranges::fill(_leaves, NOBODY);
    _queue.assign(1, group);
    for (std::size_t next = 0; next < _queue.size(); ++next) {
        const int mover = _queue[next];
        for (int i = _firstSlot[mover]; i < _firstSlot[mover + 1]; ++i) {
            const int slot = _slotsOfGroups[i];
            if (_reachedFrom[slot] != NOBODY || _isPinned[slot])
                continue;
            _reachedFrom[slot] = mover;
            const int holder = _holders[slot];
            if (holder == NOBODY) {
                for (int into = slot, moving = mover;; into = _leaves[moving], moving = _reachedFrom[into]) {
                    _holders[into] = moving;
                    if (moving == group)
                        break;
                }
                ++_count[group];
                ++_seated;
                return true;
            }
            if (holder != group && _leaves[holder] == NOBODY) {
                _leaves[holder] = slot;
                _queue.push_back(holder);
            }
        }
    }
    return false;
}

} // namespace tessellor
