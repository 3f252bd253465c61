/*
 * Lets the save thread work beside the main thread and checks order, consistent snapshots and the
 * thread on which results arrive. Saves are queued, and ending the game waits for the queue, even
 * for a save that is requested while objects are being destroyed.
 */
#include <atomic>
#include <thread>

#include "core/save/AutoSaveManager.h"
#include "core/save/SaveTest.h"

using namespace engine;
using namespace QZ::System;

namespace {

/// The save thread runs freely beside the frames, as it does for a player.
class SaveThreadTest : public SaveTest {
protected:
    SaveThreadTest() {
        Restart();
        NewGame();
    }

    int SavedCrystals() {
        // The restart ends the old game first, which finishes its queue, so the load sees the last
        // save.
        RestartGame();
        EXPECT_TRUE(LoadSlot());
        return Model()->CrystalAmount();
    }
};

// Changes and saves the progress as late as possible, when the shutdown destroys its object.
class SavesWhenDestroyed : public Component {
    void OnDestroy() override {
        const auto user = ModelAllocator::GetOrCreateModel<UserDataModel>();
        user->SetCrystalAmount(77);
        user->Apply();
        SaveDataModel::Save(SaveDataModel::GetDefaultModel());
    }
};

TEST_F(SaveThreadTest, QuittingFinishesEveryQueuedSaveInOrder) {
    SetCrystals(5);
    std::vector<int> calls;
    for (int i = 0; i < 4; ++i) {
        Slot::Save(Slot::GetDefaultModel(), [&calls, i](bool succeeded) {
            calls.push_back(succeeded ? i : -1);
            // An exception from one callback must not stop the saves behind it, so 2 and 3 still
            // report.
            if (i == 1) throw std::runtime_error("a careless callback");
        });
    }
    world.reset();
    EXPECT_THAT(calls, testing::ElementsAre(0, 1, 2, 3));
    EXPECT_EQ(SavedCrystals(), 5);
}

TEST_F(SaveThreadTest, ASaveAskedForDuringTheShutdownIsWritten) {
    Object::Create("Late").AddComponent<SavesWhenDestroyed>();
    EXPECT_EQ(SavedCrystals(), 77);
}

TEST_F(SaveThreadTest, SavesAreWholeSnapshotsWhileTheMainThreadChangesModels) {
    constexpr int kRounds = 15;
    // Atomic, so that the count holds whichever thread runs the check.
    std::atomic<int> loads = 0;
    const auto checkSnapshot = [&](const std::shared_ptr<SaveData>& data) {
        ++loads;
        ASSERT_TRUE(data);
        const auto captive = std::ranges::find(data->EloiData, "ST02_El01", &EloiModel::ID);
        // Both models got the same number in one round, so a difference means that the snapshot
        // mixes two rounds.
        EXPECT_EQ((*captive)->RewardCrystal, data->UserData->TotalRescueEloi);
        EXPECT_EQ(data->UserData->AlreadyReadStringKeyList.back(), data->UserData->TotalRescueEloi);
    };

    for (int asked = 0, change = 0; loads < kRounds; ++change) {
        Object& listener = Object::Create("Listener");
        ModelAllocator::AddListener<UserDataModel>("", &listener, [mainThread = std::this_thread::get_id()] {
            EXPECT_EQ(std::this_thread::get_id(), mainThread);
        });
        const auto user = Model();
        const auto captive = Model<EloiModel>("ST02_El01");
        user->TotalRescueEloi = captive->RewardCrystal = change;
        // The length runs from 1 to 50 and starts over, so the list keeps being resized while
        // saves copy it.
        user->AlreadyReadStringKeyList.assign(1 + change % 50, change);
        {
            // Held over both calls, so that no snapshot can fall between them.
            const auto lock = ModelAllocator::Lock();
            user->Apply();
            captive->Apply();
        }
        // Asks again only after the previous load has come back, so one request is under way at a
        // time while the models change in each frame.
        if (asked == loads) {
            ++asked;
            AutoSaveManager::Instance()->Save(true);
            SaveDataManager::Instance()->LoadAsync("savedata", checkSnapshot);
        }
        Slot::GetDefaultModel()->GetAllDataModel<TreasureDataModel>();
        listener.Destroy();
        Step();
    }
    ASSERT_TRUE(SaveSlot());
    EXPECT_NEAR(Model()->TotalPlayTime, Time::Now(), 0.02);
}

TEST_F(SaveThreadTest, ALoadIsTakenOverOnTheMainThreadWhileSavesGoOn) {
    PutSaveFile(Sealed(SampleRecord()));
    const auto slot = Slot::GetDefaultModel();
    std::vector<std::thread::id> threads;
    const auto note = [&](auto&&...) { threads.push_back(std::this_thread::get_id()); };
    slot->OnLoaded.Add(note);
    Slot::Load(slot, note);
    Slot::Save(slot);
    while (threads.empty()) Step();
    // One entry is from OnLoaded and one from the callback, both on the main thread.
    EXPECT_EQ(threads, std::vector(2, std::this_thread::get_id()));
    // The sample's amount has replaced that of the new game, although a save was queued right
    // after the load.
    EXPECT_EQ(Model()->CrystalAmount(), 120);
}

}  // namespace
