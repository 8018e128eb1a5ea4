#include "simulator/season_places.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <vector>

// Where games of the last week cross divisions, the counts of teams above are held for all the divisions at once.

namespace tessellor {

/// The states of the divisions' counts, each from 0 to one more than the wildcards, and what each state holds. The
/// states hold no more than 4096, so that a state's index always fits in 16 bits.
void SeasonPlaces::startJointly() {
    const int cap = _wildcards + 1;
    const auto divisions = static_cast<std::size_t>(_divisionCount);
    std::size_t states = 1;
    for (std::size_t division = 0; division < divisions; ++division)
        states *= cap + 1;
    _jointStates = states;
    // Counts kept from the last run may have been worked out for another shape.
    _added.clear();
    const std::array shape{_divisionCount, _wildcards, _leaderSeeds};
    if (shape == _jointShape && _placeOf.size() == divisions * states)
        return;
    _jointShape = shape;
    std::array<std::size_t, MOST_JOINT_DIVISIONS> strides{};
    for (std::size_t division = 0, stride = 1; division < divisions; ++division, stride *= cap + 1)
        strides.at(division) = stride;
    _movedUp.resize(divisions * states);
    std::vector<int> placeOf(divisions * states);
    for (std::size_t state = 0; state < states; ++state) {
        std::array<int, MOST_JOINT_DIVISIONS> counts{};
        for (std::size_t division = 0; division < divisions; ++division) {
            counts.at(division) = static_cast<int>(state / strides.at(division) % (cap + 1));
            _movedUp[division * states + state] =
                static_cast<std::uint16_t>(counts.at(division) < cap ? state + strides.at(division) : state);
        }
        // A team leads its division when none of its mates ends above, and then its seed is the number of other
        // divisions that some team leads from above it. Otherwise it is a wildcard, behind its mates above but one and
        // the others above but each division's leader.
        for (std::size_t own = 0; own < divisions; ++own) {
            int leaders = 0;
            int others = 0;
            for (std::size_t division = 0; division < divisions; ++division) {
                if (division != own) {
                    leaders += counts.at(division) > 0 ? 1 : 0;
                    others += std::max(0, counts.at(division) - 1);
                }
            }
            const int mates = counts.at(own);
            int& place = placeOf[own * states + state];
            if (mates == 0)
                place = leaders < _leaderSeeds ? leaders : -1;
            else
                place = others + mates - 1 < _wildcards ? _leaderSeeds + others + mates - 1 : -1;
        }
    }
    // Where no place is left, the place is one past the last, which is never read.
    _placeOf.resize(divisions * states);
    std::ranges::transform(placeOf, _placeOf.begin(),
                           [&](int place) { return static_cast<std::uint8_t>(place < 0 ? _places : place); });
    _stamp.assign(states, 0);
    _stampNow = 0;
}

/// The chances that make up what a team or game adds: they stay as they were while it does.
[[gnu::always_inline]] inline std::array<double, 4> SeasonPlaces::inputsOf(int factor) const {
    if (factor < _teamCount)
        return {_chances[factor], 0, 0, 0};
    const DecidingGame& played = _games[factor - _teamCount];
    return {_chances[played.home], _chances[_teamCount + played.home], _chances[played.away],
            _chances[_teamCount + played.away]};
}

/// For each step, the next of the same team or game, after which that one's chances change again; and the teams and
/// games that the counts hold.
void SeasonPlaces::markChanges() {
    const std::size_t factors = static_cast<std::size_t>(_teamCount) + _games.size();
    _changeAt.assign(factors, _steps.size());
    _nextChange.resize(_steps.size());
    for (std::size_t step = _steps.size(); step-- > 0;) {
        std::size_t& next = _changeAt[factorOf(teamOf(_steps[step].list))];
        _nextChange[step] = next;
        next = step;
    }
    _factors.clear();
    for (int team = 0; team < _teamCount; ++team) {
        if (_gameOf[team] < 0)
            _factors.push_back(team);
    }
    for (int game = 0; game < std::ssize(_games); ++game)
        _factors.push_back(_teamCount + game);
    _isAdded.assign(factors, 0);
    // Two divisions' few states are quicker worked out anew where rivals follow each outcome, and most teams' and
    // games' chances change from one outcome placed to the next: those of its rivals, and of the team passed before. A
    // game between the divisions moves each state there about as quickly as three fifths of a team or game added here.
    // Only a whole walk can be worked out so: taking turns, each way would throw away what the other kept.
    const auto across = std::ranges::count_if(
        _games, [&](const DecidingGame& game) { return _divisionOf[game.home] != _divisionOf[game.away]; });
    long rivals = 0;
    for (int team = 0; team < _teamCount && _isCoupled; ++team)
        rivals += std::ssize(_rivalGames[team].rivals);
    _isDense = _isCoupled && _divisionCount == 2 && _jointStates <= MOST_DENSE_STATES &&
               5 * (rivals + _teamCount) > 3 * across * _teamCount;
    _isShiftedFactor.assign(factors, 0);
    _shiftedFactors.clear();
}

/// Adds a team or game to the end of `_added`, unless it cannot end above.
[[gnu::always_inline]] inline void SeasonPlaces::addFactor(int factor) {
    // Worked out where it is kept: a copy through memory waits for each of its parts.
    JointAddition& adding = _added.emplace_back();
    adding.factor = factor;
    adding.inputs = inputsOf(factor);
    if (factor < _teamCount) {
        adding.home = _divisionOf[factor];
        adding.away = -1;
        adding.both = {std::array{0.0, 0.0}, {adding.inputs[0], 0.0}};
    } else {
        const DecidingGame& played = _games[factor - _teamCount];
        adding.home = _divisionOf[played.home];
        adding.away = _divisionOf[played.away];
        adding.both = bothAbove(factor - _teamCount);
    }
    if (adding.both[0][1] == 0 && adding.both[1][0] == 0 && adding.both[1][1] == 0) {
        _added.pop_back();
        return;
    }
    // The first step from now on after which its chances change.
    std::size_t& change = _changeAt[factor];
    while (change < _now)
        change = _nextChange[change];
}

/// Where no wildcard is left, all that matters of a division is whether some team of it ends above. The chance that
/// none does in each of a set of divisions is then a product over the teams and games, each taken as it is now, and
/// the chance that exactly those are empty follows by inclusion and exclusion. The team placed leads when its own
/// division is empty, seeded after the other divisions that are not; the other team of its game is one more team.
void SeasonPlaces::placeLeadersJointly(int list, double weight, double* placed) const {
    const int team = teamOf(list);
    const int ownFactor = factorOf(team);
    const auto divisions = static_cast<unsigned>(_divisionCount);
    // A team, or a game within a division, bears only on the sets that hold its division: the chance that none of its
    // teams ends above is one factor of each of them. A game between two divisions bears on the sets that hold either,
    // by which of the two they hold. So the teams and games are first gathered by division, and by pair of divisions,
    // each of which then takes its part in every set at once.
    std::array<double, MOST_LEADER_DIVISIONS> alone{};
    std::fill_n(alone.begin(), divisions, 1.0);
    // By pair of divisions, the lower first: the factor where the set holds the lower, the higher, or both.
    using Pair = std::array<double, 3>;
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-member-init): a pair is filled as its first game comes
    std::array<std::array<Pair, MOST_LEADER_DIVISIONS>, MOST_LEADER_DIVISIONS> pairs;
    std::uint64_t pairsUsed = 0; // a bit for each pair, by lower * MOST_LEADER_DIVISIONS + higher
    for (const int factor : _factors) {
        if (factor == ownFactor)
            continue;
        if (factor < _teamCount) {
            if (_chances[factor] != 0)
                alone[_divisionOf[factor]] *= 1 - _chances[factor];
            continue;
        }
        const DecidingGame& game = _games[factor - _teamCount];
        const auto [below, above] = bothAbove(factor - _teamCount);
        if (below[0] == 1)
            continue;
        const int home = _divisionOf[game.home];
        const int away = _divisionOf[game.away];
        if (home == away) {
            alone[home] *= below[0];
            continue;
        }
        // The home team not above; the away team not above; neither above.
        const double homeBelow = below[0] + below[1];
        const double awayBelow = below[0] + above[0];
        const bool isHomeLower = home < away;
        const int lower = isHomeLower ? home : away;
        const int higher = isHomeLower ? away : home;
        Pair& pair = pairs[lower][higher];
        const std::uint64_t bit = std::uint64_t{1} << static_cast<unsigned>(lower * MOST_LEADER_DIVISIONS + higher);
        if ((pairsUsed & bit) == 0) {
            pairsUsed |= bit;
            pair = {1, 1, 1};
        }
        pair[0] *= isHomeLower ? homeBelow : awayBelow;
        pair[1] *= isHomeLower ? awayBelow : homeBelow;
        pair[2] *= below[0];
    }
    if (_gameOf[team] >= 0) {
        const int partner = partnerList(list);
        alone[_divisionOf[teamOf(partner)]] *= 1 - _chances[partner];
    }
    // Only the sets that hold the team's own division are read: each is a set of the other divisions, by bit in the
    // order of the divisions, with its own.
    const int ownDivision = _divisionOf[team];
    const unsigned others = divisions - 1;
    const unsigned sets = 1U << others;
    const auto bitOf = [&](unsigned division) {
        return division == static_cast<unsigned>(ownDivision)
                   ? 0U
                   : 1U << (division < static_cast<unsigned>(ownDivision) ? division : division - 1);
    };
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-member-init): the sets in use are filled here
    std::array<double, std::size_t{1} << (MOST_LEADER_DIVISIONS - 1)> empty;
    // And by set, the team's seed where exactly its divisions are empty.
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-member-init): filled with the sets
    std::array<int, std::size_t{1} << (MOST_LEADER_DIVISIONS - 1)> seedOf;
    empty[0] = alone[ownDivision];
    seedOf[0] = static_cast<int>(others);
    for (unsigned set = 1; set < sets; ++set) {
        const auto lowest = static_cast<unsigned>(std::countr_zero(set));
        empty[set] = empty[set & (set - 1)] * alone[lowest < static_cast<unsigned>(ownDivision) ? lowest : lowest + 1];
        seedOf[set] = seedOf[set & (set - 1)] - 1;
    }
    for (unsigned lower = 0; lower < divisions; ++lower) {
        for (unsigned higher = lower + 1; higher < divisions; ++higher) {
            if ((pairsUsed >> (lower * MOST_LEADER_DIVISIONS + higher) & 1U) == 0U)
                continue;
            const Pair& pair = pairs[lower][higher];
            const std::array<double, 4> factors{1, pair[0], pair[1], pair[2]};
            const unsigned lowerBit = bitOf(lower);
            const unsigned higherBit = bitOf(higher);
            // The own division is in every set.
            const unsigned lowerIn = lowerBit == 0 ? 1U : 0U;
            const unsigned higherIn = higherBit == 0 ? 2U : 0U;
            for (unsigned set = 0; set < sets; ++set) {
                empty[set] *= factors[(lowerIn | ((set & lowerBit) != 0 ? 1U : 0U)) |
                                      (higherIn | ((set & higherBit) != 0 ? 2U : 0U))];
            }
        }
    }
    // From the chance that every division of a set is empty to the chance that exactly those are.
    for (unsigned bit = 1; bit < sets; bit <<= 1U) {
        for (unsigned base = 0; base < sets; base += 2 * bit) {
            for (unsigned set = base; set < base + bit; ++set)
                empty[set] -= empty[set | bit];
        }
    }
    // The team leads where its own division is empty, behind each other division that is not.
    for (unsigned set = 0; set < sets; ++set) {
        const int seed = seedOf[set];
        if (seed < _leaderSeeds)
            placed[seed] += weight * std::max(0.0, empty[set]);
    }
}

/// Where games cross divisions, the counts of all the divisions are held jointly, each capped at one more than the
/// wildcards: beyond that a division's teams above leave no wildcard, and its leader counts either way.
void SeasonPlaces::placeJointly(int list, double weight, double* placed) {
    if (_wildcards == 0 && _divisionCount <= MOST_LEADER_DIVISIONS) {
        placeLeadersJointly(list, weight, placed);
        return;
    }
    const int team = teamOf(list);
    const int ownFactor = factorOf(team);
    const std::size_t states = _jointStates;

    // Between one outcome placed and the next, the chances of a team or two change: the counts of the teams and games
    // added before them stay as they were. So those whose chances change last are added first, and a team or game
    // that cannot end above is left out.
    std::size_t kept = 0;
    while (kept < _added.size() && _added[kept].factor != ownFactor &&
           _added[kept].inputs == inputsOf(_added[kept].factor))
        ++kept;
    for (std::size_t dropped = kept; dropped < _added.size(); ++dropped)
        _isAdded[_added[dropped].factor] = 0;
    _added.resize(kept);
    if (_isDense) {
        placeDensely(list, weight, placed);
        return;
    }
    // The rivals of the outcome being placed come last, since their chances are put back before the next.
    for (const int factor : _factors) {
        if (factor == ownFactor || _isAdded[factor] != 0 || _isShiftedFactor[factor] != 0)
            continue;
        addFactor(factor);
    }
    // In order of those changes, the last first, as they came where they change together.
    for (std::size_t added = kept + 1; added < _added.size(); ++added) {
        for (std::size_t at = added; at > kept && _changeAt[_added[at - 1].factor] < _changeAt[_added[at].factor]; --at)
            std::swap(_added[at - 1], _added[at]);
    }
    for (const int factor : _shiftedFactors) {
        if (factor != ownFactor && _isAdded[factor] == 0)
            addFactor(factor);
    }

    _joint.resize((_added.size() + 1) * states);
    _held.resize((_added.size() + 1) * states);
    _heldCount.resize(_added.size() + 1);
    if (kept == 0) {
        _joint[0] = 1;
        _held[0] = 0;
        _heldCount[0] = 1;
    }
    for (std::size_t added = kept; added < _added.size(); ++added) {
        const JointAddition& adding = _added[added];
        if (adding.away < 0)
            addJointly(added, adding.home, adding.both[1][0]);
        else
            addPairJointly(added, adding.home, adding.away, adding.both);
        _isAdded[adding.factor] = 1;
    }

    // The other team of its game comes in as the counts are read: it stays below, or it is above and the states move
    // with it. Where no place is left, the chances go one past the last place.
    const std::size_t level = _added.size() * states;
    const double* const joint = &_joint[level];
    const std::span<const std::uint16_t> held(&_held[level], _heldCount[_added.size()]);
    const std::uint8_t* const placeOf = &_placeOf[static_cast<std::size_t>(_divisionOf[team]) * states];
    // Neighbouring states mostly give the same place: each place has two sums, taken by turns, so that an addition
    // seldom waits for the one before.
    using Sums = std::array<std::array<double, 2>, MOST_PLACES + 1>;
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-member-init): the places and the one past them are cleared here
    Sums below;
    std::fill_n(below.begin(), _places + 1, std::array{0.0, 0.0});
    if (_gameOf[team] < 0) {
        for (std::size_t at = 0; at < held.size(); ++at)
            below[placeOf[held[at]]][at % 2] += joint[held[at]];
        for (int place = 0; place < _places; ++place)
            placed[place] += weight * (below[place][0] + below[place][1]);
        return;
    }
    const int partner = partnerList(list);
    const double chance = _chances[partner];
    const std::uint16_t* const movedUp = &_movedUp[static_cast<std::size_t>(_divisionOf[teamOf(partner)]) * states];
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-member-init): cleared as the other
    Sums above;
    std::fill_n(above.begin(), _places + 1, std::array{0.0, 0.0});
    for (std::size_t at = 0; at < held.size(); ++at) {
        const std::uint16_t state = held[at];
        below[placeOf[state]][at % 2] += joint[state];
        above[placeOf[movedUp[state]]][at % 2] += joint[state];
    }
    for (int place = 0; place < _places; ++place) {
        const double stays = below[place][0] + below[place][1];
        const double moves = above[place][0] + above[place][1];
        placed[place] += weight * ((1 - chance) * stays + chance * moves);
    }
}

/// Two divisions' counts worked out anew for an outcome placed: the teams and games within a division by that division
/// alone, whose counts then make up the states, and the games between the divisions on them. Where rivals follow each
/// outcome, most teams' chances change from one outcome to the next, so that little of the counts would be kept.
void SeasonPlaces::placeDensely(int list, double weight, double* placed) {
    const int team = teamOf(list);
    const int ownFactor = factorOf(team);
    const std::size_t states = _jointStates;
    const int cap = _wildcards + 1;
    const auto divisions = static_cast<std::size_t>(_divisionCount);
    // By division, the chances of each count of its teams above, from 0 to the cap, which holds all beyond.
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-member-init): the counts in use are set here
    std::array<std::array<double, MOST_PLACES + 2>, MOST_JOINT_DIVISIONS> alone;
    for (std::size_t division = 0; division < divisions; ++division) {
        std::fill_n(alone.at(division).begin(), cap + 1, 0.0);
        alone.at(division)[0] = 1;
    }
    const auto addTeam = [&](int division, double chance) {
        double* const counts = alone.at(static_cast<std::size_t>(division)).data();
        const double stays = 1 - chance;
        counts[cap] = counts[cap] * (stays + chance) + counts[cap - 1] * chance;
        for (int count = cap - 1; count > 0; --count)
            counts[count] = counts[count] * stays + counts[count - 1] * chance;
        counts[0] *= stays;
    };
    _denseAcross.clear();
    _acrossBoth.clear();
    for (const int factor : _factors) {
        if (factor == ownFactor)
            continue;
        if (factor < _teamCount) {
            if (_chances[factor] != 0)
                addTeam(_divisionOf[factor], _chances[factor]);
            continue;
        }
        const DecidingGame& game = _games[factor - _teamCount];
        const Both both = bothAbove(factor - _teamCount);
        if (both[0][0] == 1)
            continue;
        const int home = _divisionOf[game.home];
        const int away = _divisionOf[game.away];
        if (home != away) {
            _denseAcross.push_back(game);
            _acrossBoth.push_back(both);
            continue;
        }
        // None, one or both of its teams above; at the cap, one more stays there.
        double* const counts = alone.at(static_cast<std::size_t>(home)).data();
        const double none = both[0][0];
        const double one = both[0][1] + both[1][0];
        const double two = both[1][1];
        counts[cap] =
            counts[cap] * (none + one + two) + counts[cap - 1] * (one + two) + (cap >= 2 ? counts[cap - 2] * two : 0.0);
        for (int count = cap - 1; count > 1; --count)
            counts[count] = counts[count] * none + counts[count - 1] * one + counts[count - 2] * two;
        if (cap > 1)
            counts[1] = counts[1] * none + counts[0] * one;
        counts[0] *= none;
    }
    if (_gameOf[team] >= 0) {
        const int partner = partnerList(list);
        if (_chances[partner] != 0)
            addTeam(_divisionOf[teamOf(partner)], _chances[partner]);
    }
    // The states: the divisions' counts, the first division's changing fastest.
    _dense.resize(2 * states);
    double* joint = _dense.data();
    double* other = joint + states;
    joint[0] = 1;
    for (std::size_t division = 0, size = 1; division < divisions; ++division) {
        const double* const counts = alone.at(division).data();
        for (int count = cap; count >= 0; --count) {
            for (std::size_t state = 0; state < size; ++state)
                joint[count * size + state] = counts[count] * joint[state];
        }
        size *= static_cast<std::size_t>(cap + 1);
    }
    // The states are rows of the second division's count, each along the first's. A row moved up by the first
    // division's team is its counts one higher, the last holding all beyond; the second division's team moves the rows
    // so.
    for (std::size_t game = 0; game < _denseAcross.size(); ++game) {
        const auto [neither, away] = _acrossBoth[game][0];
        const auto [home, each] = _acrossBoth[game][1];
        const bool isHomeFirst = _divisionOf[_denseAcross[game].home] == 0;
        const double first = isHomeFirst ? home : away;
        const double second = isHomeFirst ? away : home;
        const auto width = static_cast<std::size_t>(cap) + 1;
        // The row before, as the second division's team moves it; none before the first.
        // NOLINTNEXTLINE(cppcoreguidelines-pro-type-member-init): the counts in use are cleared here
        std::array<double, MOST_PLACES + 2> movedRow;
        std::fill_n(movedRow.begin(), width, 0.0);
        const auto passRow = [&]<bool IsLast>(std::size_t row) {
            const double* const from = joint + row * width;
            double* const to = other + row * width;
            const auto take = [&](std::size_t count, double held, double up) {
                const double moves = second * held + each * up;
                to[count] = neither * held + first * up + movedRow[count] + (IsLast ? moves : 0.0);
                movedRow[count] = moves;
            };
            take(0, from[0], 0.0);
            for (std::size_t count = 1; count + 1 < width; ++count)
                take(count, from[count], from[count - 1]);
            take(width - 1, from[width - 1], from[width - 2] + from[width - 1]);
        };
        for (std::size_t row = 0; row + 1 < width; ++row)
            passRow.operator()<false>(row);
        passRow.operator()<true>(width - 1);
        std::swap(joint, other);
    }
    const std::uint8_t* const placeOf = &_placeOf[static_cast<std::size_t>(_divisionOf[team]) * states];
    std::array<double, MOST_PLACES + 1> below{}; // the places and the one past them
    for (std::size_t state = 0; state < states; ++state)
        below[placeOf[state]] += joint[state];
    for (int place = 0; place < _places; ++place)
        placed[place] += weight * below[place];
}

/// Adds teams to the counts after `added` - 1, as `add` gives them, into the counts after `added`. Only the states
/// that hold a chance are visited, and a state holds one from when it first receives one.
template <typename Add>
void SeasonPlaces::addToCounts(std::size_t added, const Add& add) {
    const std::size_t states = _jointStates;
    const double* const from = &_joint[added * states];
    const std::span<const std::uint16_t> held(&_held[added * states], _heldCount[added]);
    double* const to = &_joint[(added + 1) * states];
    std::uint16_t* const toHeld = &_held[(added + 1) * states];
    std::size_t toCount = 0;
    if (++_stampNow == 0) {
        std::ranges::fill(_stamp, 0);
        _stampNow = 1;
    }
    std::uint32_t* const stamp = _stamp.data();
    const std::uint32_t now = _stampNow;
    const auto addTo = [&](std::uint16_t state, double chance) {
        if (stamp[state] == now) {
            to[state] += chance;
            return;
        }
        stamp[state] = now;
        to[state] = chance;
        toHeld[toCount++] = state;
    };
    for (const std::uint16_t state : held)
        add(state, from[state], addTo);
    _heldCount[added + 1] = toCount;
}

/// One more team of the division, above with this chance. A count that has reached the cap stays there.
void SeasonPlaces::addJointly(std::size_t added, int division, double chance) {
    const std::uint16_t* const movedUp = &_movedUp[static_cast<std::size_t>(division) * _jointStates];
    const double stays = 1 - chance;
    addToCounts(added, [&](std::uint16_t state, double held, const auto& addTo) {
        if (stays != 0)
            addTo(state, held * stays);
        addTo(movedUp[state], held * chance);
    });
}

/// A game's two teams, of these divisions, above as `both` has it. Once the home team is above, the away team's
/// division may have reached the cap, if it is the same one.
void SeasonPlaces::addPairJointly(std::size_t added, int homeDivision, int awayDivision, const Both& both) {
    const std::uint16_t* const homeAbove = &_movedUp[static_cast<std::size_t>(homeDivision) * _jointStates];
    const std::uint16_t* const awayAbove = &_movedUp[static_cast<std::size_t>(awayDivision) * _jointStates];
    const auto [neither, away] = both[0];
    const auto [home, each] = both[1];
    if (neither != 0 && away != 0 && home != 0 && each != 0) {
        addToCounts(added, [&](std::uint16_t state, double held, const auto& addTo) {
            const std::uint16_t homeUp = homeAbove[state];
            addTo(state, held * neither);
            addTo(awayAbove[state], held * away);
            addTo(homeUp, held * home);
            addTo(awayAbove[homeUp], held * each);
        });
        return;
    }
    // A way that cannot happen gives no state a chance.
    addToCounts(added, [&](std::uint16_t state, double held, const auto& addTo) {
        const std::uint16_t homeUp = homeAbove[state];
        if (neither != 0)
            addTo(state, held * neither);
        if (away != 0)
            addTo(awayAbove[state], held * away);
        if (home != 0)
            addTo(homeUp, held * home);
        if (each != 0)
            addTo(awayAbove[homeUp], held * each);
    });
}

} // namespace tessellor
