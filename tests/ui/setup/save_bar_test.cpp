/*
 * Exercises the bar that saves, resets and loads a league's set-up. Edits are marks in the shared
 * element statuses, which the bar reads when it is refreshed; a save commits them and sends the
 * set-up to the account server, from which the tests read it back. Saving and loading finish only
 * as the scheduler runs, so outcomes are checked after settling, while the bar's note can already
 * be there before.
 */
#include "league/setup/element_status.h"
#include "platform/encoding.h"
#include "platform/files.h"
#include "server/account_profile.h"
#include "support/ui/screens_test.h"
#include "ui/setup/page_elements.h"

#include <QTemporaryDir>

namespace tessellor {
namespace {

using namespace LC_OBJECT_INDEXES;

constexpr auto SAVED_NOTE = "Your changes have been saved.";

class SaveBarTest : public ScreensTest {
protected:
    SaveBarTest() {
        openLeague(LeagueProvider::MY_FANTASY_LEAGUE);
        settle();
        // Opening the league makes requests of its own. They are forgotten here so that later
        // counts hold only what a test causes.
        platform.router.clearRequests();
    }

    // Only the mark is set; a test that needs a changed value sets it on the league first. The bar
    // does not notice a new mark until it is refreshed.
    void edit(int element) {
        statuses.setStatus(element, LC_Status::OVERWRITTEN);
        bar.refresh();
    }
    // Writes the document compressed, as the bar expects its files, and makes it the file dialog's
    // answer. The load is only begun here, so a test can step in before it settles.
    void chooseFile(const QByteArray& document) {
        platform.desktop.chosenPath = folder.filePath("setup.JSON");
        ASSERT_TRUE(writeFile(*platform.desktop.chosenPath, zlibCompress(document)));
        bar.loadFromFile();
    }
    Json stored() { return storedSetup(*AccountProfile::selectedLeague()); }

    LC_Status& statuses = LC_Status::instance();
    Components::ServerSynchronization bar{Functions::ServerSynchronization::LEAGUE_SETUP_POPUP};
    QTemporaryDir folder;
};

TEST_F(SaveBarTest, ResetDropsTheEditorsOverridesOnceConfirmed) {
    const int sitesPlayoffTeams = league.numPlayoffTeams();
    league.setNumPlayoffTeams(2);
    statuses.setStatus(NUM_PLAYOFF_TEAMS, LC_Status::OVERWRITTEN);
    Components::ServerSynchronization siteBar{Functions::ServerSynchronization::MYFANTASYLEAGUE_PAGE};
    ASSERT_TRUE(siteBar.checkBeforeSave());
    for (const int answer : {Alert::CANCEL, Alert::YES}) {
        settle();
        // The second pass makes this check after Cancel was pressed, which shows that Cancel left
        // the user's 2 alone.
        EXPECT_EQ(league.numPlayoffTeams(), 2);
        siteBar.reset();
        AlertBox::instance().press(answer);
        waitForLeague();
    }
    EXPECT_EQ(league.numPlayoffTeams(), sitesPlayoffTeams);
    EXPECT_EQ(statuses.getStatus(NUM_PLAYOFF_TEAMS), LC_Status::DEFAULT);
}

TEST(PageElements, AllButTwelveElementsBelongToAnEditor) {
    std::vector<int> uncovered;
    for (int element = 0; element < MAX_OBJECT_INDEXES; ++element) {
        if (!isCoveredByAPage(element))
            uncovered.push_back(element);
    }
    // The loop climbs through the indexes, so the order here is index order. A new element must
    // either be covered by a page or be added to this list.
    EXPECT_THAT(uncovered, testing::ElementsAre(LEAGUE_NAME, NFL_WEEK, NUM_PLAYOFF_WEEKS, LAST_WEEK, LEAGUE_GMT_OFFSET,
                                                USER_GMT_OFFSET, LINEUP_ORDER, TRADE_OFFER, IS_ZERO_BIDS_ALLOWED,
                                                NUM_PLAYOFF_GAMES, WEEKS_PER_PLAYOFF_MATCHUP, PLAYOFF_ROUNDS_CHANGE));
}

TEST_F(SaveBarTest, ItWatchesItsOwnElementsButCommitsThoseOfEveryEditor) {
    edit(TEAMS_ROSTER);
    edit(PLAYOFF_ROUNDS_CHANGE);
    // Neither element is among those this bar watches, so their marks leave both buttons disabled.
    EXPECT_FALSE(bar.isSaveEnabled() || bar.isResetEnabled());
    edit(ROSTER_STATE);
    EXPECT_TRUE(bar.isSaveEnabled());

    EXPECT_TRUE(bar.checkBeforeSave());
    settle();
    EXPECT_EQ(bar.message(), SAVED_NOTE);
    EXPECT_TRUE(!bar.isSaveEnabled() && bar.isResetEnabled());
    // The roster edit is stored although this bar does not watch it, because a save commits the
    // elements of all editors.
    EXPECT_TRUE(stored().contains("teamsRoster"));
    EXPECT_EQ(Msg::instance().msgID(), "RM-001");
    // No editor covers this element, so the commit passes it by and its mark stays.
    EXPECT_EQ(statuses.getStatus(PLAYOFF_ROUNDS_CHANGE), LC_Status::OVERWRITTEN);
}

TEST_F(SaveBarTest, AFaultySetUpIsNeitherCommittedNorSaved) {
    // One playoff team more than the league has teams makes the set-up invalid. The check then
    // fails before the mark is cleared or a request is made.
    league.setNumPlayoffTeams(league.numOfTeams() + 1);
    edit(ROSTER_STATE);
    EXPECT_FALSE(bar.checkBeforeSave());
    settle();
    EXPECT_TRUE(Msg::instance().msgID().startsWith("LC-"));
    EXPECT_EQ(statuses.getStatus(ROSTER_STATE), LC_Status::OVERWRITTEN);
    EXPECT_EQ(callsOf(Operations::SAVE_LEAGUE_SETUP), 0);
}

TEST_F(SaveBarTest, ASaveThatComesToNothingTakesItsNoteBackAndTheNextCarriesTheEdits) {
    edit(ROSTER_STATE);
    // Passing false saves to a file instead of the server. The note is shown at once and has to be
    // withdrawn when no file gets written.
    bar.checkBeforeSave(false);
    EXPECT_EQ(bar.message(), SAVED_NOTE);
    settle();
    EXPECT_EQ(bar.message(), "") << "the file dialog was cancelled";

    platform.router.script(failing(Operations::SAVE_LEAGUE_SETUP));
    bar.checkBeforeSave();
    settle();
    EXPECT_EQ(bar.message(), "");

    platform.router.clearScripts();
    bar.checkBeforeSave();
    settle();
    // The edit was made once, before two saves that came to nothing. It is stored now because
    // neither of them used it up.
    EXPECT_TRUE(stored().contains("rosterState"));
}

TEST_F(SaveBarTest, OnlyAFileThatWasAppliedIsAnnounced) {
    // This is valid JSON but holds no set-up, so there is nothing to apply or announce.
    chooseFile("null");
    settle();
    EXPECT_EQ(bar.message(), "");

    chooseFile(R"({"rosterState": "Draft"})");
    // Ends the league's work after the file was chosen but before it is applied, so the choice
    // must be dropped.
    StartUp::endLeagueWork();
    settle();
    EXPECT_EQ(league.rosterState(), RosterState::INSEASON) << "the file was chosen for a league that has gone";

    // The dialog still answers with the same file, and this time its league is there to take it.
    bar.loadFromFile();
    settle();
    EXPECT_EQ(league.rosterState(), RosterState::DRAFT);
    EXPECT_TRUE(bar.isResetEnabled() && !bar.message().isEmpty());
    EXPECT_EQ(callsOf(Operations::SAVE_LEAGUE_SETUP), 0);
}

TEST_F(SaveBarTest, AReloadSavesTheEditsThatItWouldLose) {
    league.setNumPlayoffTeams(2);
    edit(NUM_PLAYOFF_TEAMS);
    Info& info = Info::instance();
    // Accepting this message asks for a reload. The unsaved edit brings up a second message,
    // US-001, and the reload follows once that is accepted too.
    info.showInfo("PU", 1, {"A provider"});
    info.accept();
    settle();
    ASSERT_EQ(info.msgID(), "US-001");
    info.accept();
    settle();
    waitForLeague();

    // Earlier requests were cleared, so a roster request proves that the league was really loaded
    // again. The 2 then comes from the stored set-up.
    EXPECT_GT(platform.router.count("TYPE=rosters"), 0);
    EXPECT_EQ(league.numPlayoffTeams(), 2);
}

} // namespace
} // namespace tessellor
