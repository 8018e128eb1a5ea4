/*
 * Maps each editor page to the set-up elements it covers, in one constant table that serves both
 * lookups. `elementsOfPage` reads it by page, and the save bar uses that to judge and reset an
 * editor's statuses. `isCoveredByAPage` searches it the other way round, by element, when edits
 * are committed.
 */
#include "ui/setup/page_elements.h"

#include "league/setup/element_indexes.h"
#include "server/server_synchronization.h"

#include <algorithm>
#include <map>

namespace tessellor {

namespace {

using Elements = std::vector<int>;

// Appends both ends of the range: 3 to 5 adds 3, 4 and 5, and a `first` above `last` adds nothing.
// It counts through the indexes, so the weeks between the two ends have to be numbered without
// gaps.
Elements withRange(Elements elements, int first, int last) {
    for (int element = first; element <= last; ++element)
        elements.push_back(element);
    return elements;
}

const std::map<int, Elements>& pageTable() {
    using namespace LC_OBJECT_INDEXES;
    using Page = Functions::ServerSynchronization::Page;
    // Built on the first call and kept for the rest of the run, which is what allows references to
    // its rows to be handed out. An element may stand in several rows, as `WAIVER_RULES` does: an
    // edit made on one such page then counts as unsaved on the other too. An element that is in no
    // row is passed over when edits are committed.
    static const std::map<int, Elements> TABLE{
        {Page::CBS_PAGE, {NUM_PLAYOFF_TEAMS, ROSTER_STATE, IS_DYNASTY_LEAGUE, KEEPER_RULES}},
        {Page::DETAILED_DRAFT_ORDER, {TEAMS_DRAFTPICKS}},
        {Page::DRAFT_SETUP,
         {DRAFT_TYPE, TEAMS_DRAFTPICKS, TEAMS_AUCTION_BIDDING_BUCKS, DRAFT_ROUNDS, HAS_SEPARATE_ROOKIE_DRAFT}},
        {Page::MYFANTASYLEAGUE_PAGE, {NUM_PLAYOFF_TEAMS, ROSTER_STATE, IS_DYNASTY_LEAGUE, KEEPER_RULES}},
        {Page::REGULAR_SEASON_MATCHUP_SCHEDULE, withRange({}, MATCHUP_WEEK1, MATCHUP_WEEK17)},
        {Page::RTFS_PAGE,
         {NUM_PLAYOFF_TEAMS, ROSTER_STATE, IS_DYNASTY_LEAGUE, KEEPER_RULES, VICTORY_POINT_RULES,
          IS_SEPARATE_PLAYER_POOL}},
        {Page::SCHEDULE_AND_PLAYOFF_SEEDING,
         withRange({NUM_PLAYOFF_TEAMS, ROSTER_STATE, REG_SEASON_WIN_CRITERIA, NUM_REG_SEASON_WEEKS}, MATCHUP_WEEK1,
                   MATCHUP_WEEK17)},
        {Page::SCORING_RULES, {SCORING_RULES}},
        {Page::STARTING_LINEUP_REQUIREMENTS, {LINEUP_REQUIREMENTS}},
        {Page::TEAMS_AND_DIVISIONS, {DIVISION_NAMES, TEAMS_GENERAL, TEAMS_DRAFTPICKS, MY_TEAMID, ROSTER_SIZE}},
        {Page::VICTORY_POINT_RULES_PAGE, {VICTORY_POINT_RULES}},
        {Page::KEEPER_AND_DYNASTY_RULES,
         {IS_DYNASTY_LEAGUE, DYNASTY_THIS_YEAR_FACTOR, DYNASTY_NEXT_YEAR_FACTOR, DYNASTY_THIRD_YEAR_FACTOR,
          KEEPER_RULES}},
        {Page::ROSTER_MANAGEMENT, {TEAMS_ROSTER}},
        {Page::LEAGUE_SETUP_POPUP, {ROSTER_STATE}},
        {Page::WEEKLY_RESULTS, withRange({}, WEEKLY_RESULTS1, WEEKLY_RESULTS17)},
        {Page::WAIVER_RULES, {WAIVER_RULES, TEAMS_WAIVER_BIDDING_BUCKS}},
        {Page::POSITION_MANAGEMENT, {POSITIONS, POSITIONS_ON_OFF, MAX_ROSTER_LIMITS}},
        {Page::TRADING_RULES, {TRADE_RULES}},
        {Page::DRAFT_POSITION_SETTINGS, {POSITION_DRAFTROUND}},
        {Page::LINEUP, {LINEUP, IS_LINEUP_ORDER_LOCKED}},
        {Page::WAIVER_RECOMMENDATIONS, {TEAMS_WAIVER_BIDDING_BUCKS, WAIVER_RULES}},
        {Page::YAHOOLEAGUE_PAGE, {ROSTER_STATE, IS_DYNASTY_LEAGUE, KEEPER_RULES}},
    };
    return TABLE;
}

} // namespace

const std::vector<int>& elementsOfPage(int page) {
    // The result is a reference, so the empty list for a page without a row has to outlive the
    // call as well.
    static const Elements NONE;
    const auto row = pageTable().find(page);
    return row == pageTable().end() ? NONE : row->second;
}

bool isCoveredByAPage(int element) {
    // `count` gives a number, and anything above zero passes as true. The search goes through the
    // rows in turn, which is cheap for a table of this size.
    return std::ranges::any_of(pageTable(), [=](const auto& row) { return std::ranges::count(row.second, element); });
}

} // namespace tessellor
