#pragma once

#include <concepts>
#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

namespace engine {

/// What a routine waits for before its next step. Make one with the functions below and `co_await` it.
struct Wait {
    enum class Kind { NextFrame, Seconds, RealSeconds, EndOfFrame, PhysicsStep, Condition };

    Kind kind = Kind::NextFrame;
    float seconds = 0.0f;
    bool (*keepWaiting)(void* condition) = nullptr;
    void* condition = nullptr;
};

constexpr Wait NextFrame() {
    return {};
}
/// Scaled time, counted from the next frame on.
constexpr Wait Seconds(float seconds) {
    return {Wait::Kind::Seconds, seconds};
}
constexpr Wait RealSeconds(float seconds) {
    return {Wait::Kind::RealSeconds, seconds};
}
/// After this frame has been drawn.
constexpr Wait EndOfFrame() {
    return {Wait::Kind::EndOfFrame};
}
constexpr Wait NextPhysicsStep() {
    return {Wait::Kind::PhysicsStep};
}

/// Any object with this test can be awaited. It is asked once a frame, from the next frame on.
template <class T>
concept WaitCondition = requires(T& condition) {
    { condition.KeepWaiting() } -> std::convertible_to<bool>;
};

struct RoutineState;

/// A timed sequence, written as a coroutine. Calling the coroutine makes it unstarted, on any thread; a component
/// starts it (`StartRoutine`), or another routine awaits it. Copies are handles to the same routine.
///
/// Take parameters by value, and write routines as functions, not lambdas: a lambda's captures die before its frame.
/// GCC 12 destroys a lambda or braced temporary inside a `co_await` expression twice, so name those on a line before.
class Routine {
public:
    class promise_type;

    Routine() = default;

    /// It was made by a coroutine, whatever has become of it since.
    explicit operator bool() const { return _state != nullptr; }
    /// Started, and neither finished nor stopped.
    bool IsRunning() const;
    /// Finished or stopped.
    bool IsDone() const;
    /// Ends it, and the routine it is awaiting, for good. Harmless on an empty or finished one, and from inside.
    void Stop();

    bool operator==(const Routine&) const = default;

private:
    friend class RoutineScheduler;

    explicit Routine(std::shared_ptr<RoutineState> state) : _state(std::move(state)) {}

    std::shared_ptr<RoutineState> _state;
};

class Routine::promise_type {
public:
    Routine get_return_object();
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();

    std::suspend_always await_transform(Wait wait);
    /// Runs an unstarted routine as a child, from this step on; waits for the end of one that is already running.
    std::suspend_always await_transform(const Routine& child);
    template <WaitCondition Condition>
    std::suspend_always await_transform(Condition&& condition) {
        // A temporary operand lives in the coroutine's frame until the wait is over.
        const auto ask = [](void* self) -> bool {
            return static_cast<std::remove_reference_t<Condition>*>(self)->KeepWaiting();
        };
        return await_transform(Wait{Wait::Kind::Condition, 0.0f, ask, &condition});
    }

private:
    RoutineState* _state = nullptr;
};

/// Ends in the step at which the frame times, this frame's included, add up to `seconds`: at once for 0.
Routine Countdown(float seconds);

}  // namespace engine
