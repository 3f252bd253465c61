#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/save/SaveData.h"
#include "foundation/models/ModelAllocator.h"

namespace QZ::System {

/// The save slot, stored under its file's name. It holds the current record, which all its clones share, and starts,
/// loads and saves it. Main thread only.
class SaveDataModel final : public Model<SaveDataModel> {
public:
    using Pointer = std::shared_ptr<SaveDataModel>;
    using LoadCallback = std::function<void(const Pointer& loaded)>;

    static constexpr std::string_view DefaultSaveDataName = "savedata";

    using Model::Model;

    /// A clone of the game's one slot.
    static Pointer GetDefaultModel();
    /// Gives the slot an empty record, and makes every stage's models. Progress that is in the store stays there.
    static void Create(const Pointer& model);
    static void CreateAllStageData();
    /// Loads the default slot if it has a file; else creates a record and saves it.
    static void CreateOrLoad();
    /// For a start that bypasses the front end: unless the default slot has a record, gives it its file's or a new one.
    /// This waits for the disk.
    static void EnsureLoaded();
    /// Returns at once. `callback` runs on the save thread, so it may do no more than set an atomic flag that it shares
    /// the ownership of. A slot without a record calls it with false right away.
    static void Save(const Pointer& model, std::function<void(bool succeeded)> callback = {});
    /// Returns at once. In a later frame the file's models are in the store, and `callback` runs on the main thread
    /// (guard it with `WhileAlive`). A missing or unreadable file gives the slot an empty record.
    static void Load(Pointer model, LoadCallback callback = {});

    bool ExistsData() const;
    /// It has a record: a new one or a loaded one.
    bool IsLoaded() const { return _saveData != nullptr; }
    /// As last saved or loaded; null before that.
    std::shared_ptr<const UserDataModel> GetUserDataModel() const;
    /// Null when the record has none, as no record of the game does.
    std::map<int, Gimmick::TempStoreData>* TempStoreDataList() const;
    void DeleteData() const;
    void DeleteTempData();
    void Dump() const {}

    /// Clones of the stored models of class `T` that the record names, each passed to `addtionalTask` first.
    template <class T>
    std::vector<std::shared_ptr<T>> GetAllDataModel(
        const std::function<void(const std::string& id, T& model)>& addtionalTask = {}) const {
        std::vector<std::shared_ptr<T>> models;
        for (const std::string& id : RecordedIds(typeid(T))) {
            models.push_back(ModelAllocator::GetOrCreateModel<T>(id));
            if (addtionalTask) addtionalTask(id, *models.back());
        }
        return models;
    }

    engine::Signal<SaveDataModel&> OnLoaded;

private:
    static engine::Routine LoadInMainThread(Pointer model, std::shared_ptr<SaveData> data, LoadCallback callback);

    void TakeOver(std::shared_ptr<SaveData> data);
    std::vector<std::string> RecordedIds(const std::type_info& type) const;

    std::shared_ptr<SaveData> _saveData;
};

}  // namespace QZ::System
