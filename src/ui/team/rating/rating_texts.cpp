/*
 * Turns the settings of a league and the figures of its two analyses into the sentences shown to
 * the user. The opportunity text and the trade sentence depend on their arguments alone, while the
 * waiver sentence also reads the loaded league's provider and round name, so that league must
 * still be the loaded one when it is built. Gains arrive as formatted text and are printed as they
 * came; they become numbers only to be compared with zero.
 */
#include "ui/team/rating/rating_texts.h"

#include "engines/team_rating.h"
#include "league/services/global.h"
#include "league/setup/league_configuration.h"

namespace tessellor {

namespace {

constexpr auto PLAYOFFS_BY_GAMES =
    "Tessellor's only goal is to help you win your championship, not to win every in-season match-up. Tessellor balances your need for regular season wins with optimizing your roster for the playoffs. For example, Tessellor might line up bye weeks against a strong opponent and take the loss that week because of the benefit you have in close match-ups in other weeks. Tessellor might recommend that you pick up players ahead of other teams who are currently injured but are expected to be healthy for your playoffs. The Waiver and Trade Analysis below is based on finding opportunities to improve your team's overall probability to win.";

constexpr auto PLAYOFFS_BY_POINTS =
    "Tessellor's only goal is to help you win your championship, not necessarily to get the most points in the regular season. For example, Tessellor balances your need for regular season points to get you into the playoffs against optimizing your roster for the playoffs. Tessellor might recommend that you pick up players ahead of other teams who are currently injured but are expected to be healthy for your playoffs. The Waiver and Trade Analysis below is based on finding opportunities to improve your team's overall probability to win.";

constexpr auto NO_PLAYOFFS_BY_GAMES =
    "Tessellor's only goal is to help you win your championship, not to win every in-season match-up. For example, Tessellor might line up bye weeks against a strong opponent and take the loss that week because of the benefit you have in close match-ups in other weeks. Tessellor might recommend that you pick up players ahead of other teams who are currently injured but are expected to be healthy for your playoffs. The Waiver and Trade Analysis below is based on finding opportunities to improve your team's overall probability to win.";

constexpr auto NO_PLAYOFFS_BY_POINTS =
    "Tessellor's goal is to help you win your championship. For example, Tessellor might recommend that you pick up players ahead of other teams who are currently injured but are expected to be healthy later in the season. The Waiver and Trade Analysis below is based on finding opportunities to improve your team's overall probability to win, not just your lineup for the current week.";

} // namespace

// The two flags pick one of four fixed texts: with playoffs and a season not decided by points,
// for example, it is PLAYOFFS_BY_GAMES.
QString opportunityText(bool hasPlayoffs, bool isDecidedByPoints) {
    if (hasPlayoffs)
        return isDecidedByPoints ? PLAYOFFS_BY_POINTS : PLAYOFFS_BY_GAMES;
    return isDecidedByPoints ? NO_PLAYOFFS_BY_POINTS : NO_PLAYOFFS_BY_GAMES;
}

QString formatArray(const QStringList& gains) {
    QString text;
    for (int index = 0; index < gains.size(); ++index) {
        // The separator goes before every gain but the first. Of three gains, index 1 gets a comma
        // and index 2, the last, gets "and"; of two, index 1 is already the last. An empty list
        // gives an empty text.
        if (index > 0)
            text += index + 1 == gains.size() ? " and " : ", ";
        text += gains[index] + '%';
    }
    return text;
}

QString waiverSentence(const TeamRating& rating) {
    QStringList gains = rating.waiverGains;
    // A round whose best move adds nothing improves nothing.
    gains.removeIf([](const QString& gain) { return !(gain.toDouble() > 0); });
    // This comes before the choice by provider, so it holds for CBS leagues too, and gains[0]
    // below always exists.
    if (gains.isEmpty())
        return "Tessellor's Waiver Recommendations tool found no move that improves your overall probability to win.";
    // The gains themselves matter here only for the check above: this sentence lists none of them
    // and gives totalWaiverGain alone.
    if (LeagueConfiguration::instance().leagueProvider() == LeagueProvider::CBS)
        return "Tessellor's Waiver Recommendations tool found that the top three moves you can make improve your "
               "probability to win by an average of " +
               rating.totalWaiverGain + "%.";
    const QString round = Global::getRoundName().toLower();
    // A single gain needs neither "respectively" nor a total.
    if (gains.size() == 1)
        return "Tessellor's Waiver Recommendations tool found 1 " + round +
               " that improves your overall probability to win by " + gains[0] + "%.";
    // Gains of "1.20", "0" and "0.50" are counted as 2 and listed as "1.20% and 0.50%". The total
    // is printed as the rating holds it, not added up again here.
    return "Tessellor's Waiver Recommendations tool found " + QString::number(gains.size()) + ' ' + round +
           "s that improve your overall probability to win by " + formatArray(gains) +
           " respectively, for a total improvement of " + rating.totalWaiverGain + "%.";
}

QString tradeSentence(int partners) {
    // Verb and noun change together to fit "found there" below. Zero takes the plural: "are 0
    // teams".
    const QString found = partners == 1
                              ? "is 1 team that would be a good trading partner"
                              : "are " + QString::number(partners) + " teams that would be good trading partners";
    return "Tessellor's Trade Finder tool explored 1x1 trades and found there " + found +
           " because of complementary strengths and weaknesses. Exploring 2x2 trades in the Trade Finder is likely to "
           "find additional good trading partners.";
}

} // namespace tessellor
