/*
 * Runs coroutines as routines hosted by components. The scheduler polls each hosted RoutineState
 * at set moments of the frame; the state decides whether its wait is over, resumes the coroutine
 * and keeps what it awaits next. An awaited child is polled through its parent unless it was
 * already running by itself. Handles share the state, and the state owns the coroutine frame.
 */
#include "engine/scene/Routine.h"

#include "engine/scene/Object.h"
#include "engine/scene/RoutineScheduler.h"
#include "engine/scene/Time.h"

namespace engine {

struct RoutineState {
    using Moment = RoutineScheduler::Moment;
    enum class Status { Unstarted, Running, Done };

    explicit RoutineState(std::coroutine_handle<> coroutine) : frame(coroutine) {}
    RoutineState(const RoutineState&) = delete;
    RoutineState& operator=(const RoutineState&) = delete;
    ~RoutineState() { Release(); }

    /// Takes the next step if it is due, the first one at any moment. What escapes the coroutine is thrown on.
    void Poll(Moment moment) {
        // A routine whose own code leads back here is left alone, since a coroutine that is not
        // suspended must not be resumed.
        if (status == Status::Done || isStepping) return;
        // Made before a child is polled, so that a child stopping its parent cannot destroy
        // variables the child is using.
        const Stepping stepping(*this);
        if (status == Status::Running && !(isAwaitingChild ? PollChild(moment) : IsWaitOver(moment))) return;
        if (status == Status::Unstarted) status = Status::Running;
        // A new child takes its first step at once, and if that finishes it, the parent goes on in
        // the same poll. A plain wait ends the loop.
        while (status == Status::Running) {
            Resume();
            if (status == Status::Done || !isAwaitingChild || !PollChild(moment)) break;
        }
    }

    // Stops an owned child too, but a borrowed one runs on. In the middle of a step the release is
    // left to Stepping.
    void Stop() {
        status = Status::Done;
        if (child && ownsChild) child->Stop();
        if (!isStepping) Release();
    }

    std::coroutine_handle<> frame;
    Status status = Status::Unstarted;
    std::exception_ptr failure;

    Wait wait;
    std::int64_t lastStepFrame = 0;
    bool isAwaitingChild = false;
    bool ownsChild = false;
    std::shared_ptr<RoutineState> child;

private:
    /// Keeps the frame alive while its code, or a child's that may use its variables, is on the stack.
    struct Stepping {
        explicit Stepping(RoutineState& routine) : state(routine) { state.isStepping = true; }
        ~Stepping() {
            state.isStepping = false;
            if (state.status == Status::Done) state.Release();
        }

        RoutineState& state;
    };

    void Resume() {
        child.reset();
        isAwaitingChild = false;
        lastStepFrame = Time::FrameCount();
        frame.resume();
        if (frame.done()) status = Status::Done;
        // Thrown on to whoever polls. A child's failure passes through its parents up to the
        // scheduler, which stops the hosted routine.
        if (failure) std::rethrow_exception(std::exchange(failure, nullptr));
    }

    bool PollChild(Moment moment) {
        if (child && ownsChild) child->Poll(moment);
        // Awaiting an empty Routine counts as finished.
        return !child || child->status == Status::Done;
    }

    bool IsWaitOver(Moment moment) {
        if (wait.kind == Wait::Kind::EndOfFrame) return moment == Moment::EndOfFrame;
        if (wait.kind == Wait::Kind::PhysicsStep) return moment == Moment::PhysicsStep;
        // Time does not count in the frame of the last step. A wait of 0.5 s set in frame 10, with
        // deltas of 0.25 s, has 0.25 left in frame 11 and ends in frame 12.
        if (moment != Moment::Update || lastStepFrame == Time::FrameCount()) return false;
        switch (wait.kind) {
            case Wait::Kind::Seconds: return (wait.seconds -= Time::Delta()) <= Time::kTolerance;
            case Wait::Kind::RealSeconds: return (wait.seconds -= Time::UnscaledDelta()) <= Time::kTolerance;
            case Wait::Kind::Condition: return !wait.keepWaiting(wait.condition);
            default: return true;
        }
    }

    void Release() {
        child.reset();
        // The handle is cleared before destroy(), so a second release finds nothing to do.
        if (frame) std::exchange(frame, nullptr).destroy();
    }

    bool isStepping = false;
};

bool Routine::IsRunning() const {
    return _state && _state->status == RoutineState::Status::Running;
}

bool Routine::IsDone() const {
    return _state && _state->status == RoutineState::Status::Done;
}

void Routine::Stop() {
    // This handle may live in the very frame that stopping destroys.
    if (const auto state = _state) state->Stop();
}

Routine Routine::promise_type::get_return_object() {
    auto state = std::make_shared<RoutineState>(std::coroutine_handle<promise_type>::from_promise(*this));
    // A bare pointer suffices, as the state owns the frame in which this promise lives; a shared
    // one would form a cycle.
    _state = state.get();
    return Routine(std::move(state));
}

void Routine::promise_type::unhandled_exception() {
    _state->failure = std::current_exception();
}

std::suspend_always Routine::promise_type::await_transform(Wait wait) {
    _state->wait = wait;
    return {};
}

std::suspend_always Routine::promise_type::await_transform(const Routine& child) {
    _state->isAwaitingChild = true;
    _state->child = child._state;
    // Decided when the await begins: a child that is already running is stepped by someone else,
    // and polling it here too would advance it twice.
    _state->ownsChild = !child.IsRunning();
    return {};
}

// Each step takes off the current frame's delta before testing, the first one included, so 0
// seconds finishes without waiting.
Routine Countdown(float seconds) {
    while ((seconds -= Time::Delta()) > Time::kTolerance) co_await NextFrame();
}

void RoutineScheduler::Start(Component& host, const Routine& routine) {
    // Ignores an empty, running or finished routine, and a host on an inactive object, whose
    // routines are stopped anyway.
    if (!routine || routine.IsRunning() || routine.IsDone() || !host.GetObject().IsActive()) return;
    host._hostsRoutines = true;
    const Hosted hosted{&host, routine};
    _hosted.push_back(hosted);
    Step(hosted, Moment::Update);
}

void RoutineScheduler::StopAll(Component& host) {
    // The flag spares hosts without routines the search. Stopped entries stay listed until Run
    // erases them, because this can be called while Run is walking the list.
    if (!std::exchange(host._hostsRoutines, false)) return;
    for (std::size_t i = 0; i < _hosted.size(); ++i) {
        if (_hosted[i].host == &host) _hosted[i].routine.Stop();
    }
}

void RoutineScheduler::Run(Moment moment) {
    // Routines started meanwhile have had their step, and may move the list: hence the count and the copy.
    for (std::size_t i = 0, count = _hosted.size(); i < count; ++i) Step(Hosted(_hosted[i]), moment);
    std::erase_if(_hosted, [](const Hosted& hosted) { return hosted.routine.IsDone(); });
}

void RoutineScheduler::Step(const Hosted& hosted, Moment moment) {
    RoutineState& state = *hosted.routine._state;
    try {
        state.Poll(moment);
    } catch (const std::exception& failure) {
        // Ends the failed routine for good, so the others in the list still get their step.
        state.Stop();
        ReportError(&hosted.host->GetObject(), failure.what());
    }
}

}  // namespace engine
