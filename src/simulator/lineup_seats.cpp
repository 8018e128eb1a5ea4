#include "simulator/lineup_seats.h"

#include "platform/lists.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <set>
#include <span>
#include <utility>

namespace tessellor {

namespace {

constexpr int UNLIMITED = std::numeric_limits<int>::max();
constexpr int MASK_BITS = 64;
/// The states that the search for the ways of those in their own slots to count may visit: a state is the rows' room
/// after some of them, and each is visited once.
constexpr int MOST_ROW_STATES = 4096;
/// The flows that the search for the way that starts the most may try, each a few thousand steps.
constexpr int MOST_STARTER_FLOWS = 4096;

} // namespace

void LineupSeats::clear() {
    _mostStarters.clear();
    _mostPinned.clear();
    restart();
}

void LineupSeats::restart() {
    std::ranges::fill(_count, 0);
    std::ranges::fill(_sharedCount, 0);
    std::ranges::fill(_isClosed, false);
    std::ranges::fill(_holders, NOBODY);
    std::ranges::fill(_isPinned, false);
    _seated = 0;
    _pinnedSlots = 0;
    _hasPins = false;
    _rowChoices.clear();
    _isCut = false;
    _keptChoice = NOBODY;
    if (_isNarrow)
        _emptySlots = std::ssize(_holders) == MASK_BITS ? ~std::uint64_t{0} : (std::uint64_t{1} << _holders.size()) - 1;
}

void LineupSeats::arrange(const std::vector<LineupSlot>& lineupSlots, const std::vector<StarterMaximum>& maxima,
                          const std::vector<LineupRow>& siteRows) {
    // Rows of the same positions are one, of their maxima together, and a row that holds nobody is none: each row is
    // another way for a locked starter to count, and another node of every flow.
    std::vector<LineupRow> rows;
    for (const LineupRow& row : siteRows) {
        if (row.maximum <= 0)
            continue;
        if (const auto same = std::ranges::find(rows, row.positionIDs, &LineupRow::positionIDs); same != rows.end())
            same->maximum = static_cast<int>(
                std::min<std::int64_t>(std::int64_t{same->maximum} + row.maximum, std::ssize(lineupSlots)));
        else
            rows.push_back(row);
    }

    int positionCount = 0;
    for (const LineupSlot& slot : lineupSlots) {
        for (const int positionID : slot)
            positionCount = std::max(positionCount, positionID + 1);
    }

    // Positions that every slot and every maximum lists together or not at all are one group: by position, the slots
    // and maxima that list it.
    std::vector<std::vector<int>> listedBy(positionCount);
    std::vector<char> isListed(positionCount, false);
    for (int slot = 0; slot < std::ssize(lineupSlots); ++slot) {
        for (const int positionID : lineupSlots[slot]) {
            listedBy[positionID].push_back(slot);
            isListed[positionID] = true;
        }
    }
    for (int maximum = 0; maximum < std::ssize(maxima); ++maximum) {
        for (const int positionID : maxima[maximum].positionIDs) {
            if (holds(listedBy, positionID))
                listedBy[positionID].push_back(-1 - maximum);
        }
    }
    const auto firstRowMark = -1 - static_cast<int>(maxima.size());
    for (int row = 0; row < std::ssize(rows); ++row) {
        for (const int positionID : rows[row].positionIDs) {
            if (holds(listedBy, positionID))
                listedBy[positionID].push_back(firstRowMark - row);
        }
    }
    _groupOfPosition.assign(positionCount, NOBODY);
    std::vector<int> firstOfGroup;
    for (int positionID = 0; positionID < positionCount; ++positionID) {
        if (!isListed[positionID])
            continue;
        const auto same =
            std::ranges::find_if(firstOfGroup, [&](int first) { return listedBy[first] == listedBy[positionID]; });
        _groupOfPosition[positionID] = static_cast<int>(same - firstOfGroup.begin());
        if (same == firstOfGroup.end())
            firstOfGroup.push_back(positionID);
    }
    const int groups = static_cast<int>(firstOfGroup.size());
    _maximum.assign(groups, UNLIMITED);

    // A maximum of one group caps it alone; one of several is counted beside the groups.
    _sharedMaximum.clear();
    std::vector<std::vector<int>> sharedOfGroup(groups);
    for (const StarterMaximum& maximum : maxima) {
        std::vector<int> capped;
        for (const int positionID : maximum.positionIDs) {
            if (const int group = groupOf(positionID); group != NOBODY && !contains(capped, group))
                capped.push_back(group);
        }
        if (capped.size() == 1) {
            _maximum[capped.front()] = std::min(_maximum[capped.front()], maximum.maximum);
        } else if (!capped.empty()) {
            for (const int group : capped)
                sharedOfGroup[group].push_back(static_cast<int>(_sharedMaximum.size()));
            _sharedMaximum.push_back(maximum.maximum);
        }
    }
    _firstShared.assign(groups + 1, 0);
    _sharedOfGroups.clear();
    for (int group = 0; group < groups; ++group) {
        _sharedOfGroups.insert(_sharedOfGroups.end(), sharedOfGroup[group].begin(), sharedOfGroup[group].end());
        _firstShared[group + 1] = static_cast<int>(_sharedOfGroups.size());
    }
    _sharedCount.assign(_sharedMaximum.size(), 0);

    // Each group's slots, in slot order, one after the other; `_leaves` notes the last slot that counted a group.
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

    _isNarrow = std::ssize(lineupSlots) <= MASK_BITS && groups <= MASK_BITS;
    _slotMasks.assign(_isNarrow ? groups : 0, 0);
    for (int group = 0; group < std::ssize(_slotMasks); ++group) {
        for (int i = _firstSlot[group]; i < _firstSlot[group + 1]; ++i)
            _slotMasks[group] |= std::uint64_t{1} << _slotsOfGroups[i];
    }

    // A row that lists a position of a group lists them all.
    _rowMaximum.clear();
    _rowListsGroup.assign(rows.size() * groups, false);
    _rowFitsSlot.assign(rows.size() * lineupSlots.size(), false);
    for (int row = 0; row < std::ssize(rows); ++row) {
        _rowMaximum.push_back(rows[row].maximum);
        for (const int positionID : rows[row].positionIDs) {
            if (const int group = groupOf(positionID); group != NOBODY)
                _rowListsGroup[row * groups + group] = true;
        }
        for (int slot = 0; slot < std::ssize(lineupSlots); ++slot) {
            _rowFitsSlot[row * lineupSlots.size() + slot] = std::ranges::all_of(
                rows[row].positionIDs, [&](int positionID) { return contains(lineupSlots[slot], positionID); });
        }
    }

    _reachedFrom.resize(lineupSlots.size());
    _isClosed.resize(groups);
    _holders.resize(lineupSlots.size());
    _isPinned.resize(lineupSlots.size());
    clear();
}

bool LineupSeats::seat(int group) {
    if (group == NOBODY || _isClosed[group])
        return false;
    if (isCapped(group)) {
        _isClosed[group] = true;
        return false;
    }
    if (const int empty = emptySlotOf(group); empty != NOBODY)
        take(empty, group);
    else if (!makeRoom(group))
        _isClosed[group] = true;
    if (_hasPins && !_isClosed[group] && !rowsHold()) {
        unseat(group);
        _isClosed[group] = true;
    }
    return !_isClosed[group];
}

/// The first of the group's slots that nobody holds, or `NOBODY`.
int LineupSeats::emptySlotOf(int group) const {
    if (_isNarrow) {
        const std::uint64_t empty = _slotMasks[group] & _emptySlots;
        return empty == 0 ? NOBODY : std::countr_zero(empty);
    }
    const std::span own(_slotsOfGroups.data() + _firstSlot[group], _slotsOfGroups.data() + _firstSlot[group + 1]);
    const auto empty = std::ranges::find(own, NOBODY, [this](int slot) { return _holders[slot]; });
    return empty == own.end() ? NOBODY : *empty;
}

bool LineupSeats::seatIn(int group, int slot) {
    if (group == NOBODY || isCapped(group) || !takes(group, slot) || _holders[slot] != NOBODY)
        return false;
    take(slot, group);
    _isPinned[slot] = true;
    if (_isNarrow)
        _pinnedSlots |= std::uint64_t{1} << slot;
    const bool hadPins = std::exchange(_hasPins, true);
    std::vector<std::vector<int>> choices = std::move(_rowChoices);
    const bool wasCut = _isCut;
    listRowChoices();
    if (rowsHold())
        return true;
    _rowChoices = std::move(choices);
    _isCut = wasCut;
    _isPinned[slot] = false;
    if (_isNarrow)
        _pinnedSlots &= ~(std::uint64_t{1} << slot);
    _hasPins = hadPins;
    unseat(group);
    return false;
}

/// Takes one of the group out of a slot that is not pinned: those left still stand each in a slot of his group.
void LineupSeats::unseat(int group) {
    for (int i = _firstSlot[group]; i < _firstSlot[group + 1]; ++i) {
        if (const int slot = _slotsOfGroups[i]; _holders[slot] == group && !_isPinned[slot]) {
            _holders[slot] = NOBODY;
            if (_isNarrow)
                _emptySlots |= std::uint64_t{1} << slot;
            --_count[group];
            for (int j = _firstShared[group]; j < _firstShared[group + 1]; ++j)
                --_sharedCount[_sharedOfGroups[j]];
            --_seated;
            return;
        }
    }
}

/// The ways for those pinned to count for the rows, each in a row that lists his group and that his slot may hold him
/// for: by way, the room left to each row. The search goes slot by slot and visits each room it reaches at a slot once,
/// so that ways which differ only in who counts for which row are one; it stops at `MOST_ROW_STATES` rooms or
/// `MOST_ROW_CHOICES` ways, so that a lineup may then miss a way.
void LineupSeats::listRowChoices() {
    _rowChoices.clear();
    _isCut = false;
    if (_rowMaximum.empty())
        return;
    const auto slotCount = static_cast<int>(_holders.size());
    const auto groups = static_cast<int>(_count.size());
    std::vector<int> pinned;
    for (int slot = 0; slot < slotCount; ++slot) {
        if (_isPinned[slot])
            pinned.push_back(slot);
    }
    std::set<std::vector<int>> visited; // the room, then the number of pinned slots behind
    std::vector<int> room = _rowMaximum;
    const auto visit = [&](const auto& self, std::size_t next) -> void {
        if (std::ssize(_rowChoices) == MOST_ROW_CHOICES || std::ssize(visited) == MOST_ROW_STATES) {
            _isCut = true;
            return;
        }
        room.push_back(static_cast<int>(next));
        const bool isNew = visited.insert(room).second;
        room.pop_back();
        if (!isNew)
            return;
        if (next == pinned.size()) {
            _rowChoices.push_back(room);
            return;
        }
        const int slot = pinned[next];
        for (int row = 0; row < std::ssize(room); ++row) {
            if (room[row] == 0 || !_rowListsGroup[row * groups + _holders[slot]] ||
                !_rowFitsSlot[row * slotCount + slot])
                continue;
            --room[row];
            self(self, next + 1);
            ++room[row];
        }
    };
    visit(visit, 0);
    if (_isCut && pinned == _mostPinned && !contains(_rowChoices, _mostStarters))
        _rowChoices.push_back(_mostStarters);
}

/// Whether the site's rows hold those seated. Only a lineup with someone pinned needs asking: without, the maxima are
/// what the rows allow. Each way for the pinned starters to count is tried, or the one kept, and the rest then flow.
bool LineupSeats::rowsHold() {
    if (!_hasPins || _rowMaximum.empty())
        return true;
    if (_keptChoice != NOBODY) {
        _rowRoom = _rowChoices[_keptChoice];
        return rowsHoldTheMovers();
    }
    for (const std::vector<int>& choice : _rowChoices) {
        _rowRoom = choice;
        if (rowsHoldTheMovers())
            return true;
    }
    return false;
}

/// Whether those seated and not pinned all flow to the sink, each in a row and a slot.
bool LineupSeats::rowsHoldTheMovers() {
    buildFlow(_rowRoom);
    int movers = 0;
    for (int group = 0; group < std::ssize(_count); ++group)
        _capacity[1 + group] = _count[group];
    for (int slot = 0; slot < std::ssize(_holders); ++slot) {
        if (_isPinned[slot])
            --_capacity[1 + _holders[slot]];
        else
            movers += _holders[slot] != NOBODY;
    }
    return augment(movers) == movers;
}

/// The table of a flow of those who may move, for rows of this room: from the source to their groups, through a row
/// that lists them (a node in and one out, the row's room between) to a slot that is not pinned and lists all of the
/// row's positions, and on to the sink. The edges from the source are left closed.
void LineupSeats::buildFlow(const std::vector<int>& room) {
    const auto groups = static_cast<int>(_count.size());
    const auto rows = static_cast<int>(room.size());
    const auto slotCount = static_cast<int>(_holders.size());
    const int firstGroup = 1;
    const int firstRowIn = firstGroup + groups;
    const int firstRowOut = firstRowIn + rows;
    const int firstSlot = firstRowOut + rows;
    const int sink = firstSlot + slotCount;
    const int nodes = sink + 1;
    _flowFrom.resize(nodes);
    _capacity.assign(static_cast<std::size_t>(nodes) * nodes, 0);
    const auto edge = [&](int from, int to) -> int& { return _capacity[from * nodes + to]; };
    for (int slot = 0; slot < slotCount; ++slot) {
        if (!_isPinned[slot])
            edge(firstSlot + slot, sink) = 1;
    }
    for (int row = 0; row < rows; ++row) {
        edge(firstRowIn + row, firstRowOut + row) = room[row];
        for (int group = 0; group < groups; ++group)
            edge(firstGroup + group, firstRowIn + row) = _rowListsGroup[row * groups + group] ? slotCount : 0;
        for (int slot = 0; slot < slotCount; ++slot)
            edge(firstRowOut + row, firstSlot + slot) = !_isPinned[slot] && _rowFitsSlot[row * slotCount + slot];
    }
}

/// Augmenting paths of the flow that `buildFlow` laid out, breadth first, until `most` more or no path is left: how
/// many were found. A path never takes back what an edge from the source carries.
int LineupSeats::augment(int most) {
    const auto nodes = static_cast<int>(_flowFrom.size());
    const int source = 0;
    const int sink = nodes - 1;
    const auto edge = [&](int from, int to) -> int& { return _capacity[from * nodes + to]; };
    for (int flow = 0;; ++flow) {
        if (flow == most)
            return flow;
        std::ranges::fill(_flowFrom, NOBODY);
        _flowFrom[source] = source;
        _queue.assign(1, source);
        for (std::size_t next = 0; next < _queue.size() && _flowFrom[sink] == NOBODY; ++next) {
            const int node = _queue[next];
            for (int to = 0; to < nodes; ++to) {
                if (_flowFrom[to] == NOBODY && edge(node, to) > 0) {
                    _flowFrom[to] = node;
                    _queue.push_back(to);
                }
            }
        }
        if (_flowFrom[sink] == NOBODY)
            return flow;
        for (int node = sink; node != source; node = _flowFrom[node]) {
            --edge(_flowFrom[node], node);
            ++edge(node, _flowFrom[node]);
        }
    }
}

/// How many of those who may move start beside the pinned with rows of this room: all of `first`, by group, and then
/// as many of `rest` as fit; -1 where not all of `first` do.
int LineupSeats::moversThatFit(const std::vector<int>& room, std::span<const int> first, std::span<const int> rest) {
    buildFlow(room);
    int required = 0;
    for (int group = 0; group < std::ssize(first); ++group) {
        _capacity[1 + group] = first[group];
        required += first[group];
    }
    if (augment(required) < required)
        return -1;
    for (int group = 0; group < std::ssize(rest); ++group)
        _capacity[1 + group] += rest[group];
    return required + augment(std::numeric_limits<int>::max());
}

int LineupSeats::chooseMostStarters(std::span<const int> first, std::span<const int> rest) {
    const auto slotCount = static_cast<int>(_holders.size());
    const auto groups = static_cast<int>(_count.size());
    std::vector<int> pinned;
    for (int slot = 0; slot < slotCount; ++slot) {
        if (_isPinned[slot])
            pinned.push_back(slot);
    }
    if (pinned.empty() || _rowMaximum.empty())
        return NOBODY;
    std::vector<int> everyone(first.begin(), first.end());
    everyone.resize(std::max(everyone.size(), rest.size()), 0);
    for (int group = 0; group < std::ssize(rest); ++group)
        everyone[group] += rest[group];
    const std::vector<int> none;

    // Those not yet counted for a row take none of its room, so the flow of the rest is the most that can start.
    std::vector<int> room = _rowMaximum;
    const auto pins = static_cast<int>(pinned.size());
    int flows = 1;
    const int ceiling = pins + moversThatFit(room, none, everyone);
    int most = -1;
    std::vector<int> best;
    std::set<std::vector<int>> visited; // the room, then the number of pinned slots behind
    std::vector<std::pair<int, int>> bounds;
    const auto visit = [&](const auto& self, std::size_t next) -> void {
        if (most == ceiling || flows >= MOST_STARTER_FLOWS)
            return;
        room.push_back(static_cast<int>(next));
        const bool isNew = visited.insert(room).second;
        room.pop_back();
        if (!isNew)
            return;
        if (next == pinned.size()) {
            ++flows;
            if (const int started = moversThatFit(room, first, rest); started >= 0 && pins + started > most) {
                most = pins + started;
                best = room;
            }
            return;
        }
        // Each row that the next may count for, the one that leaves the most room for the rest first.
        const int slot = pinned[next];
        std::vector<std::pair<int, int>> rows; // bound, row
        for (int row = 0; row < std::ssize(room); ++row) {
            if (room[row] == 0 || !_rowListsGroup[row * groups + _holders[slot]] ||
                !_rowFitsSlot[row * slotCount + slot])
                continue;
            --room[row];
            ++flows;
            rows.emplace_back(pins + moversThatFit(room, none, everyone), row);
            ++room[row];
        }
        std::ranges::stable_sort(rows, std::greater{}, [](const std::pair<int, int>& row) { return row.first; });
        for (const auto& [bound, row] : rows) {
            if (bound <= most)
                break;
            --room[row];
            self(self, next + 1);
            ++room[row];
        }
    };
    visit(visit, 0);
    if (best.empty())
        return NOBODY;
    if (!contains(_rowChoices, best))
        _rowChoices.push_back(best);
    _mostStarters = std::move(best);
    _mostPinned = std::move(pinned);
    return static_cast<int>(std::ranges::find(_rowChoices, _mostStarters) - _rowChoices.begin());
}

bool LineupSeats::takes(int group, int slot) const {
    const auto first = _slotsOfGroups.begin() + _firstSlot[group];
    const auto last = _slotsOfGroups.begin() + _firstSlot[group + 1];
    return std::find(first, last, slot) != last;
}

bool LineupSeats::isCapped(int group) const {
    if (_count[group] >= _maximum[group])
        return true;
    for (int i = _firstShared[group]; i < _firstShared[group + 1]; ++i) {
        if (const int shared = _sharedOfGroups[i]; _sharedCount[shared] >= _sharedMaximum[shared])
            return true;
    }
    return false;
}

void LineupSeats::count(int group) {
    ++_count[group];
    for (int i = _firstShared[group]; i < _firstShared[group + 1]; ++i)
        ++_sharedCount[_sharedOfGroups[i]];
    ++_seated;
}

void LineupSeats::take(int slot, int group) {
    _holders[slot] = group;
    fill(slot);
    count(group);
}

void LineupSeats::fill(int slot) {
    if (_isNarrow)
        _emptySlots &= ~(std::uint64_t{1} << slot);
}

/// Whether the search for room would find any: whether an empty slot lies among those of the groups that can be
/// reached from this one, each through a slot of the one before that it holds and that is not pinned.
bool LineupSeats::reachesEmptySlot(int group) const {
    std::uint64_t reachedGroups = std::uint64_t{1} << group;
    std::uint64_t reached = _slotMasks[group] & ~_pinnedSlots;
    for (std::uint64_t seen = 0; reached != seen;) {
        const std::uint64_t fresh = reached & ~seen;
        if ((fresh & _emptySlots) != 0)
            return true;
        seen = reached;
        for (std::uint64_t left = fresh; left != 0; left &= left - 1) {
            const int holder = _holders[std::countr_zero(left)];
            if ((reachedGroups >> holder & 1) == 0) {
                reachedGroups |= std::uint64_t{1} << holder;
                reached |= _slotMasks[holder] & ~_pinnedSlots;
            }
        }
    }
    return false;
}

/// Looks, breadth first, for a chain of groups each of which gives up a slot to the one before and moves into another
/// of its slotCount, the last into an empty one; then moves them all along it.
bool LineupSeats::makeRoom(int group) {
    if (_isNarrow && !reachesEmptySlot(group))
        return false;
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
                fill(slot);
                for (int into = slot, moving = mover;; into = _leaves[moving], moving = _reachedFrom[into]) {
                    _holders[into] = moving;
                    if (moving == group)
                        break;
                }
                count(group);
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
