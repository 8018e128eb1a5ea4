/*
 * Turns projected player stats into a chance distribution of fantasy points for each listed player
 * and week. `run` works in three steps that share the player list, the week list and the
 * per-position models: step 0 scores the stats and gathers each position's sums and maximum, step
 * 1 derives noise and bin grids from those, and step 2 spreads each score over its grid. The steps
 * have to run in the order 0, 1, 2. Results go to the `Projections` singleton, from which
 * `renderDistribution` reads them back.
 */
#include "simulator/player_distributions.h"

#include "league/results/league_details.h"
#include "league/results/projections.h"
#include "league/services/event_log.h"
#include "league/setup/league_configuration.h"
#include "league/sport/common_modules.h"
#include "platform/lists.h"
#include "platform/numbers.h"
#include "projections/blended_projections.h"
#include "projections/fantasy_points.h"
#include "simulator/bin_grids.h"
#include "simulator/calculator_store.h"
#include "simulator/distribution_math.h"
#include "simulator/pseudo_players.h"
#include "simulator/team_distributions.h"
#include "simulator/team_rosters.h"

#include <QSet>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace tessellor {

namespace {

/// A position's grid reaches this many standard deviations beyond its best projection.
constexpr double GRID_HEADROOM = 2;

// Exactly one occurrence of either marker makes a copy. `buildDistributions` gives copies their
// base player's distributions instead of working them out.
bool isCopy(const QString& playerID) {
    return playerID.count(u"_oos_") == 1 || playerID.count(u"_inst_") == 1;
}

/// Points that are normal around `mean`, unless an injury leaves the player with none.
Distribution projectedDistribution(double mean, double sd, double probabilityZero, const BinTops& tops) {
    // With a mean of 7, sd 0, `probabilityZero` 0.1 and tops 5 and 10, the cumulative chance is
    // 0.1 + 0.9 * 0 = 0.1 at 5 and 0.1 + 0.9 * 1 = 1 at 10. The branch for sd 0 also avoids a
    // division by zero.
    Cumulative points;
    for (int bin = 0; bin < MAX_BIN; ++bin) {
        const double healthy = sd > 0 ? NormDistTable::phi((tops[bin] - mean) / sd) : (mean <= tops[bin] ? 1 : 0);
        points.upTo[bin] = probabilityZero + (1 - probabilityZero) * healthy;
    }
    // The last bin is open upwards: it takes whatever chance lies beyond the last top read above,
    // so that the whole adds up to 1.
    points.upTo[MAX_BIN] = 1;
    return points.distribution();
}

/// Unlike a projection, a score that lies on a bin's top counts for the bin above. A score of nothing never does, not
/// even on the flat grid of a position that cannot score.
Distribution scoredDistribution(double points, const BinTops& tops) {
    // `upper_bound` finds the first top above the score: with tops 0, 5 and 10, a score of 5 gives
    // bin 2, where a projection of 5 with sd 0 falls in bin 1. Negative scores end up as
    // `ZERO_DIST` too.
    return points > 0 ? certainly(static_cast<int>(std::ranges::upper_bound(tops, points) - tops.begin())) : ZERO_DIST;
}

} // namespace

// The league's points per reference point: sums of 300 and 200 give 1.5, which scales the
// position's noise. A reference sum of 0 makes the ratio infinite or not a number, and 1 stands in
// for it.
double BuildProjectionDistributions::PositionModel::fantasyPointNormalization() const {
    const double ratio = std::abs(pointSum / referenceSum);
    return std::isfinite(ratio) ? ratio : 1;
}

void BuildProjectionDistributions::run(const QString& sport, int step) {
    if (step == 0) {
        listWeeks();
        buildPlayers();
        ConvertProjectedStatsToFPs::InitScoringRules();
        calculateFantasyPoints(sport);
        LeagueConfiguration::instance().transferLineupsToProjections();
    } else if (step == 1) {
        generateConstants();
    } else if (step == 2) {
        buildDistributions();
    }
}

// Several singletons are emptied along with the members, so whoever else reads them loses their
// data as well. Afterwards `run` has to start again at step 0.
void BuildProjectionDistributions::clear() {
    _playerIDs.clear();
    _weeks.clear();
    _positions.clear();
    ConvertProjectedStatsToFPs::clear();
    BuildTeamDistribution::instance().clear();
    Variables::instance().clear();
    TeamRosters::instance().clear();
    LeagueDetails::instance().clear();
}

DataType1 BuildProjectionDistributions::renderDistribution(const QString& playerID, int week) const {
    const LeagueConfiguration& league = LeagueConfiguration::instance();
    const Player* player = league.getPlayer(playerID);
    if (!player)
        return {ZERO_DIST, {}};

    Projections& projections = Projections::instance();
    const int position = player->positionID;
    const bool isSeason = week > NFL_WEEKS;
    DataType1 shown{projections.getPlayerProbDist(playerID, week), projections.getBinValues(position, isSeason)};
    if (week != league.nflWeek()) {
        // Beyond the last week the accuracy grows with the root of the season's length: 5 points
        // and a last week of 16 give 5 * 4 = 20.
        const double sd =
            projections.getAccuracy(position) * (week > league.lastWeek() ? std::sqrt(league.lastWeek()) : 1);
        shown.probs = F5::run(sd, PseudoPlayers::instance().getPseudoWaiverThreshold(position), shown.probs,
                              shown.binVals, projections.getTopBinValues(position, isSeason));
    }
    return shown;
}

// Throws `std::out_of_range` for an unknown position or week, and for any week before step 1 has
// filled the noise model.
double BuildProjectionDistributions::getVariance(int positionID, int week) const {
    return _positions.at(positionID).noise.variance.at(week);
}

void BuildProjectionDistributions::listWeeks() {
    const LeagueConfiguration& league = LeagueConfiguration::instance();
    _weeks = league.allFutureWeeks();
    if (league.isKeeperLeague() && !contains(_weeks, NEXT_YEAR_WEEK))
        _weeks.insert(_weeks.end(), {NEXT_YEAR_WEEK, YEAR_PLUS_TWO_WEEK});
}

void BuildProjectionDistributions::buildPlayers() {
    LeagueConfiguration& league = LeagueConfiguration::instance();
    const std::vector<int>& usedPositions = league.usedPositionIDs();

    _playerIDs.clear();
    for (const auto& [playerID, player] : league.Players()) {
        if (contains(usedPositions, player.positionID) && BlendedProjections::instance().getBlendedProjection(playerID))
            _playerIDs.push_back(playerID);
    }
    // Taken before copies are appended, which puts these behind their base players in the list.
    // `buildDistributions` goes through it in order and needs the base's distributions finished
    // when it reaches a copy.
    const QSet<QString> plainIDs(_playerIDs.begin(), _playerIDs.end());
    for (const auto& [playerID, player] : league.Players()) {
        if (isCopy(playerID) && plainIDs.contains(basePlayerID(playerID)))
            _playerIDs.push_back(playerID);
    }
}

void BuildProjectionDistributions::calculateFantasyPoints(const QString& sport) {
    // Starting from fresh models keeps a repeated step 0 from adding to earlier sums and maxima.
    // The index is the position ID.
    _positions.assign(LeagueConfiguration::instance().positions().size(), {});
    QString log = "\r\nPlayerID,SeasonFantasyPoints\r\n";
    for (const QString& playerID : _playerIDs)
        log += "\r\n" + playerID + ',' + numberToText(scorePlayer(sport, playerID));
    EventLog::instance().append(log);
}

/// Stores the player's points of every week, and returns their sum over what is left of this season.
double BuildProjectionDistributions::scorePlayer(const QString& sport, const QString& playerID) {
    const LeagueConfiguration& league = LeagueConfiguration::instance();
    Projections& projections = Projections::instance();
    // A copy is scored from its base player's stats, but under its own position and into its own
    // record.
    const QString baseID = basePlayerID(playerID);
    const int positionID = league.getPlayer(playerID)->positionID;
    const auto pointsOf = [&](StatVector stats) {
        return ConvertProjectedStatsToFPs::convertProjectedStatsToFPs(sport, positionID, stats);
    };

    if (const StatVectors* actual = ActualStatistics::instance().getActualStatistics(baseID)) {
        for (int week = 1; week <= league.lastWeek(); ++week) {
            if (!(*actual)[week].empty())
                projections.setActualFantasyPoints(playerID, week, pointsOf((*actual)[week]));
        }
    }

    // Not tested for null, because `buildPlayers` lists only players with a blended projection and
    // copies of those.
    const StatVectors& blended = *BlendedProjections::instance().getBlendedProjection(baseID);
    Projection& projection = projections.record(playerID);
    PositionModel& position = _positions.at(positionID);
    double season = 0;
    for (const int week : _weeks) {
        if (blended[week].empty())
            throw std::runtime_error("A player has no projection for week " + std::to_string(week) + ".");
        const double points = pointsOf(blended[week]);
        projection.setFantasyPoints(week, points);

        const bool isThisSeason = week <= league.lastWeek();
        if (isThisSeason)
            season += points;
        // Once this season is over, the next two are all there is to size the grids by.
        if (isThisSeason || _weeks.front() > league.lastWeek()) {
            position.maxFantasyPoints = std::max(position.maxFantasyPoints, points);
            // A week without a reference is left out of both sums, so that the ratio compares like
            // with like: points 12 and 9 against references 10 and NaN give 12 / 10, not 21 / 10.
            if (const double reference = blended[week].front(); !std::isnan(reference)) {
                position.pointSum += points;
                position.referenceSum += reference;
            }
        }
    }
    projection.setFantasyPoints(SEASON_TOTAL_WEEK, season);
    return season;
}

void BuildProjectionDistributions::generateConstants() {
    const LeagueConfiguration& league = LeagueConfiguration::instance();
    std::vector<double> tops;
    for (int positionID = 0; positionID < std::ssize(_positions); ++positionID) {
        PositionModel& position = _positions[positionID];
        position.noise = NoiseModel::of(league.getBaseProviderPosId(positionID), position.fantasyPointNormalization(),
                                        league.nflWeek(), league.lastWeek());
        Projections::instance().setAccuracy(positionID, position.noise.accuracy);
        // The noise model leaves the last week's spread at 0 once that week is no longer ahead,
        // and then the accuracy sets the headroom. With a best projection of 30, a spread of 4 and
        // an accuracy of 6, the grid's top is 30 + 2 * 6 = 42.
        const double widestSpread = std::max(position.noise.variance[league.lastWeek()], position.noise.accuracy);
        tops.push_back(position.maxFantasyPoints + GRID_HEADROOM * widestSpread);
    }
    buildBinGrids(std::move(tops));
}

void BuildProjectionDistributions::buildDistributions() const {
    Projections& projections = Projections::instance();
    for (const QString& playerID : _playerIDs) {
        if (!isCopy(playerID)) {
            buildPlayerDistributions(playerID);
            continue;
        }
        const Projection& base = projections.record(basePlayerID(playerID));
        Projection& copy = projections.record(playerID);
        for (const int week : _weeks) {
            copy.setProbZero(week, base.getProbZero(week));
            copy.setProbDist(week, base.getProbDist(week));
        }
    }
}

void BuildProjectionDistributions::buildPlayerDistributions(const QString& playerID) const {
    const LeagueConfiguration& league = LeagueConfiguration::instance();
    const Player* player = league.getPlayer(playerID);
    if (!player)
        return;

    Projections& projections = Projections::instance();
    Projection& projection = projections.record(playerID);
    const NoiseModel& noise = _positions.at(player->positionID).noise;
    const int byeWeek = CommonModules::getByePeriod(player->nflTeam);
    for (const int week : _weeks) {
        const BinTops& tops = projections.getTopBinValues(player->positionID, week > NFL_WEEKS);
        // Actual points come first, ahead of the bye week and the projection. The chance of
        // missing the week is then 0, even if the score was 0.
        if (projection.hasActualFantasyPoints(week)) {
            projection.setProbZero(week, 0);
            projection.setProbDist(week, scoredDistribution(projection.getActualFantasyPoints(week), tops));
        } else if (week == byeWeek) {
            projection.setProbZero(week, 1);
            projection.setProbDist(week, ZERO_DIST);
        } else {
            // The current week needs the accuracy, since the noise model fills its spreads only
            // for later weeks and the entry here would be 0. Later spreads grow with the root of
            // the lead: four weeks ahead has twice that of one.
            const double sd = week == league.nflWeek() ? noise.accuracy : noise.variance[week];
            const double injured = noise.probabilityZero[week];
            projection.setProbZero(week, injured);
            projection.setProbDist(week, projectedDistribution(projection.getFantasyPoints(week), sd, injured, tops));
        }
    }
}

} // namespace tessellor
