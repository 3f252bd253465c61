#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace QZ {

/// Runs small tasks on worker threads, from a ring of fixed size. A task must not touch the world. The world's own
/// pool ends with it.
class RouteThreadPool {
public:
    using Callback = void (*)(void* state);

    static constexpr int kDefaultQueueSize = 128;

    /// Made on first use, with one worker for each processor. Like all the static functions, main thread only.
    static RouteThreadPool& Instance();
    static void InitInstance() { Instance(); }
    /// False when the world has its pool already.
    static bool InitInstance(int queueSize, int threadNum);
    static void QueueUserWorkItem(Callback callback, std::shared_ptr<void> state);
    /// Finishes the pending tasks and ends the workers. Later tasks run inside the call that queues them.
    static void Stop();

    /// A `threadNum` of 0 stands for the number of processors.
    RouteThreadPool(int queueSize, int threadNum);
    ~RouteThreadPool() { JoinWorkers(); }

    /// Waits while the ring is full. The task keeps `state` alive until it has run.
    void EnqueueTask(Callback callback, std::shared_ptr<void> state);

private:
    struct TaskInfo {
        /// A failure is logged, and the worker goes on.
        void Run() const;

        Callback callback = nullptr;
        std::shared_ptr<void> args;
    };

    void ThreadFunc();
    void JoinWorkers();

    std::mutex _mutex;  ///< Guards the ring and `_isRunning`.
    std::condition_variable _taskPut;
    std::condition_variable _taskTaken;
    std::vector<TaskInfo> _taskQueue;
    std::size_t _getIndex = 0;
    std::size_t _numTasks = 0;
    bool _isRunning = true;
    std::vector<std::thread> _threadPool;
};

}  // namespace QZ
