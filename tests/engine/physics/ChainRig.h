#pragma once

#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/Engine.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Physics.h"

/// A chain shaped and worked like the snake's, without the game: a rod of nodes that slides out through a hand, the
/// nodes up to the hand kinematic and the rest free.
class ChainRig {
public:
    static constexpr int kNodeCount = 18;
    static constexpr float kSpacing = 1.5f;

    /// Bites `target` at `point`, from a hand at `hand`.
    ChainRig(const engine::Vec3& hand, engine::Body& target, const engine::Vec3& point) {
        const engine::Scene& scene = engine::Scenes::Get().Add("Chain", engine::Node::Parse(SceneText(), "Chain"));
        _pivot = scene.Roots()[0];
        _fixed = _pivot->Children()[0];
        _free = scene.Roots()[1];
        _nodes.assign(_fixed->Children().begin(), _fixed->Children().end());

        _aim = engine::LookRotation(point - hand);
        _pivot->SetPose(hand, _aim);
        Slide(engine::Distance(hand, point), false);
        _bite = &_nodes.back()->GetObject().AddComponent<engine::ConfigurableJoint>();
        _bite->SetLinearMotion(engine::JointMotion::Locked);
        _bite->SetConnectedBody(&target);
    }

    /// One frame of turning the hand toward angles from where it bit.
    void Swing(float yaw, float lift, float maxStep = 30.0f) {
        _pivot->SetRotation(engine::RotateTowards(_pivot->Rotation(), _aim * engine::Euler(-lift, yaw, 0), maxStep));
    }
    /// Draws the hand back, with the links' play left to them.
    void PullBack(float distance) { _pivot->SetPosition(_pivot->Position() - _pivot->Forward() * distance); }
    /// Draws the rod in through the hand, which takes the play out of the links.
    void Reel(float distance) { Slide(-distance, true); }

    float BiteForce() const { return engine::Length(_bite->CurrentForce()); }
    /// The most by which two free nodes are further apart than at rest.
    float Stretch() const {
        float most = 0.0f;
        for (int i = _firstFree; i < kNodeCount - 1; ++i) {
            most = std::max(most, engine::Distance(_nodes[i]->Position(), _nodes[i + 1]->Position()) - kSpacing);
        }
        return most;
    }
    engine::Transform& Head() const { return *_nodes.back(); }
    bool IsAtRest() const { return Head().RequireComponent<engine::Body>().IsSleeping(); }

private:
    static std::string SceneText() {
        std::string text = "- name: Pivot\n  children:\n  - name: Fixed\n    children:";
        for (int i = 0; i < kNodeCount; ++i) {
            const bool isHead = i == kNodeCount - 1;
            const float fromHead = kSpacing * static_cast<float>(kNodeCount - 1 - i);
            text += fmt::format(R"(
    - name: Node{}
      position: [0, 0, {}]
      rotation: [90, 0, 0]
      components:
        Body: {{mass: 3, inertia: 3, drag: 6, angularDrag: 6, useGravity: false, isKinematic: true}}
        CapsuleCollider: {{radius: 0.2, height: {}, friction: 0}})",
                                i, -fromHead, isHead ? 0.4f : kSpacing);
            if (i == 0) continue;

            // Tapered like a fishing rod, so that a swing pulls about as hard at any length.
            const float lever = fromHead + 0.5f * kSpacing;
            const float stiffness = isHead ? 0.0f : 14000.0f * lever * lever;
            text += fmt::format(R"(
        ConfigurableJoint:
          connectedBody: Node{}
          anchor: [0, {}, 0]
          linearMotion: [Locked, Limited, Locked]
          linearLimitSpring: {{spring: 60000, damper: 600}}
          yDrive: {{spring: 10000, damper: 600}}
          rotationDriveMode: Slerp
          slerpDrive: {{spring: {}, damper: {}}})",
                                i - 1, isHead ? 0.0f : -0.5f * kSpacing, stiffness, 0.05f * stiffness);
        }
        return text + "\n- name: Free\n";
    }

    engine::ConfigurableJoint& Link(int node) const {
        return _nodes[node]->RequireComponent<engine::ConfigurableJoint>();
    }

    void Slide(float distance, bool isTaut) {
        _fixed->SetLocalPosition(_fixed->LocalPosition() + engine::kForward * distance);
        const int atHand = kNodeCount - 1 - static_cast<int>(std::round(_fixed->LocalPosition().z / kSpacing));
        _firstFree = std::min(atHand, kNodeCount - 2) + 1;
        for (int i = 0; i < kNodeCount; ++i) {
            engine::Transform& node = *_nodes[i];
            const bool isFree = i >= _firstFree;
            node.RequireComponent<engine::Body>().SetKinematic(!isFree);
            node.RequireComponent<engine::Collider>().SetTrigger(!isFree);
            if (node.Parent() != (isFree ? _free : _fixed)) node.SetParent(isFree ? _free : _fixed);
            if (isFree) {
                const float reach = engine::Distance(node.Position(), _pivot->Position());
                Link(i).SetLinearLimit(isTaut || i == _firstFree ? 0.0f : 0.5f * engine::InverseLerp(2, 7.5f, reach));
            } else {
                node.SetLocalPosition({0, 0, node.LocalPosition().z});
                node.SetLocalEulerAngles({90, 0, 0});
            }
        }
    }

    engine::Transform* _pivot = nullptr;
    engine::Transform* _fixed = nullptr;
    engine::Transform* _free = nullptr;
    std::vector<engine::Transform*> _nodes;
    engine::ConfigurableJoint* _bite = nullptr;
    engine::Quat _aim;
    int _firstFree = 0;
};
