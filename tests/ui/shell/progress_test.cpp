/*
 * Drives the progress displays with a hand-moved clock and compares the texts they show. A bare
 * ProgressLine gets reports directly, the start-up strip gets them through the bridge, and the two
 * dialogs through their own open, update and close calls. Each test skips the clock before a
 * report, because an estimate comes from the time and the progress since a starting point. Opening
 * a display sets that point, and so does the first report after a wait for the user.
 */
#include "ui/dialogs/alert_box.h"
#include "ui/shell/progress/progress_box.h"
#include "ui/shell/progress/progress_line.h"
#include "ui/shell/progress/progress_texts.h"
#include "ui/shell/shell_test.h"

namespace tessellor {
namespace {

using Progress = ShellTest;

TEST(DisplayTime, UsesTheLargestUnitThatFits) {
    const std::pair<int, QString> cases[] = {
        {0, "0 seconds"},     {1, "1 second"},  {59, "59 seconds"},  {60, "1 minute"},  {90, "1.5 minutes"},
        {3599, "60 minutes"}, {3600, "1 hour"}, {5400, "1.5 hours"}, {86'400, "1 day"}, {90'000, "1 day"},
    };
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(displayTime(seconds), text);
}

// Reports go straight to a ProgressLine. Its percentage holds the highest fraction counted so far,
// so a lower one, or one that is not a number, leaves both texts as they were, and one above 1
// shows as 100%.
TEST_F(Progress, AProgressLineNeverSaysNoTimeNorGoesBackNorMovesWhileTheUserIsAsked) {
    struct Report {
        std::chrono::milliseconds after;
        double fraction;
        // True while the user is being asked something: the percentage then stands still and the
        // estimate is empty.
        bool waits;
        const char* percent;
        const char* estimate;
    };
    // Each run starts afresh, and its reports come one after the other.
    const std::vector<std::vector<Report>> runs = {
        // Under a second is nothing before 90 %, and almost done from there.
        {{100ms, 0.221, false, "22.1%", ""},
         {100ms, 0.63, false, "63.0%", ""},
         {50ms, 0.905, false, "90.5%", "Done soon"}},
        {{2s, 0.5, false, "50.0%", "About 2 seconds left"}, {0ms, 1, false, "100%", "Done soon"}},
        // A site's own share of a load may end above 1, and the next task start below it.
        {{1s, 0.354, false, "35.4%", "About 2 seconds left"},
         {0ms, 0.33, false, "35.4%", "About 2 seconds left"},
         {1s, 1.07, false, "100%", "Done soon"},
         {0ms, std::nan(""), false, "100%", "Done soon"}},
        // Whatever creeps on while a form waits does not count, nor does the time taken over it.
        {{1s, 0.066, false, "6.60%", "About 14 seconds left"},
         {1s, 0.1, true, "6.60%", ""},
         {1s, 0.134, true, "6.60%", ""},
         {0ms, 0.14, false, "14.0%", ""},
         {1s, 0.3, false, "30.0%", "About 4 seconds left"}},
    };
    for (const std::vector<Report>& run : runs) {
        // A new line for each run, so that no highest fraction or starting time carries over from
        // the run before.
        ProgressLine line({.lead = "About ", .trail = " left", .almostDone = "Done soon"});
        line.start();
        EXPECT_EQ(line.percent(), "0%");
        for (const auto& [after, fraction, waits, percent, estimate] : run) {
            platform.clock.skip(after);
            line.report(fraction, waits);
            EXPECT_EQ(line.percent(), percent) << fraction;
            EXPECT_EQ(line.estimate(), estimate) << fraction;
        }
    }
}

// The hour that passes before the strip is shown must not count. Half the load in the 90 s since
// then leaves another 90 s, or 1.5 minutes; with the hour included the estimate would exceed an
// hour.
TEST_F(Progress, TheStripEstimatesFromItsLastShowing) {
    const auto strip = [&](const char* name) { return view.hgProgress()->property(name).toString(); };
    platform.clock.skip(1h);
    bridge.toggleStartUpProgressBar(true);
    EXPECT_EQ(strip("percent"), "0%");

    bridge.updateStartUpProgressBar(0, 0);
    // A reported zero has three significant digits like other fractions, unlike the plain "0%"
    // shown before the first report.
    EXPECT_EQ(strip("percent"), "0.00%");
    EXPECT_EQ(strip("timeRemaining"), "");

    platform.clock.skip(90s);
    bridge.updateStartUpProgressBar(8, 0.5);
    EXPECT_EQ(strip("currentTask"), "Calculating playoff probabilities");
    EXPECT_EQ(strip("percent"), "50.0%");
    EXPECT_EQ(strip("timeRemaining"), "Loading will take approx 1.5 minutes");

    // The load goes on after its last report: it never takes no time at all.
    bridge.updateStartUpProgressBar(8, 0.999);
    EXPECT_EQ(strip("timeRemaining"), "Loading is almost done");
    bridge.updateStartUpProgressBar(8, 1);
    EXPECT_EQ(strip("percent"), "100%");
    EXPECT_EQ(strip("timeRemaining"), "Loading is almost done");
}

// After 20 ms at 0.047 the rest would take about 0.4 s. Less than a second counts as almost done
// only from 90% on, so the strip stays silent. At 1 s and 0.33 the rest is 0.67 / 0.33, or about 2
// s.
TEST_F(Progress, AQuickStartIsNoSignOfTheEnd) {
    const auto strip = [&](const char* name) { return view.hgProgress()->property(name).toString(); };
    bridge.toggleStartUpProgressBar(true);
    platform.clock.skip(20ms);
    bridge.updateStartUpProgressBar(0, 0.047);
    EXPECT_EQ(strip("timeRemaining"), "");
    platform.clock.skip(980ms);
    bridge.updateStartUpProgressBar(1, 0.33);
    EXPECT_EQ(strip("timeRemaining"), "Loading will take approx 2 seconds");
}

TEST_F(Progress, WhileALoadWaitsForTheUserTheStripMakesNoEstimate) {
    const auto strip = [&](const char* name) { return view.hgProgress()->property(name).toString(); };
    bridge.toggleStartUpProgressBar(true);
    platform.clock.skip(10s);
    bridge.updateStartUpProgressBar(0, 0.1);
    EXPECT_EQ(strip("timeRemaining"), "Loading will take approx 1.5 minutes");

    // A site asks for a sign-in, and the user takes a minute over it.
    view.askUser([] { Global::utility().showAlert("Sign in, please."); });
    // Six reports, 10 s apart, creep from 0.1 to 0.15 while the alert is open. Neither this minute
    // nor this progress may enter the later pace.
    for (int report = 0; report < 6; ++report) {
        platform.clock.skip(10s);
        bridge.updateStartUpProgressBar(0, 0.1 + report * 0.01);
        EXPECT_EQ(strip("timeRemaining"), "");
    }
    AlertBox::instance().press(Alert::OK);
    // The alert is answered, so this report becomes the new starting point at 0.2. From there to
    // 0.3 takes 10 s, which leaves 0.7 at the same pace: 70 s, shown as 1.2 minutes.
    bridge.updateStartUpProgressBar(0, 0.2);
    EXPECT_EQ(strip("timeRemaining"), "");
    // Only the pace since the answer counts: a tenth in 10 s.
    platform.clock.skip(10s);
    bridge.updateStartUpProgressBar(1, 0.3);
    EXPECT_EQ(strip("timeRemaining"), "Loading will take approx 1.2 minutes");
}

// An update that arrives after closing, with fewer tasks done and a smaller fraction, must change
// nothing. Opening the box anew is what clears the marks and the estimate.
TEST_F(Progress, ADialogNeverUnmarksATaskNorGoesBackNorReopensItself) {
    SecondaryProgressBox& box = shell.secondaryProgressBox;
    box.openProgressBox("Evaluating the trade", {"One", "Two", "Three"});
    platform.clock.skip(10s);
    box.updateProgressBox(2, 0.5);
    box.closeProgressBox();
    box.updateProgressBox(1, 0.25);

    EXPECT_FALSE(box.isOpen());
    EXPECT_EQ(box.property("title"), "Evaluating the trade");
    EXPECT_EQ(column(box.taskList(), "text"), QStringList({"+ One", "+ Two", "    Three"}));
    EXPECT_EQ(box.property("fraction"), 0.5);
    EXPECT_EQ(box.property("completionTime"), "Estimated time to complete: 10 seconds");

    box.openProgressBox("Evaluating the trade", {"Four"});
    EXPECT_EQ(column(box.taskList(), "text"), QStringList({"    Four"}));
    EXPECT_EQ(box.property("completionTime"), "");
}

// The estimate is the time since opening, times what is left, divided by what was gained since
// opening. From 0 to 0.01 in 10 s that gives 990 s, or 16.5 minutes. With nothing gained, as from
// 0.5 to 0.5, there is no pace to divide by and the text stays empty.
TEST_F(Progress, ABoxThatGoesOnCountsOnlyTheProgressSinceItsReopening) {
    ProgressBox& box = shell.progressBox;
    // Opened at 0.6 done, it took 10 s to the next tenth: three more tenths take 30 s.
    const std::tuple<double, double, QString> cases[] = {
        {0.6, 0.7, "Estimated time to complete: 30 seconds"},
        {0, 0.25, "Estimated time to complete: 30 seconds"},
        {0.5, 0.5, ""},
        {0, 0.999, "Almost done"},
        {0, 0.01, "Estimated time to complete: 16.5 minutes"},
    };
    for (const auto& [atOpening, fraction, estimate] : cases) {
        box.openProgressBox("Looking for trades", {"Trades"}, atOpening);
        EXPECT_EQ(box.property("fraction"), atOpening);
        EXPECT_EQ(box.property("completionTime"), "");
        platform.clock.skip(10s);
        box.editProgressBox({"Trades"}, 1, fraction);
        EXPECT_EQ(box.property("completionTime"), estimate) << atOpening << " to " << fraction;
    }
}

} // namespace
} // namespace tessellor
