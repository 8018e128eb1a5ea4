/*
 * Rates the user's team and starts the searches that could improve it. The waiver analysis is a
 * chain of reports: the last one of the drop analysis starts the search, and the last one of the
 * search writes the gains into `_rating`. `run` replaces the whole rating, gains included, so it
 * belongs before the analysis.
 */
#include "engines/scorvin.h"

#include "engines/recommend_trades.h"
#include "engines/recommend_waivers.h"
#include "league/services/display_formats.h"
#include "league/setup/league_configuration.h"
#include "simulator/team_rosters.h"

#include <algorithm>
#include <numeric>
#include <set>

namespace tessellor::StaticSeasonCalculator {

namespace {

constexpr int CBS_MOVES_AVERAGED = 3;

const QString& waiverTypeOf(const QString& site) {
    if (site == LeagueProvider::CBS)
        return WaiverType::CBS_FREE_FOR_ALL;
    return site == LeagueProvider::RTFSPORTS ? WaiverType::RTFS_WAIVER_GROUPS : WaiverType::OTHER_WAIVER_BBID;
}

/// The gain of each round's best move that is still possible after those of the earlier rounds; 0 without one.
std::vector<double> gainsByRound(const std::vector<WaiverMoves>& rounds) {
    // Holds the players added or dropped in earlier rounds. If round one adds P for Q, a second
    // round listing P for R and then S for T yields S for T. The first possible move is taken, so
    // each round must be sorted best first.
    std::set<QString> moved;
    std::vector<double> gains;
    for (const WaiverMoves& round : rounds) {
        const auto best = std::ranges::find_if(round, [&](const WaiverMove& move) {
            return !moved.contains(move.playerID) && !moved.contains(move.droppedPlayerID);
        });
        // A round without a possible move still gets its 0, so that places in the list keep
        // matching rounds.
        gains.push_back(best == round.end() ? 0 : best->gain);
        if (best != round.end())
            moved.insert({best->playerID, best->droppedPlayerID});
    }
    return gains;
}

double meanOfBestMoves(const RecommendWaivers& waivers) {
    WaiverMoves moves = waivers.immediateRecommendations();
    moves.insert(moves.end(), waivers.finalRecommendations().begin(), waivers.finalRecommendations().end());
    std::ranges::stable_sort(moves, std::ranges::greater(), &WaiverMove::gain);
    // The mean divides by what is left here: gains of 0.02 and 0.01 alone give 0.015. Without
    // moves the loop does not run and the mean is 0.
    moves.resize(std::min<std::size_t>(moves.size(), CBS_MOVES_AVERAGED));

    double mean = 0;
    for (const WaiverMove& move : moves)
        mean += move.gain / static_cast<double>(moves.size());
    return mean;
}

QString percentagePoints(double gain) {
    return CompressNumberForUI::convertNumberToString(100 * gain);
}

} // namespace

void Scorvin::run() {
    _rating = TeamRating::of(LeagueConfiguration::instance().myTeamID());
    _waiverAnalysisCompleted = false;
}

// The flag and the tag are set first because the drop analysis may finish within the call, and its
// report already uses `_pageTag`.
void Scorvin::startWaiverAnalysis(const QString& pageTag) {
    _waiverAnalysisCompleted = false;
    _pageTag = pageTag;
    RecommendWaivers::instance().startDropAnalysis(LeagueConfiguration::instance().myTeamID(), pageTag);
}

void Scorvin::updateDropAnalysisProgress() {
    LeagueConfiguration& league = LeagueConfiguration::instance();
    // Reports also arrive while the phase is still under way; only the one after its completion
    // starts the search.
    if (!RecommendWaivers::instance().completed())
        return;
    // The rating speaks of the title alone, so this week's points carry no weight of their own.
    RecommendWaivers::instance().startWaiverRecommendations({.dropPositionIDs = league.usedPositionIDs(),
                                                             .addPositionIDs = league.usedPositionIDs(),
                                                             .waiverType = waiverTypeOf(league.leagueProvider()),
                                                             .currentWeekWeight = 0},
                                                            _pageTag);
}

void Scorvin::updateWaiverRecommendationsProgress() {
    const RecommendWaivers& waivers = RecommendWaivers::instance();
    if (!waivers.completed())
        return;
    const std::vector<double> gains = LeagueConfiguration::instance().leagueProvider() == LeagueProvider::CBS
                                          ? std::vector{meanOfBestMoves(waivers)}
                                          : gainsByRound(waivers.finalRecommendedRounds());

    _rating.waiverGains.clear();
    for (const double gain : gains)
        _rating.waiverGains.push_back(percentagePoints(gain));
    // Summed from the raw gains, so the rounding of the displayed figures does not add up.
    _rating.totalWaiverGain = percentagePoints(std::accumulate(gains.begin(), gains.end(), 0.0));
    // Set before the signal, so that its listeners find the analysis completed.
    _waiverAnalysisCompleted = true;
    waiverAnalysisEnded();
}

void Scorvin::startTradeFinder() {
    LeagueConfiguration& league = LeagueConfiguration::instance();
    TradeSearch search{.positionIDs = league.usedPositionIDs(), .teamIDs = league.teamsInDraft()};
    for (const PlayerOnRoster& entry : TeamRosters::instance().getTeamRoster(league.myTeamID()))
        search.playerIDs.push_back(entry.playerID);

    RecommendTrades& finder = RecommendTrades::instance();
    // Old trades are dropped first, and `calculateRuntime` must precede the start because it hands
    // over the settings.
    finder.clear();
    finder.init();
    finder.calculateRuntime(std::move(search));
    finder.startTradeRecommendations();
}

} // namespace tessellor::StaticSeasonCalculator
