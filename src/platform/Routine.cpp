/*
 * Resumes suspended coroutines from one list of waiters for frames, times and events. Adding a
 * waiter or marking it ready rearms a single-shot timer, whose timeout runs a step that resumes
 * what is due and rearms. Manual mode stops the timer and leaves stepping to the caller. Waiters
 * hold bare handles, so a routine destroyed while waiting must have its id removed, as the
 * awaiters' destructor does.
 */
#include "platform/Routine.h"

#include <limits>

#include "platform/Log.h"

#include <QCoreApplication>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <exception>

namespace {
constexpr int frameMs = 16;

class SteadyClock : public Clock {
public:
    double Now() const override {
        using namespace std::chrono;
        return duration<double>(steady_clock::now().time_since_epoch()).count();
    }
};
const SteadyClock steadyClock;
} // namespace

void Routine::promise_type::unhandled_exception() noexcept {
    try {
        // Rethrows the exception in flight to reach its message. Both handlers swallow it, so the
        // coroutine still reaches its final suspend and whoever waits for it continues.
        throw;
    } catch (const std::exception& e) {
        qCCritical(logRoutines) << "A routine ended with an exception:" << e.what();
    } catch (...) {
        qCCritical(logRoutines) << "A routine ended with an unknown exception";
    }
}

void Routines::Start(Routine routine) {
    std::erase_if(list, [](const Routine& r) { return r.Done(); });
    if (!routine.Done())
        list.push_back(std::move(routine));
}

bool Routines::Busy() {
    std::erase_if(list, [](const Routine& r) { return r.Done(); });
    return !list.empty();
}

Scheduler& Scheduler::Instance() {
    static Scheduler scheduler;
    return scheduler;
}

Scheduler::Scheduler() : clock(&steadyClock) {}

void Scheduler::SetClock(const Clock* newClock) {
    clock = newClock ? newClock : &steadyClock;
}

void Scheduler::SetManual(bool on) {
    manual = on;
    Rearm();
}

double Scheduler::Now() const {
    return clock->Now();
}

std::uint64_t Scheduler::Add(Waiter waiter) {
    waiter.id = nextId++;
    waiter.addedInFrame = frames;
    waiters.push_back(waiter);
    Rearm();
    return waiter.id;
}

std::uint64_t Scheduler::AddFrameWaiter(std::coroutine_handle<> handle) {
    return Add({0, handle, Waiter::Frame});
}

std::uint64_t Scheduler::AddTimeWaiter(std::coroutine_handle<> handle, double due) {
    return Add({0, handle, Waiter::Time, due});
}

std::uint64_t Scheduler::AddEventWaiter(std::coroutine_handle<> handle) {
    return Add({0, handle, Waiter::Event});
}

void Scheduler::MarkReady(std::uint64_t id) {
    // Only a flag is set; the routine resumes in a later Step, not inside this call. An id no
    // longer listed marks nothing.
    for (auto& waiter : waiters)
        if (waiter.id == id)
            waiter.ready = true;
    Rearm();
}

void Scheduler::Remove(std::uint64_t id) {
    std::erase_if(waiters, [id](const Waiter& w) { return w.id == id; });
}

void Scheduler::Step() {
    const double now = Now();
    // Advancing the count before resuming gives waiters added during this step the next number:
    // with the count at 5, older ones carry 5 or less and new ones 6.
    const std::uint64_t frame = frames++;
    std::vector<std::uint64_t> due;
    for (const auto& waiter : waiters) {
        const bool isDue = (waiter.kind == Waiter::Frame && waiter.addedInFrame <= frame) ||
                           (waiter.kind == Waiter::Time && waiter.due <= now) ||
                           (waiter.kind == Waiter::Event && waiter.ready);
        if (isDue)
            due.push_back(waiter.id);
    }
    // A resumed routine may destroy others, so look each one up again before resuming it.
    for (const auto id : due) {
        auto it = std::find_if(waiters.begin(), waiters.end(), [id](const Waiter& w) { return w.id == id; });
        if (it == waiters.end())
            continue;
        const auto handle = it->handle;
        // Erased before resuming, because the routine may add waiters, which can move the vector's
        // elements and invalidate the iterator.
        waiters.erase(it);
        handle.resume();
    }
    Rearm();
}

double Scheduler::NextDue() const {
    double due = std::numeric_limits<double>::infinity();
    for (const auto& waiter : waiters) {
        if (waiter.kind == Waiter::Time)
            due = std::min(due, std::max(0.0, waiter.due - Now()));
        else if (waiter.kind == Waiter::Frame || waiter.ready)
            due = 0;
    }
    return due;
}

void Scheduler::Rearm() {
    if (manual || !QCoreApplication::instance()) {
        if (timer)
            timer->stop();
        return;
    }
    if (!timer) {
        timer = new QTimer(QCoreApplication::instance());
        timer->setSingleShot(true);
        timer->setTimerType(Qt::PreciseTimer);
        QObject::connect(timer, &QTimer::timeout, [this] { Step(); });
    }
    if (waiters.empty()) {
        timer->stop();
        return;
    }
    double wait = 1e9;
    for (const auto& waiter : waiters) {
        if (waiter.kind == Waiter::Time)
            wait = std::min(wait, (waiter.due - Now()) * 1000.0);
        else if (waiter.kind == Waiter::Frame || waiter.ready)
            wait = std::min(wait, double(frameMs));
    }
    if (wait >= 1e9)
        return timer->stop();
    // Capped at an hour: a two-hour wait gets a step after one hour that finds nothing due and
    // rearms for the rest.
    const int ms = int(std::clamp(wait, 0.0, 3600e3));
    // A timer due sooner is left running; restarting it for each new frame waiter would keep
    // pushing the frame back.
    if (!timer->isActive() || timer->remainingTime() > ms)
        timer->start(ms);
}

void Signal::Fire() {
    state->fired = true;
    if (state->waiter)
        Scheduler::Instance().MarkReady(std::exchange(state->waiter, 0));
}

Routine RoutineWaits::WaitForRealSeconds(float time) {
    const double start = steadyClock.Now();
    // Time is compared once per scheduler step, so the wait can overshoot by a step, and in manual
    // mode it ends only if someone keeps stepping. A time of zero or less ends without waiting.
    while (steadyClock.Now() - start < time)
        co_await NextFrame();
}
