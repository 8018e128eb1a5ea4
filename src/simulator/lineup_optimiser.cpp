#include "simulator/lineup_optimiser.h"

#include "league/calendar/nfl_week.h"
#include "league/setup/league_configuration.h"
#include "platform/lists.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <utility>

namespace tessellor {

namespace {

constexpr int NOBODY = LineupPlaces::NOBODY;
constexpr int NO_SLOT = -1;
/// Nobody at or below this is worth a slot.
constexpr double LOWEST_POINTS = -1000;
/// The slots and positions that a mask of bits holds.
constexpr int MASK_BITS = 64;

std::uint64_t bit(int index) {
    return std::uint64_t{1} << index;
}

/// Lists the league's slots, maxima, rows and passes as numbers, each list after its length.
template <typename Visit>
void visitShape(const LeagueConfiguration& league, Visit&& visit) {
    const auto visitList = [&](const std::vector<int>& list) {
        visit(static_cast<int>(list.size()));
        for (const int value : list)
            visit(value);
    };
    visit(league.numOfLineupSlots());
    std::ranges::for_each(league.lineupRequirements(), visitList);
    visit(static_cast<int>(league.starterMaxima().size()));
    for (const StarterMaximum& maximum : league.starterMaxima()) {
        visitList(maximum.positionIDs);
        visit(maximum.maximum);
    }
    visit(static_cast<int>(league.lineupRows().size()));
    for (const LineupRow& row : league.lineupRows()) {
        visitList(row.positionIDs);
        visit(row.maximum);
    }
    visit(static_cast<int>(league.lineupRecOptimization().size()));
    for (const std::vector<LineupSlot>& pass : league.lineupRecOptimization()) {
        visit(static_cast<int>(pass.size()));
        std::ranges::for_each(pass, visitList);
    }
}

bool isNarrow(const std::vector<LineupSlot>& lineupSlots) {
    const auto fits = [](int positionID) { return positionID >= 0 && positionID < MASK_BITS; };
    return std::ssize(lineupSlots) <= MASK_BITS &&
           std::ranges::all_of(lineupSlots, [&](const LineupSlot& slot) { return std::ranges::all_of(slot, fits); });
}

} // namespace

Lineup RecommendLineup::recommendLineup(int week, int team, const QStringList& rosterIDs,
                                        const QStringList& forcedStarters, const QStringList& excludedIDs,
                                        bool respectStarterSlots, bool computeBench) {
    std::vector<RosterPlayer> roster;
    roster.reserve(rosterIDs.size());
    for (const QString& playerID : rosterIDs)
        roster.push_back(RosterPlayer::of(playerID));

    reshape();
    prepare(week, team, roster, respectStarterSlots);
    applyChoices(forcedStarters, excludedIDs);
    optimise();
    if (computeBench)
        listBench();
    return {_lineup.playerIDs(roster), _lineup.points};
}

const LineupPlaces& RecommendLineup::pickStarters(int week, int team, std::span<const RosterPlayer> roster,
                                                  bool respectStarterSlots) {
    reshape();
    prepare(week, team, roster, respectStarterSlots);
    optimise();
    return _lineup;
}

QStringList LineupPlaces::playerIDs(std::span<const RosterPlayer> roster) const {
    QStringList ids(std::ssize(players));
    std::ranges::transform(players, ids.begin(),
                           [&](int player) { return player == NOBODY ? QString() : *roster[player].playerID; });
    return ids;
}

void RecommendLineup::prepare(int week, int team, std::span<const RosterPlayer> roster, bool respectStarterSlots) {
    const LeagueConfiguration& league = LeagueConfiguration::instance();
    const bool isCurrentWeek = week == league.nflWeek();
    _roster = roster;
    _ownSlots = respectStarterSlots && league.isLineupOrderLocked() ? &league.getStarterSlots(team) : nullptr;
    _forced.clear();
    _candidates.clear();
    for (const RosterPlayer& player : roster) {
        const Projection& projection = *player.projection;
        _candidates.push_back({
            .points = player.points(week),
            .positionID = player.positionID,
            .isLockedStarter = isCurrentWeek && projection.isLockedStarter(),
            .isLocked = isCurrentWeek && (projection.isLockedStarter() || projection.isLockedBench()),
        });
    }
    _lineup.players.assign(league.lineupRequirements().size(), NOBODY);
}

/// Keeps the seats' tables and the shortcut's masks while the league's slots, maxima and passes stay as they were, so
/// that a lineup of the league seen last allocates nothing. The comparison costs about as much as a lineup's layout, so
/// a team's lineups of every week share one.
void RecommendLineup::reshape() {
    const LeagueConfiguration& league = LeagueConfiguration::instance();
    std::size_t at = 0;
    bool isSame = true;
    visitShape(league, [&](int value) {
        isSame = isSame && at < _shape.key.size() && _shape.key[at] == value;
        ++at;
    });
    if (isSame && at == _shape.key.size())
        return;

    _shape.key.clear();
    visitShape(league, [this](int value) { _shape.key.push_back(value); });
    _seats.arrange(league.lineupRequirements(), league.starterMaxima(), league.lineupRows());
    const std::vector<Pass>& passes = league.lineupRecOptimization();
    _shape.isNarrow = isNarrow(league.lineupRequirements()) && std::ranges::all_of(passes, isNarrow);
    _shape.slotsByPosition.clear();
    if (!_shape.isNarrow)
        return;
    for (const Pass& pass : passes) {
        std::vector<std::uint64_t>& takers = _shape.slotsByPosition.emplace_back(MASK_BITS, 0);
        for (int slot = 0; slot < std::ssize(pass); ++slot) {
            for (const int positionID : pass[slot])
                takers[positionID] |= bit(slot);
        }
    }
}

void RecommendLineup::applyChoices(const QStringList& forcedStarters, const QStringList& excludedIDs) {
    for (int player = 0; player < std::ssize(_roster); ++player)
        _candidates[player].isExcluded = excludedIDs.contains(*_roster[player].playerID);

    // A locked starter starts first in any case, and never outside his own slot where the site locks the order.
    for (const QString& playerID : forcedStarters) {
        for (int player = 0; player < std::ssize(_roster); ++player) {
            const Candidate& candidate = _candidates[player];
            if (*_roster[player].playerID == playerID && !candidate.isExcluded && !candidate.isLockedStarter) {
                _candidates[player].isForced = true;
                _forced.push_back(player);
            }
        }
    }
}

void RecommendLineup::optimise() {
    chooseStarters();
    if (_shape.isNarrow && _chosenFirst == 0)
        layOutBestFirst();
    else
        layOut();
    _lineup.points = 0;
    for (const int player : _lineup.players)
        _lineup.points += player == NOBODY ? 0 : _candidates[player].points;
}

/// Seats the locked starters in roster order, then those whom the user wants started in his order, then the rest best
/// first, each where a legal lineup still holds him. Ties go to the earlier roster player.
void RecommendLineup::chooseStarters() {
    _chosen.clear();
    seatFirst();
    _chosenFirst = static_cast<int>(_chosen.size());
    _movers.clear();
    for (int player = 0; player < std::ssize(_candidates); ++player) {
        const Candidate& candidate = _candidates[player];
        if (!candidate.isLocked && !candidate.isForced && !candidate.isExcluded && candidate.points > LOWEST_POINTS)
            _movers.push_back(player);
    }
    orderMovers();
    seatMovers();
    if (_seats.rowChoices() > 1 || _seats.areRowChoicesCut())
        chooseRowChoice();
}

void RecommendLineup::choose(int player, bool isSeated) {
    if (isSeated) {
        _candidates[player].isChosen = true;
        _chosen.push_back(player);
    }
}

/// Empties the lineup of the players chosen so far.
void RecommendLineup::unchoose() {
    _seats.restart();
    for (const int player : _chosen)
        _candidates[player].isChosen = false;
    _chosen.clear();
}

/// The locked starters, then those whom the user wants started.
void RecommendLineup::seatFirst() {
    _seats.clear();
    for (int player = 0; player < std::ssize(_candidates); ++player) {
        const Candidate& candidate = _candidates[player];
        if (!candidate.isLockedStarter || candidate.isExcluded)
            continue;
        const int group = _seats.groupOf(candidate.positionID);
        choose(player, _ownSlots ? _seats.seatIn(group, ownSlotOf(player)) : _seats.seat(group));
    }
    for (const int player : _forced) {
        if (!_candidates[player].isChosen)
            choose(player, _seats.seat(_seats.groupOf(_candidates[player].positionID)));
    }
}

void RecommendLineup::seatMovers() {
    for (const int player : _movers) {
        if (_seats.isFull())
            break;
        choose(player, _seats.seat(_seats.groupOf(_candidates[player].positionID)));
    }
}

/// Those locked in their own slots may count for more than one row each, and which they count for decides who else
/// fits: the lineups are a matroid only with one way kept. So each way seats again those chosen first, who must all
/// fit, and then the rest best first; the way that starts the most, then the most points, stays, the first of equals,
/// and the lineup of every way tried at once where none does better.
void RecommendLineup::chooseRowChoice() {
    _first.assign(_chosen.begin(), _chosen.begin() + _chosenFirst);
    if (_seats.areRowChoicesCut())
        addMostStartersChoice();
    const auto score = [this] {
        double points = 0;
        for (const int player : _chosen)
            points += _candidates[player].points;
        return std::pair(static_cast<int>(_chosen.size()), points);
    };
    const auto seatWith = [this](int choice) {
        unchoose();
        for (const int player : _first) {
            const Candidate& candidate = _candidates[player];
            if (candidate.isLockedStarter)
                choose(player, _seats.seatIn(_seats.groupOf(candidate.positionID), ownSlotOf(player)));
        }
        _seats.keepRowChoice(choice);
        for (const int player : _first) {
            const Candidate& candidate = _candidates[player];
            if (!candidate.isLockedStarter)
                choose(player, _seats.seat(_seats.groupOf(candidate.positionID)));
        }
        if (_chosen != _first)
            return false;
        seatMovers();
        return true;
    };

    std::pair<int, double> best = score();
    int bestChoice = NOBODY;
    int lastSeated = NOBODY;
    for (int choice = 0, choices = _seats.rowChoices(); choice < choices; ++choice) {
        lastSeated = NOBODY;
        if (!seatWith(choice))
            continue;
        lastSeated = choice;
        if (const std::pair<int, double> seated = score();
            seated.first > best.first || (seated.first == best.first && seated.second > best.second)) {
            best = seated;
            bestChoice = choice;
        }
    }
    if (bestChoice == lastSeated && bestChoice != NOBODY)
        return;
    if (bestChoice != NOBODY) {
        seatWith(bestChoice);
        return;
    }
    unchoose();
    seatFirst();
    seatMovers();
}

/// Where the ways for those in their own slots to count were too many to list, the one that lets the most start may be
/// missing; so it is looked for, with those chosen first who may move starting in any case and the movers as they can.
/// Each way kept makes a matroid, and so seating by it starts as many as it lets.
void RecommendLineup::addMostStartersChoice() {
    _firstByGroup.clear();
    _restByGroup.clear();
    const auto count = [this](std::vector<int>& byGroup, int player) {
        const int group = _seats.groupOf(_candidates[player].positionID);
        if (group == LineupSeats::NOBODY)
            return;
        if (group >= std::ssize(byGroup))
            byGroup.resize(group + 1, 0);
        ++byGroup[group];
    };
    for (const int player : _first) {
        if (!_candidates[player].isLockedStarter)
            count(_firstByGroup, player);
    }
    for (const int player : _movers)
        count(_restByGroup, player);
    _seats.chooseMostStarters(_firstByGroup, _restByGroup);
}

/// Puts the movers, who come in roster order, best first, ties to the earlier one. Each one's place is the number of
/// those who come before him: of the earlier players those with as many points or more, of the later ones those with
/// more. They are counted two at a time and without a branch, as the comparisons of a sort of so few players are as
/// good as random to the processor. Nobody's points are NaN, so the places are those of a strict order.
void RecommendLineup::orderMovers() {
    const std::size_t count = _movers.size();
    const std::size_t pairs = (count + 1) / 2;
    // An odd one out is paired with a player whom nobody follows.
    constexpr double BELOW_ALL = -std::numeric_limits<double>::infinity();
    _moverPoints.assign(pairs, Pair{BELOW_ALL, BELOW_ALL});
    for (std::size_t i = 0; i < count; ++i)
        _moverPoints[i / 2][i % 2] = _candidates[_movers[i]].points;

    // Each lane counts one where its comparison holds.
    const Counts one{1, 1};
    const Counts none{0, 0};
    _ordered.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t own = i / 2;
        const double points = _moverPoints[own][i % 2];
        const Pair level{points, points};
        Counts ahead{};
        for (std::size_t pair = 0; pair < own; ++pair)
            ahead += _moverPoints[pair] >= level ? one : none;
        for (std::size_t pair = own + 1; pair < pairs; ++pair)
            ahead += _moverPoints[pair] > level ? one : none;
        const Pair& partners = _moverPoints[own];
        const bool isPartnerAhead = i % 2 == 0 ? partners[1] > points : partners[0] >= points;
        _ordered[ahead[0] + ahead[1] + static_cast<int>(isPartnerAhead)] = _movers[i];
    }
    _movers.swap(_ordered);
}

int RecommendLineup::ownSlotOf(int player) const {
    const auto own = std::ranges::find(*_ownSlots, *_roster[player].playerID);
    return own == _ownSlots->end() ? NO_SLOT : static_cast<int>(own - _ownSlots->begin());
}

/// The chosen players go where the level-by-level passes among them put them, which is where they always stood. Where
/// the passes leave one of them out, the slots are those in which the choice seated them.
void RecommendLineup::layOut() {
    _starters.assign(_chosen.begin(), _chosen.end());
    std::ranges::sort(_starters);
    const std::vector<Pass>& passes = LeagueConfiguration::instance().lineupRecOptimization();
    for (const Pass& pass : passes) {
        if (&pass == &passes.front())
            fillSlots(pass);
        else
            improveSlots(pass);
    }
    if (std::ranges::count_if(_lineup.players, [](int player) { return player != NOBODY; }) != std::ssize(_chosen))
        seatAsChosen();
}

/// The same passes where every starter was chosen on his points alone: `_chosen` then stands best first, so that the
/// first choice for a slot is the first of them whom it takes, and masks of bits stand for the lists of the passes.
void RecommendLineup::layOutBestFirst() {
    const int chosen = static_cast<int>(_chosen.size()); // no more than the slots
    const int slotCount = static_cast<int>(_lineup.players.size());
    std::uint64_t unplaced = chosen == MASK_BITS ? ~std::uint64_t{0} : bit(chosen) - 1; // by place in `_chosen`
    const std::vector<Pass>& passes = LeagueConfiguration::instance().lineupRecOptimization();
    for (std::size_t pass = 0; pass < passes.size(); ++pass) {
        const int reach = std::min(static_cast<int>(passes[pass].size()), slotCount);
        const std::uint64_t reached = reach == MASK_BITS ? ~std::uint64_t{0} : bit(reach) - 1;
        if (pass == 0) {
            // By slot, whom it takes, by place in `_chosen`.
            _takers.assign(reach, 0);
            for (int place = 0; place < chosen; ++place) {
                const int positionID = _candidates[_chosen[place]].positionID;
                for (std::uint64_t takes = _shape.slotsByPosition[0][positionID] & reached; takes != 0;
                     takes &= takes - 1)
                    _takers[std::countr_zero(takes)] |= bit(place);
            }
            for (int slot = 0; slot < reach; ++slot) {
                if (const std::uint64_t takers = _takers[slot] & unplaced; takers != 0) {
                    const int first = std::countr_zero(takers);
                    _lineup.players[slot] = _chosen[first];
                    unplaced &= ~bit(first);
                }
            }
            continue;
        }

        std::uint64_t empty = 0;
        for (int slot = 0; slot < reach; ++slot)
            empty |= static_cast<std::uint64_t>(_lineup.players[slot] == NOBODY) << slot;
        for (std::uint64_t offered = unplaced; offered != 0; offered &= offered - 1) {
            const int place = std::countr_zero(offered);
            const int player = _chosen[place];
            const Candidate& candidate = _candidates[player];
            const std::uint64_t takes = _shape.slotsByPosition[pass][candidate.positionID] & reached;
            if ((takes & empty) != 0) {
                const int slot = std::bit_width(takes & empty) - 1;
                _lineup.players[slot] = player;
                empty &= ~bit(slot);
                unplaced &= ~bit(place);
                continue;
            }
            // Whoever he would push out would stay out, so the passes would leave one of the starters out.
            for (std::uint64_t left = takes; left != 0; left &= left - 1) {
                if (_candidates[_lineup.players[std::countr_zero(left)]].points < candidate.points) {
                    seatAsChosen();
                    return;
                }
            }
        }
    }
    if (std::ranges::count_if(_lineup.players, [](int player) { return player != NOBODY; }) != chosen)
        seatAsChosen();
}

void RecommendLineup::seatAsChosen() {
    std::ranges::fill(_lineup.players, NOBODY);
    const auto isPinned = [this](int player) { return _ownSlots && _candidates[player].isLockedStarter; };
    for (const int player : _chosen) {
        _candidates[player].isPlaced = isPinned(player);
        if (isPinned(player))
            _lineup.players[ownSlotOf(player)] = player;
    }
    for (int slot = 0; slot < std::ssize(_lineup.players); ++slot) {
        const int group = _seats.holderOf(slot);
        if (group == NOBODY || _lineup.players[slot] != NOBODY)
            continue;
        const auto player = std::ranges::find_if(_chosen, [&](int chosen) {
            return !_candidates[chosen].isPlaced && _seats.groupOf(_candidates[chosen].positionID) == group;
        });
        if (player != _chosen.end()) {
            _lineup.players[slot] = *player;
            _candidates[*player].isPlaced = true;
        }
    }
}

void RecommendLineup::fillSlots(const Pass& pass) {
    for (int slot = 0; slot < std::ssize(pass) && holds(_lineup.players, slot); ++slot) {
        if (const int player = firstChoiceFor(slot, pass[slot]); player != NOBODY)
            place(player, slot);
    }
}

/// A locked starter, else the first whom the user wants started, else the best of those who are free to move.
int RecommendLineup::firstChoiceFor(int slot, const std::vector<int>& positionIDs) const {
    const auto fits = [&](int player) {
        const Candidate& candidate = _candidates[player];
        return contains(positionIDs, candidate.positionID) && !candidate.isPlaced && candidate.isChosen;
    };

    int best = NOBODY;
    double bestPoints = LOWEST_POINTS;
    for (const int player : _starters) {
        if (!fits(player))
            continue;
        const Candidate& candidate = _candidates[player];
        if (candidate.isLockedStarter && mayLockInto(player, slot))
            return player;
        if (!candidate.isLocked && candidate.points > bestPoints) {
            best = player;
            bestPoints = candidate.points;
        }
    }
    const auto forced = std::ranges::find_if(_forced, fits);
    return forced != _forced.end() ? *forced : best;
}

/// Offers the flex slots of a later pass to those still on the bench: to the locked starters, then to the players whom
/// the user wants started, then to the rest, best first.
void RecommendLineup::improveSlots(const Pass& pass) {
    const auto offer = [&](int player) {
        const Candidate& candidate = _candidates[player];
        if (candidate.isPlaced || !candidate.isChosen)
            return;
        if (const int slot = weakestSlotFor(player, pass); slot != NO_SLOT)
            place(player, slot);
    };

    _movers.clear();
    for (const int player : _starters) {
        const Candidate& candidate = _candidates[player];
        if (candidate.isLockedStarter)
            offer(player);
        else if (!candidate.isLocked && !candidate.isForced && candidate.isChosen)
            _movers.push_back(player);
    }
    std::ranges::for_each(_forced, offer);

    std::ranges::sort(_movers, {}, [this](int player) { return std::pair(-_candidates[player].points, player); });
    std::ranges::for_each(_movers, offer);
}

/// The last empty slot that takes the player, else the one with the weakest occupant whom he may displace.
int RecommendLineup::weakestSlotFor(int player, const Pass& pass) const {
    const Candidate& candidate = _candidates[player];
    int weakest = NO_SLOT;
    int lastEmpty = NO_SLOT;
    for (int slot = 0; slot < std::ssize(pass) && holds(_lineup.players, slot); ++slot) {
        if (!contains(pass[slot], candidate.positionID) || (candidate.isLockedStarter && !mayLockInto(player, slot)))
            continue;
        const int occupant = _lineup.players[slot];
        if (occupant == NOBODY) {
            lastEmpty = slot;
        } else if (mayDisplace(player, occupant) &&
                   (weakest == NO_SLOT ||
                    _candidates[occupant].points < _candidates[_lineup.players[weakest]].points)) {
            weakest = slot;
        }
    }
    return lastEmpty != NO_SLOT ? lastEmpty : weakest;
}

bool RecommendLineup::mayLockInto(int player, int slot) const {
    return !_ownSlots || (holds(*_ownSlots, slot) && (*_ownSlots)[slot] == *_roster[player].playerID);
}

bool RecommendLineup::mayDisplace(int player, int occupant) const {
    const Candidate& challenger = _candidates[player];
    const Candidate& holder = _candidates[occupant];
    if (holder.isLockedStarter || challenger.isLockedStarter)
        return !holder.isLockedStarter;
    return !holder.isForced && (challenger.isForced || challenger.points > holder.points);
}

/// Whoever is pushed out stays on the bench: his position has had its pass.
void RecommendLineup::place(int player, int slot) {
    _lineup.players[slot] = player;
    _candidates[player].isPlaced = true;
}

void RecommendLineup::listBench() {
    std::vector<RosterPlayer> bench;
    for (int player = 0; player < std::ssize(_roster); ++player) {
        if (!contains(_lineup.players, player))
            bench.push_back(_roster[player]);
    }

    const std::vector<int>& positions = LeagueConfiguration::instance().usedPositionIDs();
    const int week = adviceWeek();
    std::ranges::stable_sort(bench, {}, [&](const RosterPlayer& player) {
        const auto used = std::ranges::find(positions, player.positionID);
        return std::pair(used - positions.begin(), player.points(week));
    });

    _benchPlayerIDs.clear();
    for (const RosterPlayer& player : bench)
        _benchPlayerIDs.push_back(*player.playerID);
}

} // namespace tessellor
