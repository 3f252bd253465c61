/*
 * Slides the rod of nodes out and back and keeps it split into a stiff part and a simulated part.
 * In each Execute, a scroll request stored by ReceiveSwipe moves the rod, the bodies are set up
 * again if needed, the break rule runs, the rod turns and the end node catches up. The trigger
 * callbacks choose _controllerNode, the border between the two parts. Start records the places and
 * rest distances that stowing and the break rule rely on later.
 */
#include <utility>

#include "core/hub/SystemManager.h"
#include "core/player/Player.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "foundation/sound/SoundManager.h"
#include "keys/LayerDef.h"
#include "snake/body/SnakeAnimeController.h"
#include "snake/body/SnakeJointController.h"
#include "snake/spline/SplineNode.h"

using namespace engine;

namespace QZ {
namespace {

constexpr float kSwipeDeadZone = 0.05f;
constexpr float kMaxLinkPlay = 0.5f;
constexpr float kRotateTowardsDegreeMax = 30.0f;  ///< degrees in a standard frame
constexpr float kSteepAim = -0.3f;                // the height of the hand's direction from which it turns most slowly

/// Lays a capsule, which stands along its up axis, along the rod.
Quat AlongRod() {
    return Euler(90.0f, 0.0f, 0.0f);
}

void Adopt(Transform& parent, Transform& child) {
    if (child.Parent() != &parent) child.SetParent(&parent);
}

void ResetLocalPose(Transform& transform) {
    transform.SetLocalPosition(kZero);
    transform.SetLocalRotation(kIdentity);
}

void MarkController(SplineNode& node, bool isController, const Asset<Material>& material) {
    if (Body* body = node.GetRigidBody()) body->SetKinematic(isController);
    if (MeshRenderer* renderer = node.GetMeshRenerer(); renderer != nullptr && material) {
        renderer->SetSharedMaterial(material);
    }
}

}  // namespace

void SnakeJointController::Start() {
    _adjustScale = 1.0f / AncestorScale(GetTransform()).x;
    if (_nodes.empty()) return ReportError("_nodes is empty");

    for (int i = 0; i < NodeCount(); ++i) {
        const Transform& node = _nodes[i]->GetTransform();
        _backupNodePosition.push_back(node.LocalPosition());
        _nodes[i]->ForceInit();
        if (i == 0) continue;
        // The rest length of the link is kept on its base-side node, where ThinkNodeJointDistance
        // looks it up. The first node has no predecessor and skips this.
        _nodes[i - 1]->SetNextNodeBaseDist(Distance(node.Position(), _nodes[i - 1]->GetTransform().Position()));
    }
    _collisionDistMax = Distance(_nodes.front()->GetTransform().Position(), _nodes.back()->GetTransform().Position());
}

void SnakeJointController::OnExtendBegin() {
    for (const auto& node : _nodes) {
        Adopt(*_fixedNodeParent, node->GetTransform());
        node->GetTransform().SetLocalRotation(node == _nodes.back() ? kIdentity : AlongRod());
    }
}

void SnakeJointController::ResetColliderPosition() {
    _isAttachedAnchor = false;
    _isAutoScrollForward = true;
    // Must come before the loop below: detaching makes the old controller's body simulated, and
    // the loop then turns it kinematic with the rest. In the other order that one node would stay
    // simulated in the stowed rod.
    DetachControllerChild();
    ParkEndNode(GetTransform());
    ResetLocalPose(*_fixedNodeParent);
    ResetLocalPose(*_flexibleNodeParent);

    // Before the start there are no places to go back to, and nothing has moved.
    for (std::size_t i = 0; i < _backupNodePosition.size(); ++i) {
        Transform& node = _nodes[i]->GetTransform();
        node.GetObject().SetLayer(LayerDef::JointNode);
        Adopt(*_fixedNodeParent, node);
        node.SetLocalPosition(_backupNodePosition[i]);
        node.SetLocalRotation(AlongRod());
        if (Body* body = _nodes[i]->GetRigidBody()) {
            body->Halt();
            body->ResetInertia();
            body->SetKinematic(true);
        }
    }
    _flexibleNodeParent->GetObject().SetActive(false);
    _flexibleNodeParent->GetObject().SetActive(true);
    SetNodeColliderEnable(false);
}

void SnakeJointController::SetNodeColliderEnable(bool value) {
    for (const auto& node : _nodes) {
        if (Collider* collider = node->GetCollider()) collider->SetEnabled(value);
    }
}

void SnakeJointController::Execute(bool isShrink) {
    bool hasSlid = false;
    if (_animeController->GetStatus() == SnakeAnimeController::Status::Bite) {
        hasSlid = UpdateCollisionSlide();
        if (const Body* body = BittenBody()) _shadow->GetTransform().SetPosition(body->GetTransform().Position() - kUp);
    }
    // The bodies are set up again after a slide, which needs stiff links, and in the first frame
    // after a shot. This precedes the break rule, which asks the nodes whether they are simulated.
    if (hasSlid || _isKinematickSetting) UpdateRigidbodyParameter(hasSlid);
    UpdateShadowDisp(UpdateJointBreakForce());

    // The rod keeps its aim for the frame of the shot, and until a physics step has taken the chain as the shot left
    // it. Turned to the hand before that, at more frames than steps a second, the chain would meet the shot and the
    // turn in one step and tear the bite loose.
    const bool isShotFrame = std::exchange(_isKinematickSetting, false);
    if (!isShotFrame && !_isShotAwaitingStep) UpdateRotation(isShrink);
    FollowBiteTarget();
}

void SnakeJointController::ReceiveSwipe(const Vec2& delta) {
    if (std::abs(delta.y) <= kSwipeDeadZone) return;
    if (_animeController->GetStatus() != SnakeAnimeController::Status::Bite) return;

    const bool isForward = delta.y > 0.0f;
    // A change of direction restarts the timer, so the scroll curve is read from its beginning
    // again.
    if (std::exchange(_isAutoScrollForward, isForward) != isForward) _autoExtendTimer = 0.0f;
    _isAutoScrollRequest = true;
}

bool SnakeJointController::UpdateCollisionSlide() {
    // One request pays for one step. A frame without a fresh request, or a step that
    // AdditiveNormalizeTime refuses, falls through to the end, where the scroll goes idle, its
    // timer returns to zero and the sound stops.
    if (std::exchange(_isAutoScrollRequest, false)) {
        _autoExtendTimer += Time::Delta();
        const float rate = std::min(1.0f, _extendCurve.Evaluate(_autoExtendTimer));
        const float sign = _isAutoScrollForward ? 1.0f : -1.0f;

        // Measured across the step alone: since the last frame the head has also swung with the hand.
        const Transform& head = *_animeController->GetLastBoneTrans();
        const Vec3 headBefore = head.Position();
        if (_animeController->AdditiveNormalizeTime(_biteTrans->Position(), sign, rate)) {
            if (!IsAutoScroll()) _extendStatus = _isAutoScrollForward ? ExtendStatus::Extend : ExtendStatus::Shrink;
            StartScrollSound();
            // The rod slides along its own axis by the distance the head has just travelled. A
            // head step of 0.2 while shrinking moves it back by 0.2.
            const Vec3 slide = GetTransform().Forward() * (sign * Distance(headBefore, head.Position()));
            _fixedNodeParent->SetPosition(_fixedNodeParent->Position() + slide);
            return true;
        }
    }
    if (IsAutoScroll()) {
        _extendStatus = ExtendStatus::Idle;
        _autoExtendTimer = 0.0f;
        StopScrollSound();
    }
    return false;
}

void SnakeJointController::StartScrollSound() {
    System::SystemManager* hub = System::SystemManager::Instance();
    if (_extendSound || hub == nullptr) return;
    const SoundKey key = _isAutoScrollForward ? SoundKey::SE_SNAKE_SHRINK : SoundKey::SE_SNAKE_SHRINK2;
    _extendSound = hub->Sound().GetRental(key, &GetTransform(), EventArgParameter::FollowTransform);
    hub->Sound().PlaySE(SoundKey::SE_SNAKE_SHRINK_START, GetTransform().Position(), GetTransform().Rotation());
}

void SnakeJointController::StopScrollSound() {
    std::exchange(_extendSound, {}).Stop();
}

void SnakeJointController::UpdateRigidbodyParameter(bool isCollisionSlide) {
    // The switch takes effect one node late, so the controller itself stays kinematic. With a body
    // on each node and the controller at 3, nodes 0 to 3 are fixed and those from 4 on are freed.
    // Without a controller the whole rod stays kinematic. The loop must run from the base, because
    // the link limit depends on whether the previous node is already simulated.
    bool isKinematic = true;
    bool hasSeenController = false;
    for (int i = 0; i < NodeCount(); ++i) {
        SplineNode& node = *_nodes[i];
        hasSeenController = hasSeenController || &node == _controllerNode;
        if (node.GetRigidBody() == nullptr) continue;

        node.GetRigidBody()->SetKinematic(isKinematic);
        if (Collider* collider = node.GetCollider()) collider->SetTrigger(isKinematic);
        if (isKinematic) {
            FixNode(node);
        } else {
            FreeNode(node);
            node.SetJointLinearLimit(isCollisionSlide ? 0.0f : kMaxLinkPlay * GetAdjustJointForceRate(i));
        }
        isKinematic = !hasSeenController;
    }
}

void SnakeJointController::FixNode(SplineNode& node) {
    Transform& transform = node.GetTransform();
    if (transform.Parent() == _fixedNodeParent) return;
    transform.SetParent(_fixedNodeParent);
    transform.SetLocalRotation(AlongRod());
    // Keeps the node's place along the rod and drops its sideways offset, as a simulated node may
    // have swung off the axis.
    transform.SetLocalPosition(kForward * transform.LocalPosition().z);
}

void SnakeJointController::FreeNode(SplineNode& node) {
    node.GetObject().SetLayer(LayerDef::Player);
    Adopt(*_flexibleNodeParent, node.GetTransform());
}

float SnakeJointController::GetAdjustJointForceRate(int index) const {
    const SplineNode& node = *_nodes[index];
    if (index <= 0 || !_nodes[index - 1]->IsSimulated() || node.GetCollider() == nullptr) return 0.0f;
    const Vec3 rear = node.GetTransform().Position() - node.QuarterLength();
    // With the default distances of 2 and 7.5, a rear end 4.75 from this object gives 0.5, and so
    // 0.25 of play. The first node, one right after a kinematic node and one without a collider
    // get 0.
    return InverseLerp(_jointLimitDistMin, _jointLimitDistMax, Distance(rear, GetTransform().Position()));
}

void SnakeJointController::OnTriggerEnter(Collider& other) {
    if (SplineNode* node = other.GetComponent<SplineNode>()) UpdateControllerNode(node);
}

void SnakeJointController::OnTriggerExit(Collider& other) {
    if (!_isAttachedAnchor || !IsAutoScroll()) return;
    const auto leaving = std::ranges::find(_nodes, other.GetComponent<SplineNode>().Get(), &Ref<SplineNode>::Get);
    if (leaving == _nodes.end()) return;

    // While the rod slides out, the node nearer the base takes over, so 5 hands over to 4; while
    // it is drawn in, 5 hands over to 6. At the ends of the chain there is no successor and the
    // controller stays.
    const auto next = leaving - _nodes.begin() + (_isAutoScrollForward ? -1 : 1);
    if (next >= 0 && next < NodeCount()) UpdateControllerNode(_nodes[next]);
}

void SnakeJointController::UpdateControllerNode(SplineNode* node) {
    if (node == _controllerNode) return;
    DetachControllerChild();
    AttachControllerChild(node);
}

void SnakeJointController::AttachControllerChild(SplineNode* node) {
    if (node == nullptr) return;
    // Set first, because both updates below look for the border at _controllerNode. The body
    // update also makes the former controller, which detaching left simulated, kinematic again if
    // it lies on the base side.
    _controllerNode = node;
    UpdateMeshRendererParameter();
    UpdateRigidbodyParameter(false);
    MarkController(*node, true, _parentMat);
}

void SnakeJointController::DetachControllerChild() {
    if (_controllerNode) MarkController(*_controllerNode, false, _defaultMat);
    _controllerNode = nullptr;
}

void SnakeJointController::UpdateMeshRendererParameter() {
    bool isOut = false;
    for (const auto& node : _nodes) {
        isOut = isOut || node == _controllerNode;
        if (MeshRenderer* renderer = node->GetMeshRenerer()) renderer->SetEnabled(_isMeshDraw && isOut);
    }
}

void SnakeJointController::UpdateRotation(bool isShrink) {
    const bool isRecoiling = isShrink && _isAttachedAnchor && _controllerNode;
    const Quat target = isRecoiling ? _shrinkTargetRotation : System::Player::Orientation();
    Transform& proxy = _rotateChecker->GetTransform();

    if (_animeController->GetStatus() != SnakeAnimeController::Status::Bite) {
        TurnRod(target);
        proxy.SetRotation(target);
        return;
    }
    if (BittenBody() == _dummyRigid) return;

    // The rod copies the proxy before the proxy is turned, so it trails the hand's turn by a
    // frame.
    TurnRod(proxy.Rotation());
    _rotateChecker->Halt();
    // The rates are given for a standard frame; the turn keeps its speed in seconds at any frame rate.
    const float levelness = InverseLerp(kSteepAim, 0.0f, (target * kForward).y);
    const float frames = Time::Delta() / kStandardFrameTime;
    const float step = Lerp(_rotateTowardsDegree, kRotateTowardsDegreeMax, levelness) * frames;
    proxy.SetRotation(RotateTowards(proxy.Rotation(), target, step));
}

// Both transforms must share one rotation: scrolling slides the rod along this object's forward
// axis, while a shot sets its offset along the local z of the other.
void SnakeJointController::TurnRod(const Quat& rotation) {
    GetTransform().SetRotation(rotation);
    _fixedNodeParent->Parent()->SetRotation(rotation);
}

}  // namespace QZ
