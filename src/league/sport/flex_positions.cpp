#include "league/sport/common_modules.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace tessellor::CommonModules {

namespace {

using Slot = std::vector<int>;

/// Far beyond any real lineup; keeps a site's nonsense from sizing our lists.
constexpr int MOST_STARTERS = 200;

/// Deals the spare capacity of a group's entries over its free slots, a lap at a time, so that the slots stay of nearly
/// equal width and differ from each other where they can.
class FlexDealer {
public:
    /// The entry with the most to spare takes the first slots alone.
    FlexDealer(int freeSlots, int lead, int leadSpare)
        : _slots(freeSlots),
          _cursor(leadSpare % freeSlots),
          _width(leadSpare == freeSlots ? 1 : 0),
          _nextWidth(_width + 1) {
        std::fill_n(_slots.begin(), leadSpare, Slot{lead});
    }

    void deal(int entry, int spare) {
        _firstRound = true;
        _lastJoined.clear();
        while (spare > 0) {
            if (join(_slots[_cursor], entry))
                --spare;
            advance();
        }
    }

    const std::vector<Slot>& flexSlots() const { return _slots; }

private:
    bool join(Slot& slot, int entry) {
        if (std::ssize(slot) != _width)
            return false;
        const bool wouldRepeat = _firstRound && slot == _lastJoined;
        if (_width > 0 && (wouldRepeat || std::ranges::count(slot, entry) > 0)) {
            _nextWidth = _width;
            return false;
        }
        _lastJoined = slot;
        slot.push_back(entry);
        return true;
    }

    void advance() {
        if (++_cursor < std::ssize(_slots))
            return;
        _cursor = 0;
        if (_nextWidth == _width && _firstRound) {
            _firstRound = false;
        } else {
            _width = _nextWidth;
            _nextWidth = _width + 1;
        }
    }

    std::vector<Slot> _slots;
    int _cursor;
    int _width;     ///< Only slots of this many entries take another in this lap.
    int _nextWidth; ///< Stays at `_width` if the lap has passed over such a slot.
    bool _firstRound = true;
    Slot _lastJoined; ///< What the entry's previous slot held before it joined.
};

/// Lowers the largest minimums of the group until they fit its quota; gives the number of slots left free.
int trimMinimums(std::vector<StarterLimits>& entries, const std::vector<int>& group, int quota) {
    int fixedSlots = 0;
    for (const int entry : group)
        fixedSlots += entries[entry].minimum;
    const auto byMinimum = [&](int a, int b) { return entries[a].minimum < entries[b].minimum; };
    for (; fixedSlots > quota; --fixedSlots)
        --entries[*std::max_element(group.rbegin(), group.rend(), byMinimum)].minimum;
    return quota - fixedSlots;
}

/// Settles the minimums of the offensive or the defensive entries and gives their flex slots, some perhaps empty.
std::vector<Slot> flexSlotsOf(std::vector<StarterLimits>& entries, bool defensive, int quota) {
    std::vector<int> group;
    for (int entry = 0; entry < std::ssize(entries); ++entry) {
        if (entries[entry].isDefensive == defensive)
            group.push_back(entry);
    }
    const int freeSlots = trimMinimums(entries, group, quota);
    if (freeSlots == 0 || group.empty())
        return {};

    const auto spareOf = [&](int entry) {
        return std::clamp(entries[entry].maximum - entries[entry].minimum, 0, freeSlots);
    };
    std::ranges::stable_sort(group, std::greater{}, spareOf);
    FlexDealer dealer(freeSlots, group.front(), spareOf(group.front()));
    for (auto entry = std::next(group.begin()); entry != group.end(); ++entry)
        dealer.deal(*entry, spareOf(*entry));
    return dealer.flexSlots();
}

} // namespace

std::vector<std::vector<int>> ConvertFlexPositions(int starters, int defensiveStarters,
                                                   std::vector<StarterLimits> entries) {
    starters = std::clamp(starters, 0, MOST_STARTERS);
    defensiveStarters = std::clamp(defensiveStarters, 0, starters);
    for (StarterLimits& limits : entries) {
        limits.minimum = std::clamp(limits.minimum, 0, MOST_STARTERS);
        limits.maximum = std::clamp(limits.maximum, 0, MOST_STARTERS);
    }

    std::vector<Slot> flex = flexSlotsOf(entries, false, starters - defensiveStarters);
    if (defensiveStarters > 0)
        std::ranges::move(flexSlotsOf(entries, true, defensiveStarters), std::back_inserter(flex));

    std::vector<Slot> lineup;
    for (int entry = 0; entry < std::ssize(entries); ++entry)
        lineup.insert(lineup.end(), entries[entry].minimum, Slot{entry});
    for (Slot& slot : flex) {
        std::ranges::sort(slot);
        if (!slot.empty())
            lineup.push_back(std::move(slot));
    }
    std::ranges::stable_sort(lineup, {}, [](const Slot& slot) { return std::pair(slot.back(), slot.size()); });
    return lineup;
}

} // namespace tessellor::CommonModules
