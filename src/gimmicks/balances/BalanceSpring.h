#pragma once

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/physics/ContactListener.h"
#include "keys/SoundKey.h"

namespace engine {
class Body;
class Collider;
class LineRenderer;
class SpringJoint;
}  // namespace engine

namespace QZ::Gimmick {

/// Stretches a rope along its local y to a length, in units of how far it stood from its anchor at the start.
class RopeLength : public engine::Component {
public:
    static void Describe(engine::Schema<RopeLength>& schema);

    void SetLength(float length);

private:
    void OnCreate() override;

    engine::Ref<engine::Transform> _ropeAnchor;
    engine::Ref<engine::Transform> _ropeTrans;
    float _initScaleY = 1.0f;
    float _unit = 1.0f;
};

/// A pulley: as far as `_balancer` is pulled from `_balanceAnchor` beyond its first distance, so far `_gimmickAnchor`
/// rises, and the rope grows with it. The rope is right only when it starts at the anchor's distance from its top.
class BalanceSpring : public engine::Component {
public:
    static void Describe(engine::Schema<BalanceSpring>& schema);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    engine::Ref<engine::Transform> _balancer;
    engine::Ref<engine::Transform> _balanceAnchor;
    engine::Ref<engine::Transform> _gimmickAnchor;
    engine::Ref<engine::Transform> _ropeAnchor;
    engine::Ref<RopeLength> _ropeLength;

    engine::Ref<engine::Body> _moveAnchorRigid;
    engine::Ref<engine::SpringJoint> _balanceJoint;
    engine::Ref<engine::SpringJoint> _gimmickJoint;
    engine::Vec3 _balanceConnectedAnchor{0.0f};
    engine::Vec3 _gimmickConnectedAnchor{0.0f};
    float _initY = 0.0f;
    float _initTension = 0.0f;
    float _initRopeLength = 0.0f;
    bool _needsRestore = false;
};

/// Draws its line from itself to `_target`.
class BalanceLine : public engine::Component {
public:
    static void Describe(engine::Schema<BalanceLine>& schema);

private:
    void OnCreate() override;
    void LateUpdate() override;

    engine::Ref<engine::Transform> _target;
    engine::Ref<engine::LineRenderer> _lineRenderer;
};

/// One part of a cage. When it comes apart from another part, it sounds the cage opening.
class JailDoor : public engine::Component, public engine::ContactListener {
public:
    static void Describe(engine::Schema<JailDoor>& schema);

private:
    void OnTriggerExit(engine::Collider& other) override;
    void OnCollisionExit(const engine::Collision& collision) override;
    void Separated(const engine::Object& other);

    bool _enableOpenSound = true;
    bool _onlyOneTime = false;
    bool _isOpend = false;
};

/// A trigger that waits for some colliders: the first arrival of one clears it, with a sound and `OnCleared`, and by
/// default switches it off; after that, a listed collider leaving raises `OnExit`.
class GimmickColliderSound : public engine::Component, public engine::ContactListener {
public:
    static void Describe(engine::Schema<GimmickColliderSound>& schema);

    bool HasCleared() const { return _hasCleared; }
    void SetHasCleared(bool hasCleared) { _hasCleared = hasCleared; }

    engine::Signal<> OnCleared;
    engine::Signal<> OnEntry;
    engine::Signal<> OnExit;

private:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    bool IsListed(const engine::Collider& collider) const;
    void Clear();
    void Failed();

    std::vector<engine::Ref<engine::Collider>> _colliders;
    SoundKey _clearSoundKey = SoundKey::NoSet;
    bool _isClearAndDisable = true;
    bool _hasCleared = false;
};

}  // namespace QZ::Gimmick
