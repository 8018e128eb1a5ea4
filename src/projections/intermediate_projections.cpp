/*
 * Turns the providers' stat documents into one blended projection for each league player. `run`
 * first indexes the sport data's players by the ID that the league uses, then gathers a player's
 * periods from the providers in the blend, averages them week by week and files the result in
 * `BlendedProjections`, with weeks already played in `ActualStatistics`. Documents count periods
 * from 0 and the league counts weeks from 1, so `byLeagueWeek` shifts the projections once and the
 * blending works in league weeks.
 */
#include "projections/intermediate_projections.h"

#include "league/calendar/week.h"
#include "league/setup/league_configuration.h"
#include "league/sport/team_codes.h"
#include "projections/blended_projections.h"
#include "projections/projection_customizations.h"
#include "projections/stat_projections.h"

#include <algorithm>

namespace tessellor {
namespace {

/// The providers project whole seasons of this many games.
constexpr double GAMES_PER_SEASON = 16;

// Null stands both for a provider without a document and for a document without the player.
const StatVectors* findInDocument(int provider, const QString& statsID) {
    const StatDocument* document = StatProjections::instance().getStatProjections(provider);
    if (!document)
        return nullptr;
    const auto found = document->find(statsID);
    return found == document->end() ? nullptr : &found->second;
}

/// Files a document's periods under the league's weeks. Future seasons shrink to the games that the league plays.
StatVectors byLeagueWeek(const StatVectors& periods) {
    const LeagueConfiguration& league = LeagueConfiguration::instance();
    StatVectors weeks;
    for (const int week : league.allWeeks()) {
        if (week <= NFL_WEEKS) {
            weeks.appendAt(week, periods[week - 1]);
        } else if (week >= weeks.size()) {
            // Seasons are shifted by 2, not 1: week 19 reads entry 17 and week 20 entry 18.
            const StatVector season = periods[week - 2];
            std::vector<double> scaled(season.begin(), season.end());
            // With a last week of 14 the factor is 13/16, so 160 yards become 130.
            for (double& stat : scaled)
                stat = stat * (league.lastWeek() - 1) / GAMES_PER_SEASON;
            weeks.appendAt(week, scaled);
        }
    }
    return weeks;
}

std::size_t statCount(const Player& player) {
    const SportInfo& sport = SportInfo::instance();
    const qsizetype type =
        sport.positionTypes.indexOf(LeagueConfiguration::instance().getPositionType(player.positionID));
    return type >= 0 && type < std::ssize(sport.positionTypeStats) ? sport.positionTypeStats[type].size() : 0;
}

/// The weighted mean over the providers that have the week; empty when none has.
void blendWeek(const IntermediateProjections::ByProvider& sources, int week, std::vector<double>& blend) {
    const ProjectionCustomizations& mix = ProjectionCustomizations::instance();
    blend.clear();
    // What remains of the whole without the providers that lack this week. With shares 0.5, 0.3
    // and 0.2 and the third absent it ends at 0.8, so stats of 10 and 20 give (5 + 6) / 0.8 =
    // 13.75. When all are absent, `blend` is empty and nothing is divided.
    double share = 1;
    for (const int provider : mix.usedProjectionProviderIDs()) {
        const double fraction = mix.projectionProviderPercentages()[provider];
        const auto source = sources.find(provider);
        const StatVector stats = source == sources.end() ? StatVector() : source->second[week];
        if (stats.empty())
            share -= fraction;
        // Grows with zeros to the longest list. A shorter list adds nothing to the further stats,
        // yet its provider keeps its share in them.
        blend.resize(std::max(blend.size(), stats.size()));
        for (std::size_t i = 0; i < stats.size(); ++i)
            blend[i] += stats[i] * fraction;
    }
    if (share != 1) {
        for (double& stat : blend)
            stat /= share;
    }
}

void blendPlayer(const QString& leagueID, const IntermediateProjections::ByProvider& sources,
                 const StatVectors* played) {
    const LeagueConfiguration& league = LeagueConfiguration::instance();
    StatVectors blended;
    StatVectors actual;
    std::vector<double> blend;
    for (const int week : league.allWeeks()) {
        if (week < blended.size())
            continue;
        blendWeek(sources, week, blend);
        // No provider has the week, so it gets a zero for each stat of the position type. The
        // player is in the league, as `getIntermediateProjection` has checked before `run` comes
        // here.
        if (blend.empty())
            blend.resize(statCount(*league.getPlayer(leagueID)));
        // `played` comes straight from a document, hence `week - 1`. The projection of a played
        // week keeps its length but turns to zeros, so the week's stats stand in the actual list
        // alone.
        if (played && !(*played)[week - 1].empty()) {
            actual.appendAt(week, (*played)[week - 1]);
            std::ranges::fill(blend, 0);
        }
        blended.appendAt(week, blend);
    }
    BlendedProjections::instance().setBlendedProjection(leagueID, std::move(blended));
    ActualStatistics::instance().setActualStatistics(leagueID, std::move(actual));
}

} // namespace

IntermediateProjections::IntermediateProjections()
    : _leagueClearing(LeagueConfiguration::instance().clearing.connect([this] { clear(); })) {}

void IntermediateProjections::run() {
    BlendedProjections::instance().clear();
    // Must come before the loop, whose lookups by league ID go through this index.
    indexPlayers();
    for (const auto& [leagueID, player] : LeagueConfiguration::instance().Players()) {
        // An empty map still counts as a value, so a player whom no provider knows is blended to
        // zeros. A value also means that `getPlayer` below is not null.
        if (const std::optional<ByProvider> sources = getIntermediateProjection(leagueID)) {
            const QString statsID = getPlayer(leagueID)->IDs.value(0);
            blendPlayer(leagueID, *sources, findInDocument(ActualStatistics::actualStatisticsIndex(), statsID));
        }
    }
}

void IntermediateProjections::clear() {
    _playerIndexes.clear();
    ManualConstants::instance().clear();
    BlendedProjections::instance().clear();
}

int IntermediateProjections::getStatsIDIndex() {
    const QString scheme = LeagueProvider::playerIDScheme(LeagueConfiguration::instance().leagueProvider());
    return static_cast<int>(SportInfo::instance().availableIDs.indexOf(scheme));
}

const SportInfo::Player* IntermediateProjections::getPlayer(const QString& leagueID) const {
    const std::vector<SportInfo::Player>& players = SportInfo::instance().players;
    const int index = _playerIndexes.value(leagueID, -1);
    return index >= 0 && index < std::ssize(players) ? &players[index] : nullptr;
}

std::optional<IntermediateProjections::ByProvider>
IntermediateProjections::getIntermediateProjection(const QString& leagueID) const {
    const SportInfo::Player* player = getPlayer(leagueID);
    if (!player || !LeagueConfiguration::instance().getPlayer(leagueID))
        return std::nullopt;

    const QString statsID = player->IDs.value(0);
    const std::vector<int>& used = ProjectionCustomizations::instance().usedProjectionProviderIDs();
    ByProvider sources;
    for (const int provider : used) {
        if (const StatVectors* periods = findInDocument(provider, statsID))
            sources[provider] = byLeagueWeek(*periods);
    }

    // A trade is judged by one provider at a time. The first provider speaks for any that overlooks a player.
    if (sources.empty() && !used.empty() && ProjectionCustomizations::comparesProviders()) {
        // Filed under the provider in the blend, not under 0, because `blendWeek` looks up only
        // providers with a share. If provider 2 stands alone, the stats from document 0 are
        // entered as those of 2.
        if (const StatVectors* periods = findInDocument(0, statsID))
            sources[used.front()] = byLeagueWeek(*periods);
    }
    return sources;
}

/// On the way, a hand-made league learns its team codes from its team defences.
void IntermediateProjections::indexPlayers() {
    const LeagueConfiguration& league = LeagueConfiguration::instance();
    const std::vector<SportInfo::Player>& players = SportInfo::instance().players;
    const int idSystem = getStatsIDIndex();
    _playerIndexes.clear();
    for (int index = 0; index < std::ssize(players); ++index) {
        const SportInfo::Player& player = players[index];
        // If `idSystem` is -1, `value` gives an empty string for each player and the index stays
        // empty.
        const QString leagueID = player.IDs.value(idSystem);
        if (leagueID.isEmpty())
            continue;
        _playerIndexes.insert(leagueID, index);
        const Player* inLeague = league.getPlayer(leagueID);
        if (inLeague && league.getPositionType(inLeague->positionID) == PositionType::DEFENSE_OR_SPECIAL_TEAM_PLAYER)
            ManualConstants::instance().setDefStatsID(player.team, player.IDs.front().toInt());
    }
}

} // namespace tessellor
