#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

#include "engine/core/Ref.h"

namespace Engine {

struct RunningRoutine;

/// A function that waits. It runs from `StartRoutine` to its first wait inside that call, and goes on in the routine
/// phase of later frames. It can wait for `Seconds`, `UnscaledSeconds`, `NextFrame`, `Until` or another routine.
///
/// Write it as a method of its owner, with arguments by value and `Ref`s for all that is used after a wait. A lambda's
/// captures would not survive the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct promise_type {
        RunningRoutine* running = nullptr;
        Frame caller;

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };

    Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, {})) {}
    ~Routine() {
        if (_frame) _frame.destroy();
    }

    bool await_ready() const { return false; }
    void await_suspend(Frame caller) const;
    void await_resume() const {}

private:
    friend struct RunningRoutine;

    explicit Routine(Frame frame) : _frame(frame) {}

    Frame _frame;
};

/// What a routine waits for. Every wait but an `Until` that already holds lasts at least until the next frame.
struct [[nodiscard]] Wait {
    double time = 0;
    double unscaledTime = 0;
    std::function<bool()> condition;

    bool await_ready() const { return condition && condition(); }
    void await_suspend(Routine::Frame frame);
    void await_resume() const {}
};

Wait Seconds(float seconds);
Wait UnscaledSeconds(float seconds);
inline Wait NextFrame() {
    return {};
}
inline Wait Until(std::function<bool()> condition) {
    return {.condition = std::move(condition)};
}

/// Names a started routine. It may be kept, or dropped, for any time.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(Handle routine) : _routine(routine) {}

    bool IsRunning() const;

    /// A routine may stop itself; it then ends at its next wait.
    void Stop() const;

private:
    Handle _routine;
};

namespace Routines {

/// The routine dies with its owner. That of a component or an object also stops when the object is switched off, and
/// does not start while it is off.
RoutineHandle Start(const Referable* owner, Routine routine);
void StopAll(const Referable* owner);

/// For the frame loop.
void Step();

}  // namespace Routines
}  // namespace Engine
