#pragma once

#include "sites/rtfs/answers.h"
#include "sites/rtfs/players.h"
#include "sites/site_client.h"

#include <map>

namespace tessellor::rtfs {

/// The team that has each overall pick by the draft order, trades aside. Empty until the order is established.
using DraftOrder = std::map<int, int>;

struct LoadedDraft {
    DraftOrder order;
    SiteDraftBoard board;
};

/// Stores the draft's rules, the league's type and roster state, and who owns and who was taken with each pick. The
/// rosters come first.
LoadedDraft applyDraft(LeagueConfiguration& league, const Draft& draft, const SiteIndex& index, RosterSizes sizes);

/// The board of a later answer. `order` gives the owners of the picks that it does not list.
SiteDraftBoard readBoard(const LeagueConfiguration& league, const Draft& draft, const SiteIndex& index,
                         const DraftOrder& order);

} // namespace tessellor::rtfs
