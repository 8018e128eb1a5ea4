/*
 * Turns the free agents of each position into averaged pseudo players, one for each band of ranks,
 * and derives the weekly points that a freely available player is worth. `findPseudoPlayerOrder`
 * comes first: it sets the order and the depths, and most loops here run up to those depths. Each
 * pseudo player is stored twice, as a player in `LeagueConfiguration` and as a record in
 * `Projections`. To try out a pickup, a caller removes a free agent from the bands and later
 * inserts him again; `_kept` carries the exact former values between the two calls. Whatever
 * averages or deletes pseudo players in between drops that copy.
 */
#include "simulator/pseudo_players.h"

#include "league/results/projections.h"
#include "league/setup/league_configuration.h"
#include "platform/lists.h"
#include "simulator/distribution_math.h"
#include "simulator/free_agents.h"
#include "simulator/pseudo_player_order.h"

#include <algorithm>

namespace tessellor {

namespace {

/// The replacement level is the mean of this many free agents.
constexpr int THRESHOLD_PLAYERS = 3;

int bandSize() {
    return static_cast<int>(LeagueConfiguration::instance().teams().size());
}

// Rank 0 is the front of the position's list. Callers do not compare the rank with the length of
// the list, so `getFreeAgent` has to answer for ranks past its end.
const Projection& freeAgentAt(int positionID, int rank) {
    return Projections::instance().record(FreeAgents::instance().getFreeAgent(positionID, rank).playerID);
}

std::vector<const Projection*> bandMembers(int positionID, int depth, std::optional<int> excludedRank) {
    // Leaving out one of the first band moves every later band down by one rank. With 10 teams and
    // rank 3 excluded, band 0 takes ranks 0 to 10 without 3, and band 1 takes 11 to 20.
    const int shift = excludedRank ? 1 : 0;
    const int first = depth == 0 ? 0 : depth * bandSize() + shift;
    std::vector<const Projection*> members;
    for (int rank = first; rank < (depth + 1) * bandSize() + shift; ++rank) {
        // An empty optional equals no rank, so without an exclusion nobody is skipped.
        if (rank != excludedRank)
            members.push_back(&freeAgentAt(positionID, rank));
    }
    return members;
}

/// The expected points provided that he plays. What bin 0 holds beyond that proviso counts a quarter of bin 1.
double pointsWhenPlaying(const Distribution& distribution, double probabilityZero, const BinValues& values) {
    // Somebody who is certain not to play would make the divisor below zero.
    if (probabilityZero >= 1)
        return 0;
    // With 0.3 in bin 0, a `probabilityZero` of 0.2 and a bin 1 worth 4 points, the second term is
    // 0.1 * 4 / 4 = 0.1, and the sum is divided by 0.8.
    return (F10(distribution, values) + (distribution[0] - probabilityZero) * values[1] / 4) / (1 - probabilityZero);
}

void computePseudoPlayer(int positionID, int depth, std::optional<int> excludedRank) {
    LeagueConfiguration& league = LeagueConfiguration::instance();
    const QString playerID = PseudoPlayers::getPseudoPlayerID(positionID, depth, excludedRank);
    const QString name = PseudoPlayers::getPseudoPlayerName(positionID, depth, excludedRank);
    league.setPlayer(playerID, {.name = name, .positionID = positionID, .nflTeam = "", .playerID = playerID});

    const std::vector<const Projection*> members = bandMembers(positionID, depth, excludedRank);
    // Taken from the members rather than from `bandSize()`, so the mean stays right whatever
    // number the band yields.
    const auto count = static_cast<double>(members.size());
    const BinValues& values = Projections::instance().getBinValues(positionID);
    Projection& pseudo = Projections::instance().record(playerID);
    double season = 0;
    for (const int week : league.allFutureWeeks()) {
        Distribution mean{};
        double probabilityZero = 0;
        for (const Projection* member : members) {
            probabilityZero += member->getProbZero(week);
            for (int bin = 0; bin < BINS; ++bin)
                mean[bin] += member->getProbDist(week)[bin];
        }
        probabilityZero /= count;
        for (double& probability : mean)
            probability /= count;

        const double points = pointsWhenPlaying(mean, probabilityZero, values);
        pseudo.setProbDist(week, mean);
        pseudo.setProbZero(week, probabilityZero);
        pseudo.setFantasyPoints(week, points);
        // Weeks after the league's last one get a projection of their own but stay out of the
        // season total.
        season += week <= league.lastWeek() ? points : 0;
    }
    // Both later years are given this season's total as well.
    for (const int week : {SEASON_TOTAL_WEEK, NEXT_YEAR_WEEK, YEAR_PLUS_TWO_WEEK})
        pseudo.setFantasyPoints(week, season);
}

/// Exchanges one member of the band that `pseudo` averages; a negative `share` exchanges him back.
void exchangeMember(Projection& pseudo, const Projection& leaving, const Projection& joining, double share) {
    // A mean over n members changes by (joining - leaving) / n when one is exchanged, so no other
    // member has to be read. With a share of 0.1, a bin at 0.30 becomes 0.33 if the joining player
    // has 0.5 there and the leaving one 0.2. Fantasy points are not touched.
    for (const int week : LeagueConfiguration::instance().allFutureWeeks()) {
        Distribution distribution = pseudo.getProbDist(week);
        for (int bin = 0; bin < BINS; ++bin)
            distribution[bin] += share * (joining.getProbDist(week)[bin] - leaving.getProbDist(week)[bin]);
        pseudo.setProbDist(week, distribution);
        pseudo.setProbZero(week,
                           pseudo.getProbZero(week) + share * (joining.getProbZero(week) - leaving.getProbZero(week)));
    }
}

} // namespace

QString PseudoPlayers::getPseudoPlayerID(int positionID, int depth, std::optional<int> excludedRank) {
    const QString plain = QString::number(positionID) + 'p' + QString::number(depth) + 'p';
    // Deeper bands are the same whichever member of the first band is left out, so they share one
    // variant ending in 0. For position 4, excluding rank 3 gives "4p0p3" and "4p1p0"; without an
    // exclusion they are "4p0p" and "4p1p".
    return excludedRank ? plain + QString::number(depth == 0 ? *excludedRank : 0) : plain;
}

QString PseudoPlayers::getPseudoPlayerName(int positionID, int depth, std::optional<int> excludedRank) {
    const QString plain = LeagueConfiguration::instance().getPositionName(positionID) + QString::number(depth + 1);
    return excludedRank ? plain + '_' + QString::number(depth == 0 ? *excludedRank + 1 : 0) : plain;
}

// Forgets only what this object holds; the players and their projections stay until
// `removeAllPseudoPlayers`.
void PseudoPlayers::clear() {
    _kept.isKept = false;
    _order.clear();
    _depths.clear();
    _thresholds.clear();
    _orderCalculated = false;
}

const PseudoPlayerOrder& PseudoPlayers::findPseudoPlayerOrder() {
    LeagueConfiguration& league = LeagueConfiguration::instance();
    _order.clear();
    _depths.assign(league.positions().size(), 0);
    for (int team = 0; team < league.numOfTeams(); ++team) {
        const std::vector<int>& positions = _order.emplace_back(planOpenPlaces(team));
        // The neediest team sets the depth: if three teams plan 2, 3 and 1 players at a position,
        // it needs 3 pseudo players.
        for (const int position : positions)
            _depths.at(position) =
                std::max(_depths.at(position), static_cast<int>(std::ranges::count(positions, position)));
    }

    // Must be set before the loop, because `computeThreshold` reads it to skip the ranks that will
    // be drafted.
    _orderCalculated = true;
    for (const int position : league.usedPositionIDs()) {
        for (int depth = 0; depth < depthOf(position); ++depth)
            createPseudoPlayer(position, depth);
        computeThreshold(position);
    }
    return _order;
}

QString PseudoPlayers::createPseudoPlayer(int positionID, int depth, std::optional<int> excludedRank) {
    QString playerID = getPseudoPlayerID(positionID, depth, excludedRank);
    // New projections empty the store but leave the league's players, so both must know him.
    if (!LeagueConfiguration::instance().getPlayer(playerID) || !Projections::instance().find(playerID)) {
        // The kept copy may belong to the band about to be averaged, and putting it back would
        // overwrite the new values.
        _kept.isKept = false;
        computePseudoPlayer(positionID, depth, excludedRank);
    }
    return playerID;
}

void PseudoPlayers::updatePseudoPlayers(int positionID, std::optional<int> excludedRank) {
    _kept.isKept = false;
    for (int depth = 0; depth < depthOf(positionID); ++depth)
        computePseudoPlayer(positionID, depth, excludedRank);
}

// The order, depths and thresholds remain, so `depthOf` goes on counting these pseudo players
// until they are created again.
void PseudoPlayers::removeAllPseudoPlayers() {
    _kept.isKept = false;
    LeagueConfiguration::instance().removePseudoPlayers();
    Projections::instance().removePseudoPlayers();
}

void PseudoPlayers::removeFreeAgentFromPseudoPlayers(int positionID, const QString& playerID) {
    // Has to precede the shift, which overwrites the values to be kept. There is room for one
    // removal only: a second one replaces the first.
    keepBands(positionID, playerID);
    shiftBands(positionID, playerID, 1);
}

void PseudoPlayers::insertFreeAgentIntoPseudoPlayers(int positionID, const QString& playerID) {
    // Adding back what was taken away would leave the last bits changed, and repeated advice would drift.
    if (!putBackBands(positionID, playerID))
        shiftBands(positionID, playerID, -1);
}

double PseudoPlayers::getPseudoWaiverThreshold(int positionID) {
    // The test is whether a value is stored, so a threshold of 0 is not computed again.
    if (!growTo(_thresholds, positionID) || FreeAgents::instance().getResetPseudoWaiverThreshold(positionID))
        computeThreshold(positionID);
    return _thresholds[positionID].value_or(0);
}

int PseudoPlayers::depthOf(int positionID) const {
    return holds(_depths, positionID) ? _depths[positionID] : 0;
}

int PseudoPlayers::firstShiftedDepth(int positionID, const QString& playerID) const {
    // With 10 teams, rank 23 lies in band 2. A negative rank is treated as rank 0, so the shift
    // then starts at the first band.
    return std::max(0, FreeAgents::instance().rankOf(positionID, playerID)) / bandSize();
}

bool PseudoPlayers::joinsAsKept(int positionID) const {
    // Equal lengths keep the index below within the list, and also reveal that the depth has
    // changed since the removal.
    if (std::ssize(_kept.joining) != std::max(0, depthOf(positionID) - _kept.firstDepth))
        return false;
    for (int depth = _kept.firstDepth; depth < depthOf(positionID); ++depth) {
        if (freeAgentAt(positionID, (depth + 1) * bandSize()).playerID() != _kept.joining[depth - _kept.firstDepth])
            return false;
    }
    return true;
}

/// From the band that holds the player down, each band loses one member and gains the best of the band below.
void PseudoPlayers::shiftBands(int positionID, const QString& playerID, double direction) const {
    Projections& projections = Projections::instance();
    const Projection* leaving = &projections.record(playerID);
    for (int depth = firstShiftedDepth(positionID, playerID); depth < depthOf(positionID); ++depth) {
        // Ranks still count the leaving player, so this is the best of the next band. With 10
        // teams and rank 3 leaving, band 0 gains rank 10; band 1 then loses rank 10 and gains rank
        // 20.
        const Projection& joining = freeAgentAt(positionID, (depth + 1) * bandSize());
        exchangeMember(projections.record(getPseudoPlayerID(positionID, depth)), *leaving, joining,
                       direction / bandSize());
        leaving = &joining;
    }
}

void PseudoPlayers::keepBands(int positionID, const QString& playerID) {
    Projections& projections = Projections::instance();
    _kept.isKept = true;
    _kept.positionID = positionID;
    _kept.playerID = playerID;
    _kept.firstDepth = firstShiftedDepth(positionID, playerID);
    _kept.weeks = LeagueConfiguration::instance().allFutureWeeks();
    _kept.joining.clear();
    _kept.distributions.clear();
    _kept.probabilitiesZero.clear();
    for (int depth = _kept.firstDepth; depth < depthOf(positionID); ++depth) {
        _kept.joining.push_back(freeAgentAt(positionID, (depth + 1) * bandSize()).playerID());
        const Projection& pseudo = projections.record(getPseudoPlayerID(positionID, depth));
        for (const int week : _kept.weeks) {
            _kept.distributions.push_back(pseudo.getProbDist(week));
            _kept.probabilitiesZero.push_back(pseudo.getProbZero(week));
        }
    }
}

bool PseudoPlayers::putBackBands(int positionID, const QString& playerID) {
    const bool isRightAfterRemoval = _kept.isKept && _kept.positionID == positionID && _kept.playerID == playerID &&
                                     _kept.firstDepth == firstShiftedDepth(positionID, playerID) &&
                                     _kept.weeks == LeagueConfiguration::instance().allFutureWeeks() &&
                                     joinsAsKept(positionID);
    // The copy serves once, whether or not it fits; another insertion shifts the bands instead.
    _kept.isKept = false;
    if (!isRightAfterRemoval)
        return false;
    Projections& projections = Projections::instance();
    // One running index is enough because the loops nest as in `keepBands`, depth outside and week
    // inside. With 4 weeks, the second week of the second kept band is entry 5.
    std::size_t kept = 0;
    for (int depth = _kept.firstDepth; depth < depthOf(positionID); ++depth) {
        Projection& pseudo = projections.record(getPseudoPlayerID(positionID, depth));
        for (const int week : _kept.weeks) {
            pseudo.setProbDist(week, _kept.distributions[kept]);
            pseudo.setProbZero(week, _kept.probabilitiesZero[kept]);
            ++kept;
        }
    }
    return true;
}

void PseudoPlayers::computeThreshold(int positionID) {
    const LeagueConfiguration& league = LeagueConfiguration::instance();
    // With 10 teams and a depth of 2, ranks 20 to 22 are averaged. Before an order exists, the
    // best three free agents are.
    const int firstUndrafted = _orderCalculated ? depthOf(positionID) * league.numOfTeams() : 0;
    double points = 0;
    for (int rank = firstUndrafted; rank < firstUndrafted + THRESHOLD_PLAYERS; ++rank)
        points += freeAgentAt(positionID, rank).getFantasyPoints(SEASON_TOTAL_WEEK);

    // The current week counts as left: in week 5 of 17, 13 remain, and season totals adding up to
    // 390 give 390 / 3 / 13 = 10 points a week.
    const int weeksLeft = league.lastWeek() - std::max(0, league.nflWeek() - 1);
    growTo(_thresholds, positionID) = weeksLeft > 0 ? points / THRESHOLD_PLAYERS / weeksLeft : 0;
    // Without this, `getPseudoWaiverThreshold` would compute the value anew on every call.
    FreeAgents::instance().setResetPseudoWaiverThreshold(positionID, false);
}

} // namespace tessellor
