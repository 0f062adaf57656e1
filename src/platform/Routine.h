#pragma once
// moc cannot parse the standard library's concepts, and needs nothing from this header.
#ifndef Q_MOC_RUN
#include <coroutine>
#endif
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

class QTimer;

/// Where routines read the time. Tests install their own to pass minutes in a moment.
class Clock {
public:
    virtual ~Clock() = default;
    virtual double Now() const = 0; // seconds
};

/// Wakes waiting routines: those waiting for a frame at the next step, those waiting for seconds when their time has
/// come, those waiting for an event once it has fired. It runs a timer only while something waits, so an idle app
/// costs nothing. In manual mode only Step() moves it, which is how tests drive it.
class Scheduler {
public:
    static Scheduler& Instance();

    void SetClock(const Clock* clock); // nullptr: the steady clock
    void SetManual(bool manual);
    double Now() const;
    std::uint64_t FrameCount() const { return frames; }

    /// Resumes every routine that is due. Routines that start waiting for a frame during a step wait for the next.
    void Step();
    bool HasWaiters() const { return !waiters.empty(); }
    /// Seconds until the next routine is due: 0 for one waiting for a frame or a fired event, infinity for none.
    double NextDue() const;

    // For awaitables: register a suspended routine, and remove it if the routine is destroyed first.
    std::uint64_t AddFrameWaiter(std::coroutine_handle<> handle);
    std::uint64_t AddTimeWaiter(std::coroutine_handle<> handle, double due);
    std::uint64_t AddEventWaiter(std::coroutine_handle<> handle);
    void MarkReady(std::uint64_t id);
    void Remove(std::uint64_t id);

private:
    Scheduler();
    struct Waiter {
        std::uint64_t id;
        std::coroutine_handle<> handle;
        enum Kind { Frame, Time, Event } kind;
        double due = 0;
        bool ready = false;
        std::uint64_t addedInFrame = 0;
    };
    std::uint64_t Add(Waiter waiter);
    void Rearm();

    std::vector<Waiter> waiters;
    std::uint64_t nextId = 1;
    std::uint64_t frames = 0;
    const Clock* clock = nullptr;
    bool manual = false;
    QTimer* timer = nullptr;
};

namespace detail {
/// Ends a routine: marks its promise done and resumes whoever waits for it.
struct FinalAwaiter {
    bool await_ready() noexcept { return false; }
    template <typename Promise>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> handle) noexcept {
        handle.promise().done = true;
        if (auto next = handle.promise().continuation)
            return next;
        return std::noop_coroutine();
    }
    void await_resume() noexcept {}
};
} // namespace detail

/// A resumable routine: a coroutine that runs at once up to its first wait and is destroyed, wherever it waits, when
/// its Routine goes. A routine that finishes without waiting is done when the call that started it returns. An
/// exception that escapes a routine is logged and ends it.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        std::coroutine_handle<> continuation;
        bool done = false;
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_never initial_suspend() noexcept { return {}; }
        detail::FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() noexcept;
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Cancel();
            handle = std::exchange(other.handle, {});
        }
        return *this;
    }
    ~Routine() { Cancel(); }

    bool Done() const { return !handle || handle.promise().done; }
    void Cancel() {
        if (auto h = std::exchange(handle, {}))
            h.destroy();
    }

    /// `co_await SomeRoutine(...)` waits until that routine is done; cancelling the waiter cancels it too.
    auto operator co_await() && noexcept {
        struct Awaiter {
            Routine child;
            bool await_ready() const noexcept { return child.Done(); }
            void await_suspend(std::coroutine_handle<> waiting) noexcept {
                child.handle.promise().continuation = waiting;
            }
            void await_resume() noexcept {}
        };
        return Awaiter{std::move(*this)};
    }

private:
    explicit Routine(std::coroutine_handle<promise_type> handle) : handle(handle) {}
    std::coroutine_handle<promise_type> handle;
};

/// The routines an object has started; they are cancelled with it.
class Routines {
public:
    void Start(Routine routine);
    void CancelAll() { list.clear(); }
    bool Busy();

private:
    std::vector<Routine> list;
};

namespace detail {
class ScheduledAwaiter {
public:
    ScheduledAwaiter() = default;
    ScheduledAwaiter(ScheduledAwaiter&& other) noexcept : id(std::exchange(other.id, 0)) {}
    ScheduledAwaiter& operator=(ScheduledAwaiter&&) = delete;
    ~ScheduledAwaiter() {
        if (id)
            Scheduler::Instance().Remove(id);
    }
    void await_resume() noexcept { id = 0; }

protected:
    std::uint64_t id = 0;
};
} // namespace detail

/// `co_await NextFrame()`: wait for the next step of the scheduler.
class NextFrame : public detail::ScheduledAwaiter {
public:
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> handle) { id = Scheduler::Instance().AddFrameWaiter(handle); }
};

/// `co_await Seconds(2.5)`: wait until that much time of the scheduler's clock has passed.
class Seconds : public detail::ScheduledAwaiter {
public:
    explicit Seconds(double seconds) : seconds(seconds) {}
    bool await_ready() const noexcept { return seconds <= 0; }
    void await_suspend(std::coroutine_handle<> handle) {
        id = Scheduler::Instance().AddTimeWaiter(handle, Scheduler::Instance().Now() + seconds);
    }

private:
    double seconds;
};

/// Something a routine can wait for that happens outside it, such as a reply. Fire() wakes the waiting routine at
/// the next step; firing before anyone waits makes the wait return at once.
class Signal {
public:
    void Fire();
    bool Fired() const { return state->fired; }

    auto operator co_await() {
        struct Awaiter : detail::ScheduledAwaiter {
            std::shared_ptr<State> state;
            bool await_ready() const noexcept { return state->fired; }
            void await_suspend(std::coroutine_handle<> handle) {
                id = Scheduler::Instance().AddEventWaiter(handle);
                state->waiter = id;
            }
        };
        Awaiter awaiter;
        awaiter.state = state;
        return awaiter;
    }

private:
    struct State {
        bool fired = false;
        std::uint64_t waiter = 0;
    };
    std::shared_ptr<State> state = std::make_shared<State>();
};

namespace RoutineWaits {
/// Waits frame by frame until that much time of the wall clock has passed, whatever clock the scheduler reads.
Routine WaitForRealSeconds(float time);
} // namespace RoutineWaits
