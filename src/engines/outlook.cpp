/*
 * Reads title chances from the playoff table and turns two outlooks into a single gain, the
 * earlier one deciding whether title chance or points are compared.
 */
#include "engines/outlook.h"

#include "league/setup/league_configuration.h"

namespace tessellor {

double titleChance(const PlayoffTable& playoffs, int team) {
    return playoffs.at(LeagueConfiguration::instance().lastWeek() + 1).at(team).at(0);
}

double weightedTitleChance(const PlayoffTable& playoffs, int team) {
    const LeagueConfiguration& league = LeagueConfiguration::instance();
    if (!league.isDynastyLeague())
        return titleChance(playoffs, team);
    return league.dynastyMean(titleChance(playoffs, team), playoffs.at(NEXT_YEAR_WEEK).at(team).at(0),
                              playoffs.at(YEAR_PLUS_TWO_WEEK).at(team).at(0));
}

double Outlook::gainTo(const Outlook& after) const {
    if (!isPointsMode())
        return after.winProb - winProb;
    // From 1500 to 1530 points the gain is 0.02; without points to divide by it is 0.
    return points > 0 ? (after.points - points) / points : 0;
}

} // namespace tessellor
