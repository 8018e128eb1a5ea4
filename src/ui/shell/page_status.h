#pragma once

#include "platform/signal.h"
#include "platform/single_instance.h"

#include <set>

namespace tessellor {

/// Which pages show the results of an earlier calculation. The start-up run marks them all when it begins and when it
/// ends; a page that finds itself marked rebuilds from scratch, and so does that once however often it is refreshed.
class PageStatus : public SingleInstance<PageStatus> {
public:
    enum Family {
        DraftRecommendations,
        MockDraft,
        Home,
        TradeAnalysis,
        TradeFinder,
        StartingLineupRecommendations,
        TradeArbitration,
    };

    PageStatus();

    static bool needsToBeCleared(Family family) { return !instance()._cleared.contains(family); }
    static void markToClear(Family family) { instance()._cleared.erase(family); }
    static void markCleared(Family family) { instance()._cleared.insert(family); }
    static void markAllPagesToClear() { instance()._cleared.clear(); }

private:
    std::set<Family> _cleared;
    Subscription _pagesOutdated;
};

} // namespace tessellor
