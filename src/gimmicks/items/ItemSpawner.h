#pragma once

#include "engine/Engine.h"
#include "engine/physics/ContactListener.h"

namespace engine {
class ConfigurableJoint;
}

/// Hangs an item on a joint inside a tree, for the snake to pull out.
class ItemSpawner : public engine::Component {
public:
    static void Describe(engine::Schema<ItemSpawner>& schema);

    /// A new copy of the item where the spawner is; absent without an item.
    engine::Ref<engine::Object> Spawn() const;

private:
    void Start() override;

    engine::Asset<engine::Template> _item;
    engine::Ref<engine::ConfigurableJoint> _joint;
};

/// Lets a hanging item drop and fly to the snake once it has left a collider tagged "Tree".
class DroppedTrigger : public engine::Component, public engine::ContactListener {
public:
    void Init(engine::ConfigurableJoint* joint, engine::Collider* collider);
    void Dropped();

private:
    void OnTriggerExit(engine::Collider& other) override;

    engine::Ref<engine::ConfigurableJoint> _joint;
    engine::Ref<engine::Collider> _collider;
    bool _hasDropped = false;
};
