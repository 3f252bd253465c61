#pragma once

#include <fstream>

#include "app/BuildSettings.h"
#include "core/save/SaveDataModel.h"
#include "core/save/SaveSettings.h"
#include "engine/platform/Crypto.h"
#include "support/GameTest.h"

/// A record made by a writer other than ours, before encryption.
inline std::string SampleRecord() {
    return engine::ReadFile(std::filesystem::path(app::BuildSettings::kContentFolder) /
                            "../tests/content/saves/sample-record.nrbf")
        .value();
}

/// The save file that holds `stream`.
inline std::string Sealed(std::string_view stream) {
    using namespace QZ::System::SaveSettings;
    const std::string encrypted = engine::Cipher(kPassword, kSalt, 1000).Encrypt(stream);
    return encrypted + engine::Md5Hex(encrypted);
}

/// `text` with the first `from` replaced.
inline std::string Replaced(std::string text, std::string_view from, std::string_view to) {
    return text.replace(text.find(from), from.size(), to);
}

/// The game, with short ways to the default slot and its files.
class SaveTest : public GameTest {
protected:
    using Slot = QZ::System::SaveDataModel;

    template <class T = QZ::System::UserDataModel>
    static std::shared_ptr<T> Model(std::string_view id = "") {
        return QZ::System::ModelAllocator::GetOrCreateModel<T>(id);
    }

    static void SetCrystals(int amount) {
        const auto user = Model();
        user->SetCrystalAmount(amount);
        user->Apply();
    }

    static void NewGame() { Slot::Create(Slot::GetDefaultModel()); }

    /// Saves, and gives the one result that the callback heard.
    static bool SaveSlot() {
        std::vector<bool> results;
        Slot::Save(Slot::GetDefaultModel(), [&](bool succeeded) { results.push_back(succeeded); });
        QZ::System::SaveDataManager::FinishTasks();
        EXPECT_EQ(results.size(), 1u);
        return results.at(0);
    }

    /// Loads, and says whether there was a record to read.
    bool LoadSlot() {
        std::vector<Slot::Pointer> results;
        Slot::Load(Slot::GetDefaultModel(), [&](const Slot::Pointer& slot) { results.push_back(slot); });
        Step(2);
        EXPECT_EQ(results.size(), 1u);
        EXPECT_TRUE(Slot::GetDefaultModel()->IsLoaded());
        return results.at(0)->GetUserDataModel() != nullptr;
    }

    std::filesystem::path PathOf(std::string name = "savedata") const {
        return settings.dataFolder / (name + ".bytes");
    }

    void PutSaveFile(std::string_view bytes) const {
        std::filesystem::create_directories(settings.dataFolder);
        std::ofstream(PathOf(), std::ios::binary) << bytes;
    }
};
