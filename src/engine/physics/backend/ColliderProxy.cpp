/*
 * Carries a collider's shape, pose, layer and trigger flag over to the contact graph and to the
 * body that owns it. Changes only raise flags and queue the proxy with the simulation; `Sync`
 * later compares the collider with what was last taken over and passes on the differences. The
 * pose is kept as `_offset` from the owner, so that `FollowOwner` alone can place the shape again
 * when the body has moved.
 */
#include "engine/physics/backend/ColliderProxy.h"

#include "engine/physics/backend/BodyProxy.h"
#include "engine/physics/backend/Simulation.h"

namespace engine::backend {

ColliderProxy::ColliderProxy(Collider& collider)
    : _collider(collider), _simulation(Service<Simulation>()), _id(_simulation.NextId()) {
    collider.GetTransform().AddObserver(*this);
    MarkStale();
}

ColliderProxy::~ColliderProxy() {
    _collider.GetTransform().RemoveObserver(*this);
    Disown();
    _simulation.Remove(*this);
}

bool ColliderProxy::IsDynamic() const {
    return _owner != nullptr && _owner->IsDynamic();
}

void ColliderProxy::MarkStale() {
    // Only the first mark since the last `Sync` is passed on, so a collider that is moved ten
    // times is noted once.
    if (!std::exchange(_isStale, true)) _simulation.NoteStale(*this);
}

void ColliderProxy::OnReparented() {
    _needsOwner = true;
    MarkStale();
}

void ColliderProxy::Disown() {
    _simulation.Contacts().Remove(*this);
    if (_owner != nullptr) std::exchange(_owner, nullptr)->Detach(*this);
    OnReparented();
}

void ColliderProxy::Sync() {
    const bool hasNewOwner = std::exchange(_needsOwner, false) && SyncOwner();
    // Lowered only after `SyncOwner`, whose `Disown` marks the proxy stale again. While the flag
    // is still up, that mark is swallowed instead of queueing the proxy a second time.
    _isStale = false;

    const Transform& transform = _collider.GetTransform();
    const ShapeRecipe recipe = _collider.Recipe(transform.WorldScale());
    const Pose pose{transform.TransformPoint(_collider.Center()), transform.Rotation() * recipe.turn};
    const Pose offset = _owner != nullptr ? _owner->ShownPose().Inverted() * pose : pose;

    const bool hasNewShape = SyncShape(recipe);
    const bool isChanged = hasNewOwner || hasNewShape || !offset.IsNear(_offset);
    if (isChanged) _offset = offset;
    if (isChanged || entry.leaf == nullptr) FollowOwner(true);
    const bool hasNewFilter = SyncFilter();
    if (_owner != nullptr && (isChanged || hasNewFilter)) _owner->InvalidateMass();
}

bool ColliderProxy::SyncOwner() {
    BodyProxy* owner = BodyProxy::Of(_collider.GetBody());
    if (owner == _owner) return false;

    Disown();
    // `Disown` has just asked for another search, which the lines below answer.
    _needsOwner = false;
    _owner = owner;
    if (owner != nullptr) owner->Attach(*this);
    return true;
}

bool ColliderProxy::SyncFilter() {
    const int layer = _collider.GetObject().Layer();
    if (layer == _layer && _collider.IsTrigger() == _isTrigger) return false;

    _layer = layer;
    _isTrigger = _collider.IsTrigger();
    _simulation.Contacts().Refilter(*this);
    return true;
}

bool ColliderProxy::SyncShape(const ShapeRecipe& recipe) {
    if (recipe.IsNear(_recipe)) return false;

    _recipe = recipe;
    if (!recipe.HasSubstance()) {
        _simulation.Contacts().Remove(*this);
        _shape.reset();
        return true;
    }
    // The contacts were built on the old shape, so they have to go before `emplace` destroys it.
    _simulation.Contacts().ForgetPoints(*this);
    _shape.emplace(recipe, Pose());
    // Bullet multiplies the frictions of a pair, which makes this their geometric mean.
    _shape->Bullet().setFriction(std::sqrt(std::max(_collider.Friction(), 0.0f)));
    return true;
}

void ColliderProxy::FollowOwner(bool isDisplaced) {
    if (!_shape) return;
    _shape->Place(_owner != nullptr ? _owner->GetPose() * _offset : _offset);
    entry.wasDisplaced |= isDisplaced;
    _simulation.Contacts().Move(*this);
}

}  // namespace engine::backend
