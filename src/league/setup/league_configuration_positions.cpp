// Positions, lineup slots and what follows from the slots.

#include "league/setup/league_configuration.h"
#include "league/setup/sparse_list.h"
#include "platform/coerce.h"
#include "platform/lists.h"

#include <algorithm>
#include <ranges>
#include <set>

namespace tessellor {
namespace {

// Keeps the league's positions and starting slots, and derives from the slots which positions are
// in use, which ones can be merged and how many slots list them. It also checks whether the site's
// rows could have produced the slots. Matches, used IDs and depths are caches filled on demand:
// getPositionDepth runs usedPositionIDs, which runs lineupMatches and mergePositions. Asking for
// them can therefore rename positions and move players. Changing or replacing slots clears the
// caches through forgetSlotAnalysis, since they describe the previous lineup.
bool isFlex(const LineupSlot& slot) {
    return slot.size() > 1;
}

/// Whether every slot, every starter maximum and every row of the site lists both positions or neither: only then does
/// a lineup not tell their players apart. A maximum or a row of one of them alone would, once they are one position,
/// cap both together.
bool areInterchangeable(const std::vector<LineupSlot>& lineup, const std::vector<StarterMaximum>& maxima,
                        const std::vector<LineupRow>& rows, int a, int b) {
    const auto listsBothOrNeither = [a, b](const LineupSlot& positionIDs) {
        return contains(positionIDs, a) == contains(positionIDs, b);
    };
    const auto capsBothOrNeither = [&](const StarterMaximum& maximum) {
        return listsBothOrNeither(maximum.positionIDs);
    };
    // Two positions that no slot lists would pass the both-or-neither tests, so a must appear in
    // at least one slot. The test over the slots then guarantees that b appears there too.
    return std::ranges::any_of(lineup, [a](const LineupSlot& slot) { return contains(slot, a); }) &&
           std::ranges::all_of(lineup, listsBothOrNeither) && std::ranges::all_of(maxima, capsBothOrNeither) &&
           std::ranges::all_of(rows, capsBothOrNeither);
}

/// The more kinds of flex slot compete for a position, the later the level at which its players are handed out.
std::vector<std::vector<LineupSlot>> optimizationLevels(const std::vector<LineupSlot>& lineup,
                                                        const std::vector<LineupSlot>& flexCompositions) {
    // Counts the flex compositions that list a position. With {1, 2} and {1, 2, 3}, positions 1
    // and 2 reach 2 and position 3 stays at 1, so there are two levels.
    std::map<int, int> sharedBy;
    int levelCount = 1;
    for (const LineupSlot& composition : flexCompositions) {
        for (const int positionID : composition)
            levelCount = std::max(levelCount, ++sharedBy[positionID]);
    }

    std::vector levels(levelCount, std::vector<LineupSlot>(lineup.size()));
    for (std::size_t slot = 0; slot < lineup.size(); ++slot) {
        for (const int positionID : lineup[slot]) {
            // With those counts, slot {1, 2, 3} has 3 at level 0 and both 1 and 2 at level 1,
            // while a slot for 1 alone stays at level 0.
            const int level = isFlex(lineup[slot]) ? std::max(0, sharedBy[positionID] - 1) : 0;
            levels[level][slot].push_back(positionID);
        }
    }
    return levels;
}

} // namespace

const QString& LeagueConfiguration::getPositionName(int positionID) const {
    return SparseList::valueAt(_positions.list, positionID).name;
}

const QString& LeagueConfiguration::getPositionType(int positionID) const {
    return SparseList::valueAt(_positions.list, positionID).type;
}

int LeagueConfiguration::getPositionID(const QString& name) const {
    const auto position = std::ranges::find(_positions.list, name, &Position::name);
    return position == _positions.list.end() ? -1 : static_cast<int>(position - _positions.list.begin());
}

void LeagueConfiguration::setPositionName(int positionID, const QString& name) {
    Position* position = SparseList::find(_positions.list, positionID);
    if (!position || position->name == name)
        return;
    position->name = name;
    _changed = QStringLiteral("Position.name");
}

void LeagueConfiguration::setPosition(int positionID, Position position) {
    SparseList::store(_positions.list, positionID, std::move(position));
    _changed = QStringLiteral("setPosition");
}

int LeagueConfiguration::addPosition(Position position) {
    const int positionID = numOfPositions();
    setPosition(positionID, std::move(position));
    return positionID;
}

void LeagueConfiguration::setBaseProviderPosId(int positionID, int basePositionID) {
    if (basePositionID >= 0 && basePositionID < StandardPosition::COUNT)
        SparseList::store(_positions.baseIDs, positionID, basePositionID);
}

int LeagueConfiguration::getBaseProviderPosId(int positionID) const {
    return SparseList::valueAt(_positions.baseIDs, positionID).value_or(StandardPosition::QB);
}

const LineupSlot& LeagueConfiguration::getLineupRequirement(int slot) const {
    return SparseList::valueAt(_starters.requirements, slot);
}

// An index equal to the number of slots appends one; a larger index would leave a gap and is
// refused. Empty slots are refused because setLineupOrder reads the last ID of each slot. The
// lineup is reordered after the store, so the new slot need not end up at the index passed in.
void LeagueConfiguration::setLineupRequirement(int slot, LineupSlot positionIDs) {
    if (slot < 0 || slot > numOfLineupSlots() || positionIDs.empty() ||
        !std::ranges::all_of(positionIDs, SparseList::accepts))
        return;
    forgetSlotAnalysis();

    // Sorting first makes {3, 1} and {1, 3} the same composition, so that optimizationLevels
    // counts it once.
    std::ranges::sort(positionIDs);
    std::vector<LineupSlot>& compositions = _starters.flexCompositions;
    if (isFlex(positionIDs) && !contains(compositions, positionIDs))
        compositions.push_back(positionIDs);
    SparseList::store(_starters.requirements, slot, std::move(positionIDs));

    _starters.requirements = setLineupOrder();
    _starters.levels = optimizationLevels(_starters.requirements, compositions);
    _changed = QStringLiteral("setLineupRequirement");
}

void LeagueConfiguration::addStarterMaximum(StarterMaximum maximum) {
    if (maximum.positionIDs.empty() || maximum.maximum < 0 ||
        !std::ranges::all_of(maximum.positionIDs, SparseList::accepts))
        return;
    std::ranges::sort(maximum.positionIDs);
    _starters.maxima.push_back(std::move(maximum));
    _changed = QStringLiteral("addStarterMaximum");
}

void LeagueConfiguration::addLineupRow(LineupRow row) {
    if (row.positionIDs.empty() || row.maximum < 0 || !std::ranges::all_of(row.positionIDs, SparseList::accepts))
        return;
    std::ranges::sort(row.positionIDs);
    _starters.rows.push_back(std::move(row));
    _changed = QStringLiteral("addLineupRow");
}

// Accepts rows and maxima only as a set that fits the slots, which must be in place by now. If the
// check fails, both lists are emptied, including what they held before the call, and areRowsStale
// makes lineupRowsFitSlots answer false from then on. Without rows the maxima are ignored too.
void LeagueConfiguration::keepLineupRows(std::vector<StarterMaximum> maxima, std::vector<LineupRow> rows) {
    if (rows.empty())
        return;
    for (StarterMaximum& maximum : maxima)
        addStarterMaximum(std::move(maximum));
    for (LineupRow& row : rows)
        addLineupRow(std::move(row));
    forgetSlotAnalysis();
    if (lineupRowsFitSlots())
        return;
    _starters.maxima.clear();
    _starters.rows.clear();
    _starters.areRowsStale = true;
}

std::vector<LineupSlot> LeagueConfiguration::setLineupOrder() {
    for (LineupSlot& slot : _starters.requirements)
        std::ranges::sort(slot);
    std::vector<LineupSlot> ordered = _starters.requirements;
    // Orders by highest position ID and then by size, so {3}, {1, 2}, {2} becomes {2}, {1, 2},
    // {3}. The last ID is the highest only because each slot was sorted above.
    std::ranges::stable_sort(ordered, {}, [](const LineupSlot& slot) { return std::pair(slot.back(), slot.size()); });
    return ordered;
}

void LeagueConfiguration::forgetSlotAnalysis() {
    _starters.matches.clear();
    _starters.usedPositionIDs.clear();
    _starters.depths.clear();
}

// Interchangeable positions 1, 2 and 3 give (1, 2) and (2, 3). The pairs stay cached until
// forgetSlotAnalysis, and the test for a known pair keeps a second call from listing it twice.
const std::vector<std::pair<int, int>>& LeagueConfiguration::lineupMatches() {
    for (int a = 0; a < numOfPositions(); ++a) {
        for (int b = a + 1; b < numOfPositions(); ++b) {
            if (!areInterchangeable(_starters.requirements, _starters.maxima, _starters.rows, a, b))
                continue;
            // One partner is enough: three that belong together form a chain.
            if (!contains(_starters.matches, std::pair(a, b)))
                _starters.matches.emplace_back(a, b);
            break;
        }
    }
    return _starters.matches;
}

// The first call after the caches are cleared merges interchangeable positions, which alters
// names, players, slots and caps; later calls return the cached IDs. They are ascending and free
// of duplicates, being copied from a set.
const std::vector<int>& LeagueConfiguration::usedPositionIDs() {
    if (!_starters.usedPositionIDs.empty() || _starters.requirements.empty())
        return _starters.usedPositionIDs;

    // A chain collapses step by step: (1, 2) and then (2, 3) moves the players of 1 to 2 and on to
    // 3. mergePositions must not clear the matches, because this loop is walking them.
    for (const auto& [from, into] : lineupMatches())
        mergePositions(from, into);

    std::set<int> used;
    for (const LineupSlot& slot : _starters.requirements)
        used.insert(slot.begin(), slot.end());
    for (const int positionID : used) {
        if (!SparseList::findPresent(_positions.firstRounds, positionID))
            SparseList::store(_positions.firstRounds, positionID, 1);
    }
    _starters.usedPositionIDs.assign(used.begin(), used.end());
    return _starters.usedPositionIDs;
}

// Folds one position into another; merging "RB" into "WR" names the result "RB+WR". The merged
// position keeps its entry in the list, since removing it would shift the IDs after it.
void LeagueConfiguration::mergePositions(int from, int into) {
    setPositionName(into, getPositionName(from) + u'+' + getPositionName(into));
    for (auto& [playerID, player] : _players) {
        if (player.positionID == from)
            player.positionID = into;
    }

    const int* fromRound = SparseList::findPresent(_positions.firstRounds, from);
    int* intoRound = SparseList::findPresent(_positions.firstRounds, into);
    if (fromRound && intoRound)
        *intoRound = std::min(*fromRound, *intoRound);

    // Interchangeable positions share their slots, so a slot that lists the one also lists the
    // other, and erasing here cannot leave it empty.
    for (LineupSlot& slot : _starters.requirements)
        std::erase(slot, from);
    for (std::vector<StarterMaximum>* caps : {&_starters.maxima, &_starters.rows}) {
        for (StarterMaximum& maximum : *caps) {
            if (contains(maximum.positionIDs, from) && !contains(maximum.positionIDs, into))
                maximum.positionIDs.push_back(into);
            std::erase(maximum.positionIDs, from);
            std::ranges::sort(maximum.positionIDs);
        }
    }
}

// Passes only if each position in a slot has a row lying wholly within that slot, all slots can be
// filled from the rows at once, and no starter maximum is exceeded.
bool LeagueConfiguration::lineupRowsFitSlots() const {
    if (_starters.areRowsStale)
        return false;
    const std::vector<LineupRow>& rows = _starters.rows;
    const std::vector<LineupSlot>& lineup = _starters.requirements;
    // A site that builds its slots from rows always sends them: none at all is a set-up stored before they were kept.
    if (rows.empty())
        return !LeagueProvider::hasLineupRows(leagueProvider());
    // The site gives no more rows than it has positions and slots, and each check of a lineup walks all of them.
    if (rows.size() > lineup.size() + _positions.list.size())
        return false;
    const auto fits = [&](std::size_t row, std::size_t slot) {
        return std::ranges::all_of(rows[row].positionIDs,
                                   [&](int positionID) { return contains(lineup[slot], positionID); });
    };
    for (std::size_t slot = 0; slot < lineup.size(); ++slot) {
        for (const int positionID : lineup[slot]) {
            const auto holds = [&](std::size_t row) {
                return contains(rows[row].positionIDs, positionID) && fits(row, slot);
            };
            // With rows {1, 2} and {3, 4}, slot {1, 2, 3} fails here: 3 appears only in a row that
            // reaches outside the slot.
            if (std::ranges::none_of(std::views::iota(std::size_t{0}, rows.size()), holds))
                return false;
        }
    }

    // Kuhn's augmenting paths from the slots to the rows' places, as many places to a row as its maximum, and no more
    // than there are slots. `placed(isCounted)` is how many slots the rows that it counts fill together.
    std::vector<std::size_t> rowOfPlace;
    // In a lineup of four slots, rows with maxima 2, 1 and 9 give the places 0, 0, 1, 2, 2, 2, 2.
    for (std::size_t row = 0; row < rows.size(); ++row)
        rowOfPlace.insert(rowOfPlace.end(), std::min<std::size_t>(rows[row].maximum, lineup.size()), row);
    std::vector<int> slotOfPlace;
    std::vector<char> isSeen;
    const auto placed = [&](const auto& isCounted) {
        slotOfPlace.assign(rowOfPlace.size(), -1);
        const auto fill = [&](const auto& self, std::size_t slot) -> bool {
            for (std::size_t place = 0; place < rowOfPlace.size(); ++place) {
                if (isSeen[place] || !isCounted(rowOfPlace[place]) || !fits(rowOfPlace[place], slot))
                    continue;
                // Marking the place before the recursion keeps a chain of moves from coming back
                // to it, so the search ends.
                isSeen[place] = true;
                // A taken place can still be won if the slot that holds it can move to another
                // place.
                if (slotOfPlace[place] < 0 || self(self, static_cast<std::size_t>(slotOfPlace[place]))) {
                    slotOfPlace[place] = static_cast<int>(slot);
                    return true;
                }
            }
            return false;
        };
        std::size_t filled = 0;
        for (std::size_t slot = 0; slot < lineup.size(); ++slot) {
            isSeen.assign(rowOfPlace.size(), false);
            filled += fill(fill, slot);
        }
        return filled;
    };
    if (placed([](std::size_t) { return true; }) < lineup.size())
        return false;

    // The maxima are what the site's rows let each set of positions start, and so rows that place more of a set in
    // the slots than its maximum are not the site's.
    return std::ranges::all_of(_starters.maxima, [&](const StarterMaximum& maximum) {
        const auto listsAny = [&](std::size_t row) {
            return std::ranges::any_of(rows[row].positionIDs,
                                       [&](int positionID) { return contains(maximum.positionIDs, positionID); });
        };
        // For slots {1}, {1}, {2}, rows {1} and {2} with a maximum of two each fill three slots
        // together, so a starter maximum of 2 over {1, 2} fails.
        return placed(listsAny) <= static_cast<std::size_t>(maximum.maximum);
    });
}

// The depth is the number of slots that list the position: {1}, {1} and {1, 2} give 3 for position
// 1 and 1 for position 2.
int LeagueConfiguration::getPositionDepth(int positionID) {
    if (_starters.depths.empty()) {
        // Merging has to come first, as it takes positions out of the slots counted here.
        usedPositionIDs();
        for (const LineupSlot& slot : _starters.requirements) {
            for (const int listed : slot) {
                if (int* depth = SparseList::reach(_starters.depths, listed))
                    ++*depth;
            }
        }
    }
    return SparseList::valueAt(_starters.depths, positionID);
}

double LeagueConfiguration::getFirstRoundForPosition(int positionID) const {
    const int* round = SparseList::findPresent(_positions.firstRounds, positionID);
    return round ? *round : NaN;
}

void LeagueConfiguration::setFirstRoundForPosition(int positionID, int round) {
    SparseList::store(_positions.firstRounds, positionID, round == 0 ? 1 : round);
    _changed = QStringLiteral("firstRoundPerPositionId");
}

const QString& LeagueConfiguration::getMaxRosterLimit(int positionID) const {
    const QString& limit = SparseList::valueAt(_positions.rosterLimits, positionID);
    return limit.isNull() ? NO_LIMIT : limit;
}

std::optional<int> LeagueConfiguration::rosterLimit(int positionID) const {
    const QString& limit = SparseList::valueAt(_positions.rosterLimits, positionID);
    return limit.isNull() ? std::nullopt : std::optional(toInt(limit));
}

// Storage uses a null string for no limit. NO_LIMIT is turned into it here; getMaxRosterLimit
// turns it back, and rosterLimit returns an empty optional for it.
void LeagueConfiguration::setMaxRosterLimit(int positionID, const QString& limit) {
    SparseList::store(_positions.rosterLimits, positionID, limit == NO_LIMIT ? QString() : limit);
    _changed = QStringLiteral("setMaxRosterLimit");
}

bool LeagueConfiguration::isPositionTurnedOn(int positionID) const {
    return !contains(_positions.switchedOff, positionID);
}

void LeagueConfiguration::turnPositionOn(int positionID) {
    std::erase(_positions.switchedOff, positionID);
}

// Slots, maxima and rows left without a position are dropped. Turning 3 off changes {1}, {3}, {1,
// 3} into {1}, {1}, so slot indexes can shift.
void LeagueConfiguration::turnPositionOff(int positionID) {
    _changed = QStringLiteral("turnPositionOff");
    if (!isPositionTurnedOn(positionID))
        return;
    _positions.switchedOff.push_back(positionID);
    forgetSlotAnalysis();
    for (LineupSlot& slot : _starters.requirements)
        std::erase(slot, positionID);
    std::erase(_starters.requirements, LineupSlot{});
    for (std::vector<StarterMaximum>* caps : {&_starters.maxima, &_starters.rows}) {
        for (StarterMaximum& maximum : *caps)
            std::erase(maximum.positionIDs, positionID);
        std::erase_if(*caps, [](const StarterMaximum& maximum) { return maximum.positionIDs.empty(); });
    }
}

} // namespace tessellor
