/*
 * Moves a pulley and its rope, draws a line between two points, and answers contacts of cage parts
 * and awaited colliders. `BalanceSpring` measures its distances once in `OnCreate`, then each
 * `Update` turns the change since then into a height for the gimmick anchor and a length for
 * `RopeLength`. `BalanceLine`, `JailDoor` and `GimmickColliderSound` are independent of the pulley
 * and of one another. The last two keep a flag that stops a one-time reaction from repeating.
 */
#include "gimmicks/balances/BalanceSpring.h"

#include "core/hub/SystemManager.h"
#include "core/player/Player.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/render/LineRenderer.h"

using namespace engine;

namespace QZ::Gimmick {

void RopeLength::Describe(Schema<RopeLength>& schema) {
    schema.Required("_ropeAnchor", &RopeLength::_ropeAnchor).Required("_ropeTrans", &RopeLength::_ropeTrans);
}

void RopeLength::OnCreate() {
    _initScaleY = _ropeTrans->LocalScale().y;
    const float distance = Distance(_ropeAnchor->Position(), _ropeTrans->Position());
    // A zero distance cannot be divided by. After the report `_unit` stays 1, so the length then
    // scales the rope directly.
    if (distance <= 0.0f) {
        ReportError("needs its _ropeTrans apart from its _ropeAnchor");
        return;
    }
    _unit = 1.0f / distance;
}

void RopeLength::SetLength(float length) {
    Vec3 scale = _ropeTrans->LocalScale();
    // At the starting distance the rope keeps its first scale. With a distance of 4 and a first
    // scale of 2, `_unit` is 0.25, and a length of 4.5 gives 0.25 * 4.5 * 2 = 2.25.
    scale.y = _unit * length * _initScaleY;
    _ropeTrans->SetLocalScale(scale);
}

void BalanceSpring::Describe(Schema<BalanceSpring>& schema) {
    schema.Required("_balancer", &BalanceSpring::_balancer)
        .Required("_balanceAnchor", &BalanceSpring::_balanceAnchor)
        .Required("_gimmickAnchor", &BalanceSpring::_gimmickAnchor)
        .Required("_ropeAnchor", &BalanceSpring::_ropeAnchor)
        .Required("_ropeLength", &BalanceSpring::_ropeLength);
}

void BalanceSpring::OnCreate() {
    // These values are the rest position that `Update` measures from, so they must be taken before
    // anything has moved.
    _initY = _gimmickAnchor->Position().y;
    _initTension = Distance(_balanceAnchor->Position(), _balancer->Position());
    _initRopeLength = Distance(_ropeAnchor->Position(), _balanceAnchor->Position());
    _moveAnchorRigid = &_gimmickAnchor->RequireComponent<Body>();
    _gimmickJoint = &_gimmickAnchor->RequireComponent<SpringJoint>();
    _balanceJoint = &_balanceAnchor->RequireComponent<SpringJoint>();
    // Both tie points are saved here for `OnEnable` to put back after the component has been
    // disabled.
    _balanceConnectedAnchor = _balanceJoint->ConnectedAnchor();
    _gimmickConnectedAnchor = _gimmickJoint->ConnectedAnchor();
}

void BalanceSpring::OnDisable() {
    _needsRestore = true;
}

// The joints keep where they were tied at the start, not where the bodies happen to be now.
void BalanceSpring::OnEnable() {
    // Does nothing on the first enabling, since only `OnDisable` sets the flag. The exchange
    // clears it, so each disabling leads to one restore.
    if (!std::exchange(_needsRestore, false)) return;
    if (_balanceJoint) _balanceJoint->SetConnectedAnchor(_balanceConnectedAnchor);
    if (_gimmickJoint) _gimmickJoint->SetConnectedAnchor(_gimmickConnectedAnchor);
}

void BalanceSpring::Update() {
    // With a first distance of 2 and 2.5 now, the stretch is 0.5: an anchor that began at height 3
    // goes to 3.5, and a rope of 4 becomes 4.5. A balancer closer than at the start gives a
    // negative stretch, which lowers the anchor and shortens the rope.
    const float stretch = Distance(_balanceAnchor->Position(), _balancer->Position()) - _initTension;
    // Read anew each time, so that x and z follow the anchor and only the height is set.
    Vec3 position = _gimmickAnchor->Position();
    position.y = _initY + stretch;
    _moveAnchorRigid->MovePosition(position);
    _ropeLength->SetLength(_initRopeLength + stretch);
}

void BalanceLine::Describe(Schema<BalanceLine>& schema) {
    schema.Required("_target", &BalanceLine::_target);
}

void BalanceLine::OnCreate() {
    _lineRenderer = &RequireComponent<LineRenderer>();
    // The points given in `LateUpdate` are world positions.
    _lineRenderer->SetUseWorldSpace(true);
}

// Runs late so that the line uses the positions both ends have after the frame's updates.
void BalanceLine::LateUpdate() {
    const std::array points{GetTransform().Position(), _target->Position()};
    _lineRenderer->SetPoints(points);
}

void JailDoor::Describe(Schema<JailDoor>& schema) {
    schema.Field("_enableOpenSound", &JailDoor::_enableOpenSound).Field("_onlyOneTime", &JailDoor::_onlyOneTime);
}

void JailDoor::OnTriggerExit(Collider& other) {
    Separated(other.GetObject());
}

void JailDoor::OnCollisionExit(const Collision& collision) {
    Separated(collision.otherObject);
}

void JailDoor::Separated(const Object& other) {
    // Parting from anything but another `JailDoor` is ignored. Trigger and collision exits both
    // come here, so a cage may be built with either kind of collider.
    if (other.GetComponent<JailDoor>() == nullptr || _isOpend) return;
    if (_enableOpenSound) {
        const Transform& door = GetTransform();
        System::SystemManager::Instance()->Sound().PlaySE(SoundKey::SE_CAGE_OPEN, door.Position(), door.Rotation());
    }
    // Without `_onlyOneTime` the flag is never set, and every later parting sounds again.
    if (_onlyOneTime) _isOpend = true;
}

void GimmickColliderSound::Describe(Schema<GimmickColliderSound>& schema) {
    schema.Event("OnCleared", &GimmickColliderSound::OnCleared)
        .Event("OnEntry", &GimmickColliderSound::OnEntry)
        .Event("OnExit", &GimmickColliderSound::OnExit)
        .Field("_colliders", &GimmickColliderSound::_colliders)
        .Field("_clearSoundKey", &GimmickColliderSound::_clearSoundKey)
        .Field("_isClearAndDisable", &GimmickColliderSound::_isClearAndDisable);
}

bool GimmickColliderSound::IsListed(const Collider& collider) const {
    return std::ranges::any_of(_colliders, [&](const Ref<Collider>& listed) { return listed.Get() == &collider; });
}

void GimmickColliderSound::OnTriggerEnter(Collider& other) {
    if (IsListed(other)) Clear();
}

void GimmickColliderSound::OnTriggerExit(Collider& other) {
    if (IsListed(other)) Failed();
}

void GimmickColliderSound::Clear() {
    // Raised for every listed arrival, also after the first, whereas the rest of the method runs
    // once until `SetHasCleared(false)` allows it again.
    OnEntry();
    if (_hasCleared) return;
    // Set before the signals and the sound, so a listener that leads back here cannot clear it
    // twice.
    _hasCleared = true;
    const Ref<System::Player> player = System::Player::GetPlayer();
    // The sound is held back while the player is in a fade, but `OnCleared` is still raised. With
    // no player the sound plays.
    if (_clearSoundKey != SoundKey::NoSet && (!player || !player->IsFadeExec())) {
        const Transform& here = GetTransform();
        System::SystemManager::Instance()->Sound().PlaySE(_clearSoundKey, here.Position(), here.Rotation());
    }
    OnCleared();
    // Comes last, after the listeners have been told.
    if (_isClearAndDisable) GetObject().SetActive(false);
}

void GimmickColliderSound::Failed() {
    // A listed collider that leaves before anything was cleared raises nothing.
    if (_hasCleared) OnExit();
}

}  // namespace QZ::Gimmick
