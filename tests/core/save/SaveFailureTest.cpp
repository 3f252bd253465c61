/*
 * Makes single storage operations fail, one position after another, and checks that a save never
 * loses the slot. The tests raise the count until a save runs through without reaching the
 * failure, so new steps in the save are covered without a change here. The fake disk keeps current
 * and synced state apart, which lets a reboot discard what was not synced.
 */
#include "core/save/SaveTest.h"

using namespace engine;
using namespace QZ::System;
using testing::AnyOf;

namespace {

/// One folder in memory, which knows what has been synced and fails when told to.
class FlakyStorage : public Storage {
public:
    /// The operation after `count` more fails. If the power goes with it, so do all that follow.
    void FailAfter(int count, bool cutsPower = false) {
        _untilFailure = count;
        _cutsPower = cutsPower;
        hasFailed = false;
    }

    /// Drops what was not synced. A real disk may have written the folder's names early, which is the worse case.
    void Reboot(bool keepsUnsyncedNames) {
        // The map shares its files with the synced one, so going back undoes renames and removals
        // but not contents. Those are reset in the next line.
        if (!keepsUnsyncedNames) _files = _syncedNames;
        for (const auto& [path, file] : _files) file->contents = file->synced;
        // A countdown that starts at -1 never meets 0, so nothing fails from here on.
        FailAfter(-1);
    }

    bool Exists(const Path& file) override {
        Operate();
        return _files.contains(file);
    }

    std::string Read(const Path& file) override {
        Operate();
        return _files.at(file)->contents;
    }

    void Write(const Path& path, std::string_view contents) override {
        // After a power cut not even the first half may reach the disk, so this throws before the
        // file is touched.
        if (hasFailed && _cutsPower) Operate();
        auto& file = _files[path];
        if (!file) file = std::make_shared<File>();
        // Half is written before the operation can fail, so a failed write leaves a torn file
        // behind.
        file->contents = contents.substr(0, contents.size() / 2);
        Operate();
        if (!tearsWrites) file->contents = contents;
    }

    void Sync(const Path& path) override {
        Operate();
        // A path with an extension is taken for a file, any other for the folder, whose sync makes
        // names and renames last.
        if (path.has_extension()) {
            _files.at(path)->synced = _files.at(path)->contents;
        } else {
            _syncedNames = _files;
        }
    }

    void Rename(const Path& from, const Path& to) override {
        Operate();
        // The file object itself moves, so what was synced under the old name is still synced
        // under the new one.
        _files[to] = _files.at(from);
        _files.erase(from);
    }

    void Remove(const Path& file) override {
        Operate();
        _files.erase(file);
    }

    bool Holds(std::string_view contents) const {
        return std::ranges::any_of(_files, [&](const auto& entry) { return entry.second->contents == contents; });
    }

    bool hasFailed = false;
    bool tearsWrites = false;  ///< and says nothing

private:
    struct File {
        std::string contents;
        std::string synced;
    };

    void Operate() {
        // With a count of 2, two operations succeed and the third fails. The countdown then goes
        // below 0, and later ones succeed unless the power was cut.
        if (_untilFailure-- != 0 && !(hasFailed && _cutsPower)) return;
        hasFailed = true;
        throw std::runtime_error("the disk failed");
    }

    std::map<Path, std::shared_ptr<File>> _files;
    std::map<Path, std::shared_ptr<File>> _syncedNames;
    int _untilFailure = -1;
    bool _cutsPower = false;
};

class SaveFailureTest : public SaveTest {
protected:
    static constexpr int kOld = 10;
    static constexpr int kNew = 20;

    // The game is restarted while the storage it was connected to still exists.
    void TearDown() override { Restart(); }

    void StartGame() {
        RestartGame();
        Storage::Connect(storage);
    }

    /// On a new disk, with `kOld` crystals saved and `kNew` held.
    void StartWithUnsavedProgress() {
        StartGame();
        // Emptied after the restart, because a game that ends still finishes its queued saves, and
        // these must not land on the new disk. Assigning keeps the object, and so the connection.
        storage = {};
        NewGame();
        SetCrystals(kOld);
        ASSERT_TRUE(SaveSlot());
        SetCrystals(kNew);
    }

    int CrystalsAfterRestart() {
        StartGame();
        EXPECT_TRUE(LoadSlot());
        return Model()->CrystalAmount();
    }

    FlakyStorage storage;
};

TEST_F(SaveFailureTest, WhicheverOperationFailsTheSaveSaysSoAndTheSlotStillLoads) {
    for (int count = 0;; ++count) {
        SCOPED_TRACE(count);
        StartWithUnsavedProgress();
        storage.FailAfter(count);
        const bool succeeded = SaveSlot();
        ASSERT_EQ(succeeded, !storage.hasFailed);
        if (succeeded) break;
        EXPECT_FALSE(storage.Exists(PathOf("savedata_temp")));
        // Both are allowed, as the failure may come before or after the new file has taken its
        // place.
        EXPECT_THAT(CrystalsAfterRestart(), AnyOf(kOld, kNew));
        EXPECT_TRUE(SaveSlot());
    }
}

TEST_F(SaveFailureTest, WheneverThePowerGoesTheSlotHoldsTheOldRecordOrTheNew) {
    for (const bool keepsUnsyncedNames : {false, true}) {
        bool succeeded = false;
        for (int count = 0; !succeeded; ++count) {
            SCOPED_TRACE(count);
            StartWithUnsavedProgress();
            storage.FailAfter(count, true);
            succeeded = SaveSlot();
            ASSERT_EQ(succeeded, !storage.hasFailed);
            storage.Reboot(keepsUnsyncedNames);
            // A save that reported success must have lasted, so then only the new amount will do.
            EXPECT_THAT(CrystalsAfterRestart(), AnyOf(kNew, succeeded ? kNew : kOld));
        }
    }
}

TEST_F(SaveFailureTest, AWriteThatDoesNotReadBackReplacesNothing) {
    StartWithUnsavedProgress();
    storage.tearsWrites = true;
    EXPECT_FALSE(SaveSlot());
    EXPECT_EQ(CrystalsAfterRestart(), kOld);
}

TEST_F(SaveFailureTest, AFileThatWasNotLoadedOutlivesTheNextSaveWhicheverOperationFails) {
    // The first file is good and goes unloaded only if an operation fails, the second cannot be
    // loaded at all.
    for (const std::string& file : {Sealed(SampleRecord()), Sealed("damaged")}) {
        bool hasFailed = true;
        for (int count = 0; hasFailed; ++count) {
            StartGame();
            storage = {};
            storage.Write(PathOf(), file);
            storage.FailAfter(count);
            Slot::CreateOrLoad();
            Step();
            SaveSlot();
            // The flag is set in the sample and so tells that the record was loaded. If it was
            // not, the file's bytes must still exist under some name.
            EXPECT_TRUE(Model()->HasTutorialStageDone || storage.Holds(file)) << count;
            hasFailed = storage.hasFailed;
        }
    }
}

TEST_F(SaveFailureTest, AFolderThatCannotBeWrittenFailsTheSave) {
    WriteContent("file", "");
    // The data folder is the path of an ordinary file, on the real disk this time.
    settings.dataFolder = folder / "content/file";
    RestartGame();
    NewGame();
    EXPECT_FALSE(SaveSlot());
}

}  // namespace
