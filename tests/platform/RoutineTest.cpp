/*
 * Drives coroutines by hand-stepped frames and seconds, checking when they start, resume, fail and
 * are cancelled, then tests the event type's subscriptions. A routine runs inside the call that
 * creates it until its first wait, so counters and flags change before any frame passes.
 */
#include "platform/Routine.h"
#include "platform/Multicast.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace {
// The extra 100 marks a finished loop: zero frames give 100 at once, two frames give 1, 2 and then
// 102.
Routine CountFrames(int* counter, int frames) {
    for (int i = 0; i < frames; ++i) {
        ++*counter;
        co_await NextFrame();
    }
    *counter += 100;
}

Routine WaitSeconds(double seconds, bool* done) {
    co_await Seconds(seconds);
    *done = true;
}

Routine Parent(int* counter, bool* done) {
    co_await CountFrames(counter, 3);
    *done = true;
}

Routine Throws(bool* before) {
    *before = true;
    co_await NextFrame();
    throw std::runtime_error("boom");
}

// The signal is taken by value, yet firing the caller's object wakes this one, so copies share
// their state.
Routine WaitSignal(Signal signal, bool* done) {
    co_await signal;
    *done = true;
}
} // namespace

TEST(Routine, RunsAtOnceUpToItsFirstWaitAndFinishesWithoutWaitsSynchronously) {
    testenv::ManualTime time;
    int counter = 0;
    Routine none = CountFrames(&counter, 0);
    EXPECT_TRUE(none.Done());
    EXPECT_EQ(counter, 100);

    counter = 0;
    Routine some = CountFrames(&counter, 2);
    EXPECT_EQ(counter, 1);
    EXPECT_FALSE(some.Done());
    time.Frames(1);
    EXPECT_EQ(counter, 2);
    time.Frames(1);
    EXPECT_EQ(counter, 102);
    EXPECT_TRUE(some.Done());
}

TEST(Routine, SecondsFollowTheInjectedClock) {
    testenv::ManualTime time;
    bool done = false;
    Routine routine = WaitSeconds(120, &done);
    // Half a second short of 120, so the following step must land exactly on the end of the wait.
    time.Pass(119.5, 0.5);
    EXPECT_FALSE(done);
    time.Pass(0.5, 0.5);
    EXPECT_TRUE(done);
}

TEST(Routine, CancellingTheOwnerCancelsTheRoutineAndWhatItWaitsFor) {
    testenv::ManualTime time;
    int counter = 0;
    bool done = false;
    {
        Routines owner;
        owner.Start(Parent(&counter, &done));
        EXPECT_TRUE(owner.Busy());
        time.Frames(1);
        EXPECT_EQ(counter, 2);
    }
    // The owner's end must withdraw the inner routine's frame wait too, not just the parent. The
    // counter then stays at 2: one from the start and one from the single frame.
    EXPECT_FALSE(Scheduler::Instance().HasWaiters());
    time.Frames(5);
    EXPECT_EQ(counter, 2);
    EXPECT_FALSE(done);
}

TEST(Routine, AwaitingARoutineResumesWhenItEnds) {
    testenv::ManualTime time;
    int counter = 0;
    bool done = false;
    Routine parent = Parent(&counter, &done);
    // The child counts 1 at the start, then 2 and 3. The third frame ends its loop, adds 100 and
    // resumes the parent within that same frame.
    time.Frames(2);
    EXPECT_FALSE(done);
    time.Frames(1);
    EXPECT_TRUE(done);
    EXPECT_EQ(counter, 103);
}

TEST(Routine, AnEscapingExceptionIsLoggedAndEndsTheRoutine) {
    testenv::ManualTime time;
    testenv::ExpectWarning(QStringLiteral("boom"));
    bool before = false;
    Routine routine = Throws(&before);
    EXPECT_TRUE(before);
    time.Frames(1);
    EXPECT_TRUE(routine.Done());
}

TEST(Routine, ASignalWakesItsWaiterAtTheNextStepAndAnEarlyFireDoesNotWait) {
    testenv::ManualTime time;
    Signal signal;
    bool done = false;
    Routine routine = WaitSignal(signal, &done);
    time.Frames(3);
    EXPECT_FALSE(done);
    // Firing does not resume the waiter from inside the call; it runs with the next frame.
    signal.Fire();
    EXPECT_FALSE(done);
    time.Frames(1);
    EXPECT_TRUE(done);

    bool early = false;
    // A fired signal stays fired, so a later wait passes straight through.
    Routine already = WaitSignal(signal, &early);
    EXPECT_TRUE(early);
}

TEST(Multicast, RaisesOverASnapshotAndHonoursRemovalDuringRaise) {
    Multicast<int> event;
    std::vector<int> calls;
    // Declared ahead of the handler that captures it by reference and resets it while the event is
    // being raised.
    Subscription second;
    Subscription first = event.Add([&](int v) {
        calls.push_back(v);
        second.Reset();
    });
    second = event.Add([&](int v) { calls.push_back(v * 10); });
    Subscription added;
    Subscription third = event.Add([&](int) {
        if (event.Count() < 3)
            added = event.Add([&](int v) { calls.push_back(-v); });
    });
    // The first handler records 1 and removes the second, so no 10 appears. The third sees a count
    // of 2 and adds a handler, which first runs in the next raise and records -2.
    event.Raise(1);
    EXPECT_EQ(calls, std::vector<int>{1}) << "removed before its turn, added too late for this raise";
    calls.clear();
    event.Raise(2);
    EXPECT_EQ(calls, (std::vector<int>{2, -2}));
    { Subscription gone = std::move(first); }
    // The temporary that took over the first subscription has ended and removed it, leaving the
    // third and the added one.
    EXPECT_EQ(event.Count(), 2u);
}

TEST(Multicast, ASubscriptionMayOutliveItsMulticast) {
    Subscription kept;
    {
        Multicast<> event;
        kept = event.Add([] {});
    }
    // The event is already destroyed here, so the reset must not reach into it.
    kept.Reset();
}
