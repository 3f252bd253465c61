#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>

#include "engine/scene/Routine.h"

namespace Tuvesk::Vuvorire::Utility {

/// Chains steps into one routine: `StartRoutine(EnumeratorSequence(Open()).Then(Seconds(1)).Then(callback).Run())`.
/// A step is a routine, a wait, a callback, or a factory of a routine or of a wait. A factory is called when its turn
/// comes, and one that gives an empty routine ends the sequence. It counts as done only when it ends on a callback or
/// on such a factory; one whose last step is a routine runs out without being done. Copies stand for the same sequence.
class EnumeratorSequence {
public:
    /// As the first step, a factory is called at once and a callback takes a frame.
    template <class Step>
    requires(!std::same_as<Step, EnumeratorSequence>) explicit EnumeratorSequence(Step first) {
        if constexpr (!std::is_invocable_v<Step&>) {
            Then(std::move(first));
        } else if constexpr (std::is_void_v<std::invoke_result_t<Step&>>) {
            Then(std::move(first)).Then(engine::NextFrame());
        } else {
            Then(first());
        }
    }

    template <class Step>
    EnumeratorSequence& Then(Step step) {
        if constexpr (!std::is_invocable_v<Step&>) {
            if (engine::Routine routine = AsRoutine(step)) _state->steps.push_back([routine] { return routine; });
        } else if (!IsMissing(step)) {
            _state->steps.push_back([step = std::move(step)]() mutable -> Outcome {
                if constexpr (std::is_void_v<std::invoke_result_t<Step&>>) {
                    step();
                    return std::nullopt;
                } else {
                    return AsRoutine(step());
                }
            });
        }
        return *this;
    }

    /// The sequence as an unstarted routine. A sequence cannot be restarted: a second call throws `std::logic_error`.
    engine::Routine Run();
    bool IsDone() const { return _state->isDone; }

private:
    /// The routine to await; nothing when the step is over already.
    using Outcome = std::optional<engine::Routine>;

    struct State {
        std::deque<std::function<Outcome()>> steps;
        bool wasRun = false;
        bool isDone = false;
    };

    template <class Step>
    static bool IsMissing(const Step&) {
        return false;
    }
    template <class Result>
    static bool IsMissing(const std::function<Result()>& step) {
        return !step;
    }

    static engine::Routine AsRoutine(engine::Routine routine) { return routine; }
    static engine::Routine AsRoutine(engine::Wait wait);
    static engine::Routine RunSteps(std::shared_ptr<State> state);

    std::shared_ptr<State> _state = std::make_shared<State>();
};

}  // namespace Tuvesk::Vuvorire::Utility
