#pragma once

// Timed steps as coroutines. A member function that returns `Routine` waits with `co_await NextFrame()`,
// `EndOfFrame()`, `Seconds(0.2f)`, `RealSeconds(1)` or another routine, and is started with `Component::StartRoutine`.
// Take parameters by value, and do not write a routine as a capturing lambda: references and captures are gone after
// the first wait.

#include <coroutine>
#include <exception>
#include <utility>

namespace engine {

/// What a routine waits for.
struct Wait {
    enum class Kind { NextFrame, EndOfFrame, Seconds, RealSeconds };
    Kind kind;
    float seconds = 0;

    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> waiting) const;
    void await_resume() const noexcept {}
};

inline Wait NextFrame() {
    return {Wait::Kind::NextFrame};
}
inline Wait EndOfFrame() {
    return {Wait::Kind::EndOfFrame};
}
/// Scaled time, and at least one frame.
inline Wait Seconds(float seconds) {
    return {Wait::Kind::Seconds, seconds};
}
inline Wait RealSeconds(float seconds) {
    return {Wait::Kind::RealSeconds, seconds};
}

class [[nodiscard]] Routine {
public:
    struct promise_type {
        struct ReturnToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> done) const noexcept {
                return done.promise().caller;
            }
        };

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr error;
    };

    Routine(Routine&& other) noexcept : m_handle(std::exchange(other.m_handle, nullptr)) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (m_handle) m_handle.destroy();
    }

    std::coroutine_handle<> Handle() const { return m_handle; }

    // Awaiting a routine runs it as part of the awaiting one.
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) const noexcept {
        m_handle.promise().caller = caller;
        return m_handle;
    }
    void await_resume() const {
        if (m_handle.promise().error) std::rethrow_exception(m_handle.promise().error);
    }

private:
    explicit Routine(std::coroutine_handle<promise_type> handle) : m_handle(handle) {}

    std::coroutine_handle<promise_type> m_handle;
};

/// Names a started routine so that it can be stopped. The default names none.
enum class RoutineId : long long {};

} // namespace engine
