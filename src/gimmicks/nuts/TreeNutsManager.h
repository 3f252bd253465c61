#pragma once

#include <array>

#include "engine/Engine.h"
#include "foundation/singletons/SingletonMonoBehavior.h"
#include "gimmicks/nuts/ITreeNuts.h"

namespace QZ::Gimmick {

/// Counts the nuts that lie loose, and removes the oldest of a kind that has more than its limit. A stage's nuts are
/// forgotten, not removed, when the next stage loads.
class TreeNutsManager : public Tuvesk::Vuvorire::Utility::SingletonMonoBehavior<TreeNutsManager> {
public:
    static void Describe(engine::Schema<TreeNutsManager>& schema);

    /// A water bomb is ignored. The oldest of the kind goes when it is one too many.
    void Add(ITreeNuts& treeNuts);
    /// Harmless for a nut that is not listed.
    void Remove(const ITreeNuts& treeNuts);
    /// 0 for a kind that is not counted.
    int GetMaxNutsNum(TreeNutsType type) const;
    /// How many of a kind are listed.
    int Count(TreeNutsType type);

private:
    void OnAwake() override;
    void OnSceneLoadedHandler(engine::Scene& scene);
    /// Absent for a kind that is not counted.
    std::vector<engine::Ref<ITreeNuts>>* ListOf(TreeNutsType type);

    int _normalBombNutsMax = 4;
    int _electricBombNutsMax = 4;
    int _moveNutsMax = 4;

    /// Oldest first: bombs, electric nuts, move nuts.
    std::array<std::vector<engine::Ref<ITreeNuts>>, 3> _treeNutsDict;
};

}  // namespace QZ::Gimmick
