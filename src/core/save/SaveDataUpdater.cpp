/*
 * Brings a record up to date by replacing its entries with clones from the model store, all under
 * one lock. Play time is added first, so that the user's clone includes it. Then each stage of the
 * enum is copied, followed by the children that it lists. The user's listeners are told later, by
 * a routine pushed to the main thread.
 */
#include "core/save/SaveDataUpdater.h"

#include "core/save/SaveData.h"
#include "core/stage/TimeManager.h"
#include "foundation/routines/EnumeratorExecuteManager.h"

using namespace engine;
using Tuvesk::Vuvorire::Utility::EnumeratorExecuteManager;
using Tuvesk::Vuvorire::Utility::EnumeratorExecuteUpdater;

namespace QZ::System {
namespace {

/// A clone that shares nothing with the stored model, not even its listeners. Null when none is stored.
template <class T>
std::shared_ptr<const T> Snapshot(std::string_view id) {
    const auto model = ModelAllocator::TryGetModel<T>(id);
    if (model) model->OnUpdate.Clear();
    return model;
}

template <class T>
void SetEntry(ModelDictionary<T>& dictionary, std::shared_ptr<const T> model) {
    // Swaps the pointer and leaves the old model untouched for whoever still holds it. A new id
    // goes at the end. `model` must not be null, since its id is read.
    const auto old = std::ranges::find(dictionary, model->ID(), &T::ID);
    (old != dictionary.end() ? *old : dictionary.emplace_back()) = std::move(model);
}

bool IsSaved(const ModelBase&) {
    return true;
}

// Overload resolution prefers this one for gimmicks; the other child types take the general one.
bool IsSaved(const GimmickDataModel& gimmick) {
    return gimmick.GimmickFlagSaveType != GimmickFlagSaveType::NoSave;
}

template <class T>
void CopyChildren(const std::vector<std::string>& ids, ModelDictionary<T>& dictionary) {
    for (const std::string& id : ids) {
        // A child that is listed but not stored, or not to be saved, is skipped, and an entry it
        // already has stays. With "a" saved and "b" marked `NoSave`, only "a" is refreshed.
        if (auto child = Snapshot<T>(id); child && IsSaved(*child)) SetEntry(dictionary, std::move(child));
    }
}

Routine TellUserListeners() {
    ModelAllocator::UnsafeGetOrModel<UserDataModel>()->Apply();
    co_return;
}

}  // namespace

SaveDataUpdater::SaveDataUpdater() : _timeManager(TimeManager::Instance()) {
    // Called for their effect alone: both must exist before the first `Update` runs on the save
    // thread.
    ModelAllocator::Instance();
    EnumeratorExecuteUpdater::Instance();
}

void SaveDataUpdater::Update(SaveData& saveData) const {
    const auto lock = ModelAllocator::Lock();
    AddPlayTime();
    saveData.UserData = Snapshot<UserDataModel>(ModelAllocator::DefaultID);
    for (const EnumMember& key : EnumMembers<StageKey>()) {
        const auto stage = Snapshot<StageDataModel>(key.name);
        // A stage without a model is skipped together with its children.
        if (!stage) continue;
        SetEntry(saveData.StageData, stage);
        CopyChildren(stage->GimmickList(), saveData.GimmickData);
        CopyChildren(stage->FastTravelList(), saveData.FastTravelData);
        CopyChildren(stage->TreasureList(), saveData.TreasureData);
        CopyChildren(stage->EloiList(), saveData.EloiData);
        CopyChildren(stage->ArchievedAreaList(), saveData.ArchievedAreaData);
    }
}

void SaveDataUpdater::AddPlayTime() const {
    // Changes the stored model itself, so the caller must hold the store's lock. Without a time
    // manager no time is added, but the listeners are still told.
    const auto user = ModelAllocator::UnsafeGetOrModel<UserDataModel>();
    if (_timeManager) user->TotalPlayTime += _timeManager->GetSavedDeltaTime();
    // The listeners belong to scene objects, which the main thread may be destroying at this moment.
    EnumeratorExecuteManager::Push(TellUserListeners());
}

}  // namespace QZ::System
