/*
 * Lets code on any thread hand over routines to start or stop: they wait in two locked queues,
 * which the updater empties on each update, starts before stops.
 */
#include "foundation/routines/EnumeratorExecuteManager.h"

#include <deque>
#include <mutex>
#include <thread>

using namespace engine;

namespace Tuvesk::Vuvorire::Utility {
namespace {

class RoutineQueue {
public:
    void Push(Routine routine) {
        const std::scoped_lock lock(_mutex);
        _routines.push_back(std::move(routine));
    }

    Routine Pop() {
        const std::scoped_lock lock(_mutex);
        // An empty routine means that nothing is left, and ends the updater's loops.
        if (_routines.empty()) return {};
        Routine oldest = std::move(_routines.front());
        _routines.pop_front();
        return oldest;
    }

    bool IsAny() {
        const std::scoped_lock lock(_mutex);
        return !_routines.empty();
    }

private:
    std::mutex _mutex;
    std::deque<Routine> _routines;
};

struct Queues {
    // Taken when the service is created, which happens on the main thread.
    const std::thread::id mainThread = std::this_thread::get_id();
    RoutineQueue starts;
    RoutineQueue stops;
};

}  // namespace

void EnumeratorExecuteManager::Push(Routine routine) {
    // An empty routine in the queue would end the updater's loop early, leaving later ones
    // waiting.
    if (!routine) return;
    Queues& queues = Service<Queues>();
    // Another thread only queues its routine, which then waits for the updater's next update.
    if (std::this_thread::get_id() == queues.mainThread) EnumeratorExecuteUpdater::Instance();
    queues.starts.Push(std::move(routine));
}

void EnumeratorExecuteManager::PushStop(Routine routine) {
    if (routine) Service<Queues>().stops.Push(std::move(routine));
}

Routine EnumeratorExecuteManager::Pop() {
    return Service<Queues>().starts.Pop();
}

Routine EnumeratorExecuteManager::PopStop() {
    return Service<Queues>().stops.Pop();
}

bool EnumeratorExecuteManager::IsAny() {
    return Service<Queues>().starts.IsAny();
}

bool EnumeratorExecuteManager::IsAnyStop() {
    return Service<Queues>().stops.IsAny();
}

void EnumeratorExecuteUpdater::OnAwake() {
    Service<Queues>();  // Only the main thread may create a service.
}

void EnumeratorExecuteUpdater::Update() {
    while (Routine routine = EnumeratorExecuteManager::Pop()) StartRoutine(std::move(routine));
    // Starts have been drained by now, so a stop queued along with its start finds the routine
    // already started. One that has finished meanwhile is skipped.
    while (Routine routine = EnumeratorExecuteManager::PopStop()) {
        if (routine.IsRunning()) Stop(std::move(routine));
    }
}

}  // namespace Tuvesk::Vuvorire::Utility
