/*
 * Runs queued saves and loads one after another on a thread of its own. `_mutex` guards the queue
 * and two flags: `_isWorking` sends the thread to the queue and is cleared once that is empty, and
 * `_isRunning` ends the thread. The synchronous calls and `Delete` wait for the idle state first
 * and then use the files on the caller's thread. In step with frames, tasks stay queued until
 * something waits for them, at the latest the next input phase.
 */
#include "core/save/SaveDataManager.h"

#include "core/save/SaveData.h"
#include "core/save/SaveSettings.h"

using namespace engine;

namespace QZ::System {
namespace {

struct FrameLockstep final : FrameSystem {
    void Run(Phase phase) override {
        if (isOn && phase == Phase::Input) SaveDataManager::FinishTasks();
    }

    bool isOn = false;
};

/// A callback that throws must not take the thread with it.
void RunTask(const std::function<void()>& task) {
    try {
        task();
    } catch (const std::exception& failure) {
        Log::Error("A save task's callback failed. {}", failure.what());
    }
}

}  // namespace

void SaveDataManager::KeepInStepWithFrames() {
    Service<FrameLockstep>().isOn = true;
}

void SaveDataManager::FinishTasks() {
    if (IsValid()) Instance()->WaitUntilIdle();
}

void SaveDataManager::OnAwake() {
    _files.emplace(Storage::Get(), World::Current().Settings().dataFolder, SaveSettings::kPassword,
                   SaveSettings::kSalt);
    _saveDataUpdater.emplace();
    // Has to be true before the thread starts, or the thread would return at its first check. The
    // files and the updater come first too, because tasks use them.
    _isRunning = true;
    _ioThread = std::thread(&SaveDataManager::IOThreadProc, this);
}

void SaveDataManager::SaveAsync(std::shared_ptr<SaveData> data, SaveCallback callback) {
    Enqueue([this, args = SaveArgs{std::move(callback), std::move(data)}] { SaveThread(args); });
}

void SaveDataManager::LoadAsync(std::string name, LoadCallback callback) {
    Enqueue([this, args = LoadArgs{std::move(name), std::move(callback)}] { LoadThread(args); });
}

void SaveDataManager::SaveSync(SaveData& data) {
    WaitUntilIdle();
    try {
        UpdateData(data);
        _files->Write(data);
    } catch (const std::exception& failure) {
        Log::Error("Error occued. {}", failure.what());
    }
}

std::shared_ptr<SaveData> SaveDataManager::LoadSync(const std::string& name) {
    WaitUntilIdle();
    Log::Info("Sync load start.");
    // A failed read throws through to the caller here, whereas `LoadThread` turns it into a null
    // record.
    return _files->Read(name);
}

void SaveDataManager::Delete(std::string_view saveDataName) {
    WaitUntilIdle();
    _files->Delete(saveDataName);
}

std::shared_ptr<SaveData> SaveDataManager::Create(std::string saveDataName) const {
    return std::make_shared<SaveData>(std::move(saveDataName));
}

void SaveDataManager::Enqueue(SaveDataTask task) {
    // Something saves as it is destroyed, after the quit has ended the thread.
    if (!_ioThread.joinable()) return RunTask(task);

    const bool waitsForFrameEnd = Service<FrameLockstep>().isOn;
    {
        const std::scoped_lock lock(_mutex);
        _saveDataTaskQueue.push_back(std::move(task));
        // The task is queued but `_isWorking` stays as it was, so an idle thread sleeps on until
        // `WaitUntilIdle` sets it.
        if (waitsForFrameEnd) return;
        _isWorking = true;
    }
    _changed.notify_all();
}

// Don't call this from a task or its callback: `_isWorking` is cleared only after the task has
// returned, so the thread would wait for itself.
void SaveDataManager::WaitUntilIdle() {
    std::unique_lock lock(_mutex);
    // Tasks queued in step with frames haven't woken the thread. Without this the wait would end
    // at once and leave them undone.
    if (!_saveDataTaskQueue.empty()) {
        _isWorking = true;
        _changed.notify_all();
    }
    _changed.wait(lock, [this] { return !_isWorking; });
}

void SaveDataManager::StopThread() {
    if (!_ioThread.joinable()) return;
    // Comes before the flag is cleared, because a woken thread checks `_isRunning` ahead of the
    // queue and would leave waiting tasks undone.
    WaitUntilIdle();
    {
        const std::scoped_lock lock(_mutex);
        _isRunning = false;
    }
    _changed.notify_all();
    _ioThread.join();
}

void SaveDataManager::IOThreadProc() {
    std::unique_lock lock(_mutex);
    while (true) {
        _changed.wait(lock, [this] { return _isWorking || !_isRunning; });
        if (!_isRunning) return;
        while (!_saveDataTaskQueue.empty()) {
            SaveDataTask task = std::move(_saveDataTaskQueue.front());
            _saveDataTaskQueue.pop_front();
            // Other threads can queue more while the task runs, and this same loop picks those up.
            lock.unlock();
            // The task moves into a temporary that ends with this line, so all it captured is
            // released before the lock is taken again.
            RunTask(std::exchange(task, nullptr));
            lock.lock();
        }
        _isWorking = false;
        _changed.notify_all();
    }
}

void SaveDataManager::SaveThread(const SaveArgs& args) {
    Log::Info("Start saving in sub thread.");
    bool succeeded = false;
    try {
        // Refreshed when the task runs, so the file gets the models as they are then and not as
        // they were at the call to `SaveAsync`.
        UpdateData(*args.SaveData);
        succeeded = _files->Write(*args.SaveData);
    } catch (const std::exception& failure) {
        Log::Error("Saving failed. {}", failure.what());
    }
    // Outside the `try`, so the callback hears of a failure as well. If it throws itself,
    // `RunTask` catches that.
    if (args.Callback) args.Callback(succeeded);
    Log::Info("Save done.");
}

void SaveDataManager::LoadThread(const LoadArgs& args) {
    Log::Info("Load start.");
    std::shared_ptr<SaveData> data;
    try {
        data = _files->Read(args.Name);
    } catch (const std::exception&) {
        // Unreadable, which the callback hears as no record.
    }
    // Null covers both a read that threw and one that gave no record. This runs before the
    // callback, so a save that the callback asks for comes after it.
    if (!data) _files->KeepUnreadable(args.Name);
    if (args.Callback) args.Callback(std::move(data));
    Log::Info("Load done.");
}

}  // namespace QZ::System
