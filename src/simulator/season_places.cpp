#include "simulator/season_places.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <numeric>

namespace tessellor {

namespace {

/// Adds one more team that ends above with probability `chance` to the chances of each count of teams above. Only the
/// first counts are kept, as many as the array holds; those that follow would not change them.
template <std::size_t N>
void addTeam(std::array<double, N>& counts, double chance) {
    if (chance == 0)
        return;
    const std::array<double, N> before = counts;
    for (std::size_t count = 1; count < N; ++count)
        counts[count] = before[count] * (1 - chance) + before[count - 1] * chance;
    counts[0] = before[0] * (1 - chance);
}

/// No team above.
template <std::size_t N>
std::array<double, N> noneYet() {
    std::array<double, N> counts{};
    counts[0] = 1;
    return counts;
}

} // namespace

void outcomesOfBins(const Distribution& distribution, SeasonOutcomes& outcomes) {
    outcomes.clear();
    for (int bin = MAX_BIN; bin >= 0; --bin) {
        if (distribution[bin] != 0)
            outcomes.push_back({static_cast<double>(bin), distribution[bin]});
    }
}

const std::vector<SeasonPlaces::Node>& SeasonPlaces::nodes(int count) {
    if (std::ssize(_nodes) <= count)
        _nodes.resize(count + 1);
    std::vector<Node>& nodes = _nodes[count];
    if (!nodes.empty())
        return nodes;
    // Gauss-Legendre: the roots of the Legendre polynomial of degree `count`, found by Newton's method, moved to [0,
    // 1].
    for (int root = 1; root <= count; ++root) {
        double x = std::cos(std::numbers::pi * (root - 0.25) / (count + 0.5));
        double slope = 1;
        for (int step = 0; step < 100; ++step) {
            double before = 1;
            double value = x;
            for (int degree = 2; degree <= count; ++degree) {
                const double next = ((2 * degree - 1) * x * value - (degree - 1) * before) / degree;
                before = value;
                value = next;
            }
            slope = count * (x * value - before) / (x * x - 1);
            const double change = value / slope;
            x -= change;
            if (std::abs(change) < 1e-16)
                break;
        }
        nodes.push_back({(1 + x) / 2, 1 / ((1 - x * x) * slope * slope)});
    }
    return nodes;
}

void SeasonPlaces::run(int places, std::span<const SeasonOutcomes> teams, std::span<const int> divisionOf,
                       Places& result) {
    _pointed.clear();
    for (const SeasonOutcomes& team : teams)
        _pointed.push_back(&team);
    run(places, _pointed, divisionOf, result);
}

void SeasonPlaces::run(int places, std::span<const SeasonOutcomes* const> teams, std::span<const int> divisionOf,
                       Places& result) {
    _lists.assign(teams.begin(), teams.end());
    start(places, divisionOf, result);
    if (_places == 0)
        return;
    // The counts of teams above that are kept: one more than the wildcards, and as many as the leaders' seeds, or all
    // the places. Most leagues seed few teams, and counts of a size known in advance are much quicker to work out.
    const int kept = _divisionCount == 0 ? _places : std::max(_wildcards + 1, _leaderSeeds);
    if (kept <= 4)
        walk<4>(result);
    else if (kept <= 8)
        walk<8>(result);
    else
        walk<MOST_PLACES + 1>(result);
}

/// The lists keep their memory from one call to the next.
void SeasonPlaces::start(int places, std::span<const int> divisionOf, Places& result) {
    const int teamCount = static_cast<int>(_lists.size());
    result.resize(teamCount);
    for (std::vector<double>& team : result)
        team.assign(std::max(0, places), 0);
    // Places beyond those that the counts keep stay 0; no league seeds so many.
    _places = std::clamp(places, 0, MOST_PLACES);

    _divisionOf = divisionOf;
    int divisions = 0;
    for (int team = 0; team < std::ssize(divisionOf) && team < teamCount; ++team)
        divisions = std::max(divisions, divisionOf[team] + 1);
    if (std::ssize(_divisions) < divisions)
        _divisions.resize(divisions);
    for (Division& division : _divisions)
        division.teams.clear();
    for (int team = 0; team < std::ssize(divisionOf) && team < teamCount; ++team)
        _divisions[divisionOf[team]].teams.push_back(team);
    _divisionCount = divisions;
    if (divisions < 2)
        _divisionCount = 0;
    _leaderSeeds = _divisionCount == 0 ? 0 : std::min(_places, _divisionCount);
    _wildcards = _places - _leaderSeeds;

    _next.assign(teamCount, 0);
    _above.assign(teamCount, 0);
    _certain = 0;
    // A team without outcomes is above everyone for certain.
    for (int team = 0; team < teamCount; ++team) {
        if (_lists[team]->empty()) {
            _above[team] = 1;
            ++_certain;
        }
    }
    _chances = _above;
    _heads.resize(teamCount);
    for (int team = 0; team < teamCount; ++team)
        _heads[team] = _lists[team]->empty() ? NONE_LEFT : _lists[team]->front().standing;
    _byHead.resize(teamCount);
    std::iota(_byHead.begin(), _byHead.end(), 0);
    std::ranges::stable_sort(_byHead, std::greater(), [&](int team) { return _heads[team]; });
    _level = {};
}

template <int N>
void SeasonPlaces::walk(Places& result) {
    for (int division = 0; division < _divisionCount; ++division)
        refresh<N>(_divisions[division]);
    while (nextLevel()) {
        placeLevel<N>(result);
        for (const int team : _level) {
            const SeasonOutcomes& outcomes = *_lists[team];
            const bool wasCertain = _above[team] == 1;
            _above[team] += outcomes[_next[team]].probability;
            // Once all its outcomes are above, a team is above for certain, whatever its probabilities add up to.
            if (++_next[team] == outcomes.size())
                _above[team] = 1;
            _certain += !wasCertain && _above[team] == 1 ? 1 : 0;
            _chances[team] = _above[team];
            _heads[team] = _next[team] < outcomes.size() ? outcomes[_next[team]].standing : NONE_LEFT;
        }
        if (_divisionCount > 0) {
            for (const int team : _level)
                refresh<N>(_divisions[_divisionOf[team]]);
        }
    }
}

/// The teams stay ordered by the standing of their next outcomes, the best first: the teams just passed, which lead the
/// order, move down to where their next ones belong, the last of them first.
bool SeasonPlaces::nextLevel() {
    for (std::size_t passed = _level.size(); passed-- > 0;) {
        for (std::size_t at = passed; at + 1 < _byHead.size() && _heads[_byHead[at + 1]] > _heads[_byHead[at]]; ++at)
            std::swap(_byHead[at], _byHead[at + 1]);
    }
    if (_byHead.empty() || _heads[_byHead.front()] == NONE_LEFT) {
        _level = {};
        return false;
    }
    const double best = _heads[_byHead.front()];
    std::size_t level = 1;
    while (level < _byHead.size() && _heads[_byHead[level]] == best)
        ++level;
    _level = std::span(_byHead).first(level);
    return true;
}

template <int N>
void SeasonPlaces::placeLevel(Places& result) {
    const auto chanceOf = [&](int team) { return (*_lists[team])[_next[team]].probability; };
    const auto isPlaced = [&](int team) { return chanceOf(team) != 0 && !isOutOfReach(team); };
    int level = 0;
    for (const int team : _level)
        level += chanceOf(team) != 0 ? 1 : 0;
    if (level < 2) {
        for (const int team : _level) {
            if (!isPlaced(team))
                continue;
            std::array<double, MOST_PLACES> placed; // NOLINT(cppcoreguidelines-pro-type-member-init): cleared here
            std::fill_n(placed.begin(), _places, 0.0);
            place<N>(team, 1, placed.data());
            for (int at = 0; at < _places; ++at)
                result[team][at] += chanceOf(team) * placed[at];
        }
        return;
    }

    // Drawn by lot, a team that ends level is above another when its lot is higher. Over a team's lot every chance is
    // a polynomial with a degree of at most the number of teams level with it, which a Gauss-Legendre rule of half as
    // many points integrates exactly.
    _placedLevel.assign(_level.size() * _places, 0.0);
    for (const Node& node : nodes((level - 1) / 2 + 1)) {
        for (const int team : _level)
            _chances[team] = _above[team] + chanceOf(team) * (1 - node.lot);
        if (_divisionCount > 0) {
            for (const int team : _level)
                refresh<N>(_divisions[_divisionOf[team]]);
        }
        for (std::size_t member = 0; member < _level.size(); ++member) {
            if (isPlaced(_level[member]))
                place<N>(_level[member], node.weight, &_placedLevel[member * _places]);
        }
    }
    for (std::size_t member = 0; member < _level.size(); ++member) {
        const int team = _level[member];
        for (int at = 0; at < _places; ++at)
            result[team][at] += chanceOf(team) * _placedLevel[member * _places + at];
    }
}

/// The chance that none of the division's teams ends above, and by how many of them end above but its leader.
template <int N>
void SeasonPlaces::refresh(Division& division) {
    std::array<double, N> counts = noneYet<N>();
    division.certain = 0;
    for (const int team : division.teams) {
        addTeam(counts, _chances[team]);
        division.certain += _above[team] == 1 ? 1 : 0;
    }
    division.noneAbove = counts[0];
    for (int count = 1; count < N; ++count)
        division.notLeading[count - 1] = counts[count];
    division.notLeading[0] += counts[0];
}

/// Whether so many teams end above this outcome for certain that it takes no place; its chances are exactly 0 then.
bool SeasonPlaces::isOutOfReach(int team) const {
    if (_divisionCount == 0)
        return _certain >= _places;
    if (_divisions[_divisionOf[team]].certain == 0)
        return false;
    int certainOthers = 0;
    for (int division = 0; division < _divisionCount; ++division)
        certainOthers += std::max(0, _divisions[division].certain - 1);
    return certainOthers >= _wildcards;
}

template <int N>
void SeasonPlaces::place(int team, double weight, double* placed) const {
    if (_divisionCount == 0)
        placeWithoutDivisions<N>(team, weight, placed);
    else
        placeByDivision<N>(team, weight, placed);
}

template <int N>
void SeasonPlaces::placeWithoutDivisions(int team, double weight, double* placed) const {
    std::array<double, N> counts = noneYet<N>();
    for (int other = 0; other < std::ssize(_chances); ++other) {
        if (other != team)
            addTeam(counts, _chances[other]);
    }
    for (int at = 0; at < _places; ++at)
        placed[at] += weight * counts[at];
}

/// A team leads its division when none of its mates ends above, and then its seed is the number of other divisions
/// whose leader ends above it. Otherwise it is a wildcard, behind as many others as end above it less the leader of
/// each division.
template <int N>
void SeasonPlaces::placeByDivision(int team, double weight, double* placed) const {
    const int own = _divisionOf[team];
    // Its mates above: with none it leads; otherwise all but one of them are others ahead of it for a wildcard.
    std::array<double, N> mates = noneYet<N>();
    for (const int mate : _divisions[own].teams) {
        if (mate != team)
            addTeam(mates, _chances[mate]);
    }
    const double leads = mates[0];
    if (leads != 0) {
        std::array<double, N> leaders = noneYet<N>();
        for (int division = 0; division < _divisionCount; ++division) {
            if (division != own && !_divisions[division].teams.empty())
                addTeam(leaders, 1 - _divisions[division].noneAbove);
        }
        for (int seed = 0; seed < _leaderSeeds; ++seed)
            placed[seed] += weight * leads * leaders[seed];
    }
    if (_wildcards == 0 || leads == 1)
        return;

    std::array<double, N> behind{};
    for (int count = 1; count < N; ++count)
        behind[count - 1] = mates[count];
    for (int division = 0; division < _divisionCount; ++division) {
        if (division == own || _divisions[division].teams.empty())
            continue;
        const auto& others = _divisions[division].notLeading;
        std::array<double, N> sum{};
        for (int a = 0; a < _wildcards; ++a) {
            for (int b = 0; a + b < _wildcards; ++b)
                sum[a + b] += behind[a] * others[b];
        }
        behind = sum;
    }
    for (int wildcard = 0; wildcard < _wildcards; ++wildcard)
        placed[_leaderSeeds + wildcard] += weight * behind[wildcard];
}

} // namespace tessellor
