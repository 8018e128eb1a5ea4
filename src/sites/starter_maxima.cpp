#include "sites/starter_maxima.h"

#include "platform/lists.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <map>

namespace tessellor::LeagueAssembly {

namespace {

constexpr int NOBODY = -1;
/// Every set of the positions is tried, with each of its splits in two, and placed in the slots, each placing a search
/// through the slots and their rows: no real lineup comes near either limit.
constexpr int MOST_POSITIONS = 14;
constexpr std::int64_t MOST_STEPS = std::int64_t{1} << 25;

using Positions = std::uint32_t; ///< a set of positions, by their place among those that the rows list

/// How many starters some rows can place in their slots together: each row up to its maximum, one to a slot.
class RowFlow {
public:
    explicit RowFlow(const RowSlots& lineup) : _maxima(lineup.rowMaxima), _slotsOfRow(lineup.rowMaxima.size()) {
        for (int slot = 0; slot < std::ssize(lineup.slotRows); ++slot) {
            for (const int row : lineup.slotRows[slot])
                _slotsOfRow[row].push_back(slot);
        }
        _holders.resize(lineup.slotRows.size());
        _isSeen.resize(lineup.slotRows.size());
    }

    int starters(const std::vector<char>& rows) {
        std::ranges::fill(_holders, NOBODY);
        int placed = 0;
        for (int row = 0; row < std::ssize(rows); ++row) {
            for (int count = 0; rows[row] && count < _maxima[row]; ++count, ++placed) {
                std::ranges::fill(_isSeen, false);
                if (!place(row))
                    break;
            }
        }
        return placed;
    }

private:
    /// Kuhn's augmenting paths, a row's starters moving to other slots of theirs to make room.
    bool place(int row) {
        for (const int slot : _slotsOfRow[row]) {
            if (_isSeen[slot])
                continue;
            _isSeen[slot] = true;
            if (_holders[slot] == NOBODY || place(_holders[slot])) {
                _holders[slot] = row;
                return true;
            }
        }
        return false;
    }

    const std::vector<int>& _maxima;
    std::vector<std::vector<int>> _slotsOfRow;
    std::vector<int> _holders; ///< by slot, the row that fills it
    std::vector<char> _isSeen;
};

/// Where there are too many positions to try every set: the rows that share no position with another keep their
/// maximum where it is below their slots.
std::vector<StarterMaximum> ownRowMaxima(const RowSlots& lineup) {
    std::map<int, int> rowsOfPosition;
    for (const LineupSlot& row : lineup.rowPositions) {
        for (const int positionID : row)
            ++rowsOfPosition[positionID];
    }
    std::vector<int> slotsOfRow(lineup.rowPositions.size());
    for (const std::vector<int>& rows : lineup.slotRows) {
        for (const int row : rows)
            ++slotsOfRow[row];
    }
    std::vector<StarterMaximum> maxima;
    for (std::size_t row = 0; row < lineup.rowPositions.size(); ++row) {
        const LineupSlot& positionIDs = lineup.rowPositions[row];
        const bool isOwnRow =
            std::ranges::all_of(positionIDs, [&](int positionID) { return rowsOfPosition[positionID] == 1; });
        if (isOwnRow && lineup.rowMaxima[row] < slotsOfRow[row])
            maxima.push_back({positionIDs, lineup.rowMaxima[row]});
    }
    return maxima;
}

} // namespace

std::vector<StarterMaximum> starterMaxima(const RowSlots& lineup) {
    const auto rowCount = static_cast<int>(lineup.rowPositions.size());
    std::vector<char> hasSlot(rowCount, false);
    for (const std::vector<int>& rows : lineup.slotRows) {
        for (const int row : rows)
            hasSlot[row] = true;
    }
    LineupSlot positionIDs; // those that a row with a slot lists, ascending
    for (int row = 0; row < rowCount; ++row) {
        for (const int positionID : lineup.rowPositions[row]) {
            if (hasSlot[row] && positionID >= 0 && !contains(positionIDs, positionID))
                positionIDs.push_back(positionID);
        }
    }
    std::ranges::sort(positionIDs);
    std::int64_t links = 0; // of a slot with a row
    for (const std::vector<int>& rows : lineup.slotRows)
        links += std::ssize(rows);
    if (std::ssize(positionIDs) > MOST_POSITIONS ||
        (std::int64_t{1} << positionIDs.size()) * (std::ssize(lineup.slotRows) + rowCount) * links > MOST_STEPS)
        return ownRowMaxima(lineup);

    const auto setOf = [&](const LineupSlot& positions) {
        Positions set = 0;
        for (const int positionID : positions) {
            if (const auto place = std::ranges::find(positionIDs, positionID); place != positionIDs.end())
                set |= Positions{1} << (place - positionIDs.begin());
        }
        return set;
    };
    std::vector<Positions> rowSets(rowCount, 0);
    for (int row = 0; row < rowCount; ++row)
        rowSets[row] = hasSlot[row] ? setOf(lineup.rowPositions[row]) : 0;
    std::vector<Positions> slotSets;
    for (const std::vector<int>& rows : lineup.slotRows) {
        Positions set = 0;
        for (const int row : rows)
            set |= rowSets[row];
        slotSets.push_back(set);
    }

    // By set of positions: the starters that the rows allow, and whether that is a limit of its own.
    const Positions sets = Positions{1} << positionIDs.size();
    std::vector<int> allowed(sets, 0);
    std::vector<char> isKept(sets, false);
    RowFlow flow(lineup);
    std::vector<char> rows(rowCount);
    for (Positions set = 1; set < sets; ++set) {
        for (int row = 0; row < rowCount; ++row)
            rows[row] = (rowSets[row] & set) != 0;
        allowed[set] = flow.starters(rows);
        const auto reach = std::ranges::count_if(slotSets, [&](Positions slot) { return (slot & set) != 0; });
        bool isOwnLimit = allowed[set] < reach;
        // Each split into a part with the first of the positions and the rest.
        const Positions first = set & -set;
        for (Positions rest = set ^ first, part = rest; isOwnLimit && part != 0; part = (part - 1) & rest)
            isOwnLimit = allowed[set] < allowed[first | (rest ^ part)] + allowed[part];
        isKept[set] = isOwnLimit;
    }
    // A limit that a larger set of positions keeps already goes.
    std::vector<Positions> bySize;
    for (Positions set = 1; set < sets; ++set) {
        if (isKept[set])
            bySize.push_back(set);
    }
    std::ranges::stable_sort(bySize, std::greater{}, [](Positions set) { return std::popcount(set); });
    for (const Positions set : bySize) {
        isKept[set] = std::ranges::none_of(bySize, [&](Positions larger) {
            return larger != set && (larger & set) == set && isKept[larger] && allowed[larger] <= allowed[set];
        });
    }

    std::vector<StarterMaximum> maxima;
    for (Positions set = 1; set < sets; ++set) {
        if (!isKept[set])
            continue;
        StarterMaximum& maximum = maxima.emplace_back(StarterMaximum{{}, allowed[set]});
        for (int place = 0; place < std::ssize(positionIDs); ++place) {
            if ((set >> place & 1) != 0)
                maximum.positionIDs.push_back(positionIDs[place]);
        }
    }
    return maxima;
}

} // namespace tessellor::LeagueAssembly
