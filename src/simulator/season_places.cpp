#include "simulator/season_places.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace tessellor {

namespace {

/// Adds one more team that ends above with probability `chance` to the chances of each count of teams above, of which
/// the first `length` are kept; `reach` is the highest count that can be other than 0.
void addTeam(double* counts, int length, int& reach, double chance) {
    if (chance == 0)
        return;
    const int top = std::min(reach + 1, length - 1);
    for (int count = top; count > 0; --count)
        counts[count] = counts[count] * (1 - chance) + counts[count - 1] * chance;
    counts[0] *= 1 - chance;
    reach = top;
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
    const int teamCount = static_cast<int>(teams.size());
    _places = std::max(0, places);
    _teams = teams;
    _divisionOf = divisionOf;
    // The lists keep their memory from one call to the next.
    int divisions = 0;
    for (int team = 0; team < std::ssize(divisionOf) && team < teamCount; ++team)
        divisions = std::max(divisions, divisionOf[team] + 1);
    if (std::ssize(_divisions) < divisions)
        _divisions.resize(divisions);
    for (std::vector<int>& division : _divisions)
        division.clear();
    for (int team = 0; team < std::ssize(divisionOf) && team < teamCount; ++team)
        _divisions[divisionOf[team]].push_back(team);
    _divisionCount = divisions;
    result.resize(teamCount);
    for (std::vector<double>& team : result)
        team.assign(_places, 0);
    // Places beyond those that the counts keep stay 0; no league seeds so many.
    _places = std::min(_places, MOST_PLACES);
    if (_places == 0)
        return;

    _above.resize(teamCount);
    _level.resize(teamCount);
    _chances.resize(teamCount);
    for (int team = 0; team < teamCount; ++team) {
        std::ranges::fill(_above, 0);
        _next.assign(teamCount, 0);
        for (const SeasonOutcome& outcome : teams[team]) {
            // The others' outcomes above this one have been passed; those level with it are next.
            int levelTeams = 0;
            for (int other = 0; other < teamCount; ++other) {
                _level[other] = 0;
                if (other == team)
                    continue;
                const SeasonOutcomes& theirs = teams[other];
                std::size_t& next = _next[other];
                while (next < theirs.size() && theirs[next].standing > outcome.standing)
                    _above[other] += theirs[next++].probability;
                // Once all its outcomes are above, a team is above for certain, whatever its probabilities add up to.
                if (next == theirs.size())
                    _above[other] = 1;
                if (next < theirs.size() && theirs[next].standing == outcome.standing &&
                    theirs[next].probability != 0) {
                    _level[other] = theirs[next].probability;
                    ++levelTeams;
                }
            }
            if (outcome.probability == 0 || isOutOfReach(team))
                continue;

            _placed.assign(_places, 0);
            if (levelTeams == 0) {
                _chances = _above;
                place(team, 1);
            } else {
                // Drawn by lot, a team that ends level is above this one when its lot is higher. Over this team's lot
                // every chance is a polynomial with a degree of at most the number of teams level with it, which a
                // Gauss-Legendre rule of half as many points integrates exactly.
                for (const Node& node : nodes(levelTeams / 2 + 1)) {
                    for (int other = 0; other < teamCount; ++other)
                        _chances[other] = _above[other] + _level[other] * (1 - node.lot);
                    place(team, node.weight);
                }
            }
            for (int place = 0; place < _places; ++place)
                result[team][place] += outcome.probability * _placed[place];
        }
    }
}

/// Whether so many teams end above this outcome for certain that it takes no place; its chances are exactly 0 then.
bool SeasonPlaces::isOutOfReach(int team) const {
    if (_divisionCount < 2) {
        const auto certain = std::ranges::count(_above, 1.0);
        return certain >= _places;
    }
    const int leaderSeeds = std::min(_places, _divisionCount);
    int certainOthers = 0;
    bool leads = true;
    for (int division = 0; division < _divisionCount; ++division) {
        int certain = 0;
        for (const int other : _divisions[division])
            certain += other != team && _above[other] == 1 ? 1 : 0;
        if (division == _divisionOf[team] && certain > 0)
            leads = false;
        certainOthers += std::max(0, certain - 1);
    }
    return !leads && certainOthers >= _places - leaderSeeds;
}

void SeasonPlaces::place(int team, double weight) {
    _chances[team] = 0;
    if (_divisionCount < 2)
        placeWithoutDivisions(weight);
    else
        placeByDivision(team, weight);
}

void SeasonPlaces::placeWithoutDivisions(double weight) {
    std::array<double, MOST_PLACES> counts; // NOLINT(cppcoreguidelines-pro-type-member-init)
    std::fill_n(counts.begin(), _places, 0.0);
    counts[0] = 1;
    int reach = 0;
    for (const double chance : _chances)
        addTeam(counts.data(), _places, reach, chance);
    for (int place = 0; place <= reach; ++place)
        _placed[place] += weight * counts[place];
}

/// A team leads its division when no team of it ends above, and then its seed is the number of other divisions whose
/// leader ends above it. Otherwise it is a wildcard, behind as many others as end above it less the leader of each
/// division.
void SeasonPlaces::placeByDivision(int team, double weight) {
    const int divisions = _divisionCount;
    const int own = _divisionOf[team];
    const int leaderSeeds = std::min(_places, divisions);
    const int wildcards = _places - leaderSeeds;

    double leads = 1;
    for (const int mate : _divisions[own])
        leads *= 1 - _chances[mate];
    if (leads != 0) {
        std::array<double, MOST_PLACES> leaders; // NOLINT(cppcoreguidelines-pro-type-member-init): filled below
        std::fill_n(leaders.begin(), leaderSeeds, 0.0);
        leaders[0] = 1;
        int reach = 0;
        for (int division = 0; division < divisions; ++division) {
            if (division == own || _divisions[division].empty())
                continue;
            double noneAbove = 1;
            for (const int rival : _divisions[division])
                noneAbove *= 1 - _chances[rival];
            addTeam(leaders.data(), leaderSeeds, reach, 1 - noneAbove);
        }
        for (int seed = 0; seed <= reach; ++seed)
            _placed[seed] += weight * leads * leaders[seed];
    }
    if (wildcards == 0 || leads == 1)
        return;

    // The number of others above this team that are not leaders: all but one of each division's teams above it.
    // Only the counts below `wildcards` are used, and only they are cleared.
    std::array<double, MOST_PLACES> behind; // NOLINT(cppcoreguidelines-pro-type-member-init)
    std::fill_n(behind.begin(), wildcards, 0.0);
    behind[0] = 1;
    int behindReach = 0;
    for (int division = 0; division < divisions; ++division) {
        std::array<double, MOST_PLACES + 1> counts; // NOLINT(cppcoreguidelines-pro-type-member-init)
        std::fill_n(counts.begin(), wildcards + 1, 0.0);
        counts[0] = 1;
        int reach = 0;
        for (const int other : _divisions[division])
            addTeam(counts.data(), wildcards + 1, reach, _chances[other]);
        // Those above but the leader; in its own division this team is no leader, so one is always above it.
        std::array<double, MOST_PLACES> others; // NOLINT(cppcoreguidelines-pro-type-member-init)
        std::fill_n(others.begin(), wildcards, 0.0);
        for (int count = 1; count <= reach && count - 1 < wildcards; ++count)
            others[count - 1] = counts[count];
        if (division != own)
            others[0] += counts[0];
        const int othersReach = std::max(0, std::min(reach - 1, wildcards - 1));
        std::array<double, MOST_PLACES> sum; // NOLINT(cppcoreguidelines-pro-type-member-init)
        std::fill_n(sum.begin(), wildcards, 0.0);
        for (int a = 0; a <= behindReach; ++a) {
            if (behind[a] == 0)
                continue;
            for (int b = 0; b <= othersReach && a + b < wildcards; ++b)
                sum[a + b] += behind[a] * others[b];
        }
        std::copy_n(sum.begin(), wildcards, behind.begin());
        behindReach = std::min(behindReach + othersReach, wildcards - 1);
    }
    for (int wildcard = 0; wildcard <= behindReach; ++wildcard)
        _placed[leaderSeeds + wildcard] += weight * behind[wildcard];
}

} // namespace tessellor
