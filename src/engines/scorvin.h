#pragma once

#include "engines/team_rating.h"
#include "platform/signal.h"
#include "platform/single_instance.h"

#include <QString>

namespace tessellor::StaticSeasonCalculator {

/// Rates the user's team, and on request sums up what waivers and trades could do for it.
class Scorvin : public SingleInstance<Scorvin> {
public:
    /// Replaces the rating, from the results of a finished season calculation.
    void run();
    const TeamRating& getTeamRating() const { return _rating; }

    /// Runs both phases of `RecommendWaivers` over every position; their reports carry `pageTag`.
    void startWaiverAnalysis(const QString& pageTag);
    /// The rating holds its waiver gains.
    bool waiverAnalysisCompleted() const { return _waiverAnalysisCompleted; }
    /// The waiver analysis has been completed, whichever page is shown.
    Signal<> waiverAnalysisEnded;

    // The user interface passes every report tagged `PageTag::SCORVIN` to these, before any page sees it.
    void updateDropAnalysisProgress();
    void updateWaiverRecommendationsProgress();

    /// Starts `RecommendTrades` on all one-for-one trades.
    void startTradeFinder();

private:
    TeamRating _rating;
    QString _pageTag;
    bool _waiverAnalysisCompleted = false;
};

} // namespace tessellor::StaticSeasonCalculator
