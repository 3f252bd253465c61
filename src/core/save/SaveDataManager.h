#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "core/save/SaveDataUpdater.h"
#include "core/save/SaveFiles.h"
#include "foundation/singletons/SingletonMonoBehavior.h"

namespace QZ::System {

/// Owns the save files and the thread that reads and writes them, so that no frame waits for the disk. What is queued
/// when the game quits is still done. The game reaches it through `SaveDataModel`, on the main thread.
class SaveDataManager : public Tuvesk::Vuvorire::Utility::SingletonMonoBehavior<SaveDataManager> {
public:
    using SaveCallback = std::function<void(bool succeeded)>;
    using LoadCallback = std::function<void(std::shared_ptr<SaveData> dataOrNull)>;

    /// From now on this world's tasks wait for the gap between two frames, and the next frame waits for them. A replay
    /// or a test then runs the same every time.
    static void KeepInStepWithFrames();
    /// Returns once everything queued is done. Never call it while holding the store's lock.
    static void FinishTasks();

    /// Both return at once. The callback, if there is one, is called exactly once, on the save thread.
    void SaveAsync(std::shared_ptr<SaveData> data, SaveCallback callback);
    void LoadAsync(std::string name, LoadCallback callback);

    /// These three wait for the queued tasks, then work on the calling thread.
    void SaveSync(SaveData& data);
    /// Null for a missing file or a bad checksum; any other failure throws.
    std::shared_ptr<SaveData> LoadSync(const std::string& name);
    void Delete(std::string_view saveDataName);

    bool Exsits(std::string_view dataName) const { return _files->Exists(dataName); }
    std::shared_ptr<SaveData> Create(std::string saveDataName) const;
    void UpdateData(SaveData& data) const { _saveDataUpdater->Update(data); }

private:
    using SaveDataTask = std::function<void()>;

    struct SaveArgs {
        SaveCallback Callback;
        std::shared_ptr<System::SaveData> SaveData;
    };

    struct LoadArgs {
        std::string Name;
        LoadCallback Callback;
    };

    void OnAwake() override;
    void OnQuit() override { StopThread(); }
    void OnDestroy() override { StopThread(); }

    void Enqueue(SaveDataTask task);
    void WaitUntilIdle();
    void StopThread();
    void IOThreadProc();
    void SaveThread(const SaveArgs& args);
    void LoadThread(const LoadArgs& args);

    std::optional<SaveFiles> _files;
    std::optional<SaveDataUpdater> _saveDataUpdater;
    std::thread _ioThread;

    std::mutex _mutex;  ///< guards what follows
    std::condition_variable _changed;
    std::deque<SaveDataTask> _saveDataTaskQueue;
    bool _isWorking = false;  ///< from when the thread is given tasks until it has done them all
    bool _isRunning = false;
};

/// A marker with no behaviour.
class SyncSaveLoader : public engine::Component {};

}  // namespace QZ::System
