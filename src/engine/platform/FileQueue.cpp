/*
 * Passes file writes from the frame to one worker thread through a queue under a mutex. Replace
 * and Append wrap their work as tasks, which Work runs one at a time, first in, first out. Paths
 * that failed come back through `_failed`, for Run to report or the destructor to log.
 */
#include "engine/platform/FileQueue.h"

#include <fstream>

#include "engine/platform/Files.h"
#include "engine/platform/Log.h"

namespace engine {

FileQueue& FileQueue::Get() {
    return Service<FileQueue>();
}

FileQueue::~FileQueue() {
    // The thread starts with the first write, so without one nothing was ever queued.
    if (!_thread.joinable()) return;
    {
        const std::scoped_lock lock(_mutex);
        _isStopping = true;
    }
    _changed.notify_all();
    _thread.join();
    // Too late to count as errors: the world is gone.
    for (const std::filesystem::path& file : _failed) Log::Warning("cannot write {}", file.string());
}

void FileQueue::Replace(std::filesystem::path file, std::string contents, Failure failure) {
    Task task = [file, contents = std::move(contents)] { return ReplaceFile(file, contents); };
    Enqueue({std::move(task), std::move(file), failure});
}

void FileQueue::Append(std::filesystem::path file, std::string line, Failure failure) {
    Task task = [file, line = std::move(line)] {
        // If the folder cannot be made, opening the file fails and the task returns false.
        std::error_code ignored;
        std::filesystem::create_directories(file.parent_path(), ignored);
        std::ofstream stream(file, std::ios::app);
        return static_cast<bool>(stream << line << '\n');
    };
    Enqueue({std::move(task), std::move(file), failure});
}

void FileQueue::Finish() {
    std::unique_lock lock(_mutex);
    // An empty queue is not enough, since the last write leaves it before its task runs.
    _changed.wait(lock, [this] { return _writes.empty() && !_isWriting; });
}

void FileQueue::Run(Phase phase) {
    if (phase != Phase::Input) return;
    std::vector<std::filesystem::path> failed;
    {
        const std::scoped_lock lock(_mutex);
        // Taking the list out keeps the reporting outside the lock.
        failed.swap(_failed);
    }
    for (const std::filesystem::path& file : failed) ReportError(nullptr, "cannot write " + file.string());
}

void FileQueue::Enqueue(Write write) {
    {
        const std::scoped_lock lock(_mutex);
        _writes.push_back(std::move(write));
    }
    // `_thread` is not under the mutex, so writes must be queued from one thread at a time.
    if (!_thread.joinable()) _thread = std::thread(&FileQueue::Work, this);
    _changed.notify_all();
}

void FileQueue::Work() {
    std::unique_lock lock(_mutex);
    while (true) {
        _changed.wait(lock, [this] { return !_writes.empty() || _isStopping; });
        // Reached with nothing queued only when stopping, so whatever is still waiting gets
        // written first.
        if (_writes.empty()) return;
        Write write = std::move(_writes.front());
        _writes.pop_front();
        _isWriting = true;
        // The disk work runs unlocked, or Enqueue would make the frame wait for it.
        lock.unlock();
        const bool isWritten = write.task();
        lock.lock();
        _isWriting = false;
        if (!isWritten && write.failure == Failure::Report) _failed.push_back(std::move(write.file));
        _changed.notify_all();
    }
}

}  // namespace engine
