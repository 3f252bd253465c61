#pragma once

#include <unordered_map>
#include <vector>

#include "core/store/TempStoreBase.h"
#include "foundation/singletons/SingletonMonoBehavior.h"

namespace QZ::Gimmick {

/// Keeps what the player has moved where it was left, across scene changes, for as long as the game runs.
class TempStoreManager : public Tuvesk::Vuvorire::Utility::SingletonMonoBehavior<TempStoreManager> {
public:
    static void Describe(engine::Schema<TempStoreManager>& schema);

    /// Finds the stores of the loaded scenes, inactive ones too.
    void Listup();
    /// Takes a record from each listed store that is marked.
    void Store();
    /// Hands each listed store its record, if there is one, and marks it again.
    void Restore();
    void ForceStore();
    void ForceRestore();
    void UpdateData(int hash, TempStoreData data);
    void Clear() { _database.clear(); }

    const std::unordered_map<int, TempStoreData>& Database() const { return _database; }
    bool IsRestoring() const { return _isRestoring; }
    void SetIsRestoring(bool isRestoring) { _isRestoring = isRestoring; }

private:
    void OnAwake() override;
    void OnSceneLoadedHandler();

    bool _showDetailDebug = true;

    bool _isRestoring = false;
    std::unordered_map<int, TempStoreData> _database;
    std::vector<engine::Ref<ITempStore>> _storeTargetList;
};

}  // namespace QZ::Gimmick
