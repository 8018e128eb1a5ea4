#include "simulator/season_places.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tessellor {

namespace {

/// Adds one more team that ends above with probability `chance` to the chances of each count of teams above; counts
/// beyond the last kept are dropped.
void addTeam(std::vector<double>& counts, int& reach, double chance) {
    if (chance == 0)
        return;
    const int top = std::min(reach + 1, static_cast<int>(counts.size()) - 1);
    for (int count = top; count > 0; --count)
        counts[count] = counts[count] * (1 - chance) + counts[count - 1] * chance;
    counts[0] *= 1 - chance;
    reach = top;
}

/// `into` := `into` convolved with `part`, both counting from 0, cut to `into`'s length.
void convolve(std::vector<double>& into, const std::vector<double>& part, std::vector<double>& spare) {
    spare.assign(into.size(), 0);
    for (std::size_t a = 0; a < into.size(); ++a) {
        if (into[a] == 0)
            continue;
        for (std::size_t b = 0; a + b < into.size() && b < part.size(); ++b)
            spare[a + b] += into[a] * part[b];
    }
    into.swap(spare);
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
            if (outcome.probability == 0)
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

void SeasonPlaces::place(int team, double weight) {
    _chances[team] = 0;
    if (_divisionCount < 2)
        placeWithoutDivisions(weight);
    else
        F7(team, weight);
}

void SeasonPlaces::placeWithoutDivisions(double weight) {
    _counts.assign(_places, 0);
    _counts[0] = 1;
    int reach = 0;
    for (const double chance : _chances)
        addTeam(_counts, reach, chance);
    for (int place = 0; place < _places; ++place)
        _placed[place] += weight * _counts[place];
}

/// A team leads its division when no team of it ends above, and then its seed is the number of other divisions whose
/// leader ends above it. Otherwise it is a wildcard, behind as many others as end above it less the leader of each
/// division.
void SeasonPlaces::F7(int team, double weight) {
    const int divisions = _divisionCount;
    const int own = _divisionOf[team];
    const int leaderSeeds = std::min(_places, divisions);
    const int wildcards = _places - leaderSeeds;

    double leads = 1;
    for (const int mate : _divisions[own])
        leads *= 1 - _chances[mate];
    if (leads != 0) {
        _leaders.assign(leaderSeeds, 0);
        _leaders[0] = 1;
        int reach = 0;
        for (int division = 0; division < divisions; ++division) {
            if (division == own || _divisions[division].empty())
                continue;
            double noneAbove = 1;
            for (const int rival : _divisions[division])
                noneAbove *= 1 - _chances[rival];
            addTeam(_leaders, reach, 1 - noneAbove);
        }
        for (int seed = 0; seed < leaderSeeds; ++seed)
            _placed[seed] += weight * leads * _leaders[seed];
    }
    if (wildcards == 0 || leads == 1)
        return;

    // The number of others above this team that are not leaders: all but one of each division's teams above it.
    _wildcards.assign(wildcards, 0);
    _wildcards[0] = 1;
    for (int division = 0; division < divisions; ++division) {
        countAbove(_divisions[division], wildcards + 1, _counts);
        _leads.assign(wildcards, 0);
        for (int count = 1; count < std::ssize(_counts) && count - 1 < wildcards; ++count)
            _leads[count - 1] = _counts[count];
        if (division != own)
            _leads[0] += _counts[0];
        convolve(_wildcards, _leads, _spare);
    }
    for (int wildcard = 0; wildcard < wildcards; ++wildcard)
        _placed[leaderSeeds + wildcard] += weight * _wildcards[wildcard];
}

void SeasonPlaces::countAbove(std::span<const int> teams, int most, std::vector<double>& counts) const {
    counts.assign(most + 1, 0);
    counts[0] = 1;
    int reach = 0;
    for (const int team : teams)
        addTeam(counts, reach, _chances[team]);
}

} // namespace tessellor
