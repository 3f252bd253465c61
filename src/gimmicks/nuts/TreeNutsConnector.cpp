/*
 * Grows a nut on its branch and hands it over when it comes loose. Enabling starts the growth
 * routine, `Update` watches the joint and the nut, and `LeaveTree` does the handover once: detach,
 * signal, list the nut, notify it, destroy the connector.
 */
#include "gimmicks/nuts/TreeNutsConnector.h"

#include "engine/physics/Joint.h"
#include "gimmicks/nuts/ITreeNuts.h"
#include "gimmicks/nuts/TreeNutsManager.h"

using namespace engine;

namespace QZ::Gimmick {

void TreeNutsConnector::Describe(Schema<TreeNutsConnector>& schema) {
    schema.Required("_jointWithTreeNuts", &TreeNutsConnector::_jointWithTreeNuts)
        .Required("_jointWithTree", &TreeNutsConnector::_jointWithTree)
        .Field("_growUpDuration", &TreeNutsConnector::_growUpDuration)
        .Required("_treeNutsEntity", &TreeNutsConnector::_treeNutsEntity)
        .Event("OnJointKill", &TreeNutsConnector::OnJointKill)
        .Operation("LeaveTree", &TreeNutsConnector::LeaveTree);
}

ITreeNuts* TreeNutsConnector::TreeNuts() const {
    return _treeNutsEntity ? _treeNutsEntity->GetComponent<ITreeNuts>().Get() : nullptr;
}

void TreeNutsConnector::ConnectTree(Body* body) {
    if (_jointWithTree) _jointWithTree->SetConnectedBody(body);
}

void TreeNutsConnector::OnEnable() {
    GetTransform().SetLocalScale(Vec3(0.0f));
    RestartRoutine(_growing, GrowUp());
}

Routine TreeNutsConnector::GrowUp() {
    // Halfway through the duration the scale is 0.5. A duration of 0 skips the loop, so nothing is
    // divided by zero and the nut is full size at once.
    for (float elapsed = Time::Delta(); elapsed < _growUpDuration; elapsed += Time::Delta()) {
        GetTransform().SetLocalScale(Vec3(elapsed / _growUpDuration));
        co_await NextFrame();
    }
    GetTransform().SetLocalScale(Vec3(1.0f));
}

void TreeNutsConnector::Update() {
    // A nut destroyed on the tree counts as gone from it, so that the spawner grows the next.
    if (!_hasLeaved && (!_jointWithTreeNuts || !_treeNutsEntity)) LeaveTree();
}

void TreeNutsConnector::LeaveTree() {
    // The flag is set before the signal goes out, so a listener that calls back in returns here.
    if (std::exchange(_hasLeaved, true)) return;
    _growing.Stop();
    GetTransform().SetParent(nullptr);
    const Ref<Object> nutObject = _treeNutsEntity;
    // The nut must be off the connector before the connector's object is destroyed below.
    if (nutObject) nutObject->GetTransform().SetParent(nullptr);
    OnJointKill();

    const Ref<ITreeNuts> nut = TreeNuts();
    if (nut) {
        TreeNutsManager::Instance()->Add(*nut);
        // Adding can destroy this very nut: with a limit of 0 it is itself the oldest of its kind.
        // Hence the second test.
        if (nut) nut->Disconnected();
    }
    GetObject().Destroy();
}

}  // namespace QZ::Gimmick
