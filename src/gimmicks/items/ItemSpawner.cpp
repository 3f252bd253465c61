/*
 * At start, a copy of the item is hung on the joint as a trigger and given a DroppedTrigger. When
 * it leaves a collider tagged as a tree, that component detaches it, makes it solid and starts its
 * flight.
 */
#include "gimmicks/items/ItemSpawner.h"

#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "gimmicks/items/FlyingItem.h"
#include "keys/TagDef.h"

using namespace engine;

namespace {

constexpr float kRiseDelay = 3.0f;  ///< seconds

}  // namespace

void ItemSpawner::Describe(Schema<ItemSpawner>& schema) {
    schema.Field("_item", &ItemSpawner::_item).Field("_joint", &ItemSpawner::_joint);
}

Ref<Object> ItemSpawner::Spawn() const {
    return _item ? &Instantiate(*_item, GetTransform().Position(), kIdentity) : nullptr;
}

void ItemSpawner::Start() {
    if (!_joint) return;
    const Ref<Object> item = Spawn();
    if (!item) return;

    item->GetTransform().SetParent(&GetTransform());
    auto& collider = item->RequireComponent<Collider>();
    // As a trigger the item is not pushed about by the tree it hangs in, and leaving the tree is
    // reported as a trigger exit.
    collider.SetTrigger(true);
    _joint->SetConnectedBody(&item->RequireComponent<Body>());
    item->AddComponent<DroppedTrigger>().Init(_joint, &collider);
}

void DroppedTrigger::Init(ConfigurableJoint* joint, Collider* collider) {
    _joint = joint;
    _collider = collider;
}

void DroppedTrigger::OnTriggerExit(Collider& other) {
    if (other.GetObject().HasTag(TagDef::Tree)) Dropped();
}

void DroppedTrigger::Dropped() {
    // Flying back through the tree must not start the flight again.
    if (std::exchange(_hasDropped, true)) return;
    // Still a child of the spawner, the item would be carried along whenever the spawner moved.
    GetTransform().SetParent(nullptr);
    _collider->SetTrigger(false);
    if (const auto item = GetComponent<QZ::FlyingItem>()) item->StartFly(kRiseDelay);
}
