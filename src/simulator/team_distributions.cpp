#include "simulator/team_distributions.h"

#include "league/results/league_details.h"
#include "league/results/projections.h"
#include "league/setup/league_configuration.h"
#include "platform/lists.h"
#include "platform/numbers.h"
#include "simulator/pseudo_players.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace tessellor {

namespace {

bool isMarked(const RosterPlayer& player, const LineupMarks& marks) {
    return holds(marks.changedPositionFlags, player.positionID) && marks.changedPositionFlags[player.positionID];
}

} // namespace

void BuildTeamDistribution::clear() {
    _plan.reset();
    _teams.clear();
    _kept.clear();
    _sifted.clear();
    _lastRankings.clear();
    _newcomerCount = 0;
    _nextNewcomer = 0;
}

void BuildTeamDistribution::keepAll() {
    for (std::size_t team = 0; team < _teams.size(); ++team) {
        for (std::size_t week = 0; week < WEEK_INDEXES; ++week) {
            TeamWeek& held = _teams[team][week];
            if (held.isPutBack)
                copyBack(held, _kept[team][week]);
            held.changedEntries = 0;
            held.changedPositions = 0;
        }
    }
    for (int team = 0; team < std::ssize(_lastRankings); ++team)
        forgetRankings(team);
    _kept = _teams;
}

/// The copying waits for the team's next evaluation, which writes most of what a move wrote anew and copies back only
/// the rest. Whatever reads the week meanwhile reads its total and points, which are put back at once. A tree too large
/// for the masks is copied whole.
const Distribution& BuildTeamDistribution::restoreKept(int team, Week week) {
    TeamWeek& held = _teams.at(team).at(week.index);
    const TeamWeek& kept = _kept.at(team).at(week.index);
    if (!isMasked(held)) {
        forgetRankings(team);
        held = kept;
        return held.tree.back();
    }
    held.isPutBack = true;
    held.points = kept.points;
    return kept.tree.back();
}

void BuildTeamDistribution::copyBack(TeamWeek& held, const TeamWeek& kept) {
    for (std::size_t entry = 0; entry < held.tree.size(); ++entry) {
        if (isFlagged(held.changedEntries, entry))
            copyEntry(held, kept, entry);
    }
    for (std::size_t positionID = 0; positionID < held.orderStatistics.size(); ++positionID) {
        if (isFlagged(held.changedPositions, positionID))
            held.orderStatistics[positionID] = kept.orderStatistics[positionID];
    }
    held.isBuilt = kept.isBuilt;
    held.isRanked = kept.isRanked;
    held.changedEntries = 0;
    held.changedPositions = 0;
    held.isPutBack = false;
}

void BuildTeamDistribution::copyEntry(TeamWeek& held, const TeamWeek& kept, std::size_t entry) {
    held.tree[entry] = kept.tree[entry];
    if (entry < held.offers.size()) {
        held.offers[entry] = kept.offers[entry];
        held.levels[entry] = kept.levels[entry];
    }
    held.changedEntries &= ~(std::uint64_t{1} << entry);
}

const Distribution& BuildTeamDistribution::currentTotal(int team, Week week) {
    const TeamWeek& held = teamWeek(team, week);
    return held.isPutBack ? _kept[team][week.index].tree.back() : held.tree.back();
}

const LineupPlan& BuildTeamDistribution::plan() {
    if (!_plan) {
        _plan = LineupPlan::ofLeague();
        _places.clear();
        for (const int depth : _plan->depths)
            _places.emplace_back(depth);
    }
    return *_plan;
}

/// A week that was put back copies back the ranks of the positions that its ranking will not redo.
void BuildTeamDistribution::startTeam(int team, const LineupMarks& marks) {
    _replacementLevels.assign(plan().depths.size(), NaN);
    _floorBins.assign(plan().depths.size(), {-1, -1});
    std::uint64_t redone = 0;
    for (std::size_t positionID = 0; positionID < std::min(marks.givenPositionFlags.size(), MASK_BITS); ++positionID)
        redone |= std::uint64_t{marks.givenPositionFlags[positionID]} << positionID;
    for (const int week : LeagueConfiguration::instance().allFutureWeeks()) {
        TeamWeek& held = teamWeek(team, Week{week});
        if (!held.isPutBack)
            continue;
        const TeamWeek& kept = _kept[team][week];
        for (std::uint64_t left = held.changedPositions & ~redone; left != 0; left &= left - 1) {
            const auto positionID = static_cast<std::size_t>(std::countr_zero(left));
            if (positionID < held.orderStatistics.size())
                held.orderStatistics[positionID] = kept.orderStatistics[positionID];
            if (holds(_lastRankings, team) && positionID < _lastRankings[team].positions.size())
                _lastRankings[team].positions[positionID].isHeld = false;
        }
        held.changedPositions &= redone;
    }
}

const Distribution& BuildTeamDistribution::run(int team, Week week, std::span<const RosterPlayer> players,
                                               const LineupMarks& marks, StoreOptions store) {
    const LeagueConfiguration& league = LeagueConfiguration::instance();
    TeamWeek& held = teamWeek(team, week);
    if (league.teams().at(team).isPseudoTeam()) {
        averageTeams(team, week);
        held.changedEntries |= std::uint64_t{1} << std::min<std::size_t>(held.tree.size() - 1, MASK_BITS - 1);
    } else {
        // Only an evaluation of some positions keeps what the last one left: the grids, sum maps and noise are those of
        // the last evaluation of every position.
        if (marks.isEverything)
            held.isBuilt = false;
        _changedEntries.assign(held.tree.size(), !held.isBuilt);
        if (!held.isBuilt)
            held.changedEntries = ~std::uint64_t{0};
        // A slot that was put back and is not marked takes its kept entry. A marked one is filled as ever: it holds
        // the last move's, which is right for that move's offer and level.
        if (held.isPutBack) {
            const TeamWeek& kept = _kept[team][week.index];
            for (std::uint64_t left = held.changedEntries; left != 0; left &= left - 1) {
                const auto slot = static_cast<std::size_t>(std::countr_zero(left));
                if (slot >= _plan->lineupSlots.size())
                    break;
                if (!marks.changedSlots[slot]) {
                    copyEntry(held, kept, slot);
                    _changedEntries[slot] = true;
                }
            }
        }
        if (week.index == league.nflWeek()) {
            held.isRanked = false;
            rankByPoints(week, players, marks);
            fillCurrentSlots(team, week, held, marks, store.toLeagueDetails);
        } else {
            fillFutureSlots(team, week, held, marks, store.toLeagueDetails);
        }
        sumTree(team, week, held);
    }
    held.isPutBack = false;

    const Distribution& total = held.tree.back();
    const double points = F10(total, Projections::instance().TeamBinValues());
    if (store.toLeagueDetails) {
        LeagueDetails::instance().setTeamTotalDists(team, week, total);
        LeagueDetails::instance().setTeamFantasyPoints(team, week, points);
    }
    if (store.teamFantasyPoints)
        held.points = points;
    return total;
}

double BuildTeamDistribution::getTeamFantasyPoints(int team, Week week) const {
    return holds(_teams, team) && isWeekIndex(week.index) ? _teams[team][week.index].points.value_or(NaN) : NaN;
}

double BuildTeamDistribution::futurePoints(int team) const {
    double sum = 0;
    for (const int week : LeagueConfiguration::instance().allFutureWeeks())
        sum += getTeamFantasyPoints(team, Week{week});
    return sum;
}

BuildTeamDistribution::TeamWeek& BuildTeamDistribution::makeTeamWeek(int team, Week week) {
    TeamWeek& held = growTo(_teams, team).at(week.index);
    if (held.tree.empty()) {
        const std::size_t slotCount = plan().lineupSlots.size();
        held.tree.assign(2 * slotCount - 1, ZERO_DIST);
        held.offers.assign(slotCount, Cumulative::zero());
        held.levels.assign(slotCount, NaN);
        for (const int depth : plan().depths)
            held.orderStatistics.emplace_back(depth, Cumulative::zero());
    }
    return held;
}

void BuildTeamDistribution::averageTeams(int team, Week week) {
    Distribution mean{};
    for (int other = 0; other < team; ++other) {
        const Distribution& total = currentTotal(other, week);
        for (int bin = 0; bin < BINS; ++bin)
            mean[bin] += total[bin] / team;
    }
    teamWeek(team, week).tree.back() = mean;
}

/// In the current week the lineup is chosen before the games, so a position's players rank by their points.
void BuildTeamDistribution::rankByPoints(Week week, std::span<const RosterPlayer> players, const LineupMarks& marks) {
    for (std::vector<Place>& places : _places)
        std::ranges::fill(places, Place{});

    for (const RosterPlayer& player : players) {
        if (!isMarked(player, marks))
            continue;
        std::vector<Place>& places = _places[player.positionID];
        const Place entrant{player.points(week.index), &player.projection->getProbDist(week.index)};
        const auto beaten = std::ranges::find_if(
            places, [&](const Place& place) { return !place.distribution || entrant.points > place.points; });
        if (beaten != places.end()) {
            std::shift_right(beaten, places.end(), 1);
            *beaten = entrant;
        }
    }
}

/// An entry that comes out as it was is not a change.
void BuildTeamDistribution::setSlot(TeamWeek& held, int index, const Distribution& distribution) {
    if (held.tree[index] != distribution) {
        held.tree[index] = distribution;
        _changedEntries[index] = true;
        flag(held, index);
    }
}

void BuildTeamDistribution::fillCurrentSlots(int team, Week week, TeamWeek& held, const LineupMarks& marks,
                                             bool store) {
    const std::vector<Distribution>& tree = held.tree;
    _counters.assign(_places.size(), 0);
    const auto nextPlace = [this](const LineupPlan::Source& source) -> const Place& {
        return _places[source.positionID][_counters[source.positionID]];
    };

    for (int index = 0; index < std::ssize(_plan->lineupSlots); ++index) {
        if (!marks.changedSlots[index])
            continue;
        const LineupPlan::Slot& slot = _plan->lineupSlots[index];
        const auto chosen =
            std::ranges::max_element(slot.sources, {}, [&](const auto& source) { return nextPlace(source).points; });
        const Distribution* distribution = nextPlace(*chosen).distribution;
        setSlot(held, index, distribution ? *distribution : ZERO_DIST);
        held.levels[index] = NaN;
        ++_counters[chosen->positionID];

        if (store) {
            LeagueDetails& details = LeagueDetails::instance();
            const BinValues& values = Projections::instance().getBinValues(slot.positionID());
            details.setStarter(team, week, index, tree[index], F10(tree[index], values));
        }
    }
}

/// By a later week the manager will know who is best, so a position offers the distribution of its best player, of
/// its second best and so on. Each player is sifted down these: the larger stays, and the smaller moves on. The order
/// counts, since the ranks below the best come out a little different in another, so each week takes the players in
/// roster order. The weeks are ranked together, player by player, which reads each player's weeks in the order in
/// which they are held.
///
/// A ranking that starts with the same players as the team's last ranking of everything, as after a move that changes
/// one slot, holds the same ranks after each of them, to the last bit. So it starts from the ranks that the last of
/// those players left, where an earlier ranking kept them, and sifts only the players after.
void BuildTeamDistribution::rankLaterWeeks(int team, std::span<const RosterPlayer> players, const LineupMarks& marks) {
    const LeagueConfiguration& league = LeagueConfiguration::instance();
    if (league.teams().at(team).isPseudoTeam())
        return;
    const std::size_t positions = plan().depths.size();
    Sifted& sifted = matchSifted(team, players, marks);
    _rankedWeeks.clear();
    _rankedTeamWeeks.clear();
    for (const int week : league.allFutureWeeks()) {
        if (week == league.nflWeek())
            continue;
        _rankedWeeks.push_back(week);
        _rankedTeamWeeks.push_back(&teamWeek(team, Week{week}));
    }
    _firstSifted.assign(_rankedWeeks.size() * positions, NOT_RANKED);
    _filled.assign(_rankedWeeks.size() * positions, 0);
    _firstSiftedInAnyWeek.assign(positions, NOT_RANKED);
    _isKeeping.assign(positions, false);
    // A position that the caller did not name has the same players as when this team and week were last ranked, so it
    // keeps its ranks, even where a flex slot ties it to one that changed. One that no slot lists has none.
    _listedPositions.clear();
    for (std::size_t positionID = 0; positionID < positions; ++positionID) {
        if (_plan->depths[positionID] != 0)
            _listedPositions.push_back(positionID);
    }
    chooseRankedPositions(team, players, marks);
    for (std::size_t index = 0; index < _rankedWeeks.size(); ++index) {
        TeamWeek& held = *_rankedTeamWeeks[index];
        const int week = _rankedWeeks[index];
        for (const std::size_t positionID : held.isRanked ? _givenPositions : _listedPositions) {
            std::vector<Cumulative>& holders = held.orderStatistics[positionID];
            const SiftedPosition& kept = sifted.positions[positionID];
            const int resumed = std::min(_matched[positionID], kept.written[week]);
            if (resumed == 0)
                std::ranges::fill(holders, Cumulative::zero());
            else
                std::copy_n(kept.ranksAfter(week, resumed - 1), holders.size(), holders.begin());
            _firstSifted[index * positions + positionID] = resumed;
            if (resumed < _firstSiftedInAnyWeek[positionID])
                _firstSiftedInAnyWeek[positionID] = resumed;
            if (kept.written[week] < _matched[positionID])
                _isKeeping[positionID] = true;
            _filled[index * positions + positionID] = std::min(resumed, static_cast<int>(holders.size()));
            if (positionID < MASK_BITS)
                held.changedPositions |= std::uint64_t{1} << positionID;
        }
        held.isRanked = true;
    }

    _seen.assign(positions, 0);
    for (std::size_t at = 0; at < players.size(); ++at) {
        const RosterPlayer& player = players[at];
        if (player.positionID < 0 || static_cast<std::size_t>(player.positionID) >= positions)
            continue;
        const int seen = _seen[player.positionID]++;
        if (seen < _firstSiftedInAnyWeek[player.positionID])
            continue;
        SiftedPosition& known = sifted.positions[player.positionID];
        const int noted = _noted[at];
        Newcomer* const incoming = noted < 0 ? &newcomer(player.projection) : nullptr;
        for (std::size_t index = 0; index < _rankedWeeks.size(); ++index) {
            const std::size_t place = index * positions + static_cast<std::size_t>(player.positionID);
            if (seen < _firstSifted[place])
                continue;
            const int week = _rankedWeeks[index];
            std::vector<Cumulative>& holders = _rankedTeamWeeks[index]->orderStatistics[player.positionID];
            // Ordering against a player certain to score nothing changes neither side, to the last bit, so such a
            // player is passed over where his distribution is known, and a holder that nobody has reached yet can
            // simply take the next. The smaller that leaves the last holder is nobody's, so only the larger is worked
            // out there.
            Cumulative sinking;
            if (noted >= 0) {
                const std::size_t entry = SiftedPosition::entryOf(week, noted);
                if (known.cumulated[entry] == SiftedPosition::UNKNOWN) {
                    known.cumulatives[entry] = Cumulative::of(player.projection->getProbDist(week));
                    known.cumulated[entry] = sameBins(known.cumulatives[entry].upTo, Cumulative::zero().upTo)
                                                 ? SiftedPosition::NOBODY
                                                 : SiftedPosition::KNOWN;
                }
                if (known.cumulated[entry] == SiftedPosition::NOBODY)
                    continue;
                sinking = known.cumulatives[entry];
            } else {
                if (!incoming->isWritten[week]) {
                    incoming->cumulatives[week] = Cumulative::of(player.projection->getProbDist(week));
                    incoming->isWritten[week] = true;
                }
                sinking = incoming->cumulatives[week];
            }
            int& filled = _filled[place];
            const int last = static_cast<int>(holders.size()) - 1;
            for (int holder = 0; holder < std::min(filled, last); ++holder)
                putInOrder(holders[holder], sinking);
            if (filled <= last)
                holders[filled++] = sinking;
            else
                holders[last] = F3(holders[last], sinking);
        }
        // The first ranking to sift one of the noted players keeps what he leaves, for the rankings after it.
        if (!_isKeeping[player.positionID] || seen >= _matched[player.positionID])
            continue;
        SiftedPosition& kept = sifted.positions[player.positionID];
        for (std::size_t index = 0; index < _rankedWeeks.size(); ++index) {
            const int week = _rankedWeeks[index];
            const std::size_t place = index * positions + static_cast<std::size_t>(player.positionID);
            if (seen >= _firstSifted[place] && kept.written[week] == seen) {
                std::ranges::copy(_rankedTeamWeeks[index]->orderStatistics[player.positionID],
                                  kept.ranksAfter(week, seen));
                ++kept.written[week];
            }
        }
    }
}

BuildTeamDistribution::Newcomer& BuildTeamDistribution::newcomer(const Projection* projection) {
    const std::uint64_t distributionsSet = Projection::distributionsSet();
    const std::uint64_t releases = Projections::instance().releases();
    if (_newcomersDistributionsSet != distributionsSet || _newcomersReleases != releases) {
        _newcomerCount = 0;
        _nextNewcomer = 0;
        _newcomersDistributionsSet = distributionsSet;
        _newcomersReleases = releases;
    }
    const std::span<Newcomer> held = std::span(_newcomers).first(_newcomerCount);
    if (const auto found = std::ranges::find(held, projection, &Newcomer::projection); found != held.end())
        return *found;
    // The entries are made once and taken again, which writes none of their distributions.
    _newcomers.resize(MOST_NEWCOMERS);
    std::size_t at = _nextNewcomer;
    if (_newcomerCount < MOST_NEWCOMERS)
        at = _newcomerCount++;
    else
        _nextNewcomer = (_nextNewcomer + 1) % MOST_NEWCOMERS;
    Newcomer& made = _newcomers[at];
    made.projection = projection;
    made.isWritten.fill(false);
    return made;
}

void BuildTeamDistribution::forgetRankings(int team) {
    if (holds(_lastRankings, team)) {
        for (RankedPlayers& ranked : _lastRankings[team].positions)
            ranked.isHeld = false;
    }
}

/// A named position whose players are those of the team's last ranking of it, in the same order, keeps the ranks that
/// it left, as long as nothing has put others in their place since. A week that has not been ranked yet ranks every
/// position, and so the others no longer hold what their last ranking left.
void BuildTeamDistribution::chooseRankedPositions(int team, std::span<const RosterPlayer> players,
                                                  const LineupMarks& marks) {
    const std::size_t positions = _plan->depths.size();
    LastRanking& last = growTo(_lastRankings, team);
    last.positions.resize(positions);
    const std::uint64_t distributionsSet = Projection::distributionsSet();
    const std::uint64_t releases = Projections::instance().releases();
    if (marks.isEverything || last.distributionsSet != distributionsSet || last.releases != releases) {
        forgetRankings(team);
        last.distributionsSet = distributionsSet;
        last.releases = releases;
    }
    _playersOf.resize(positions);
    for (std::vector<const Projection*>& held : _playersOf)
        held.clear();
    const std::vector<std::uint8_t>& given = marks.givenPositionFlags;
    for (const RosterPlayer& player : players) {
        const auto positionID = static_cast<std::size_t>(player.positionID);
        if (player.positionID >= 0 && positionID < std::min(positions, given.size()) && given[positionID])
            _playersOf[positionID].push_back(player.projection);
    }
    const bool isEveryWeekRanked =
        std::ranges::all_of(_rankedTeamWeeks, [](const TeamWeek* held) { return held->isRanked; });
    if (!isEveryWeekRanked)
        forgetRankings(team);

    _givenPositions.clear();
    for (const std::size_t positionID : _listedPositions) {
        if (positionID >= given.size() || !given[positionID])
            continue;
        RankedPlayers& ranked = last.positions[positionID];
        if (ranked.isHeld && ranked.players == _playersOf[positionID]) {
            // What the weeks hold is still not what was kept.
            for (TeamWeek* held : _rankedTeamWeeks) {
                if (positionID < MASK_BITS)
                    held->changedPositions |= std::uint64_t{1} << positionID;
            }
            continue;
        }
        _givenPositions.push_back(positionID);
        ranked.players = _playersOf[positionID];
        ranked.isHeld = true;
    }
}

/// A ranking of everything notes the team's players afresh, and keeps no ranks yet, since the distributions may be
/// new. Any other finds, by position, how many of the noted players the roster starts with, and where the noted players
/// hold each of its players; none while a distribution has been set since they were noted, as the players may score
/// otherwise now.
BuildTeamDistribution::Sifted& BuildTeamDistribution::matchSifted(int team, std::span<const RosterPlayer> players,
                                                                  const LineupMarks& marks) {
    const std::vector<int>& depths = _plan->depths;
    Sifted& sifted = growTo(_sifted, team);
    _matched.assign(depths.size(), 0);
    _noted.assign(players.size(), -1);
    if (marks.isEverything || sifted.positions.size() != depths.size()) {
        sifted.positions.resize(depths.size());
        for (SiftedPosition& kept : sifted.positions) {
            kept.players.clear();
            kept.written.fill(0);
        }
        for (std::size_t at = 0; at < players.size(); ++at) {
            const RosterPlayer& player = players[at];
            if (!holds(depths, player.positionID))
                continue;
            std::vector<const Projection*>& noted = sifted.positions[player.positionID].players;
            if (marks.isEverything)
                _noted[at] = static_cast<int>(noted.size());
            noted.push_back(player.projection);
        }
        for (std::size_t positionID = 0; positionID < depths.size(); ++positionID) {
            SiftedPosition& kept = sifted.positions[positionID];
            kept.depth = static_cast<std::size_t>(depths[positionID]);
            const std::size_t size = WEEK_INDEXES * kept.players.size() * kept.depth;
            if (kept.ranks.size() < size)
                kept.ranks.resize(size);
            if (kept.cumulatives.size() < WEEK_INDEXES * kept.players.size())
                kept.cumulatives.resize(WEEK_INDEXES * kept.players.size());
            kept.cumulated.assign(WEEK_INDEXES * kept.players.size(), SiftedPosition::UNKNOWN);
        }
        sifted.distributionsSet = Projection::distributionsSet();
        sifted.isNoted = marks.isEverything;
        return sifted;
    }
    if (!sifted.isNoted || sifted.distributionsSet != Projection::distributionsSet())
        return sifted;

    _seen.assign(depths.size(), 0);
    for (std::size_t at = 0; at < players.size(); ++at) {
        const RosterPlayer& player = players[at];
        if (!holds(depths, player.positionID))
            continue;
        const std::vector<const Projection*>& noted = sifted.positions[player.positionID].players;
        const int seen = _seen[player.positionID]++;
        int& matched = _matched[player.positionID];
        if (matched == seen && seen < std::ssize(noted) && noted[seen] == player.projection)
            ++matched;
        const auto found = std::ranges::find(noted, player.projection);
        if (found != noted.end())
            _noted[at] = static_cast<int>(found - noted.begin());
    }
    return sifted;
}

/// The best of what the slot's positions offer and of what earlier flex slots passed over: for a slot of one position,
/// its rank itself.
const Cumulative& BuildTeamDistribution::bestFor(const TeamWeek& held, const LineupPlan::Slot& slot) {
    const std::vector<std::vector<Cumulative>>& ranks = held.orderStatistics;
    const LineupPlan::Source& first = slot.sources.front();
    if (slot.sources.size() == 1)
        return ranks[first.positionID][first.depth];
    _best = ranks[first.positionID][first.depth];
    for (const LineupPlan::Source& source : std::span(slot.sources).subspan(1)) {
        Cumulative loser = ranks[source.positionID][source.depth];
        Cumulative& carry = _carries[source.carry];
        putInOrder(_best, loser);
        if (_isCarryEmpty[source.carry]) {
            carry = loser;
            _isCarryEmpty[source.carry] = false;
        } else {
            putInOrder(_best, carry);
            carry = F3(loser, carry);
        }
    }
    return _best;
}

/// Each starter is the offer floored at the level and then blurred by the slot's noise.
void BuildTeamDistribution::fillFutureSlots(int team, Week week, TeamWeek& held, const LineupMarks& marks, bool store) {
    const bool isSeason = week.index > NFL_WEEKS;
    std::vector<Distribution>& tree = held.tree;
    _carries.resize(_plan->carries);
    _isCarryEmpty.assign(_plan->carries, true);

    for (int index = 0; index < std::ssize(_plan->lineupSlots); ++index) {
        if (!marks.changedSlots[index])
            continue;
        // Every marked slot takes its offer, in order, since each passes on what it leaves to the flex slots after it.
        const LineupPlan::Slot& slot = _plan->lineupSlots[index];
        const Cumulative& offer = bestFor(held, slot);
        const double replacement = replacementLevel(slot.positionID());
        if (held.isBuilt && !store && held.levels[index] == replacement &&
            sameBins(held.offers[index].upTo, offer.upTo))
            continue;
        held.offers[index] = offer;
        held.levels[index] = replacement;
        _changedEntries[index] = true;
        flag(held, index);

        // The noise reads no bin below the floor, which holds nothing once floored.
        Distribution starter = offer.distribution();
        const int floor = floorBin(slot.positionID(), isSeason);
        F5::floorAt(floor, starter);
        (isSeason ? slot.seasonNoise : slot.weekNoise).apply(starter, floor, tree[index]);

        if (store) {
            const Projections& projections = Projections::instance();
            LeagueDetails& details = LeagueDetails::instance();
            const BinValues& values = projections.getBinValues(slot.positionID(), isSeason);
            details.setStarter(team, week, index, tree[index], F10(tree[index], values), &starter,
                               F10(starter, values));
        }
    }
}

/// The free agents, and so the levels, stay as they are while a team is built, so each position asks once.
double BuildTeamDistribution::replacementLevel(int positionID) {
    double& level = _replacementLevels[positionID];
    if (std::isnan(level))
        level = PseudoPlayers::instance().getPseudoWaiverThreshold(positionID);
    return level;
}

int BuildTeamDistribution::floorBin(int positionID, bool isSeason) {
    int& bin = _floorBins[positionID][isSeason];
    if (bin < 0)
        bin = binOf(replacementLevel(positionID), Projections::instance().getTopBinValues(positionID, isSeason));
    return bin;
}

/// A node is added afresh where one of its two entries changed. Where both hold what they held at `keepAll`, so does
/// the node, since it was their sum then, and it is copied back instead.
void BuildTeamDistribution::sumTree(int team, Week week, TeamWeek& held) {
    std::vector<Distribution>& tree = held.tree;
    const TeamWeek* kept = isMasked(held) && holds(_kept, team) && !_kept[team][week.index].tree.empty()
                               ? &_kept[team][week.index]
                               : nullptr;
    const SumTables& sums = SumTables::instance();
    // A tree built whole sums each level once, one after another; a move's evaluation sums the same few again and
    // again.
    const bool isWhole = !held.isBuilt;
    for (std::size_t node = _plan->lineupSlots.size(), first = 0; node < tree.size(); ++node, first += 2) {
        const bool isChanged = _changedEntries[first] || _changedEntries[first + 1];
        if (isChanged) {
            if (kept && !isFlagged(held.changedEntries, first) && !isFlagged(held.changedEntries, first + 1)) {
                copyEntry(held, *kept, node);
            } else {
                const SumTables::Table& table = sums.level(static_cast<int>(first / 2));
                if (isWhole)
                    F4::runEveryRow(table, tree[first], tree[first + 1], tree[node]);
                else
                    F4::run(table, tree[first], tree[first + 1], tree[node]);
                flag(held, node);
            }
        }
        _changedEntries[node] = isChanged;
    }
    held.isBuilt = true;
}

} // namespace tessellor
