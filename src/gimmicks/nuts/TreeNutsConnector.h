#pragma once

#include "engine/Engine.h"

namespace engine {
class Body;
class Joint;
}  // namespace engine

namespace QZ::Gimmick {

class ITreeNuts;

/// The root of a nut's template: it hangs on a branch by one joint and holds the nut by another. It grows from nothing
/// whenever it becomes active. Once the nut's joint is gone, or the nut itself, it lets the nut go and vanishes.
class TreeNutsConnector : public engine::Component {
public:
    static void Describe(engine::Schema<TreeNutsConnector>& schema);

    engine::Object* TreeNutsEntity() const { return _treeNutsEntity; }
    /// Absent without a nut, or when the nut has none.
    ITreeNuts* TreeNuts() const;
    bool HasLeaved() const { return _hasLeaved; }

    /// Lets the nut go: the connector vanishes, and the nut is counted as loose. Only the first call does anything.
    void LeaveTree();
    /// Hangs it on `body`, or on the world for none.
    void ConnectTree(engine::Body* body);

    /// The nut has left, or is gone.
    engine::Signal<> OnJointKill;

private:
    void OnEnable() override;
    void Update() override;
    engine::Routine GrowUp();

    engine::Ref<engine::Joint> _jointWithTreeNuts;
    engine::Ref<engine::Joint> _jointWithTree;
    float _growUpDuration = 1.0f;  ///< seconds
    engine::Ref<engine::Object> _treeNutsEntity;

    bool _hasLeaved = false;
    engine::Routine _growing;
};

}  // namespace QZ::Gimmick
