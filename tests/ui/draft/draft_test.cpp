/*
 * Checks the draft page: its colours and lists as plain functions, then picks made and removed in
 * a hand-made league and in a live one. A pick changes the draft board, a team's roster and the
 * pool of free agents together, so the tests compare these against each other. The pool shrinks as
 * players are drafted, which is why IDs are copied out of it before a pick. Manual mode, team mode
 * and logging off are tried on the same shared draft object.
 */
#include "league/setup/element_status.h"
#include "simulator/free_agents.h"
#include "support/ui/screens_test.h"
#include "ui/draft/board/board_rows.h"
#include "ui/draft/draft_picks.h"

namespace tessellor {
namespace {

TEST(DraftColours, RunFromGreenToVioletAndFromGreenToRed) {
    // The scale runs from green at zero through blue at half of the best chance to violet at the
    // best. A quarter lies midway between green and blue, giving 0x007f7f. The uneven values check
    // that rounding does not shift a colour.
    for (const double best : {0.07, 0.1634, 1.0 / 3}) {
        EXPECT_EQ(calculateBackgroundColor(best, best), QColor(0x7f00ff));
        EXPECT_EQ(calculateBackgroundColor(best / 2, best), QColor(0x0000ff));
        EXPECT_EQ(calculateBackgroundColor(best / 4, best), QColor(0x007f7f));
    }
    // With no chance at all the best is zero, and the result has to be green instead of a division
    // by zero.
    EXPECT_EQ(calculateBackgroundColor(0, 0), QColor(0x00ff00));
    EXPECT_EQ(calculateColumnFill(4, 4, 8), QColor(0x00ff00));
    // Within the range 4 to 8, the value 6 is halfway and gives yellow, between green for the
    // lowest and red for the highest.
    EXPECT_EQ(calculateColumnFill(6, 4, 8), QColor(0xffff00));
    EXPECT_EQ(calculateColumnFill(8, 4, 8), QColor(0xff0000));
}

TEST(DraftLists, SortFiguresByValueAndFindNamesEitherWay) {
    // Compared as text, "100.2" would come before "9.5". The first tap has to put 9.5 in front,
    // which works only by the number; the second tap reverses the order.
    RowModel::Rows rows = {{{"points", "9.5"}, {"fantasyPoints", 9.5}},
                           {{"points", "100.2"}, {"fantasyPoints", 100.2}}};
    HeaderSort sort;
    sort.tap("points");
    sort.apply(rows);
    EXPECT_EQ(rows.front()["points"], "9.5");
    sort.tap("points");
    sort.apply(rows);
    EXPECT_EQ(rows.front()["points"], "100.2");

    // Spaces at the ends and capitals do not count, and either text may contain the other. An
    // empty name is kept from matching, though every text contains the empty one.
    EXPECT_TRUE(searchPlayer(" DAY ", "Sam Day"));
    EXPECT_TRUE(searchPlayer("sam day junior", "Sam Day"));
    EXPECT_FALSE(searchPlayer("day", ""));
}

class DraftTest : public ScreensTest {
protected:
    void openHandMadeLeague() {
        openLeague(LeagueProvider::MANUAL);
        settle();
    }

    /// The sample MyFantasyLeague league in the middle of its draft.
    void openLiveDraft() {
        const auto& leagues = AccountProfile::leagues();
        // Takes the slot that follows the first MyFantasyLeague one, so this depends on the order
        // of the sample account's leagues.
        openLeague(*std::next(std::ranges::find(leagues, LeagueProvider::MY_FANTASY_LEAGUE, &League::provider)));
        platform.scheduler.advance(1s);
    }

    int firstPosition() { return league.usedPositionIDs().front(); }
    // A reference to the current list, whose front is another player after each pick.
    const auto& pool() { return FreeAgents::instance().getFreeAgents(firstPosition()); }
    static auto rosterStatus() { return LC_Status::instance().getStatus(LC_OBJECT_INDEXES::TEAMS_ROSTER); }

    DraftRecommendations& draft = static_cast<DraftRecommendations&>(DraftControl::instance());
};

TEST_F(DraftTest, APickThatNobodyOwnsDoesNotHoldUpTheDraft) {
    openHandMadeLeague();
    // Leaves a gap at pick 2. After pick 1 the next empty one is therefore 3, then 4; a search
    // that stopped at the gap would never move on.
    Drafts::instance().draftBoard.erase(2);
    const QString first = pool()[0].playerID;
    const QString second = pool()[1].playerID;
    draft.draftPlayer(pool().front().playerID);
    EXPECT_EQ(draft.firstEmptyDraftBoardPick(), 3);
    draft.draftPlayer(pool().front().playerID);
    EXPECT_EQ(draft.firstEmptyDraftBoardPick(), 4);
    EXPECT_EQ(Drafts::instance().getDraftPick(1)->playerID, first);
    EXPECT_EQ(Drafts::instance().getDraftPick(3)->playerID, second);
}

TEST_F(DraftTest, APlayerNamedFromThePoolIsTheOneDrafted) {
    openHandMadeLeague();
    const QString drafted = pool()[0].playerID;
    const QString next = pool()[1].playerID;
    // The ID is passed straight from the pool's front, which changes while the pick is recorded.
    // If it were read again after the removal, the next player would land on the roster, which the
    // checks below rule out.
    ASSERT_TRUE(DraftPicks::record(1, pool().front().playerID));

    const auto onRoster = [&](int team) {
        QStringList playerIDs;
        for (const PlayerOnTeam& held : league.getTeamRoster(team))
            playerIDs.push_back(held.playerID);
        return playerIDs;
    };
    EXPECT_EQ(onRoster(0), QStringList{drafted});
    EXPECT_EQ(Drafts::instance().getDraftPick(1)->playerID, drafted);
    EXPECT_EQ(pool().front().playerID, next);
    for (int team = 0; team < league.numOfTeams(); ++team)
        EXPECT_FALSE(onRoster(team).contains(next)) << team;
}

TEST_F(DraftTest, TheAverageOpponentHasNoPicksAndNoBar) {
    openHandMadeLeague();
    // A thirteenth team that stands for the average. Counted as a drafter it would make pick 13
    // the last of round 1; left out, the 12 real teams make it 2/1.
    league.addTeam({.name = "League Average", .divisionID = std::numeric_limits<int>::max()});
    EXPECT_EQ(DraftPicks::roundAndPick(13), "2/1");
    EXPECT_EQ(DraftPicks::roundAndPick(24), "2/12");
    EXPECT_EQ(titleOddsBars(draft.winProbabilities()).size(), 12U);
}

TEST_F(DraftTest, TheBarsWriteTheirChancesAsEveryOtherPageDoes) {
    openHandMadeLeague();
    QStringList chances;
    // The bars come out from highest to lowest with three significant digits, so 0.0826 becomes
    // 8.26% and goes second. A chance that is not a number is written as 0.00%.
    for (const RowModel::Row& bar : titleOddsBars({0.0826, 0.128, std::nan("")}))
        chances.push_back(bar["probability"].toString());
    EXPECT_EQ(chances, QStringList({"12.8%", "8.26%", "0.00%"}));
}

TEST_F(DraftTest, RemovingAPickRestoresThePoolEvenForAPlaceholder) {
    openHandMadeLeague();
    const size_t players = pool().size();
    // The placeholder was not in the pool, so removing its pick must not add it there; the real
    // player has to return. Both cases end with the same pool size.
    for (const QString& playerID : {QString(pool().front().playerID), placeholderID(firstPosition())}) {
        draft.draftPlayer(playerID);
        ASSERT_EQ(league.getTeamRoster(0).size(), 1U);
        draft.removeItem(1);
        settle();
        EXPECT_EQ(pool().size(), players);
        EXPECT_TRUE(league.getTeamRoster(0).empty());
        EXPECT_EQ(draft.firstEmptyDraftBoardPick(), 1);
    }
}

TEST_F(DraftTest, InTeamModeAPickGoesToTheShownTeamAndTheBoardScrollsByRow) {
    openHandMadeLeague();
    draft.requestTeam(5);
    draft.modeSwitchCallback();
    settle();
    QStringList drafted;
    for (int round = 0; round < 6; ++round) {
        drafted.push_back(pool().front().playerID);
        draft.draftPlayer(pool().front().playerID);
    }

    QStringList onRoster;
    for (const PlayerOnTeam& held : league.getTeamRoster(5))
        onRoster.push_back(held.playerID);
    EXPECT_EQ(onRoster, drafted);
    // All six picks went to team 5, so the first pick of the whole draft is still open, although
    // the shown team's next empty pick lies rounds later.
    EXPECT_EQ(draft.firstSeqEmptyDraftBoardPick(), 1);
    // The target is a row in the shown team's own list, not a pick number counted across all
    // teams.
    EXPECT_EQ(rowToScrollTo(pickRows(draft.shownTeam(), draft.firstEmptyDraftBoardPick())), 5);
}

TEST_F(DraftTest, TheSwitchToManualModeSaysHowToUndoIt) {
    openLiveDraft();
    draft.SwitchToManualOperation();
    const AlertBox& alert = AlertBox::instance();
    EXPECT_EQ(alert.title(), "Switch to manual operation");
    EXPECT_THAT(alert.message().toStdString(),
                testing::HasSubstr("To turn it back on, tap your league on My Leagues."));
    QStringList labels;
    for (const QVariant& button : alert.buttons())
        labels << button.toMap().value("label").toString();
    EXPECT_EQ(labels, QStringList({"Cancel", "Confirm"}));
}

TEST_F(DraftTest, ARemovalAloneOverridesASitesRosters) {
    openLiveDraft();
    ASSERT_FALSE(draft.isManualMode());
    draft.SwitchToManualOperation();
    AlertBox::instance().press(Alert::YES);
    // Switching to manual mode leaves the rosters' status alone. The removal that follows is what
    // marks them as overwritten, without any pick being added.
    ASSERT_EQ(rosterStatus(), LC_Status::DEFAULT);
    draft.removeItem(1);
    settle();
    EXPECT_EQ(rosterStatus(), LC_Status::OVERWRITTEN);
}

TEST_F(DraftTest, ManualModeOutlastsARebuildButNotTheLeague) {
    openLiveDraft();
    draft.setManualMode(true);
    // Building the page again keeps the mode, whereas opening the league anew resets it.
    draft.initPage();
    EXPECT_TRUE(draft.isManualMode());
    openLiveDraft();
    EXPECT_FALSE(draft.isManualMode());
}

TEST_F(DraftTest, LoggingOffInTheMiddleOfARecommendationLeavesNothingRunning) {
    openLeague(LeagueProvider::MANUAL);
    // Stops at the first moment an evaluation is under way, so the log-off falls in the middle of
    // it.
    ASSERT_TRUE(platform.scheduler.runUntil([&] { return draft.isEvaluating(); }));
    homeView().logOff();
    settle();
    EXPECT_FALSE(draft.isEvaluating());
    EXPECT_EQ(homeView().getCurrentPage(), PageNumber::Account);
    // No task may be left in the scheduler, since it would run later against a league that is no
    // longer there.
    EXPECT_EQ(platform.scheduler.pendingCount(), 0);
}

} // namespace
} // namespace tessellor
