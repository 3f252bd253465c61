#pragma once

#include "engine/Engine.h"
#include "keys/SoundKey.h"

namespace engine {
class Body;
}

namespace QZ::Gimmick {

/// Grows a nut on a branch when it starts, and the next one a while after each has left.
class TreeNutsSpawner : public engine::Component {
public:
    static void Describe(engine::Schema<TreeNutsSpawner>& schema);

    void SpawnTreeNutsImmediate();
    /// After the delay.
    void SpawnTreeNuts();

private:
    void Start() override { SpawnTreeNutsImmediate(); }
    engine::Routine SpawnLater();

    engine::Asset<engine::Template> _treeNuts;  ///< Its root is a `TreeNutsConnector`.
    engine::Ref<engine::Body> _connectPoint;    ///< The world when absent.
    float _delay = 5.0f;                        ///< seconds
    SoundKey _spawnSoundKey = SoundKey::SE_OBJ_FLOWER_RE;

    engine::Routine _spawning;
};

}  // namespace QZ::Gimmick
