/*
 * Checks how a status stored per element index turns into answers about unsaved edits, changed
 * settings and display colours. The store is one shared instance, so the first two tests reset it
 * in each round, directly or through league.clear(). The provider facts at the end need no fixture
 * and are looked up by site name.
 */
#include "league/setup/element_status.h"
#include "support/league/league_test.h"

namespace tessellor {
namespace {

using namespace LC_OBJECT_INDEXES;

class ElementStatusTest : public LeagueTest {
protected:
    LC_Status& status = LC_Status::instance();
};

TEST_F(ElementStatusTest, OnlyRulesCountAsChangedAndOnlyEditsAsUnsaved) {
    for (int element = 0; element < MAX_OBJECT_INDEXES; ++element) {
        // Without this reset the OVERWRITTEN left by the previous index would fail the first
        // expectation.
        status.clear();
        status.setStatus(element, LC_Status::SAVED);
        EXPECT_FALSE(status.isUnsavedChangesExist());
        // Elements 0 to 2 and element 60 can be saved without counting as a changed setting: 3
        // gives true, 60 gives false.
        EXPECT_EQ(status.isDefaultSettingsChanged(), element > 2 && element != 60) << element;
        status.setStatus(element, LC_Status::OVERWRITTEN);
        EXPECT_TRUE(status.isUnsavedChangesExist());
    }
}

TEST_F(ElementStatusTest, TheColourTellsWhatTheSiteDeliversAndWhatTheUserChanged) {
    struct Case {
        QString site;
        int element;
        bool delivered;
    };
    for (const auto& [site, element, delivered] : std::vector<Case>{
             {"MyFantasyLeague", ROSTER_STATE, true},
             {"MyFantasyLeague", IS_DYNASTY_LEAGUE, false},
             {"Yahoo", LEAGUE_GMT_OFFSET, false},
             {"ESPN", LEAGUE_GMT_OFFSET, true},
             {"CBS", IS_ZERO_BIDS_ALLOWED, true},
             {"RealTime Fantasy Sports", WAIVER_RULES, false},
             {"Manual", LEAGUE_NAME, false},
             {"Manual", NUM_PLAYOFF_GAMES, true},
             {"FanDuel", KEEPER_RULES, true},
         }) {
        SCOPED_TRACE(site.toStdString() + " " + std::to_string(element));
        league.clear();
        league.setLeagueProvider(site);
        EXPECT_EQ(status.getColorCode(element), delivered ? StatusColor::DARKER_GREEN : StatusColor::DARK_GRAY);
        // Saving marks the value as the user's own, and the colour still depends on the site:
        // LEAGUE_GMT_OFFSET turns red for ESPN, which delivers it, but yellow for Yahoo.
        status.setStatus(element, LC_Status::SAVED);
        EXPECT_EQ(status.getColorCode(element), delivered ? StatusColor::DARKER_RED : StatusColor::FAINT_YELLOW);
    }
}

TEST_F(ElementStatusTest, WeeksOutsideTheSeasonTouchNoNeighbour) {
    // The weeks run from 1 to 17, so these are the nearest values outside; an unchecked offset
    // would mark some other element.
    for (const int week : {0, 18}) {
        status.setMatchupStatus(week, LC_Status::SAVED);
        status.setWeeklyResultStatus(week, LC_Status::SAVED);
        EXPECT_EQ(status.getMatchupColorCode(week), StatusColor::BLACK);
    }
    EXPECT_FALSE(status.isDefaultSettingsChanged());

    status.setMatchupStatus(17, LC_Status::SAVED);
    status.setWeeklyResultStatus(1, LC_Status::OVERWRITTEN);
    // The last matchup week is element 34 and the first result week element 40.
    EXPECT_EQ(status.getStatus(34), LC_Status::SAVED);
    EXPECT_EQ(status.getStatus(40), LC_Status::OVERWRITTEN);
    // The weekly code is not the raw status: the OVERWRITTEN stored above reads as
    // SITE_OVERRIDDEN.
    EXPECT_EQ(status.getWeeklyResultCode(1), LC_Status::SITE_OVERRIDDEN);
}

TEST(LeagueProviderTest, EachSiteHasItsOwnIDsAndSetUpVersion) {
    EXPECT_EQ(LeagueProvider::playerIDScheme("ESPN"), "espnID");
    EXPECT_EQ(LeagueProvider::playerIDScheme("Yahoo"), "statsID");
    EXPECT_EQ(LeagueProvider::playerIDScheme("Elsewhere"), "");
    // The result 0 comes for a named site and for an empty name alike, so it cannot tell the two
    // apart.
    EXPECT_EQ(LeagueProvider::SETUP_VERSION("MyFantasyLeague"), 1.3);
    EXPECT_EQ(LeagueProvider::SETUP_VERSION("FanDuel"), 0);
    EXPECT_EQ(LeagueProvider::SETUP_VERSION(""), 0);
}

} // namespace
} // namespace tessellor
