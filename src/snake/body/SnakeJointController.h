#pragma once

#include <vector>

#include "engine/Engine.h"
#include "engine/animation/Curve.h"
#include "engine/physics/ContactListener.h"
#include "foundation/sound/SoundSource.h"

class SplineNode;

namespace engine {
class Body;
class ConfigurableJoint;
class Joint;
class Material;
}  // namespace engine

namespace QZ {

class SnakeAnimeController;

/// The snake's physical body: a springy rod of nodes that lies behind the hand and slides out through this object's
/// trigger to a bite. Nodes up to the one in the trigger turn with the hand; the rest are simulated, and the last is
/// pinned to the bitten body. The bite is in SnakeJointController.cpp, the rod in SnakeJointChain.cpp.
class SnakeJointController : public engine::Component, public engine::ContactListener {
public:
    enum class ExtendStatus { Idle, Extend, Shrink };

    /// While one exists, a bite that has ended can still be asked for its body, its force and its end node.
    class BreakNotice {
    public:
        explicit BreakNotice(SnakeJointController& owner) : _owner(owner) { _owner._isInBreakNotice = true; }
        BreakNotice(const BreakNotice&) = delete;
        BreakNotice& operator=(const BreakNotice&) = delete;
        ~BreakNotice();

    private:
        SnakeJointController& _owner;
    };

    static void Describe(engine::Schema<SnakeJointController>& schema);

    /// The step of each frame: scrolls, applies the break rule and turns toward the hand.
    void Execute(bool isShrink);
    /// Asks for one scroll step: outward for a touch on the pad's upper half.
    void ReceiveSwipe(const engine::Vec2& delta);
    void OnExtendBegin();
    /// Stows the rod behind the hand again.
    void ResetColliderPosition();
    void SetNodeColliderEnable(bool value);

    /// Pins the head to the body of `target`, or to `point` itself for a move or a target without a body.
    void OnBite(engine::Object* target, const engine::Vec3& point, bool isMoveInteraction);
    /// Aims the rod and slides it out until its end is at `bitePoint`.
    void ShotAnchorCollider(const engine::Vec3& bitePoint, const engine::Quat& bodyRotation);
    /// The bite breaks in the next physics step.
    void ForceJointBreak();
    void ReceiveJointBreak(float breakForce);
    void OnUnbite();
    void ForceUnbite() { OnUnbite(); }
    /// Plays the recoil, `time` seconds after letting go.
    void UpdateShrink(float time);
    /// Makes an overstrained bite break. True when the bitten body moves freely.
    bool UpdateJointBreakForce();
    void UpdateShadowDisp(bool value);

    /// `strech` is the force on the head, against the pull, with its length graded 0..100. True when there is a bite on
    /// `checkTransform`, or on anything for null.
    bool GetStrechParameter(engine::Vec3& bitePoint, engine::Vec3& strech,
                            const engine::Transform* checkTransform = nullptr) const;
    /// The bite joint holds the body on `target`.
    bool IsBitedObject(const engine::Transform* target) const;
    engine::ConfigurableJoint* GetBiteJoint() const;
    /// Null without a bite, and when the body is gone.
    engine::Body* BittenBody() const;
    /// What the end node rides on: the bitten object during a bite.
    engine::Transform* GetBiteTargetTransform() const;
    engine::Transform& GetSplineBeginTransform() const { return *_fixedNodeParent; }
    /// During a bite it is on the bitten point, and turns with the bitten object.
    engine::Transform& GetSplineEndTransform() const;
    const engine::Quat& GetShotAnchorRotation() const { return _backupShotAnchorRotation; }
    bool IsAttachedAnchor() const { return _isAttachedAnchor; }
    /// How much of the rod the last bite took.
    float GetCollisionDistRate() const { return _collisionDistMax > 0.0f ? _collisionDist / _collisionDistMax : 0.0f; }
    bool IsAutoScroll() const { return _extendStatus != ExtendStatus::Idle; }

private:
    void Start() override;
    void OnDisable() override { StopScrollSound(); }
    void PhysicsUpdate() override { _isShotAwaitingStep = false; }
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    void AnalyseLock(engine::Body& body);
    void PollLock();
    int LastKinematicNode() const;
    bool ThinkNodeJointDistance() const;
    bool ThinkNodeBreakForce() const;
    void BeginRecoil();
    void ReleaseBite();
    void FollowBiteTarget() const;
    void ParkEndNode(engine::Transform& parent);

    bool UpdateCollisionSlide();
    void StartScrollSound();
    void StopScrollSound();
    void UpdateRigidbodyParameter(bool isCollisionSlide);
    void FixNode(SplineNode& node);
    void FreeNode(SplineNode& node);
    float GetAdjustJointForceRate(int index) const;
    void UpdateControllerNode(SplineNode* node);
    void AttachControllerChild(SplineNode* node);
    void DetachControllerChild();
    void UpdateMeshRendererParameter();
    void UpdateRotation(bool isShrink);
    void TurnRod(const engine::Quat& rotation);
    int NodeCount() const { return static_cast<int>(_nodes.size()); }

    engine::Ref<engine::Transform> _biteTrans;
    engine::Ref<engine::Transform> _flexibleNodeParent;
    engine::Ref<engine::Transform> _fixedNodeParent;
    engine::Ref<engine::Body> _dummyRigid;     ///< Bitten in place of what has no body.
    engine::Ref<engine::Body> _rotateChecker;  ///< Turns toward the hand during a bite; the rod copies it.
    engine::Asset<engine::Material> _defaultMat;
    engine::Asset<engine::Material> _parentMat;
    engine::Ref<engine::Object> _shadow;
    engine::Ref<SnakeAnimeController> _animeController;
    engine::Ref<SplineNode> _splineEndNode;
    std::vector<engine::Ref<SplineNode>> _nodes;  ///< From the base to the head.
    float _shrinkCounterTime = 0.05f;             ///< The recoil's length, in seconds.
    float _jointLimitDistMin = 2.0f;              ///< Links gain play between these two distances from the hand.
    float _jointLimitDistMax = 7.5f;
    float _rotateTowardsDegree = 2.0f;  ///< Degrees in a standard frame, with the hand pointing down.
    engine::Curve _extendCurve;         ///< The scroll rate, by seconds of scrolling.
    bool _isMeshDraw = false;           ///< Shows the nodes' own meshes.

    engine::Ref<SplineNode> _controllerNode;  ///< The node in the trigger: the last kinematic one.
    std::vector<engine::Vec3> _backupNodePosition;
    float _collisionDist = 0.0f;
    float _collisionDistMax = 0.0f;
    float _adjustScale = 1.0f;
    bool _isAttachedAnchor = false;
    bool _isKinematickSetting = false;
    bool _isShotAwaitingStep = false;  ///< No physics step has run since the shot.

    ExtendStatus _extendStatus = ExtendStatus::Idle;
    float _autoExtendTimer = 0.0f;
    bool _isAutoScrollForward = true;
    bool _isAutoScrollRequest = false;
    Tuvesk::Vuvorire::Sound::SoundSource _extendSound;

    engine::Ref<engine::ConfigurableJoint> _biteJoint;
    /// The end node follows this instead of becoming its child, so that it is not destroyed along with it.
    engine::Ref<engine::Transform> _biteTarget;
    engine::Vec3 _biteLocalPoint;
    engine::Quat _biteLocalRotation;
    engine::Ref<engine::Joint> _biteTargetJointOther;  ///< A joint on the bitten body's parent that still holds it.
    bool _isPollingBiteTargetJoint = false;
    bool _isBiteInteractionLockFree = true;
    bool _isInBreakNotice = false;

    engine::Quat _backupShotAnchorRotation;
    engine::Quat _shrinkBeginRotation;
    engine::Quat _shrinkEndRotation;
    engine::Quat _shrinkTargetRotation;
    bool _jointBreakAfterRotationEnable = true;
};

}  // namespace QZ
