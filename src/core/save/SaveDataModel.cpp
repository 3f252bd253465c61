/*
 * Moves the record between the slot, the model store and the save thread. Saving hands the slot's
 * record to `SaveDataManager`. Loading reads on the save thread, then pushes a routine, so that
 * the store and the slot change on the main thread. `Load` and `EnsureLoaded` both end in
 * `TakeOver`, which copies a record into the store or, without one, creates an empty one. Methods
 * work on clones of the slot, so a new record counts for others only after `Apply`.
 */
#include "core/save/SaveDataModel.h"

#include "core/save/SaveDataManager.h"
#include "foundation/routines/EnumeratorExecuteManager.h"

using namespace engine;
using Tuvesk::Vuvorire::Utility::EnumeratorExecuteManager;

namespace QZ::System {
namespace {

/// Stages come first: making one fills its children from the tables, and the saved children then overwrite those.
void VisitDictionaries(const SaveData& data, auto visit) {
    visit(data.StageData);
    visit(data.GimmickData);
    visit(data.TreasureData);
    visit(data.FastTravelData);
    visit(data.EloiData);
    visit(data.ArchievedAreaData);
}

// Works on a clone, made from a new model if the store has none with this id. `Apply` then puts
// the filled clone in the store.
template <class T>
void StoreModel(const T& saved) {
    const auto model = ModelAllocator::GetOrCreateModel<T>(saved.ID());
    model->StoreFrom(saved);
    model->Apply();
}

void Store(const SaveData& data) {
    const auto lock = ModelAllocator::Lock();  // A save that is under way must not see half of it.
    StoreModel(*data.UserData);
    VisitDictionaries(data, [](const auto& dictionary) {
        for (const auto& saved : dictionary) StoreModel(*saved);
    });
    Log::Info("Has stored data by save data.");
}

}  // namespace

SaveDataModel::Pointer SaveDataModel::GetDefaultModel() {
    return ModelAllocator::GetOrCreateModel<SaveDataModel>(DefaultSaveDataName);
}

// Replaces the record only, and never calls `Store`. `Apply` makes clones taken from now on share
// the new record.
void SaveDataModel::Create(const Pointer& model) {
    model->_saveData = SaveDataManager::Instance()->Create(model->ID());
    model->Apply();
    CreateAllStageData();
}

void SaveDataModel::CreateAllStageData() {
    // The results are dropped, as only the creation matters. A stage that is already stored stays
    // as it is, so this may follow a load.
    for (const EnumMember& key : EnumMembers<StageKey>()) ModelAllocator::GetOrCreateModel<StageDataModel>(key.name);
}

void SaveDataModel::CreateOrLoad() {
    const Pointer model = GetDefaultModel();
    if (model->ExistsData()) {
        Load(model);
    } else {
        Create(model);
        Save(model);
    }
}

void SaveDataModel::EnsureLoaded() {
    const Pointer model = GetDefaultModel();
    if (model->IsLoaded()) return;
    std::shared_ptr<SaveData> data;
    // The callback writes to a local variable through a reference. That holds only because
    // `FinishTasks` returns after the callback has run.
    SaveDataManager::Instance()->LoadAsync(model->ID(),
                                           [&](std::shared_ptr<SaveData> read) { data = std::move(read); });
    SaveDataManager::FinishTasks();
    model->TakeOver(std::move(data));
    // The file may name fewer stages than the enum has; this makes the rest.
    CreateAllStageData();
}

void SaveDataModel::Save(const Pointer& model, std::function<void(bool)> callback) {
    if (!model->_saveData) {
        Log::Error("Save data is not created. Please check a status for save data loding or creating.");
    } else if (const auto manager = SaveDataManager::Instance()) {  // It is gone at the very end of a shutdown.
        // Returns here because the manager now owes the one call of the callback. The other two
        // paths fall through to the call with false.
        return manager->SaveAsync(model->_saveData, std::move(callback));
    }
    if (callback) callback(false);
}

void SaveDataModel::Load(Pointer model, LoadCallback callback) {
    // Copied first, since the call below moves `model` into the lambda.
    const std::string name = model->ID();
    SaveDataManager::Instance()->LoadAsync(
        name, [model = std::move(model), callback = std::move(callback)](std::shared_ptr<SaveData> data) mutable {
            // Runs on the save thread, so it only passes the work on. The exchange surely empties
            // the captured callback, which a plain move does not promise, so what it owns is not
            // released on this thread.
            EnumeratorExecuteManager::Push(
                LoadInMainThread(std::move(model), std::move(data), std::exchange(callback, nullptr)));
        });
}

// The parameters are taken by value because the coroutine runs after its caller has returned;
// references would dangle.
Routine SaveDataModel::LoadInMainThread(Pointer model, std::shared_ptr<SaveData> data, LoadCallback callback) {
    model->TakeOver(std::move(data));
    const auto loaded = std::static_pointer_cast<SaveDataModel>(model->Clone());
    model->OnLoaded(*loaded);
    if (callback) callback(loaded);
    co_return;
}

void SaveDataModel::TakeOver(std::shared_ptr<SaveData> data) {
    // The store comes before the slot: if `Store` throws, the slot keeps its former record.
    if (data) {
        Store(*data);
    } else {
        Log::Info("Not found a save data. will create new save data.");
        data = SaveDataManager::Instance()->Create(ID());
    }
    _saveData = std::move(data);
    Apply();
}

bool SaveDataModel::ExistsData() const {
    return SaveDataManager::Instance()->Exsits(ID());
}

std::shared_ptr<const UserDataModel> SaveDataModel::GetUserDataModel() const {
    // A save replaces this pointer on its own thread under the same lock. Copying it without the
    // lock would be a race.
    const auto lock = ModelAllocator::Lock();
    return _saveData ? _saveData->UserData : nullptr;
}

std::map<int, Gimmick::TempStoreData>* SaveDataModel::TempStoreDataList() const {
    return _saveData && _saveData->TempStoreDataList ? &*_saveData->TempStoreDataList : nullptr;
}

void SaveDataModel::DeleteData() const {
    SaveDataManager::Instance()->Delete(ID());
}

void SaveDataModel::DeleteTempData() {
    if (auto* states = TempStoreDataList()) states->clear();
}

std::vector<std::string> SaveDataModel::RecordedIds(const std::type_info& type) const {
    std::vector<std::string> ids;
    if (!_saveData) return ids;
    // A save may be adding entries, so the ids are copied under the lock. The caller fetches the
    // models after it is released.
    const auto lock = ModelAllocator::Lock();
    VisitDictionaries(*_saveData, [&]<class T>(const ModelDictionary<T>& dictionary) {
        // Compares the dictionary's element type with the one asked for. A type that has no
        // dictionary gives an empty list.
        if (typeid(T) != type) return;
        for (const auto& model : dictionary) ids.push_back(model->ID());
    });
    return ids;
}

}  // namespace QZ::System
