/*
 * Works through a shared queue of fade commands in a coroutine. Execute pushes a run to the
 * routine manager, and each run takes commands from the front until the queue is empty. Dispose
 * cuts the runs off from the fader by swapping the queue.
 */
#include "foundation/fades/Fader.h"

#include "foundation/routines/EnumeratorExecuteManager.h"

using namespace engine;

namespace Tuvesk::Vuvorire::Utility {

void Fader::AddCommand(std::shared_ptr<FadeCommandBase> command) {
    _queue->commands.push_back(std::move(command));
}

void Fader::AddCommands(const FadeCommands& commands) {
    for (const auto& command : commands) AddCommand(command);
}

void Fader::Execute() {
    std::erase_if(_executions, std::mem_fn(&Routine::IsDone));
    // A second call before the first run ends gives two runs that draw from the same queue.
    EnumeratorExecuteManager::Push(_executions.emplace_back(Run(_queue)));
}

void Fader::Dispose() {
    // Swapped first, so commands added from now on go to a queue that the old runs cannot see.
    const std::shared_ptr<Queue> old = std::exchange(_queue, std::make_shared<Queue>());
    old->isDisposed = true;
    old->commands.clear();
    for (Routine& execution : std::exchange(_executions, {})) execution.Stop();
}

bool Fader::IsExecuting() const {
    return !std::ranges::all_of(_executions, &Routine::IsDone);
}

Routine Fader::Run(std::shared_ptr<Queue> queue) {
    while (!queue->commands.empty()) {
        // Held here because the command has left the queue but must outlive its own routine.
        const std::shared_ptr<FadeCommandBase> command = std::move(queue->commands.front());
        queue->commands.pop_front();

        command->OnStart();
        if (queue->isDisposed) break;  // by someone who heard of the start
        if (Log::IsEnabled()) Log::Info("Start fade [{0} : {1}]", TypeName(typeid(*command)), command->Name());
        co_await command->Execute();
        command->OnEnd();
    }
}

}  // namespace Tuvesk::Vuvorire::Utility
