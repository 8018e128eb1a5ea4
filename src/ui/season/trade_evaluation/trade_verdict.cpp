/*
 * Weighs the opinions of several providers into one verdict and puts it into words. A team's
 * standing is a pair of title chance and points, and such pairs are compared both for one team
 * before and after the trade and between the two teams. Which team is stronger is settled anew for
 * each opinion, so providers may disagree on it.
 */
#include "ui/season/trade_evaluation/trade_verdict.h"

#include <algorithm>
#include <utility>

namespace tessellor {

namespace {

// Pairs compare as the verdict does: by probability, then by points.

std::pair<double, double> before(const TradeProspects& team) {
    return {team.winProbBefore, team.pointsBefore};
}

std::pair<double, double> after(const TradeProspects& team) {
    return {team.winProbAfter, team.pointsAfter};
}

// With the chance level at 0.10, a rise from 500 to 510 points is a help. A chance that falls from
// 0.11 to 0.10 is none, whatever the points do.
bool isHelped(const TradeProspects& team) {
    return after(team) > before(team);
}

/// Team 2, where the two are level.
std::size_t strongerTeam(const ProviderOpinion& teams) {
    return before(teams[0]) > before(teams[1]) ? 0 : 1;
}

bool helpsStronger(const ProviderOpinion& teams) {
    return isHelped(teams[strongerTeam(teams)]);
}

bool weakerOvertakes(const ProviderOpinion& teams) {
    const TradeProspects& stronger = teams[strongerTeam(teams)];
    const TradeProspects& weaker = teams[1 - strongerTeam(teams)];
    return before(weaker) < before(stronger) && after(weaker) > before(stronger);
}

/// In the order of `TradeVerdict`; %1 is the number of providers.
constexpr std::array EXPLANATIONS{
    "Analysis using projections from %1 industry experts unanimously indicates that this trade helps neither team. "
    "Although this is likely a bad trade for both teams involved, it does not negatively impact the rest of the league "
    "and should be allowed.",

    "Analysis indicates that this trade helps each team for at least one of %1 sets of projections. Owners with "
    "differing viewpoints should be allowed to make a trade as long as there is a reasonable chance the trade can help "
    "them.",

    "Analysis using projections from %1 industry experts indicates that this trade might only help the weaker team. A "
    "trade that only helps the weaker team should be allowed as long as it does not make the weaker team the "
    "stronger one, because then it does not substantially impact the rest of the league.",

    "Analysis using projections from %1 industry experts indicates that this trade might significantly help only the "
    "weaker team. A trade that significantly helps one team and only hurts the other team can negatively impact "
    "the rest of the league and should not be allowed.",

    "Analysis using projections from %1 industry experts indicates that this trade might only help the stronger team. "
    "A trade that helps only the stronger team and only hurts the other team can negatively impact the rest of the "
    "league and should not be allowed.",
};

} // namespace

TradeVerdict judgeTrade(const std::vector<ProviderOpinion>& opinions) {
    const auto helps = [&](std::size_t team) {
        return std::ranges::any_of(opinions, [team](const ProviderOpinion& teams) { return isHelped(teams[team]); });
    };
    // The gains may come from different providers: one that helps only team 1 and another that
    // helps only team 2 give HelpsBoth. No opinions at all would give HelpsNeither, which is
    // allowed, so the caller has to check for that first.
    if (helps(0) == helps(1))
        return helps(0) ? TradeVerdict::HelpsBoth : TradeVerdict::HelpsNeither;
    // From here on exactly one team is helped. A single provider under which it gains as the
    // stronger team decides, even if others rank it as the weaker.
    if (std::ranges::any_of(opinions, helpsStronger))
        return TradeVerdict::HelpsStronger;
    return std::ranges::any_of(opinions, weakerOvertakes) ? TradeVerdict::WeakerOvertakes : TradeVerdict::HelpsWeaker;
}

bool isAllowed(TradeVerdict verdict) {
    return verdict != TradeVerdict::WeakerOvertakes && verdict != TradeVerdict::HelpsStronger;
}

QString verdictHeader(TradeVerdict verdict) {
    return isAllowed(verdict) ? "PASS: allow the trade" : "REJECT: veto the trade";
}

QString verdictText(TradeVerdict verdict, int providers) {
    // The verdict's value is the index, so the enum and the texts must keep the same order; at
    // throws for a verdict that has no text.
    return QString(EXPLANATIONS.at(static_cast<std::size_t>(verdict))).arg(providers);
}

} // namespace tessellor
