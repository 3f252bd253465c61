/*
 * Captures and puts back the state of a stage's objects: active flag, animator state or pose.
 * GetStoreData packs the state into a TempStoreData and Restore reads the same fields back, so the
 * two methods of a class must change together. StorePhysics parks what it is given and lets Update
 * apply it some frames later. Other components here only mark stores as needing to be kept, or
 * clear all that was kept.
 */
#include "gimmicks/stores/Stores.h"

#include "core/progress/UserDataModel.h"
#include "core/save/AutoSaveManager.h"
#include "core/store/TempStoreManager.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Body.h"
#include "gimmicks/animation/AnimInfo.h"

using namespace engine;

namespace QZ::Gimmick {

TempStoreData StoreActive::GetStoreData() {
    TempStoreData data;
    data.Active = Target().GetObject().IsActiveSelf();
    return data;
}

void StoreActive::Restore(const TempStoreData& data) {
    Target().GetObject().SetActive(data.Active);
}

void StoreAnimation::Describe(Schema<StoreAnimation>& schema) {
    schema.Base<TempStoreBase>()
        .Required("_targetAnimator", &StoreAnimation::_targetAnimator)
        .Field("AnimationState", &StoreAnimation::AnimationState)
        .Required("_animatorStateList", &StoreAnimation::_animatorStateList);
}

TempStoreData StoreAnimation::GetStoreData() {
    TempStoreData data;
    data.UserData = AnimationState;
    return data;
}

void StoreAnimation::Restore(const TempStoreData& data) {
    // The pointer form of any_cast gives null for an empty or differently typed value instead of
    // throwing. The index then becomes -1, which is no place in the list.
    const int* state = std::any_cast<int>(&data.UserData);
    PlayToEnd(_targetAnimator, _animatorStateList, state != nullptr ? *state : -1, *this);
}

TempStoreData StoreTransform::GetStoreData() {
    const Transform& target = Target();
    TempStoreData data;
    data.Position = target.Position();
    data.Rotation = target.Rotation();
    data.Scale = target.LocalScale();
    return data;
}

void StoreTransform::Restore(const TempStoreData& data) {
    Transform& target = Target();
    // Scale is local while position and rotation are in world space, just as GetStoreData took
    // them. All three must be filled.
    target.SetLocalScale(data.Scale.value());
    target.SetPose(data.Position.value(), data.Rotation.value());
}

Transform& BiteStoreTransform::Target() const {
    const std::vector<Ref<Body>> bodies = GetComponentsInParents<Body>(Inactive::Include);
    // The list runs from this object upwards, so its last body is the outermost. With no body at
    // all the object's own transform is used.
    return bodies.empty() ? GetTransform() : bodies.back()->GetTransform();
}

void StorePhysics::Describe(Schema<StorePhysics>& schema) {
    schema.Base<StoreTransform>().Field("_limit", &StorePhysics::_limit);
}

TempStoreData StorePhysics::GetStoreData() {
    // An object that stayed inactive for the whole visit has not been put in its place yet.
    return _pendingStoreData ? *_pendingStoreData : StoreTransform::GetStoreData();
}

void StorePhysics::Restore(const TempStoreData& data) {
    // Until the wait is over the data is only parked. A second restore in that time replaces the
    // first and starts the count again.
    if (!_signal) {
        _pendingStoreData = data;
        _count = 0;
        return;
    }
    Body& body = Target().RequireComponent<Body>();
    body.Halt();
    Target().SetLocalScale(data.Scale.value());
    body.MovePosition(data.Position.value());
    body.MoveRotation(data.Rotation.value());
}

void StorePhysics::Update() {
    // With a limit of 5, the first six updates see counts 0 to 5 and return; the seventh sees 6
    // and restores.
    if (!_pendingStoreData || _count++ <= _limit) return;
    // Must be set before the call, or Restore would park the data again. Emptying the pending data
    // lets GetStoreData read the live pose from here on.
    _signal = true;
    Restore(*std::exchange(_pendingStoreData, std::nullopt));
}

void StoreTransformLauncher::Describe(Schema<StoreTransformLauncher>& schema) {
    schema.Field("_tempStores", &StoreTransformLauncher::_tempStores)
        .Operation("Store", &StoreTransformLauncher::Store);
}

void StoreTransformLauncher::Store() const {
    for (TempStoreBase* store : _tempStores) {
        if (store != nullptr) store->SetNeedsStore(true);
    }
}

void TempStoreReseter::Start() {
    TempStoreManager::Instance()->Clear();
    const auto user = System::ModelAllocator::GetOrCreateModel<System::UserDataModel>();
    user->NeedsRestorePosition = false;
    user->Apply();
    System::AutoSaveManager::Instance()->Save(false);
}

}  // namespace QZ::Gimmick
