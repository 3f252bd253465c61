/*
 * Carries the state of scene objects over a scene change in an in-memory map from each store's
 * hash to its last record. Before a scene unloads, the marked stores write their records; after a
 * scene loads, the list of stores is rebuilt and those with a record get it back. The map outlives
 * the list, so a record waits until a store with the same hash turns up again.
 */
#include "core/store/TempStoreManager.h"

#include "foundation/scenes/SceneController.h"
#include "foundation/utility/GameObjectUtility.h"

using namespace engine;
using namespace Tuvesk::Vuvorire::Utility;

namespace QZ::Gimmick {

void TempStoreManager::Describe(Schema<TempStoreManager>& schema) {
    schema.Field("_showDetailDebug", &TempStoreManager::_showDetailDebug);
}

void TempStoreManager::OnAwake() {
    Scenes::Get().OnLoaded.Add(this, &TempStoreManager::OnSceneLoadedHandler);
    SceneController::Instance()->OnBeforeUnload.Add(this, &TempStoreManager::Store);
}

void TempStoreManager::OnSceneLoadedHandler() {
    // The list comes first, because Restore walks only the stores found here.
    Listup();
    Restore();
}

void TempStoreManager::Listup() {
    _storeTargetList = GameObjectUtility::FindAllObjectsOfType<ITempStore>();
    // A store's key is taken once, before play has moved anything about in the hierarchy.
    for (ITempStore* store : _storeTargetList) {
        // A hash of 0 counts as not yet set.
        if (store->UniqueHash() == 0) store->SetUniquePathAndHash();
    }
}

void TempStoreManager::Store() {
    Log::Info("Store temp data.");
    for (ITempStore* store : _storeTargetList) {
        if (store == nullptr) continue;
        if (_showDetailDebug) Log::Info("Try store object. Hash: {}", store->UniqueHash());
        if (store->NeedsStore()) UpdateData(store->UniqueHash(), store->GetStoreData());
    }
}

void TempStoreManager::Restore() {
    Log::Info("Needs restore count {}", _database.size());
    for (ITempStore* store : _storeTargetList) {
        if (store == nullptr) continue;
        store->Initialize();
        const auto record = _database.find(store->UniqueHash());
        if (record == _database.end()) continue;
        // Without the mark the next Store would skip this object and leave the older record
        // standing.
        store->SetNeedsStore(true);
        store->Restore(record->second);
    }
}

void TempStoreManager::ForceStore() {
    Log::Info("Force store temp data.");
    Store();
}

void TempStoreManager::ForceRestore() {
    Log::Info("Force restore temp data.");
    Restore();
}

void TempStoreManager::UpdateData(int hash, TempStoreData data) {
    // A newer record replaces the one already under that hash.
    _database.insert_or_assign(hash, std::move(data));
}

}  // namespace QZ::Gimmick
