#pragma once
#include "platform/Routine.h"

#include <exception>
#include <utility>

/// A routine that ends with a result, `co_return value;`, or with a failure. Both are kept: `Value()` gives the
/// result, or T's default while there is none, and throws the failure again. Like every routine it runs at once up
/// to its first wait and is cancelled when it goes.
template <typename T>
class [[nodiscard]] ResultRoutine {
public:
    struct promise_type {
        T returnVal{};
        std::exception_ptr e;
        std::coroutine_handle<> continuation;
        bool done = false;
        ResultRoutine get_return_object() {
            return ResultRoutine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_never initial_suspend() noexcept { return {}; }
        detail::FinalAwaiter final_suspend() noexcept { return {}; }
        void return_value(T value) { returnVal = std::move(value); }
        void unhandled_exception() noexcept { e = std::current_exception(); }
    };

    ResultRoutine(ResultRoutine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    ResultRoutine& operator=(ResultRoutine&&) = delete;
    ~ResultRoutine() {
        if (handle)
            handle.destroy();
    }

    bool Done() const { return handle.promise().done; }
    const T& Value() const {
        if (handle.promise().e)
            std::rethrow_exception(handle.promise().e);
        return handle.promise().returnVal;
    }

    /// `co_await routine;` waits until it has ended; the result stays readable afterwards.
    auto operator co_await() & noexcept {
        struct Awaiter {
            std::coroutine_handle<promise_type> handle;
            bool await_ready() const noexcept { return handle.promise().done; }
            void await_suspend(std::coroutine_handle<> waiting) noexcept { handle.promise().continuation = waiting; }
            void await_resume() noexcept {}
        };
        return Awaiter{handle};
    }

private:
    explicit ResultRoutine(std::coroutine_handle<promise_type> handle) : handle(handle) {}
    std::coroutine_handle<promise_type> handle;
};
