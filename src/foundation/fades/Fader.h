#pragma once

#include <deque>

#include "foundation/fades/FadeCommands.h"

namespace Tuvesk::Vuvorire::Utility {

/// Runs fade commands one after another on the routine runner. Keep it for as long as they are to run.
class Fader {
public:
    Fader() = default;
    Fader(const Fader&) = delete;
    Fader& operator=(const Fader&) = delete;
    ~Fader() { Dispose(); }

    /// A command added during an execution is taken in its turn.
    void AddCommand(std::shared_ptr<FadeCommandBase> command);
    void AddCommands(const FadeCommands& commands);
    /// Drops the commands that have not started.
    void ClearCommand() { _queue->commands.clear(); }

    /// Starts working through the commands at the runner's next drain.
    void Execute();
    /// Stops at once, without the running command's callback, and drops the rest. The fader can be used again.
    void Dispose();
    bool IsExecuting() const;

private:
    /// Shared with the executions, and replaced on disposal so that none of them can see later commands.
    struct Queue {
        std::deque<std::shared_ptr<FadeCommandBase>> commands;
        bool isDisposed = false;
    };

    static engine::Routine Run(std::shared_ptr<Queue> queue);

    std::shared_ptr<Queue> _queue = std::make_shared<Queue>();
    std::vector<engine::Routine> _executions;
};

}  // namespace Tuvesk::Vuvorire::Utility
