#pragma once

#include "ui/draft/board/draft_board.h"
#include "ui/draft/draft_recommendations.h"
#include "ui/draft/picks/draft_pick_pages.h"

namespace tessellor {

/// The draft controller and the three pages that show its state.
struct DraftScreens {
    DraftRecommendations controller;
    DraftPicRecommendations draftPickRecommendations{controller};
    DraftBoard draftBoard{controller};
    ManualDraftBoard manualDraftBoard{controller};
};

} // namespace tessellor
