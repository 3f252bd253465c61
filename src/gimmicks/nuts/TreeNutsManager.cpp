/*
 * Keeps a list of loose nuts for each counted kind and force-destroys the front one when an
 * addition takes the list over its limit. `ListOf` maps a kind to its list and `GetMaxNutsNum`
 * maps it to its limit, so a new kind needs a case in both.
 */
#include "gimmicks/nuts/TreeNutsManager.h"

#include "keys/SceneDef.h"

using namespace engine;

namespace QZ::Gimmick {

void TreeNutsManager::Describe(Schema<TreeNutsManager>& schema) {
    schema.Field("_normalBombNutsMax", &TreeNutsManager::_normalBombNutsMax)
        .Field("_electricBombNutsMax", &TreeNutsManager::_electricBombNutsMax)
        .Field("_moveNutsMax", &TreeNutsManager::_moveNutsMax);
}

void TreeNutsManager::OnAwake() {
    Scenes::Get().OnLoaded.Add(this, [this](Scene& scene, LoadMode) { OnSceneLoadedHandler(scene); });
}

void TreeNutsManager::OnSceneLoadedHandler(Scene& scene) {
    // Loads of other scenes leave the lists as they are.
    if (scene.Name() != SceneNameDef::Common) return;
    for (auto& list : _treeNutsDict) list.clear();
}

std::vector<Ref<ITreeNuts>>* TreeNutsManager::ListOf(TreeNutsType type) {
    switch (type) {
        case TreeNutsType::NormalBombNuts: return &_treeNutsDict[0];
        case TreeNutsType::ElectricBombNuts: return &_treeNutsDict[1];
        case TreeNutsType::MoveNuts: return &_treeNutsDict[2];
        case TreeNutsType::WaterBombNuts: break;
    }
    return nullptr;
}

void TreeNutsManager::Add(ITreeNuts& treeNuts) {
    auto* list = ListOf(treeNuts.TreeNutsType());
    if (list == nullptr) return;
    // A nut removed by other means than its own must not be asked to go again.
    std::erase_if(*list, [](const Ref<ITreeNuts>& nut) { return !nut; });
    // A nut added twice keeps its first place, and so its age.
    if (std::ranges::find(*list, &treeNuts, &Ref<ITreeNuts>::Get) == list->end()) list->push_back(&treeNuts);
    // With a limit of 4 the fourth nut stays, and the fifth makes the front one go. One removal is
    // enough, since a call adds at most one.
    if (std::ssize(*list) <= GetMaxNutsNum(treeNuts.TreeNutsType())) return;

    // A copy of the reference, because `ForceDestroy` can lead back into `Remove`, which erases
    // the entry from this same list.
    const Ref<ITreeNuts> oldest = list->front();
    oldest->ForceDestroy();
    // It removes itself; this keeps the count right if it does not.
    std::erase(*list, oldest);
}

void TreeNutsManager::Remove(const ITreeNuts& treeNuts) {
    if (auto* list = ListOf(treeNuts.TreeNutsType())) std::erase(*list, &treeNuts);
}

int TreeNutsManager::GetMaxNutsNum(TreeNutsType type) const {
    switch (type) {
        case TreeNutsType::NormalBombNuts: return _normalBombNutsMax;
        case TreeNutsType::ElectricBombNuts: return _electricBombNutsMax;
        case TreeNutsType::MoveNuts: return _moveNutsMax;
        case TreeNutsType::WaterBombNuts: break;
    }
    // `Add` does not get as far as this 0, since `ListOf` has already turned the kind away.
    return 0;
}

int TreeNutsManager::Count(TreeNutsType type) {
    auto* list = ListOf(type);
    // Entries whose nut has vanished stay listed until the next `Add` of that kind, so the size
    // alone could be too high.
    return list == nullptr ? 0 : static_cast<int>(std::ranges::count_if(*list, [](const auto& nut) { return !!nut; }));
}

}  // namespace QZ::Gimmick
