#include "ui/team/rating/rating_texts.h"

#include "engines/team_rating.h"
#include "league/services/global.h"
#include "league/setup/league_configuration.h"

namespace tessellor {

namespace {

constexpr auto PLAYOFFS_BY_GAMES =
    "Tessellor's only goal is to help you win your championship, not win every in season match-up. Tessellor balances your need for regular season wins with optimizing your roster for the playoffs. For example, Tessellor might lineup bye weeks against a strong opponent and take the loss that week because of the benefit you have in close match-ups other weeks. Tessellor might recommend you pick up players ahead of other teams that are currently injured but are anticipated to be healthy for your playoffs. Waiver and Trade Analysis below is based on finding opportunities to improve your team based on overall probability to win.";

constexpr auto PLAYOFFS_BY_POINTS =
    "Tessellor's only goal is to help you win your championship, not necessarily to get the most points in the regular season. For example, Tessellor balances your need for regular season points to get you into the playoffs verus optimizing your roster for the playoffs.  Tessellor might recommend you pick up players ahead of other teams that are currently injured but are anticipated to be healthy for your playoffs. Waiver and Trade Analysis below is based on finding opportunities to improve your team based on overall probability to win.";

constexpr auto NO_PLAYOFFS_BY_GAMES =
    "Tessellor's only goal is to help you win your championship, not win every in season match-up.  For example, Tessellor might lineup bye weeks against a strong opponent and take the loss that week because of the benefit you have in close match-ups other weeks. Tessellor might recommend you pick up players ahead of other teams that are currently injured but are anticipated to be healthy for your playoffs. Waiver and Trade Analysis below is based on finding opportunities to improve your team based on overall probability to win.";

constexpr auto NO_PLAYOFFS_BY_POINTS =
    "Tessellor's  goal is to help you win your championship.  For example, Tessellor might recommend you pick up players ahead of other teams that are currently injured but are anticipated to be healthy later in the season. Waiver and Trade Analysis below is based on finding opportunities to improve your team based on overall probability to win, not just your lineup for the current week.";

} // namespace

QString opportunityText(bool hasPlayoffs, bool isDecidedByPoints) {
    if (hasPlayoffs)
        return isDecidedByPoints ? PLAYOFFS_BY_POINTS : PLAYOFFS_BY_GAMES;
    return isDecidedByPoints ? NO_PLAYOFFS_BY_POINTS : NO_PLAYOFFS_BY_GAMES;
}

QString formatArray(const QStringList& gains) {
    QString text;
    for (int index = 0; index < gains.size(); ++index) {
        if (index > 0)
            text += index + 1 == gains.size() ? " and " : ", ";
        text += gains[index] + '%';
    }
    return text;
}

QString waiverSentence(const TeamRating& rating, int rounds) {
    if (LeagueConfiguration::instance().leagueProvider() == LeagueProvider::CBS)
        return "Tessellor's Waiver Recommendation tool found the top three moves you can make improve your probability "
               "to win by an average of " +
               rating.totalWaiverGain + "%.";
    return "Tessellor's Waiver Recommendations tool found " + QString::number(rounds) + ' ' + Global::getRoundName() +
           "s that improve your overall probability to win by " + formatArray(rating.waiverGains) +
           " respectively, for a total improvement of " + rating.totalWaiverGain + "%.";
}

QString tradeSentence(int partners) {
    return "Tessellor's Trade Finder tool explored 1x1 trades and found there are " + QString::number(partners) +
           " teams that would be good trading partners because of complimentary strengths and weaknesses. Exploring "
           "2x2 or 3x3 trades is likely to find additional good trading partners.";
}

} // namespace tessellor
