#pragma once

#include "league/setup/position.h"

#include <cstdint>
#include <iterator>
#include <span>
#include <vector>

namespace tessellor {

/// The lineup slots seen as seats for groups of interchangeable players. A group is the positions that every slot
/// and every starter maximum lists together or not at all, often one position alone. Players are seated one at a time,
/// and one more of a group fits exactly when some legal lineup holds him and all who are seated already, each in a slot
/// of his group and no maximum exceeded. Those seated may move to other slots of their group to make room, but never
/// leave the lineup.
///
/// Where the maxima are what a site's lineup rows allow of each set of positions, the lineups that hold a set of
/// players form a matroid: seating the best first, and passing over whoever no longer fits, gives the best lineup there
/// is. A group that once did not fit never fits again.
///
/// Someone seated for good in his own slot breaks this: which of the rows that his slot may hold him for he counts for
/// decides who else fits, and the lineups that hold him are then no matroid. With one way for each of them to count
/// kept, they are one again. `rowChoices` says how many ways there are, and `keepRowChoice` keeps one.
class LineupSeats {
public:
    static constexpr int NOBODY = -1;
    /// Enough for the locked starters of a real lineup: a starter's ways differ only in the flex rows of his slot.
    static constexpr int MOST_ROW_CHOICES = 64;

    /// Works out the groups and their slots, and starts an empty lineup. With the site's rows, a lineup in which some
    /// are seated for good must also give each starter a row that lists his position, in a slot that lists all of the
    /// row's, and no row more starters than its maximum: the maxima alone hold only where everyone may move.
    void arrange(const std::vector<LineupSlot>& lineupSlots, const std::vector<StarterMaximum>& maxima,
                 const std::vector<LineupRow>& siteRows = {});
    /// Starts an empty lineup in the slots last arranged, without allocating.
    void clear();
    /// The same, keeping the way that `chooseMostStarters` found: it is one of the ways again once the same slots are
    /// pinned.
    void restart();

    /// The group of a position; `NOBODY` where no slot takes it.
    int groupOf(int positionID) const {
        return positionID >= 0 && positionID < std::ssize(_groupOfPosition) ? _groupOfPosition[positionID] : NOBODY;
    }
    /// Seats one more of the group wherever room can be made, or returns false and changes nothing.
    bool seat(int group);
    /// Seats one more of the group in this slot, for good: a locked starter in his own place.
    bool seatIn(int group, int slot);

    /// The ways for those in their own slots to count for the rows, each a number of starters for every row, no two
    /// the same and no more than `MOST_ROW_CHOICES`, beside the one that `chooseMostStarters` may add; none without
    /// rows or without anyone in his own slot.
    int rowChoices() const { return static_cast<int>(_rowChoices.size()); }
    /// From now on, until `clear`, those in their own slots count for the rows as this choice has them.
    void keepRowChoice(int choice) { _keptChoice = choice; }
    /// Whether the ways were cut short at `MOST_ROW_CHOICES` or at the rooms that their search may visit, so that the
    /// way of the most starters may be missing.
    bool areRowChoicesCut() const { return _isCut; }
    /// Looks for the way for those in their own slots to count that lets the most start beside them, where `first`
    /// must all start and then as many of `rest` as can, each by group, and makes it one of the ways if it is not
    /// yet: its number, or `NOBODY` where none lets `first` start. A flow of the rest with the pinned counting for no
    /// row bounds what each way still open can start, and the search goes no deeper than that allows nor past a few
    /// thousand flows.
    int chooseMostStarters(std::span<const int> first, std::span<const int> rest);

    /// The group seated in the slot, or `NOBODY`.
    int holderOf(int slot) const { return _holders[slot]; }
    bool isFull() const { return _seated == std::ssize(_holders); }

private:
    bool isCapped(int group) const;
    void count(int group);
    bool takes(int group, int slot) const;
    int emptySlotOf(int group) const;
    void take(int slot, int group);
    void fill(int slot);
    bool reachesEmptySlot(int group) const;
    bool makeRoom(int group);
    void unseat(int group);
    void listRowChoices();
    bool rowsHold();
    bool rowsHoldTheMovers();
    void buildFlow(const std::vector<int>& room);
    int augment(int most);
    int moversThatFit(const std::vector<int>& room, std::span<const int> first, std::span<const int> rest);

    /// No more than 64 slots and 64 groups, so that a mask of bits holds a set of either.
    bool _isNarrow = false;
    // While narrow.
    std::vector<std::uint64_t> _slotMasks; ///< by group
    std::uint64_t _emptySlots = 0;
    std::uint64_t _pinnedSlots = 0;

    std::vector<int> _groupOfPosition;
    // By group: its slots (a range of `_slotsOfGroups`), how many it may start and how many are seated.
    std::vector<int> _firstSlot;
    std::vector<int> _slotsOfGroups;
    std::vector<int> _maximum;
    std::vector<int> _count;
    std::vector<char> _isClosed; ///< found without room once, and so for good
    // The maxima of several groups: by group, which (a range of `_sharedOfGroups`); by maximum, its starters so far.
    std::vector<int> _firstShared;
    std::vector<int> _sharedOfGroups;
    std::vector<int> _sharedMaximum;
    std::vector<int> _sharedCount;
    // By slot.
    std::vector<int> _holders;
    std::vector<char> _isPinned;
    int _seated = 0;
    // The search for room: by slot the group that reached it, by group the slot it would leave.
    std::vector<int> _reachedFrom;
    std::vector<int> _leaves;
    std::vector<int> _queue;
    // The site's rows: by row its maximum, and whether it lists the group (by row, then group) and whether the slot
    // lists all of its positions (by row, then slot).
    std::vector<int> _rowMaximum;
    std::vector<char> _rowListsGroup;
    std::vector<char> _rowFitsSlot;
    bool _hasPins = false;
    // While the rows are tried: by row the starters left to it, and the flow of those who may move from the source
    // through their groups, the rows in and out and the slots to the sink, as a table of capacities left.
    std::vector<int> _rowRoom;
    std::vector<int> _capacity;
    std::vector<int> _flowFrom;
    /// By way for those in their own slots to count, the starters left to each row.
    std::vector<std::vector<int>> _rowChoices;
    bool _isCut = false;
    /// The way that `chooseMostStarters` found, and the slots pinned then.
    std::vector<int> _mostStarters;
    std::vector<int> _mostPinned;
    int _keptChoice = NOBODY;
};

} // namespace tessellor
