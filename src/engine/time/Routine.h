#pragma once

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <utility>

namespace engine {

/// What a routine waits for.
struct Wait {
    enum class Kind : std::uint8_t { Frame, Step, Seconds, RealSeconds, EndOfFrame };

    Kind kind = Kind::Frame;
    float seconds = 0;

    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> frame) const noexcept;
    void await_resume() const noexcept {}
};

// Named as `Seconds` and `RealSeconds` are, so that every await reads alike: co_await NextFrame.
// NOLINTBEGIN(readability-identifier-naming)
inline constexpr Wait NextFrame{Wait::Kind::Frame};
inline constexpr Wait NextStep{Wait::Kind::Step};
inline constexpr Wait EndOfFrame{Wait::Kind::EndOfFrame};
// NOLINTEND(readability-identifier-naming)

/// A loop of timed waits keeps its pace: each counts from when the one before was due, not from the late frame.
constexpr Wait Seconds(float seconds) {
    return {Wait::Kind::Seconds, seconds};
}

constexpr Wait RealSeconds(float seconds) {
    return {Wait::Kind::RealSeconds, seconds};
}

/// A timed routine: a coroutine that a component starts, and that awaits a `Wait` or another routine.
///
/// Take its parameters by value, and await as a statement of its own, on a named value or a plain call:
/// g++ 12 miscompiles awaits inside conditions and ternaries, and on expressions with owning temporaries.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct promise_type {
        std::coroutine_handle<> caller = std::noop_coroutine();

        struct ReturnToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(Frame frame) const noexcept { return frame.promise().caller; }
        };

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        ReturnToCaller final_suspend() const noexcept { return {}; }
        void return_void() const noexcept {}
        [[noreturn]] void unhandled_exception() const { throw; }

        // Frames are recycled, so that starting a routine allocates nothing.
        static void* operator new(std::size_t size);
        static void operator delete(void* frame, std::size_t size);
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, nullptr)) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(frame_, other.frame_);
        return *this;
    }
    ~Routine() {
        if (frame_) frame_.destroy();
    }

    bool await_ready() const noexcept { return false; }
    Frame await_suspend(std::coroutine_handle<> caller) const noexcept {
        frame_.promise().caller = caller;
        return frame_;
    }
    void await_resume() const noexcept {}

private:
    friend class Scheduler;

    explicit Routine(Frame frame) : frame_(frame) {}

    Frame frame_;
};

/// Names a started routine. It is true until that routine ends or is stopped.
class RoutineHandle {
public:
    explicit operator bool() const;

private:
    friend class Scheduler;

    std::uint64_t serial_ = 0;
};

}  // namespace engine
