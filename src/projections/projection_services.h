#pragma once

#include "platform/signal.h"
#include "projections/blended_projections.h"
#include "projections/daily_fantasy/accuscore.h"
#include "projections/daily_fantasy/dfs_info.h"
#include "projections/daily_fantasy/rotowire.h"
#include "projections/fantasy_points.h"
#include "projections/feeds/college_profiles.h"
#include "projections/feeds/injury_feed.h"
#include "projections/feeds/player_news.h"
#include "projections/import_stat_projections.h"
#include "projections/intermediate_projections.h"
#include "projections/projection_customizations.h"
#include "projections/stat_projections.h"
#include "server/account_setup.h"

namespace tessellor {

/// Ties the projections to the account for as long as it lives: the blend is stored with the account's set-up, and a
/// sign-off drops the blend and the documents.
class AccountProjections final : public StoredBlend {
public:
    AccountProjections();
    ~AccountProjections() override;

    void useDefault() override;
    void useStored(const std::vector<double>& percents) override;
    std::optional<std::vector<double>> fractionsToStore() const override;

private:
    Subscription _signOff;
};

/// The single instances of this library, in the order in which they are made. It needs the `ServerServices`.
struct ProjectionServices {
    /// Drops every request and retry under way, as when a league load ends or is replaced.
    static void cancelLoads();

    StatProjections statProjections;
    ProjectionCustomizations blend;
    ActualStatistics actualStatistics;
    BlendedProjections blendedProjections;
    IntermediateProjections station;
    ConvertProjectedStatsToFPs conversion;

    dfsInfo dailyFantasy;
    AccuScore accuScore;
    RotoWire rotoWire;
    ImportStatProjections importer;

    InjuryFeeds injuries;
    NivellaInjuryFeed injuryFeed;
    Rotowire playerNews;
    Veyrac collegeProfiles;

    AccountProjections account;
};

} // namespace tessellor
