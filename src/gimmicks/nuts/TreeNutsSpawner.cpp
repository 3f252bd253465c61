/*
 * Places a copy of the nut template at its own position and listens for the connector's departure
 * signal. That signal starts a delayed routine which places the next copy, so the cycle keeps
 * itself going.
 */
#include "gimmicks/nuts/TreeNutsSpawner.h"

#include "core/hub/SystemManager.h"
#include "engine/physics/Body.h"
#include "gimmicks/nuts/TreeNutsConnector.h"

using namespace engine;
using QZ::System::SystemManager;

namespace QZ::Gimmick {

void TreeNutsSpawner::Describe(Schema<TreeNutsSpawner>& schema) {
    schema.Required("_treeNuts", &TreeNutsSpawner::_treeNuts)
        .Field("_connectPoint", &TreeNutsSpawner::_connectPoint)
        .Field("_delay", &TreeNutsSpawner::_delay)
        .Field("_spawnSoundKey", &TreeNutsSpawner::_spawnSoundKey)
        .Operation("SpawnTreeNutsImmediate", &TreeNutsSpawner::SpawnTreeNutsImmediate)
        .Operation("SpawnTreeNuts", &TreeNutsSpawner::SpawnTreeNuts);
}

void TreeNutsSpawner::SpawnTreeNutsImmediate() {
    Object& copy = Instantiate(*_treeNuts, GetTransform().Position(), kIdentity, &GetTransform());
    const auto connector = copy.GetComponent<TreeNutsConnector>();
    // Without a connector no departure would be signalled, so the copy is dropped and no further
    // nut is scheduled from here.
    if (!connector) {
        ReportError("_treeNuts has no TreeNutsConnector at its root");
        copy.Destroy();
        return;
    }
    connector->OnJointKill.Add(this, &TreeNutsSpawner::SpawnTreeNuts);
    connector->ConnectTree(_connectPoint);
    if (_spawnSoundKey != SoundKey::NoSet) {
        SystemManager::Instance()->Sound().PlaySE(_spawnSoundKey, GetTransform().Position(), GetTransform().Rotation());
    }
}

void TreeNutsSpawner::SpawnTreeNuts() {
    // A new request replaces one that is still waiting: with a delay of 5, calls at 0 s and 3 s
    // give one nut, at 8 s.
    RestartRoutine(_spawning, SpawnLater());
}

Routine TreeNutsSpawner::SpawnLater() {
    co_await Seconds(_delay);
    SpawnTreeNutsImmediate();
}

}  // namespace QZ::Gimmick
