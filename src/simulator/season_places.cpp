#include "simulator/season_places.h"

#include "simulator/season_plan.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <limits>
#include <numbers>
#include <ranges>
#include <utility>

namespace tessellor {

namespace {

/// Adds one more team that ends above with probability `chance` to the chances of each count of teams above. Only the
/// first counts are kept, as many as the array holds; those that follow would not change them.
/// A chance of 0 leaves the counts exactly as they were. From the top down, so that each count reads the one below it
/// before that one changes.
template <std::size_t N>
void addTeam(std::array<double, N>& counts, double chance) {
    const double stays = 1 - chance;
    for (std::size_t count = N - 1; count > 0; --count)
        counts[count] = counts[count] * stays + counts[count - 1] * chance;
    counts[0] *= stays;
}

/// No team above.
template <std::size_t N>
std::array<double, N> noneYet() {
    std::array<double, N> counts{};
    counts[0] = 1;
    return counts;
}

/// One team, above with probability `chance`: what adding it to no team above gives, with no work spent on the counts
/// that stay 0.
template <std::size_t N>
std::array<double, N> oneTeam(double chance) {
    std::array<double, N> counts{};
    counts[0] = 1 - chance;
    counts[1] = chance;
    return counts;
}

/// The teams above among those of `teams` that `isCounted` keeps, each with its chance from `chances`.
template <std::size_t N, typename Counted>
std::array<double, N> countTeams(std::span<const int> teams, const double* chances, Counted isCounted) {
    auto team = std::ranges::find_if(teams, isCounted);
    if (team == teams.end())
        return noneYet<N>();
    std::array<double, N> counts = oneTeam<N>(chances[*team]);
    while (++team != teams.end()) {
        if (isCounted(*team))
            addTeam(counts, chances[*team]);
    }
    return counts;
}

/// `addTeam` where only the first `Reached` counts can be above 0 yet. Those beyond stay 0, and the first beyond them
/// takes its one term: what adding 0 to them would give, chances being from 0 to 1.
template <std::size_t Reached, std::size_t N>
[[gnu::always_inline]] inline void addTeamTo(std::array<double, N>& counts, double chance) {
    static_assert(Reached > 0 && Reached <= N);
    const double stays = 1 - chance;
    if constexpr (Reached < N)
        counts[Reached] = counts[Reached - 1] * chance;
    for (std::size_t count = Reached - 1; count > 0; --count)
        counts[count] = counts[count] * stays + counts[count - 1] * chance;
    counts[0] *= stays;
}

/// The first `Count` of `teams`, each with its chance from `chances`.
template <std::size_t N, std::size_t Count>
[[gnu::always_inline]] inline std::array<double, N> countFirst(std::span<const int> teams, const double* chances) {
    std::array<double, N> counts = oneTeam<N>(chances[teams[0]]);
    [&]<std::size_t... Team>(std::index_sequence<Team...>) {
        (addTeamTo<std::min(Team + 2, N)>(counts, chances[teams[Team + 1]]), ...);
    }(std::make_index_sequence<Count - 1>());
    return counts;
}

/// Adds a pair of teams, of which none, one or both end above with the chances `pair`.
template <std::size_t N>
void addPair(std::array<double, N>& counts, const std::array<double, 3>& pair) {
    for (std::size_t count = N - 1; count > 1; --count)
        counts[count] = counts[count] * pair[0] + counts[count - 1] * pair[1] + counts[count - 2] * pair[2];
    if constexpr (N > 1)
        counts[1] = counts[1] * pair[0] + counts[0] * pair[1];
    counts[0] *= pair[0];
}

/// The count `Count` of two sets of teams taken together.
template <std::size_t Count, std::size_t... Below>
[[gnu::always_inline]] inline double countTogether(const double* first, const double* second,
                                                   std::index_sequence<Below...> /*below*/) {
    return ((first[Count - Below] * second[Below]) + ...);
}

/// The first counts of two sets of teams taken together, as many as `Count` holds, from as many of each: unrolled,
/// since the compiler knows how many.
template <std::size_t... Count>
[[gnu::always_inline]] inline void together(const double* first, const double* second, double* both,
                                            std::index_sequence<Count...> /*counts*/) {
    ((both[Count] = countTogether<Count>(first, second, std::make_index_sequence<Count + 1>())), ...);
}

} // namespace

void outcomesOfBins(const Distribution& distribution, SeasonOutcomes& outcomes) {
    outcomes.clear();
    for (int bin = MAX_BIN; bin >= 0; --bin) {
        if (distribution[bin] != 0)
            outcomes.push_back({static_cast<double>(bin), distribution[bin]});
    }
}

void mergeEqualStandings(SeasonOutcomes& outcomes) {
    std::ranges::sort(outcomes, std::ranges::greater(), &SeasonOutcome::standing);
    std::size_t kept = 0;
    for (std::size_t index = 0; index < outcomes.size(); ++index) {
        if (kept > 0 && outcomes[kept - 1].standing == outcomes[index].standing)
            outcomes[kept - 1].probability += outcomes[index].probability;
        else
            outcomes[kept++] = outcomes[index];
    }
    outcomes.resize(kept);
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

void SeasonPlaces::run(int places, std::span<const SeasonOutcomes* const> teams, std::span<const int> divisionOf,
                       Places& result) {
    run(places, teams, {}, {}, divisionOf, result);
}

void SeasonPlaces::run(int places, std::span<const SeasonOutcomes* const> teams,
                       std::span<const SeasonOutcomes* const> ifWon, std::span<const DecidingGame> games,
                       std::span<const int> divisionOf, Places& result) {
    int divisions = 0;
    for (int team = 0; team < std::ssize(divisionOf) && team < std::ssize(teams); ++team)
        divisions = std::max(divisions, divisionOf[team] + 1);
    const auto crosses = [&](const DecidingGame& game) {
        return divisions >= 2 && divisionOf[game.home] != divisionOf[game.away];
    };
    const auto across = std::ranges::count_if(games, crosses);
    if (across == 0 || isJointlyCheaper(places, divisions, static_cast<int>(teams.size()), across)) {
        placeGiven(places, teams, ifWon, games, divisionOf, result);
        return;
    }

    // Each way that the games between divisions can go, in turn, with the others weighed in as pairs.
    _within.clear();
    _across.clear();
    for (const DecidingGame& game : games)
        (crosses(game) ? _across : _within).push_back(game);
    _wayIfWon.assign(teams.size(), nullptr);
    for (const DecidingGame& game : _within) {
        _wayIfWon[game.home] = ifWon[game.home];
        _wayIfWon[game.away] = ifWon[game.away];
    }
    result.resize(teams.size());
    for (std::vector<double>& team : result)
        team.assign(std::max(0, places), 0);
    // The ways are walked so that each differs from the one before in one game, whose teams' outcomes are all that move
    // in the order of the walk, and added up in their own order.
    const unsigned ways = 1U << _across.size();
    _wayResults.resize(ways);
    _wayChances.assign(ways, 0);
    for (unsigned step = 0; step < ways; ++step) {
        const unsigned way = step ^ (step >> 1U);
        _wayLists.assign(teams.begin(), teams.end());
        double chance = 1;
        for (int game = 0; game < std::ssize(_across); ++game) {
            const DecidingGame& played = _across[game];
            const bool homeWins = (way >> game & 1U) != 0;
            chance *= homeWins ? played.homeWins : 1 - played.homeWins;
            const int winner = homeWins ? played.home : played.away;
            _wayLists[winner] = ifWon[winner];
        }
        _wayChances[way] = chance;
        if (chance != 0)
            placeGiven(places, _wayLists, _wayIfWon, _within, divisionOf, _wayResults[way]);
    }
    for (unsigned way = 0; way < ways; ++way) {
        const double chance = _wayChances[way];
        if (chance == 0)
            continue;
        for (std::size_t team = 0; team < result.size(); ++team) {
            for (int place = 0; place < places; ++place)
                result[team][place] += chance * _wayResults[way][team][place];
        }
    }
}

/// Counting the divisions' teams above jointly costs the states of all their counts for every team placed; playing
/// the games between divisions out costs a walk for each way they can go.
bool SeasonPlaces::isJointlyCheaper(int places, int divisions, int teams, long across) {
    const double states = SeasonPlan::jointStates(places, divisions);
    constexpr double LEVEL_COST = 1000;
    constexpr double STATE_COST = 8;
    return states <= MOST_JOINT_STATES &&
           teams * states * STATE_COST < std::ldexp(LEVEL_COST, static_cast<int>(across));
}

void SeasonPlaces::placeGiven(int places, std::span<const SeasonOutcomes* const> teams,
                              std::span<const SeasonOutcomes* const> ifWon, std::span<const DecidingGame> games,
                              std::span<const int> divisionOf, Places& result) {
    _teamCount = static_cast<int>(teams.size());
    _games = games;
    _gameOf.assign(_teamCount, -1);
    _lists.assign(2 * teams.size(), nullptr);
    std::ranges::copy(teams, _lists.begin());
    for (int game = 0; game < std::ssize(games); ++game) {
        for (const int team : {games[game].home, games[game].away}) {
            _gameOf[team] = game;
            _lists[_teamCount + team] = ifWon[team];
        }
    }
    _isCoupled = false;
    start(places, divisionOf, result);
    if (_places == 0)
        return;
    _isCoupled =
        std::ssize(_rivalGames) >= _teamCount &&
        std::ranges::any_of(_rivalGames.first(_teamCount), [](const RivalGames& team) { return !team.rivals.empty(); });
    _areRivalsMates =
        _isCoupled && _divisionCount > 0 && std::ranges::all_of(std::views::iota(0, _teamCount), [&](int team) {
            return std::ranges::all_of(_rivalGames[team].rivals, [&](const RivalGames::Rival& rival) {
                return rival.team >= _teamCount || _divisionOf[rival.team] == _divisionOf[team];
            });
        });
    _isJoint = _divisionCount > 0 && std::ranges::any_of(games, [&](const DecidingGame& game) {
                   return _divisionOf[game.home] != _divisionOf[game.away];
               });
    if (_isJoint)
        startJointly();
    // The counts of teams above that are kept: one more than the wildcards, and as many as the leaders' seeds, or all
    // the places. Most leagues seed few teams, and counts of a size known in advance are much quicker to work out; with
    // divisions, a count's work grows with those below it, so the sizes come closer together.
    const int kept = _divisionCount == 0 ? _places : std::max(_wildcards + 1, _leaderSeeds);
    if (kept <= 4)
        walkFitted<4>(result);
    else if (kept <= 6)
        walkFitted<6>(result);
    else if (kept <= 8)
        walkFitted<8>(result);
    else
        walkFitted<MOST_PLACES + 1>(result);
}

/// Most leagues have divisions and are seeded before the last week: for them, all that is known of the league is
/// known to the compiler.
template <int N>
void SeasonPlaces::walkFitted(Places& result) {
    if (_divisionCount == 0 || !_games.empty() || (_isCoupled && !_areRivalsMates)) {
        walk<N, -1>(result);
        return;
    }
    switch (knownRivals()) {
    case 1: walk<N, 1>(result); return;
    case 2: walk<N, 2>(result); return;
    case 3: walk<N, 3>(result); return;
    default: walk<N, 0>(result);
    }
}

/// The lists keep their memory from one call to the next, and the layout stays as it was while the league's divisions
/// and games do.
void SeasonPlaces::start(int places, std::span<const int> divisionOf, Places& result) {
    const int teamCount = _teamCount;
    result.resize(teamCount);
    for (std::vector<double>& team : result)
        team.assign(std::max(0, places), 0);
    // Places beyond those that the counts keep stay 0; no league seeds so many.
    _places = std::clamp(places, 0, MOST_PLACES);

    _divisionOf = divisionOf;
    if (!isLaidOut(divisionOf))
        layOut(divisionOf);
    for (Group& division : _divisions)
        division.certain = 0;
    for (std::size_t team = 0; team < _seats.size() && _divisionCount > 0; ++team)
        _seats[team].row = result[team].data();
    _leaderSeeds = _divisionCount == 0 ? 0 : std::min(_places, _divisionCount);
    _wildcards = _places - _leaderSeeds;

    const std::size_t lists = _lists.size();
    _above.assign(lists, 0);
    // A list without outcomes is above everything for certain.
    for (std::size_t list = 0; list < lists; ++list) {
        if (_lists[list] != nullptr && _lists[list]->empty())
            _above[list] = 1;
    }
    _chances = _above;
    _isCertain.assign(teamCount, 0);
    _certain = 0;
    _certainOthers = 0;
    // No team is certain but one whose outcomes, should it lose, are all above already.
    for (int team = 0; team < teamCount; ++team) {
        if (_lists[team] == nullptr || _above[team] == 1)
            updateCertainty(team);
    }
    _level = {};
}

bool SeasonPlaces::isLaidOut(std::span<const int> divisionOf) const {
    if (_laidOutTeams != _teamCount || !std::ranges::equal(divisionOf, _laidOutDivisionOf) ||
        _gameOf != _laidOutGameOf || std::ssize(_games) != std::ssize(_laidOutHomes))
        return false;
    for (std::size_t game = 0; game < _games.size(); ++game) {
        if (_games[game].home != _laidOutHomes[game])
            return false;
    }
    return true;
}

void SeasonPlaces::layOut(std::span<const int> divisionOf) {
    const int teamCount = _teamCount;
    int divisions = 0;
    for (int team = 0; team < std::ssize(divisionOf) && team < teamCount; ++team)
        divisions = std::max(divisions, divisionOf[team] + 1);
    if (std::ssize(_divisions) < divisions)
        _divisions.resize(divisions);
    for (Group& division : _divisions) {
        division.teams.clear();
        division.singles.clear();
        division.games.clear();
    }
    _league.teams.clear();
    _league.singles.clear();
    _league.games.clear();
    _divisionCount = divisions < 2 ? 0 : divisions;
    for (int team = 0; team < teamCount; ++team)
        group(_divisionCount == 0 ? _league : _divisions[divisionOf[team]], team);
    // Each team's mates without games, where its division has none, in the division's order.
    _mates.clear();
    _seats.resize(teamCount);
    for (int team = 0; team < teamCount && _divisionCount > 0; ++team) {
        for (const int single : _divisions[divisionOf[team]].singles) {
            if (single != team)
                _mates.push_back(single);
        }
    }
    _rivals.clear();
    for (int own = 0; own < _divisionCount; ++own) {
        for (int division = 0; division < _divisionCount; ++division) {
            if (division != own)
                _rivals.push_back(&_divisions[division]);
        }
    }
    for (std::size_t team = 0, mates = 0; team < _seats.size() && _divisionCount > 0; ++team) {
        Seat& seat = _seats[team];
        seat.division = &_divisions[divisionOf[team]];
        const std::size_t count = seat.division->singles.size() - (_gameOf[team] < 0 ? 1 : 0);
        seat.mates = std::span(_mates).subspan(mates, count);
        mates += count;
        seat.rivals = &_rivals[static_cast<std::size_t>(divisionOf[team]) * (_divisionCount - 1)];
    }
    _laidOutTeams = teamCount;
    _laidOutDivisionOf.assign(divisionOf.begin(), divisionOf.end());
    _laidOutGameOf = _gameOf;
    _laidOutHomes.clear();
    for (const DecidingGame& game : _games)
        _laidOutHomes.push_back(game.home);
}

/// Each list is sorted already, so the lists are merged two runs at a time. Level outcomes keep the order of their
/// lists: a team's outcomes should it lose come before those should it win, whatever the order of the teams.
void SeasonPlaces::order() {
    if (reorder())
        return;
    // A list too long for a step's index is merged every time.
    _orderedSizes.clear();
    const auto lengthOf = [](const SeasonOutcomes* list) { return list == nullptr ? 0 : list->size(); };
    if (std::ranges::all_of(_lists, [&](const SeasonOutcomes* list) { return lengthOf(list) <= UINT16_MAX + 1U; }))
        std::ranges::transform(_lists, std::back_inserter(_orderedSizes), lengthOf);
    _orderedData.clear();
    std::ranges::transform(_lists, std::back_inserter(_orderedData),
                           [](const SeasonOutcomes* list) { return list == nullptr ? nullptr : list->data(); });
    _steps.clear();
    _runEnds.clear();
    for (std::size_t list = 0; list < _lists.size(); ++list) {
        if (_lists[list] == nullptr || _lists[list]->empty())
            continue;
        const SeasonOutcomes& outcomes = *_lists[list];
        for (std::size_t index = 0; index < outcomes.size(); ++index) {
            _steps.push_back({&outcomes[index], static_cast<int>(list), static_cast<std::uint16_t>(index), false});
        }
        _steps.back().isLast = true;
        _runEnds.push_back(_steps.size());
    }
    _merged.resize(_steps.size());
    const auto isBetter = [](const Step& one, const Step& other) { return one.standing() > other.standing(); };
    while (_runEnds.size() > 1) {
        std::size_t begin = 0;
        std::size_t runs = 0;
        for (std::size_t run = 0; run < _runEnds.size(); run += 2) {
            const std::size_t middle = _runEnds[run];
            const std::size_t end = run + 1 < _runEnds.size() ? _runEnds[run + 1] : middle;
            const auto steps = _steps.begin();
            std::merge(steps + begin, steps + middle, steps + middle, steps + end, _merged.begin() + begin, isBetter);
            _runEnds[runs++] = end;
            begin = end;
        }
        _runEnds.resize(runs);
        std::swap(_steps, _merged);
    }
}

/// Each step points at its outcome, so it sees the outcome's new standing as it is; each that now comes before the one
/// above it is moved up, as far as it goes. The order is told apart by list and place where standings are level, so it
/// comes out as the merge gives it.
bool SeasonPlaces::reorder() {
    if (_orderedSizes.size() != _lists.size() || _steps.empty())
        return false;
    for (std::size_t list = 0; list < _lists.size(); ++list) {
        const SeasonOutcomes* const outcomes = _lists[list];
        if ((outcomes == nullptr ? 0 : outcomes->size()) != _orderedSizes[list])
            return false;
        _orderedData[list] = outcomes == nullptr ? nullptr : outcomes->data();
    }
    const auto isBefore = [](const Step& one, const Step& other) {
        return one.standing() != other.standing() ? one.standing() > other.standing()
                                                  : std::pair(one.list, one.index) < std::pair(other.list, other.index);
    };
    // In one pass: a list that was laid out anew keeps its length, and each step its place in it, so each step is
    // pointed at its outcome as it comes, whether or not its list moved, and compared with the standing before it,
    // which is at hand. Only steps already pointed anew move.
    Step* const steps = _steps.data();
    const std::size_t stepCount = _steps.size();
    const SeasonOutcome* const* const data = _orderedData.data();
    double before = std::numeric_limits<double>::infinity();
    for (std::size_t at = 0; at < stepCount; ++at) {
        steps[at].outcome = data[steps[at].list] + steps[at].index;
        const double standing = steps[at].standing();
        if (standing < before) {
            before = standing;
            continue;
        }
        // An unordered standing would leave the order to the way it was reached.
        if (std::isnan(standing))
            return false;
        if (at == 0 || !isBefore(steps[at], steps[at - 1])) {
            before = standing;
            continue;
        }
        const Step moving = steps[at];
        std::size_t to = at;
        for (; to > 0 && isBefore(moving, steps[to - 1]); --to)
            steps[to] = steps[to - 1];
        steps[to] = moving;
        before = steps[at].standing();
    }
    return true;
}

/// A game's teams count together; its home team brings it in.
void SeasonPlaces::group(Group& group, int team) {
    group.teams.push_back(team);
    const int game = _gameOf[team];
    if (game < 0)
        group.singles.push_back(team);
    else if (_games[game].home == team)
        group.games.push_back(game);
}

template <int N, int Rivals>
void SeasonPlaces::walk(Places& result) {
    for (int division = 0; division < _divisionCount; ++division)
        refresh<N>(_divisions[division]);
    if (_isCoupled) {
        _beyondAbove.assign(_lists.size(), {});
        _beyondBelow.assign(_lists.size(), {});
        _shiftedDivisions = 0;
    }
    order();
    // Placing an outcome changes no step.
    const Step* const steps = _steps.data();
    const std::size_t stepCount = _steps.size();
    if (_isJoint)
        markChanges();
    for (std::size_t first = 0; first < stepCount;) {
        // Only the walk of a league with games still to come counts jointly.
        if constexpr (Rivals < 0)
            _now = first;
        const double standing = steps[first].standing();
        if (first + 1 == stepCount || steps[first + 1].standing() != standing) {
            if constexpr (Rivals < 0)
                placeAlone<N>(steps[first], result);
            else
                placeQuiet<N, Rivals>(steps[first]);
            ++first;
            continue;
        }
        std::size_t last = first + 2;
        while (last < stepCount && steps[last].standing() == standing)
            ++last;
        _level = std::span(_steps).subspan(first, last - first);
        first = last;
        placeLevel<N>(result);
        for (const Step& step : _level)
            pass(step);
        if (_divisionCount == 0)
            continue;
        for (const Step& step : _level)
            refresh<N>(_divisions[_divisionOf[teamOf(step.list)]]);
    }
}

/// Each division with a team of `_level` counts its teams above again, once, however many of them are level: for the
/// many level at each point of the lot.
template <int N>
void SeasonPlaces::refreshLevelDivisions() {
    for (int division = 0; division < _divisionCount; ++division) {
        if (std::ranges::any_of(_level, [&](const Step& step) { return _divisionOf[teamOf(step.list)] == division; }))
            refresh<N>(_divisions[division]);
    }
}

/// Most outcomes are level with none of the others'. Such an outcome's division is its mates, counted as it is placed,
/// and the team itself.
template <int N>
void SeasonPlaces::placeAlone(const Step& step, Places& result) {
    const int list = step.list;
    const int team = teamOf(list);
    const double chance = step.probability();
    const bool isPlaced = chance != 0 && !isOutOfReach(team);
    Group* const division = _divisionCount > 0 && !_isJoint ? &_divisions[_divisionOf[team]] : nullptr;
    if (division != nullptr && isPlaced && _gameOf[team] < 0 && !_isCoupled) {
        // Without games still to come in its division, its mates are counted here, where the compiler sees the loop.
        std::array<double, N> counts =
            division->games.empty() ? countTeams<N>(_seats[team].mates, _chances.data(), [](int) { return true; })
                                    : countsWithout<N>(*division, team, list);
        placeByDivision<N>(team, counts, chance, result[team].data());
        pass(step);
        addTeam(counts, _chances[list]);
        refresh<N>(*division, counts);
        return;
    }
    const int game = _gameOf[team];
    if (division != nullptr && isPlaced && game >= 0 && !_isCoupled &&
        std::ranges::find(division->games, game) != division->games.end()) {
        // Its mates but its game's other team count the same before and after it is passed: counted once, they are
        // placed against with that team, then counted with the game as it now stands.
        std::array<double, N> counts = countsWithout<N>(*division, team, -1);
        std::array<double, N> mates = counts;
        addTeam(mates, _chances[partnerList(list)]);
        placeByDivision<N>(team, mates, chanceOfWay(list) * chance, result[team].data());
        pass(step);
        const Both both = bothAbove(game);
        addPair(counts, {both[0][0], both[0][1] + both[1][0], both[1][1]});
        refresh<N>(*division, counts);
        return;
    }
    if (isPlaced) {
        shiftRivals<N>(step);
        place<N>(list, chanceOfWay(list) * chance, result[team].data());
        unshiftRivals<N>();
    }
    pass(step);
    if (division != nullptr)
        refresh<N>(*division);
}

/// Its division's teams are its mates, counted as it is placed, and the team itself, each as laid out for it.
template <int N, int Rivals>
[[gnu::always_inline]] inline void SeasonPlaces::placeQuiet(const Step& step) {
    const int team = step.list;
    const Seat& seat = _seats[team];
    Group& division = *seat.division;
    const double chance = step.probability();
    // Most divisions hold four teams: for them the loops over the mates and over the teams are known to the compiler.
    constexpr std::size_t MOST_MATES = 3;
    if (chance == 0 || (division.certain > 0 && _certainOthers >= _wildcards)) [[unlikely]] {
        pass<false>(step);
        refresh<N>(division, division.singles.size() == MOST_MATES + 1
                                 ? countFirst<N, MOST_MATES + 1>(division.singles, _chances.data())
                                 : countTeams<N>(division.singles, _chances.data(), [](int) { return true; }));
        return;
    }
    const auto countMates = [&] {
        if (seat.mates.size() == MOST_MATES) [[likely]]
            return countFirst<N, MOST_MATES>(seat.mates, _chances.data());
        return countTeams<N>(seat.mates, _chances.data(), [](int) { return true; });
    };
    std::array<double, N> counts = countMates();
    if (_isCoupled) {
        // Its rivals are all its mates: they are counted again as its outcome leaves them, and nothing else moves.
        shiftQuietly(step);
        placeAmong<N, Rivals>(seat.rivals, countMates(), chance, seat.row);
        unshiftRivals<N>();
    } else {
        placeAmong<N, Rivals>(seat.rivals, counts, chance, seat.row);
    }
    pass<false>(step);
    addTeam(counts, _chances[team]);
    refresh<N>(division, counts);
}

template <bool HasGames>
inline void SeasonPlaces::pass(const Step& step) {
    double& above = _above[step.list];
    // Once all its outcomes are above, a list is above for certain, whatever its probabilities add up to.
    above = step.isLast ? 1 : std::min(1.0, above + step.probability());
    _chances[step.list] = above;
    const int team = HasGames ? teamOf(step.list) : step.list;
    if (above == 1 || _isCertain[team] != 0)
        updateCertainty(team);
}

template <int N>
void SeasonPlaces::placeLevel(Places& result) {
    const auto isPlaced = [&](const Step& step) { return step.probability() != 0 && !isOutOfReach(teamOf(step.list)); };
    // The teams level here; a team of a game may be level in both of its ways.
    int level = 0;
    for (std::size_t member = 0; member < _level.size(); ++member) {
        const Step& step = _level[member];
        const bool isRepeated = std::ranges::any_of(_level.first(member), [&](const Step& before) {
            return teamOf(before.list) == teamOf(step.list) && before.probability() != 0;
        });
        level += step.probability() != 0 && !isRepeated ? 1 : 0;
    }
    if (level < 2) {
        for (const Step& step : _level) {
            if (!isPlaced(step))
                continue;
            std::array<double, MOST_PLACES> placed; // NOLINT(cppcoreguidelines-pro-type-member-init): cleared here
            std::fill_n(placed.begin(), _places, 0.0);
            shiftRivals<N>(step);
            place<N>(step.list, 1, placed.data());
            unshiftRivals<N>();
            std::vector<double>& team = result[teamOf(step.list)];
            const double chance = chanceOfWay(step.list) * step.probability();
            for (int at = 0; at < _places; ++at)
                team[at] += chance * placed[at];
        }
        return;
    }

    // Drawn by lot, a team that ends level is above another when its lot is higher. Over a team's lot every chance is
    // a polynomial with a degree of at most the number of teams level with it, which a Gauss-Legendre rule of half as
    // many points integrates exactly.
    _placedLevel.assign(_level.size() * _places, 0.0);
    // A few level teams are as quickly placed each against its group counted anew.
    constexpr int FEWEST_BY_GROUP = 4;
    const bool isByGroup = !_isCoupled && !_isJoint && level >= FEWEST_BY_GROUP;
    if (isByGroup)
        startLevelInGroups<N>();
    for (const Node& node : nodes((level - 1) / 2 + 1)) {
        for (const Step& step : _level)
            _chances[step.list] = std::min(1.0, _above[step.list] + step.probability() * (1 - node.lot));
        if (isByGroup) {
            placeLevelInGroups<N>(node.weight);
            continue;
        }
        refreshLevelDivisions<N>();
        for (std::size_t member = 0; member < _level.size(); ++member) {
            if (!isPlaced(_level[member]))
                continue;
            shiftRivals<N>(_level[member]);
            place<N>(_level[member].list, node.weight, &_placedLevel[member * _places]);
            unshiftRivals<N>();
        }
    }
    for (std::size_t member = 0; member < _level.size(); ++member) {
        const int list = _level[member].list;
        std::vector<double>& team = result[teamOf(list)];
        const double chance = chanceOfWay(list) * _level[member].probability();
        for (int at = 0; at < _places; ++at)
            team[at] += chance * _placedLevel[member * _places + at];
    }
}

template <int N>
[[gnu::always_inline]] inline void SeasonPlaces::addFactorTo(std::array<double, N>& counts, int factor) const {
    if (factor < _teamCount) {
        addTeam(counts, _chances[factor]);
        return;
    }
    const Both both = bothAbove(factor - _teamCount);
    addPair(counts, {both[0][0], both[0][1] + both[1][0], both[1][1]});
}

/// Placing each level team against all the others of its group would count every team again for each of them, at every
/// point of the lot. Only the level teams' chances move with the lot: the others are counted once here.
template <int N>
void SeasonPlaces::startLevelInGroups() {
    _isLevelFactor.assign(_teamCount + _games.size(), 0);
    _levelFactors.clear();
    for (const Step& step : _level) {
        const int factor = factorOf(teamOf(step.list));
        if (_isLevelFactor[factor] == 0) {
            _isLevelFactor[factor] = 1;
            _levelFactors.push_back(factor);
        }
    }
    // A game's teams are of one division, where no game crosses them. Those of a division are put together, in the
    // order in which they came.
    const auto divisionOf = [&](int factor) {
        return _divisionCount == 0 ? 0 : _divisionOf[factor < _teamCount ? factor : _games[factor - _teamCount].home];
    };
    for (std::size_t next = 1; next < _levelFactors.size() && _divisionCount > 0; ++next) {
        const int moving = _levelFactors[next];
        std::size_t to = next;
        for (; to > 0 && divisionOf(_levelFactors[to - 1]) > divisionOf(moving); --to)
            _levelFactors[to] = _levelFactors[to - 1];
        _levelFactors[to] = moving;
    }
    _levelGroups.clear();
    for (std::size_t factor = 0; factor < _levelFactors.size(); ++factor) {
        const int division = divisionOf(_levelFactors[factor]);
        if (factor == 0 || division != divisionOf(_levelFactors[factor - 1])) {
            const bool isLeague = _divisionCount == 0;
            const Group* const* const rivals =
                isLeague ? nullptr : &_rivals[static_cast<std::size_t>(division) * (_divisionCount - 1)];
            _levelGroups.push_back({isLeague ? &_league : &_divisions[division], rivals, factor, factor});
        }
        _levelGroups.back().end = factor + 1;
    }
    _levelFactorOf.clear();
    _levelGroupOf.clear();
    for (const Step& step : _level) {
        const auto found = std::ranges::find(_levelFactors, factorOf(teamOf(step.list)));
        const auto factor = static_cast<std::size_t>(found - _levelFactors.begin());
        _levelFactorOf.push_back(static_cast<int>(factor));
        const auto group = std::ranges::find_if(_levelGroups, [&](const LevelGroup& one) { return factor < one.end; });
        _levelGroupOf.push_back(static_cast<int>(group - _levelGroups.begin()));
    }
    _levelCounts.resize((3 * _levelGroups.size() + 2 * _levelFactors.size()) * N);
    for (std::size_t at = 0; at < _levelGroups.size(); ++at) {
        const Group& group = *_levelGroups[at].group;
        std::array<double, N> others =
            countTeams<N>(group.singles, _chances.data(), [&](int single) { return _isLevelFactor[single] == 0; });
        for (const int game : group.games) {
            if (_isLevelFactor[_teamCount + game] == 0)
                addFactorTo<N>(others, _teamCount + game);
        }
        std::ranges::copy(others, _levelCounts.begin() + static_cast<std::ptrdiff_t>(at * N));
    }
}

/// The counts of a group's teams but one level team or game are those of its others, with the level ones before it,
/// put together with those of the level ones after it: a pass forwards and one backwards, rather than a count for
/// each. The pass forwards ends at the counts of the whole group, which its division reads as it stands at this point.
///
/// Where there are divisions, a team is placed by whether none of its mates ends above, and by its mates above but
/// their leader together with its rivals' teams above but theirs, which are the same for every level team of its
/// division. Those counts are carried through the pass backwards with the rivals' already in: adding a team to the
/// mates after one adds it to their counts with the rivals', and moves the counts without their first by the same
/// share towards them. Each level team is then placed from the counts of its mates before it with those.
template <int N>
void SeasonPlaces::placeLevelInGroups(double weight) {
    const std::size_t groups = _levelGroups.size();
    double* const leaders = _levelCounts.data() + groups * N;
    double* const notLeading = leaders + groups * N;
    double* const before = notLeading + groups * N;
    double* const without = before + _levelFactors.size() * N;
    std::array<double, N> counts; // NOLINT(cppcoreguidelines-pro-type-member-init): filled here
    for (std::size_t at = 0; at < groups; ++at) {
        const LevelGroup& group = _levelGroups[at];
        std::copy_n(_levelCounts.begin() + static_cast<std::ptrdiff_t>(at * N), N, counts.begin());
        for (std::size_t factor = group.first; factor < group.end; ++factor) {
            std::ranges::copy(counts, before + factor * N);
            addFactorTo<N>(counts, _levelFactors[factor]);
        }
        if (_divisionCount > 0)
            refresh<N>(*group.group, counts);
    }
    if (_divisionCount == 0) {
        const LevelGroup& group = _levelGroups[0];
        std::array<double, N> after = noneYet<N>();
        for (std::size_t factor = group.end; factor-- > group.first;) {
            together(before + factor * N, after.data(), without + factor * N, std::make_index_sequence<N>());
            if (factor > group.first)
                addFactorTo<N>(after, _levelFactors[factor]);
        }
        for (std::size_t member = 0; member < _level.size(); ++member) {
            const Step& step = _level[member];
            const int team = teamOf(step.list);
            if (step.probability() == 0 || isOutOfReach(team))
                continue;
            std::copy_n(without + _levelFactorOf[member] * N, N, counts.begin());
            if (_gameOf[team] >= 0)
                addTeam(counts, _chances[partnerList(step.list)]);
            double* const placed = &_placedLevel[member * _places];
            for (int at = 0; at < _places; ++at)
                placed[at] += weight * counts[at];
        }
        return;
    }

    // By group: its rivals' leaders above, and their teams above but the leaders.
    const int rivalCount = _divisionCount - 1;
    std::array<double, N> behind{};
    for (std::size_t at = 0; at < groups; ++at) {
        const Group* const* const rivals = _levelGroups[at].rivals;
        counts = oneTeam<N>(1 - rivals[0]->noneAbove);
        for (int rival = 1; rival < rivalCount; ++rival)
            addTeam(counts, 1 - rivals[rival]->noneAbove);
        std::ranges::copy(counts, leaders + at * N);
        std::copy_n(rivals[0]->notLeading.begin(), N - 1, behind.begin());
        for (int rival = 1; rival < rivalCount; ++rival) {
            std::array<double, N> both{};
            together(behind.data(), rivals[rival]->notLeading.data(), both.data(), std::make_index_sequence<N - 1>());
            behind = both;
        }
        std::ranges::copy(behind, notLeading + at * N);
    }
    // By team or game of `_level`: the chance that none of its mates ends above, then, where there are wildcards, the
    // counts of its mates above but their leader with its rivals' teams above but theirs.
    const bool hasWildcards = _wildcards > 0;
    for (std::size_t at = 0; at < groups; ++at) {
        const LevelGroup& group = _levelGroups[at];
        double noneAfter = 1;
        // The counts of the mates after, with the rivals', and the same without their first count.
        std::array<double, N> withRivals{};
        std::copy_n(notLeading + at * N, N - 1, withRivals.begin());
        std::array<double, N> shifted{};
        for (std::size_t factor = group.end; factor-- > group.first;) {
            const double* const first = before + factor * N;
            double* const all = without + factor * N;
            all[0] = first[0] * noneAfter;
            if (hasWildcards) {
                together(first + 1, withRivals.data(), all + 1, std::make_index_sequence<N - 1>());
                for (int count = 0; count < N - 1; ++count)
                    all[count + 1] += first[0] * shifted[count];
            }
            if (factor == group.first)
                break;
            const int added = _levelFactors[factor];
            if (added < _teamCount) {
                const double chance = _chances[added];
                noneAfter *= 1 - chance;
                if (!hasWildcards)
                    continue;
                for (int count = 0; count < N - 1; ++count)
                    shifted[count] = shifted[count] * (1 - chance) + withRivals[count] * chance;
                addTeam(withRivals, chance);
                continue;
            }
            const Both both = bothAbove(added - _teamCount);
            const std::array<double, 3> pair = {both[0][0], both[0][1] + both[1][0], both[1][1]};
            noneAfter *= pair[0];
            if (!hasWildcards)
                continue;
            for (int count = N - 2; count >= 0; --count) {
                shifted[count] = shifted[count] * pair[0] + withRivals[count] * pair[1] +
                                 (count > 0 ? withRivals[count - 1] * pair[2] : 0);
            }
            addPair(withRivals, pair);
        }
    }
    const int seeds = _leaderSeeds;
    const int wildcards = _wildcards;
    for (std::size_t member = 0; member < _level.size(); ++member) {
        const Step& step = _level[member];
        const int team = teamOf(step.list);
        if (step.probability() == 0 || isOutOfReach(team))
            continue;
        const auto group = static_cast<std::size_t>(_levelGroupOf[member]);
        std::copy_n(without + _levelFactorOf[member] * N, N, counts.begin());
        if (_gameOf[team] >= 0 && !hasWildcards) {
            counts[0] *= 1 - _chances[partnerList(step.list)];
        } else if (_gameOf[team] >= 0) {
            // The other team of its game joins its mates.
            const double chance = _chances[partnerList(step.list)];
            const double* const rivals = notLeading + group * N;
            for (int count = N - 1; count > 0; --count) {
                counts[count] = counts[count] * (1 - chance) +
                                chance * (counts[0] * rivals[count - 1] + (count > 1 ? counts[count - 1] : 0));
            }
            counts[0] *= 1 - chance;
        }
        double* const placed = &_placedLevel[member * _places];
        const double leads = counts[0];
        if (leads != 0) {
            const double led = weight * leads;
            const double* const leading = leaders + group * N;
            for (int seed = 0; seed < seeds; ++seed)
                placed[seed] += led * leading[seed];
        }
        if (wildcards == 0 || leads == 1)
            continue;
        for (int wildcard = 0; wildcard < wildcards; ++wildcard)
            placed[seeds + wildcard] += weight * counts[wildcard + 1];
    }
}

void SeasonPlaces::updateCertainty(int team) {
    const auto isAbove = [&](int list) { return _lists[list] == nullptr || _above[list] == 1; };
    const bool isCertain = isAbove(team) && isAbove(_teamCount + team);
    if (isCertain == (_isCertain[team] != 0))
        return;
    _isCertain[team] = isCertain ? 1 : 0;
    const int change = isCertain ? 1 : -1;
    _certain += change;
    if (_divisionCount == 0)
        return;
    // Each division's teams above for certain but one, which may lead it, are certain to be ahead for a wildcard.
    Group& division = _divisions[_divisionOf[team]];
    _certainOthers -= std::max(0, division.certain - 1);
    division.certain += change;
    _certainOthers += std::max(0, division.certain - 1);
}

double SeasonPlaces::chanceOfWay(int list) const {
    const int team = teamOf(list);
    const int game = _gameOf[team];
    if (game < 0)
        return 1;
    const double homeWins = _games[game].homeWins;
    const bool homeWon = (_games[game].home == team) == isWon(list);
    return homeWon ? homeWins : 1 - homeWins;
}

/// The other team won when this one lost.
int SeasonPlaces::partnerList(int list) const {
    const DecidingGame& game = _games[_gameOf[teamOf(list)]];
    const int partner = game.home == teamOf(list) ? game.away : game.home;
    return isWon(list) ? partner : _teamCount + partner;
}

/// The chance that none of the group's teams ends above, and by how many of them end above but its leader.
template <int N>
void SeasonPlaces::refresh(Group& group) {
    // Counted jointly, each team placed counts them all anew.
    refresh<N>(group, _isJoint ? noneYet<N>() : countsWithout<N>(group, -1, -1));
}

template <int N>
void SeasonPlaces::refresh(Group& group, const std::array<double, N>& counts) {
    group.noneAbove = counts[0];
    for (int count = 1; count < N; ++count)
        group.notLeading[count - 1] = counts[count];
    group.notLeading[0] += counts[0];
}

template <int N>
std::array<double, N> SeasonPlaces::countsWithout(const Group& group, int team, int list) const {
    std::array<double, N> counts =
        countTeams<N>(group.singles, _chances.data(), [team](int single) { return single != team; });
    const int ownGame = team < 0 ? -1 : _gameOf[team];
    for (const int game : group.games) {
        if (game == ownGame)
            continue;
        const Both both = bothAbove(game);
        addPair(counts, {both[0][0], both[0][1] + both[1][0], both[1][1]});
    }
    if (ownGame >= 0 && list >= 0)
        addTeam(counts, _chances[partnerList(list)]);
    return counts;
}

/// Whether so many teams end above this outcome for certain that it takes no place; its chances are exactly 0 then.
inline bool SeasonPlaces::isOutOfReach(int team) const {
    if (_divisionCount == 0)
        return _certain >= _places;
    return _divisions[_divisionOf[team]].certain > 0 && _certainOthers >= _wildcards;
}

template <int N>
void SeasonPlaces::place(int list, double weight, double* placed) {
    const int team = teamOf(list);
    if (_isJoint) {
        placeJointly(list, weight, placed);
        return;
    }
    if (_divisionCount > 0) {
        const std::array<double, N> mates = countsWithout<N>(_divisions[_divisionOf[team]], team, list);
        placeByDivision<N>(team, mates, weight, placed);
        return;
    }
    const std::array<double, N> counts = countsWithout<N>(_league, team, list);
    for (int at = 0; at < _places; ++at)
        placed[at] += weight * counts[at];
}

/// A team leads its division when none of its mates ends above, and then its seed is the number of other divisions
/// whose leader ends above it. Otherwise it is a wildcard, behind as many others as end above it less the leader of
/// each division.
template <int N>
void SeasonPlaces::placeByDivision(int team, const std::array<double, N>& mates, double weight, double* placed) const {
    // Most leagues have two to four divisions: for them the loops over the rival divisions are known to the compiler.
    const Group* const* const rivals = _seats[team].rivals;
    switch (knownRivals()) {
    case 1: placeAmong<N, 1>(rivals, mates, weight, placed); return;
    case 2: placeAmong<N, 2>(rivals, mates, weight, placed); return;
    case 3: placeAmong<N, 3>(rivals, mates, weight, placed); return;
    default: placeAmong<N, 0>(rivals, mates, weight, placed);
    }
}

template <int N, int Rivals>
[[gnu::always_inline]] inline void SeasonPlaces::placeAmong(const Group* const* rivals,
                                                            const std::array<double, N>& mates, double weight,
                                                            double* placed) const {
    const int rivalCount = Rivals > 0 ? Rivals : _divisionCount - 1;
    const int seeds = Rivals > 0 ? Rivals + 1 : _leaderSeeds;
    const double leads = mates[0];
    if (leads != 0) {
        // The first rival division's leader comes straight into the counts.
        std::array<double, N> leaders = oneTeam<N>(1 - rivals[0]->noneAbove);
        if constexpr (Rivals > 0) {
            [&]<std::size_t... Rival>(std::index_sequence<Rival...>) {
                (addTeamTo<std::min(Rival + 2, std::size_t{N})>(leaders, 1 - rivals[Rival + 1]->noneAbove), ...);
            }(std::make_index_sequence<Rivals - 1>());
        } else {
            for (int rival = 1; rival < rivalCount; ++rival)
                addTeam(leaders, 1 - rivals[rival]->noneAbove);
        }
        const double led = weight * leads;
        for (int seed = 0; seed < seeds; ++seed)
            placed[seed] += led * leaders[seed];
    }
    if (_wildcards == 0 || leads == 1)
        return;

    // Its mates above but one, who leads, are others ahead of it for a wildcard. There are fewer wildcards than the
    // counts that the arrays hold, and a count never reads those above it: the counts run to a size that the compiler
    // knows, though only the first `_wildcards` are read.
    std::array<double, N - 1> behind; // NOLINT(cppcoreguidelines-pro-type-member-init): filled here
    for (int count = 1; count < N; ++count)
        behind[count - 1] = mates[count];
    for (int rival = 0; rival < rivalCount; ++rival) {
        // In place, from the top down: each count reads only those below it, which have not yet changed.
        const auto& others = rivals[rival]->notLeading;
        for (int count = N - 2; count >= 0; --count) {
            double sum = behind[0] * others[count];
            for (int below = 1; below <= count; ++below)
                sum += behind[below] * others[count - below];
            behind[count] = sum;
        }
    }
    // Over the counts that the arrays hold, so that the loop is known to the compiler; most often they are all read.
    if (_wildcards == N - 1) {
        for (int wildcard = 0; wildcard < N - 1; ++wildcard)
            placed[seeds + wildcard] += weight * behind[wildcard];
        return;
    }
    for (int wildcard = 0; wildcard < N - 1; ++wildcard) {
        if (wildcard < _wildcards)
            placed[seeds + wildcard] += weight * behind[wildcard];
    }
}

void SeasonPlaces::conditionOn(std::span<const RivalGames> rivals) {
    _rivalGames = rivals;
}

/// The chance that the list ends above `standing`, for standings that only fall from one call to the next.
inline double SeasonPlaces::aboveAt(std::vector<Cursor>& cursors, int list, double standing) const {
    Cursor& cursor = cursors[list];
    const SeasonOutcomes& outcomes = *_lists[list];
    while (cursor.next < outcomes.size() && outcomes[cursor.next].standing > standing)
        cursor.above += outcomes[cursor.next++].probability;
    return cursor.next == outcomes.size() ? 1 : cursor.above;
}

/// A team's rivals for the outcome being placed: each that it still plays has lost to it as often as that outcome
/// says, and so ends as though its season were moved down by those games, or up where the team lost them. Between the
/// chance of ending above the outcome and that of ending above it with a win more, or less, the share of a win moved
/// takes its part. A rival certain to end above, or below, stays so, whatever the games between them.
template <int N>
void SeasonPlaces::shiftRivals(const Step& step) {
    _shifted.clear();
    if (!_isCoupled)
        return;
    const unsigned divisions = _games.empty() ? shiftQuietly(step) : shiftWithGames(step);
    if (_divisionCount == 0 || _isJoint)
        return;
    // A division whose counts were worked out with the chances of the outcome placed before is worked out again here,
    // where it is read next, rather than when those chances were put back. The team's own division is not read in
    // placing it, its mates being counted on their own: it waits, as it was, for an outcome placed elsewhere.
    const unsigned own = _divisionCount <= 32 ? 1U << _divisionOf[teamOf(step.list)] : 0U;
    const unsigned stale = (divisions | _shiftedDivisions) & ~own;
    _shiftedDivisions = (divisions & ~own) | (_shiftedDivisions & own);
    for (int division = 0; division < _divisionCount && stale != 0; ++division) {
        if ((stale >> (division % 32) & 1U) != 0)
            refresh<N>(_divisions[division]);
    }
}

/// The same where no game is still to come, so that each team has one list.
[[gnu::always_inline]] inline unsigned SeasonPlaces::shiftQuietly(const Step& step) {
    const RivalGames& games = _rivalGames[step.list];
    // Its number of wins, to the nearest: a cast rounds down where nothing is negative.
    const double rounded = step.standing() / SeasonPlan::WIN_STANDING - games.extraWins + 0.5;
    unsigned divisions = 0;
    if (games.rivals.empty() || !(rounded >= 0) || rounded >= games.counts)
        return divisions;
    const auto wins = static_cast<std::size_t>(rounded);
    const double above = step.standing() + SeasonPlan::WIN_STANDING;
    const double below = step.standing() - SeasonPlan::WIN_STANDING;
    for (const RivalGames::Rival& rival : games.rivals) {
        const double shift = games.shifts[rival.first + wins];
        const int list = rival.team;
        if (shift == 0 || list >= _teamCount || _lists[list] == nullptr)
            continue;
        const double chance = _chances[list];
        if (chance <= 0 || chance >= 1)
            continue;
        const double beyond = shift > 0 ? aboveAt(_beyondAbove, list, above) : aboveAt(_beyondBelow, list, below);
        _shifted.push_back({list, chance});
        _chances[list] = chance + std::abs(shift) * (beyond - chance);
        if (_divisionCount > 0)
            divisions |= 1U << (_divisionOf[list] % 32);
    }
    return divisions;
}

unsigned SeasonPlaces::shiftWithGames(const Step& step) {
    const int team = teamOf(step.list);
    const RivalGames& games = _rivalGames[team];
    const long wins =
        static_cast<long>(std::floor(step.standing() / SeasonPlan::WIN_STANDING - games.extraWins + 0.5)) -
        (isWon(step.list) ? 1 : 0);
    unsigned divisions = 0;
    if (!games.rivals.empty() && wins >= 0 && wins < games.counts) {
        for (const RivalGames::Rival& rival : games.rivals) {
            const double shift = games.shifts[rival.first + static_cast<std::size_t>(wins)];
            if (shift == 0 || rival.team >= _teamCount)
                continue;
            bool isMoved = false;
            for (const int list : {rival.team, _teamCount + rival.team}) {
                const SeasonOutcomes* const outcomes = _lists[list];
                const double chance = _chances[list];
                if (outcomes == nullptr || chance <= 0 || chance >= 1)
                    continue;
                // Moved down by a share of a win, it ends above the outcome with a chance between its own and that of
                // ending above it with a win more; moved up, between its own and that with a win less.
                const double beyond = shift > 0
                                          ? aboveAt(_beyondAbove, list, step.standing() + SeasonPlan::WIN_STANDING)
                                          : aboveAt(_beyondBelow, list, step.standing() - SeasonPlan::WIN_STANDING);
                _shifted.push_back({list, chance});
                _chances[list] = chance + std::abs(shift) * (beyond - chance);
                isMoved = true;
            }
            if (isMoved && _divisionCount > 0)
                divisions |= 1U << (_divisionOf[rival.team] % 32);
            const int factor = factorOf(rival.team);
            if (isMoved && _isJoint && _isShiftedFactor[factor] == 0) {
                _isShiftedFactor[factor] = 1;
                _shiftedFactors.push_back(factor);
            }
        }
    }
    return divisions;
}

/// Puts the chances back; the counts of their divisions wait for the next outcome placed.
template <int N>
void SeasonPlaces::unshiftRivals() {
    for (const auto& [list, chance] : _shifted)
        _chances[list] = chance;
    _shifted.clear();
    for (const int factor : _shiftedFactors)
        _isShiftedFactor[factor] = 0;
    _shiftedFactors.clear();
}

} // namespace tessellor
