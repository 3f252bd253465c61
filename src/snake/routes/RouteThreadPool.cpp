/*
 * Queues callbacks in a ring guarded by one mutex and runs them on worker threads. The thread that
 * queues waits on one condition while the ring is full, the workers on another while it is empty.
 * Stopping drains the ring and joins the workers but leaves the pool in place, so later work runs
 * in the caller.
 */
#include "snake/routes/RouteThreadPool.h"

#include "engine/platform/Log.h"
#include "engine/scene/World.h"

using namespace engine;

namespace QZ {
namespace {

std::optional<RouteThreadPool>& WorldPool() {
    return Service<std::optional<RouteThreadPool>>();
}

}  // namespace

RouteThreadPool& RouteThreadPool::Instance() {
    if (!WorldPool()) InitInstance(kDefaultQueueSize, 0);
    return *WorldPool();
}

bool RouteThreadPool::InitInstance(int queueSize, int threadNum) {
    if (WorldPool()) {
        Log::Warning("ThreadPool instance is already instanced.");
        return false;
    }
    WorldPool().emplace(queueSize, threadNum);
    return true;
}

void RouteThreadPool::QueueUserWorkItem(Callback callback, std::shared_ptr<void> state) {
    Instance().EnqueueTask(callback, std::move(state));
}

void RouteThreadPool::Stop() {
    if (WorldPool()) WorldPool()->JoinWorkers();
}

RouteThreadPool::RouteThreadPool(int queueSize, int threadNum) : _taskQueue(std::max(queueSize, 1)) {
    if (threadNum <= 0) threadNum = static_cast<int>(std::max(std::thread::hardware_concurrency(), 1u));
    for (int i = 0; i < threadNum; ++i) _threadPool.emplace_back(&RouteThreadPool::ThreadFunc, this);
}

void RouteThreadPool::EnqueueTask(Callback callback, std::shared_ptr<void> state) {
    TaskInfo task{callback, std::move(state)};
    std::unique_lock lock(_mutex);
    if (!_isRunning) {
        lock.unlock();
        task.Run();
        return;
    }
    _taskTaken.wait(lock, [this] { return _numTasks < _taskQueue.size(); });
    // The write slot follows from the read slot and the count, so no second index has to be kept
    // in step: with 128 slots, a read index of 126 and 3 tasks waiting, the next goes to slot 1.
    _taskQueue[(_getIndex + _numTasks) % _taskQueue.size()] = std::move(task);
    ++_numTasks;
    _taskPut.notify_one();
}

void RouteThreadPool::ThreadFunc() {
    for (;;) {
        std::unique_lock lock(_mutex);
        _taskPut.wait(lock, [this] { return _numTasks > 0 || !_isRunning; });
        // Reached with no task only after a stop, so whatever was queued before it still runs.
        if (_numTasks == 0) return;
        const TaskInfo task = std::move(_taskQueue[_getIndex]);
        _getIndex = (_getIndex + 1) % _taskQueue.size();
        --_numTasks;
        // The callback runs outside the lock, or the workers would take turns and queueing would
        // block.
        lock.unlock();
        _taskTaken.notify_one();
        task.Run();
    }
}

void RouteThreadPool::JoinWorkers() {
    {
        const std::lock_guard lock(_mutex);
        _isRunning = false;
    }
    _taskPut.notify_all();
    for (std::thread& worker : _threadPool) worker.join();
    _threadPool.clear();
}

void RouteThreadPool::TaskInfo::Run() const {
    try {
        callback(args.get());
    } catch (const std::exception& failure) {
        Log::Error("A route task failed: {}", failure.what());
    }
}

}  // namespace QZ
