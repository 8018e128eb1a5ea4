/*
 * Checks the lineup page: ticks that force players into or out of a slot, locked starters, sending
 * the lineup, the automatic run and a reload that fails. The tests toggle players and then read
 * the starter and bench lists back, while the platform's router refuses or counts the requests.
 * Sends and reloads end only as the scheduler runs, so a test settles or waits for the league
 * before it reads their outcome.
 */
#include "startup/auto_cycle.h"
#include "startup/auto_cycle_report.h"
#include "ui/season/season_test.h"

namespace tessellor {
namespace {

constexpr auto LINEUP_IMPORT = "TYPE=lineup";
constexpr int QB_SLOT = 0;

class LineupTest : public SeasonTest {
protected:
    /// The first player of that position on the bench.
    QString benched(const QString& position) const {
        for (const RowModel::Row& row : bench->rows()) {
            if (row["pos"] == position)
                return row["playerID"].toString();
        }
        // Throws instead of returning an empty ID, so that no test goes on to toggle a player who
        // does not exist.
        throw std::logic_error("nobody of that position is on the bench");
    }

    // Looks among the starters first, then on the bench. A player in neither gives an empty row,
    // whose flags read as false.
    RowModel::Row rowOf(const QString& playerID) const {
        for (const RowModel* list : {starters, bench}) {
            for (const RowModel::Row& row : list->rows()) {
                if (row["playerID"] == playerID)
                    return row;
            }
        }
        return {};
    }

    QString quarterback() const { return text(starters, QB_SLOT, "playerID"); }

    // The page must be declared before the two lists, which are taken from it as the members are
    // initialised in order. The pointers are kept through reloads.
    StartingLineUpReco& page = screens.season.lineup;
    const RowModel* starters = page.lineupRecsList();
    const RowModel* bench = page.benchLineupRecsList();
};

TEST_F(LineupTest, AForcedPlayerWithoutASlotIsLetGo) {
    show(PageNumber::Lineup);
    const QString best = quarterback();
    const QString backup = benched("QB");

    page.toggle(best, "start");
    // The slot is already forced for the best quarterback, so this tick is dropped at once.
    page.toggle(backup, "start");
    EXPECT_EQ(quarterback(), best);
    EXPECT_FALSE(rowOf(backup)["start"].toBool());

    // Unticks the best quarterback. With nobody forced any more, he must win the slot on his
    // points.
    page.toggle(best, "start");
    EXPECT_EQ(quarterback(), best) << "the backup was still forced, with no tick to show for it";

    page.toggle(backup, "bench");
    // The start and bench ticks exclude each other: setting this one clears the one before.
    page.toggle(backup, "start");
    EXPECT_EQ(quarterback(), backup);
    EXPECT_FALSE(rowOf(backup)["bench"].toBool());

    // Showing the page anew discards the user's ticks, which brings the best quarterback back.
    show(PageNumber::Lineup);
    EXPECT_EQ(quarterback(), best);
}

TEST_F(LineupTest, ASlotThatNobodyMayFillStaysEmptyEvenBeforeTheSeason) {
    league.setNflWeek(0);
    show(PageNumber::Lineup);
    const double total = page.property("total").toDouble();
    const double quarterbacksPoints = text(starters, QB_SLOT, "points").toDouble();
    // Each pass benches whoever has moved up into the slot. The limit of five ends the loop even
    // if the slot never empties.
    for (int tries = 0; tries < 5 && !quarterback().isEmpty(); ++tries)
        page.toggle(quarterback(), "bench");

    EXPECT_EQ(text(starters, QB_SLOT, "player"), "Nobody");
    EXPECT_EQ(text(starters, QB_SLOT, "points"), "0.0");
    // The last row holds the total, which must fall by just the quarterback's points. Figures in
    // the list have one decimal, so each can be off by 0.05 and the two together by 0.1, hence
    // 0.11.
    EXPECT_NEAR(text(starters, starters->count() - 1, "points").toDouble(), total - quarterbacksPoints, 0.11);
}

TEST_F(LineupTest, ALockedStarterKeepsHisSlotWhateverIsTapped) {
    show(PageNumber::Lineup);
    const QString backup = benched("QB");
    league.getLineupPlayer(league.myTeamID(), quarterback())->isStarter = false;
    *league.getLineupPlayer(league.myTeamID(), backup) = {.playerID = backup, .isLocked = true, .isStarter = true};
    // The order matters: change the league's lineup, transfer it, then show the page, which thus
    // works from the new lock.
    league.transferLineupsToProjections();

    show(PageNumber::Lineup);
    page.toggle(backup, "bench");
    EXPECT_EQ(quarterback(), backup);
    EXPECT_TRUE(flag(starters, QB_SLOT, "start") && flag(starters, QB_SLOT, "locked"));
}

TEST_F(LineupTest, OneSendIsPendingAtATimeAndEverySendEnds) {
    show(PageNumber::Lineup);
    platform.router.script(
        {.fault = local::Fault::Refuse, .matching = LINEUP_IMPORT, .times = local::Script::ALWAYS, .answer = {}});
    page.setLineup();
    EXPECT_TRUE(page.isSending());
    settle();
    EXPECT_FALSE(page.isSending());
    EXPECT_EQ(Msg::instance().msgID(), "MFLSETLINEUPAPI-002");

    platform.router.clearScripts();
    page.setLineup();
    settle();
    // The send before this has ended, so the count covers just the two calls below. The second
    // comes while the first is pending and must add no request.
    platform.router.clearRequests();
    page.setLineup();
    page.setLineup();
    settle();
    EXPECT_EQ(platform.router.count(LINEUP_IMPORT), 1);
}

TEST_F(LineupTest, TheAutoPilotWaitsForTheLeagueAndSendsOnlyOnce) {
    AutoCycle::instance().initiateAutoCycle(AutoCycleMode::AUTO_PILOT, AutoCycleFunction::LINEUP);
    homeView().restartSeasonCalculator();
    // Stops the reload halfway, with the rosters in but the page still loading, which is too early
    // for the automatic run to send.
    runUntil([this] { return league.rosterState() == RosterState::INSEASON; });
    show(PageNumber::Lineup);
    EXPECT_TRUE(page.isLoading());
    waitForLeague();
    settle();
    EXPECT_EQ(platform.router.count(LINEUP_IMPORT), 0);

    show(PageNumber::Lineup);
    show(PageNumber::Lineup);
    settle();
    // Forgets what the earlier visits sent, to show that a further visit sends nothing. That the
    // run did take place is told by its single completed report.
    platform.router.clearRequests();
    show(PageNumber::Lineup);
    settle();
    EXPECT_EQ(platform.router.count(LINEUP_IMPORT), 0);
    ASSERT_EQ(AutoCycleReport::instance().report().size(), 1U);
    EXPECT_EQ(AutoCycleReport::instance().report()[0].status, AutoCycleStatus::COMPLETED);
}

TEST_F(LineupTest, TheAutoPilotPassesOverASiteThatTakesNoLineups) {
    openLeague(LeagueProvider::CBS);
    AutoCycle::instance().initiateAutoCycle(AutoCycleMode::AUTO_PILOT, AutoCycleFunction::LINEUP);
    show(PageNumber::Lineup);

    EXPECT_EQ(page.setLineupLabel(), "");
    EXPECT_FALSE(page.isSending());
    ASSERT_EQ(AutoCycleReport::instance().report().size(), 1U);
    EXPECT_EQ(AutoCycleReport::instance().report()[0].status, AutoCycleStatus::NOT_SET);
}

TEST_F(LineupTest, ALeagueThatFailsToReloadLeavesNothingOfTheOldOne) {
    show(PageNumber::Lineup);
    // Scripted after the first load, so that an old league is on show when the reload fails.
    platform.router.script(
        {.fault = local::Fault::Refuse, .matching = "TYPE=league", .times = local::Script::ALWAYS, .answer = {}});
    homeView().restartSeasonCalculator();
    EXPECT_TRUE(page.isLoading());
    waitForLeague();
    settle();

    EXPECT_FALSE(page.isLoading() || page.isReady());
    EXPECT_EQ(starters->count() + page.chances()->count(), 0);
}

} // namespace
} // namespace tessellor
