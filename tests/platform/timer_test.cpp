/*
 * Checks the order, cancellation and lifetime rules of timers, along with quick pacing, the single
 * Settings instance and signals whose listeners drop out during a call. The Timers tests move a
 * simulated clock with scheduler.advance() and read the order of events from ran, so they take no
 * real time. RealTimers alone builds its own Platform and waits on the event loop.
 */
#include "platform/pacing.h"
#include "platform/platform.h"
#include "support/platform/event_loop.h"
#include "support/platform/test_platform.h"

#include <gmock/gmock.h>

namespace tessellor {
namespace {

using testing::ElementsAre;

struct Timers : testing::Test, TestPlatform {
    Task note(int number) {
        return [this, number] { ran.push_back(number); };
    }

    std::vector<int> ran;
};

TEST_F(Timers, RunByDueTimeThenInOrderAndNeverAtOnce) {
    TimerGroup timers;
    timers.start(20ms, note(1));
    timers.start(0ms, note(2));
    timers.start(20ms, note(3));
    timers.start(21ms, note(4));
    EXPECT_TRUE(ran.empty());

    scheduler.advance(20ms);
    // Due at 0 ms comes 2, then 1 and 3 at 20 ms in the order they were started. Task 4 is due at
    // 21 ms and still waits, so stop() has something to cancel.
    EXPECT_THAT(ran, ElementsAre(2, 1, 3));
    timers.stop();
    EXPECT_EQ(scheduler.pendingCount(), 0);
}

TEST_F(Timers, AreCancelledByRestartingOrDestroying) {
    Timer restarted;
    restarted.start(5ms, note(1));
    restarted.start(9ms, note(2));
    // The temporary is destroyed at the end of this statement, which cancels its task before the
    // clock moves.
    Timer().start(1ms, note(3));
    scheduler.advance(1s);
    EXPECT_THAT(ran, ElementsAre(2));
    EXPECT_FALSE(restarted.isActive());
}

TEST_F(Timers, MayBeDestroyedByTheirOwnRepeatingTask) {
    auto timer = std::make_unique<Timer>();
    // The third call destroys the timer and then still reads kept, which lives in the closure. The
    // running task must therefore outlive its timer, or this reads freed memory.
    timer->repeat(10ms, [&, kept = std::vector{7}] {
        if (ran.size() == 2)
            timer.reset();
        ran.push_back(kept.front());
    });
    scheduler.advance(1s);
    EXPECT_THAT(ran, ElementsAre(7, 7, 7));
}

TEST_F(Timers, PollEndsBeforeItsTaskSoThatTheTaskCanStartItAgain) {
    Timer timer;
    // The condition is looked at every 100 ms, so 250 ms is first seen as passed at 300. If the
    // poll ended after its task, it would cancel the timer that the task has just started.
    timer.poll(
        100ms, [&] { return clock.elapsed() >= 250ms; }, [&] { timer.start(1ms, note(int(clock.elapsed().count()))); });
    scheduler.advance(1s);
    EXPECT_THAT(ran, ElementsAre(300));
    EXPECT_EQ(scheduler.pendingCount(), 0);
}

TEST_F(Timers, QuickPacingShortensLocalWaitsOnly) {
    EXPECT_EQ(Millis(pace::SERVER_ANSWER_HAND_OVER), 300ms);
    settings.set("pacing", "quick");
    EXPECT_LT(Millis(pace::SERVER_ANSWER_HAND_OVER), 10ms);
    EXPECT_EQ(Millis(pace::SERVER_RETRY_GAP), 500ms);
}

TEST(RealTimers, RunInOrderOnTheEventLoop) {
    const QTemporaryDir home;
    const Platform platform({}, home.path());
    std::vector<int> ran;
    TimerGroup timers;
    // Far too late to run here; it shows that a long wait does not hold up the shorter ones
    // started after it.
    timers.start(1h, [&] { ran.push_back(0); });
    timers.start(0ms, [&] {
        ran.push_back(1);
        timers.start(3ms, [&] { ran.push_back(3); });
    });
    timers.start(0ms, [&] { ran.push_back(2); });
    ASSERT_TRUE(runEventLoopUntil([&] { return ran.size() == 3; }));
    EXPECT_THAT(ran, ElementsAre(1, 2, 3));
}

TEST(SingleInstances, RefuseASecondAndEndWithTheirOwner) {
    {
        const Settings first;
        EXPECT_THROW(Settings(), std::logic_error);
        EXPECT_EQ(&Settings::instance(), &first);
    }
    EXPECT_FALSE(Settings::exists());
}

TEST(Signals, SkipAListenerThatIsDroppedDuringTheCall) {
    Signal<int> signal;
    int heard = 0;
    Subscription second;
    // The first listener drops the second before its turn. A total of 10 means that the third was
    // still called; 11 would mean that the second was too.
    const Subscription first = signal.connect([&](int) { second.reset(); });
    second = signal.connect([&](int value) { heard += value; });
    const Subscription third = signal.connect([&](int value) { heard += 10 * value; });
    signal(1);
    EXPECT_EQ(heard, 10);
}

} // namespace
} // namespace tessellor
