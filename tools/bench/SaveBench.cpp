/*
 * Measures a save from three sides: the time that the call takes on the calling thread, the
 * filling of a record alone, and the whole save up to its completion. FullGame runs the game's
 * save system on a temporary folder and makes one save in advance, so the first one is not
 * measured.
 */
#include <chrono>

#include <benchmark/benchmark.h>

#include "app/Game.h"
#include "core/save/AutoSaveManager.h"
#include "core/save/SaveDataManager.h"
#include "core/save/SaveDataModel.h"
#include "engine/platform/Files.h"
#include "keys/StringKey.h"

using namespace engine;
using namespace QZ::System;

namespace {

class UnsyncedDisk : public DiskStorage {
    // Does nothing, so that the results do not depend on how long the disk takes to commit.
    void Sync(const Path&) override {}
};

/// A game with the fullest record there can be: every model, and every text read.
class FullGame {
public:
    FullGame() : _world(_registry, app::MakeSettings({}, _folder.Path())) {
        app::RegisterGame(_registry);
        Storage::Connect(_disk);
        SaveDataModel::Create(SaveDataModel::GetDefaultModel());
        const auto user = ModelAllocator::GetOrCreateModel<UserDataModel>();
        for (const EnumMember& key : EnumMembers<StringKey>()) user->AlreadyReadStringKeyList.push_back(key.value);
        user->Apply();
        AutoSaveManager::Instance()->Save(false);
        FinishSave();
    }

    void FinishSave() {
        SaveDataManager::FinishTasks();
        _world.Step();
    }

private:
    // The order matters: the world is constructed with the folder and the registry, and is
    // destroyed before them and the disk.
    TemporaryFolder _folder;
    UnsyncedDisk _disk;
    Registry _registry;
    World _world;
};

void SaveOnMainThread(benchmark::State& state) {
    FullGame game;
    for (auto _ : state) {
        const auto begin = std::chrono::steady_clock::now();
        AutoSaveManager::Instance()->Save(false);
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count());
        // Stays outside the measured time, yet has to run so that one save is done before the next
        // begins.
        game.FinishSave();
    }
}

/// How long a save holds the store's lock, which is the longest that it can keep the main thread waiting.
void SaveSnapshot(benchmark::State& state) {
    const FullGame game;
    SaveData record("bench");
    for (auto _ : state) SaveDataManager::Instance()->UpdateData(record);
}

void SaveOnSaveThread(benchmark::State& state) {
    FullGame game;
    for (auto _ : state) {
        AutoSaveManager::Instance()->Save(false);
        game.FinishSave();
    }
}

}  // namespace

// The count is fixed because the library would otherwise choose it by the manual time, which
// leaves out FinishSave.
BENCHMARK(SaveOnMainThread)->UseManualTime()->Iterations(300)->Unit(benchmark::kMillisecond);
BENCHMARK(SaveSnapshot)->Unit(benchmark::kMillisecond);
BENCHMARK(SaveOnSaveThread)->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);
