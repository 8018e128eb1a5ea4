#include "league/sport/common_modules.h"

#include <algorithm>
#include <bit>
#include <iterator>
#include <numeric>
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

/// Every set of this many entries with room above their minimum is tried, some 65,000 sets in a few milliseconds.
/// Beyond it each free slot takes every such entry, which lets every split start too, only with wider slots.
constexpr int MOST_ENTRIES_TO_BALANCE = 16;

/// The dealer can leave an entry alone in a flex slot, which then forces that entry past its minimum although the
/// others' spares could fill the free slots. Widens the slots until every split of the free slots that the spares
/// allow can be started: each set of entries must reach as many slots as it could fill. Slots that allow every split
/// already stay as they are.
void letEverySplitStart(std::vector<Slot>& flex, std::vector<std::pair<int, int>> spares) {
    std::erase_if(spares, [](const auto& entry) { return entry.second <= 0; });
    std::ranges::sort(spares);
    int spareSum = 0;
    for (const auto& entry : spares)
        spareSum += entry.second;
    const auto freeSlots = static_cast<int>(flex.size());
    const auto entries = static_cast<int>(spares.size());
    if (spareSum <= freeSlots)
        return; // Each entry fills all of its spare, which the dealer gives it.
    if (entries > MOST_ENTRIES_TO_BALANCE) {
        for (Slot& slot : flex) {
            for (const auto& entry : spares) {
                if (std::ranges::count(slot, entry.first) == 0)
                    slot.push_back(entry.first);
            }
        }
        return;
    }

    // Sets of entries as bits, by their place in `spares`.
    std::vector<unsigned> held(flex.size());
    for (std::size_t slot = 0; slot < flex.size(); ++slot) {
        for (int member = 0; member < entries; ++member)
            held[slot] |= std::ranges::count(flex[slot], spares[member].first) > 0 ? 1U << member : 0U;
    }
    std::vector<unsigned> sets(std::size_t{1} << entries);
    std::iota(sets.begin(), sets.end(), 0U);
    // Smaller sets first; widening a slot for one set never undoes what an earlier set got.
    std::ranges::stable_sort(sets, {}, [](unsigned set) { return std::popcount(set); });
    for (const unsigned set : sets) {
        int need = 0;
        for (int member = 0; member < entries; ++member)
            need += (set >> member & 1U) != 0 ? spares[member].second : 0;
        need = std::min(need, freeSlots);
        for (auto reached = std::ranges::count_if(held, [&](unsigned members) { return (members & set) != 0; });
             reached < need; ++reached) {
            // The narrowest slot that the set does not reach takes the member that stands in the fewest slots.
            std::size_t narrowest = flex.size();
            for (std::size_t slot = 0; slot < flex.size(); ++slot) {
                if ((held[slot] & set) == 0 && (narrowest == flex.size() || flex[slot].size() < flex[narrowest].size()))
                    narrowest = slot;
            }
            int chosen = -1;
            std::ptrdiff_t fewest = 0;
            for (int member = 0; member < entries; ++member) {
                const unsigned bit = 1U << member;
                const auto standsIn =
                    std::ranges::count_if(held, [&](unsigned members) { return (members & bit) != 0; });
                if ((set & bit) != 0 && (chosen < 0 || standsIn < fewest)) {
                    chosen = member;
                    fewest = standsIn;
                }
            }
            flex[narrowest].push_back(spares[chosen].first);
            held[narrowest] |= 1U << chosen;
        }
    }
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
    std::vector<std::pair<int, int>> spares{{group.front(), spareOf(group.front())}};
    for (auto entry = std::next(group.begin()); entry != group.end(); ++entry) {
        dealer.deal(*entry, spareOf(*entry));
        spares.emplace_back(*entry, spareOf(*entry));
    }
    std::vector<Slot> flex = dealer.flexSlots();
    letEverySplitStart(flex, std::move(spares));
    return flex;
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
