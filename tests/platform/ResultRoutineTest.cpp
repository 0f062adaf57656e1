/*
 * Steps value-returning coroutines through a manual clock to check when they end, what a waiter
 * receives and how a failure reaches the reader. Each test creates the clock before its coroutine,
 * which runs up to its first wait during the call.
 */
#include "platform/ResultRoutine.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace {
ResultRoutine<int> FrameSecondsThenAnswer() {
    co_await NextFrame();
    co_await Seconds(2);
    co_return 42;
}

ResultRoutine<int> ThrowsOnSecondStep() {
    co_await NextFrame();
    throw std::runtime_error("no answer");
}

Routine Waiter(ResultRoutine<int>& routine, int* seen) {
    co_await routine;
    *seen = routine.Value();
}
} // namespace

TEST(ResultRoutine, KeepsTheResultForWhoeverWaitsAndTheDefaultUntilThen) {
    testenv::ManualTime time;
    ResultRoutine<int> routine = FrameSecondsThenAnswer();
    int seen = -1;
    Routine waiter = Waiter(routine, &seen);
    EXPECT_EQ(routine.Value(), 0);
    time.Frames(1);
    EXPECT_FALSE(routine.Done());
    // 1.9 seconds fall short of the two awaited; the next 0.2 carry the total past them.
    time.Pass(1.9);
    EXPECT_FALSE(routine.Done());
    time.Pass(0.2);
    EXPECT_TRUE(routine.Done());
    EXPECT_TRUE(waiter.Done());
    EXPECT_EQ(seen, 42);
    EXPECT_EQ(routine.Value(), 42);
}

TEST(ResultRoutine, AFailureEndsItAndIsThrownByTheRead) {
    testenv::ManualTime time;
    ResultRoutine<int> routine = ThrowsOnSecondStep();
    // Reading before the failure gives the default and does not throw.
    EXPECT_NO_THROW(routine.Value());
    time.Frames(1);
    EXPECT_TRUE(routine.Done());
    EXPECT_THROW(routine.Value(), std::runtime_error);
}
