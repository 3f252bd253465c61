#include "foundation/routines/EnumeratorSequence.h"

#include <stdexcept>

using namespace engine;

namespace Tuvesk::Vuvorire::Utility {

Routine EnumeratorSequence::Run() {
    if (_state->isDone) throw std::logic_error("The sequence has been completed.");
    if (_state->wasRun) throw std::logic_error("A sequence cannot be restarted.");
    _state->wasRun = true;
    return RunSteps(_state);
}

Routine EnumeratorSequence::AsRoutine(Wait wait) {
    co_await wait;
}

Routine EnumeratorSequence::RunSteps(std::shared_ptr<State> state) {
    while (!state->steps.empty()) {
        const auto step = std::move(state->steps.front());
        state->steps.pop_front();
        const Outcome routine = step();
        if (!routine.has_value()) continue;
        if (!*routine) break;
        co_await *routine;
        // Running out after a routine leaves the sequence open: it is done only when a callback, a skipped step or an
        // empty factory ends it.
        if (state->steps.empty()) co_return;
    }
    state->isDone = true;
}

}  // namespace Tuvesk::Vuvorire::Utility
