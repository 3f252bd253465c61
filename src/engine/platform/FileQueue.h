#pragma once

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/scene/World.h"

namespace engine {

/// Writes small files on a thread of its own, in the order asked, so that no frame waits for the disk. What is queued
/// is written before the world ends.
class FileQueue final : public FrameSystem {
public:
    /// A reported failure counts as an error of the frame after it.
    enum class Failure { Report, Ignore };

    static FileQueue& Get();

    ~FileQueue();

    /// Replaces the file in one step, once its contents are safely on the disk.
    void Replace(std::filesystem::path file, std::string contents, Failure failure = Failure::Report);
    /// Adds a line at the file's end, making the file and its folder if need be.
    void Append(std::filesystem::path file, std::string line, Failure failure = Failure::Report);
    /// Returns once everything queued is written.
    void Finish();

    void Run(Phase phase) override;

private:
    using Task = std::function<bool()>;

    struct Write {
        Task task;
        std::filesystem::path file;
        Failure failure;
    };

    void Enqueue(Write write);
    void Work();

    std::thread _thread;
    std::mutex _mutex;  ///< guards what follows
    std::condition_variable _changed;
    std::deque<Write> _writes;
    std::vector<std::filesystem::path> _failed;
    bool _isWriting = false;
    bool _isStopping = false;
};

}  // namespace engine
