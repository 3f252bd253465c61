/*
 * Each frame picks a point for the eyes, either the player's camera or a point on the edge of the
 * allowed cone, and hands it to LookAt. LookAt moves the shared _currentPos part of the way there
 * and turns each eye to it, so that a change between the two cases shows as a glide and not as a
 * jump.
 */
#include "creatures/boss/KingMolochLookAt.h"

#include "core/player/Player.h"
#include "engine/render/Camera.h"

using namespace engine;

namespace QZ::AI {

void KingMolochLookAt::Describe(Schema<KingMolochLookAt>& schema) {
    schema.Required("_eyes", &KingMolochLookAt::_eyes)
        .Field("_limitAngle", &KingMolochLookAt::_limitAngle)
        .Field("Forward", &KingMolochLookAt::Forward)
        .Field("_idleOffset", &KingMolochLookAt::_idleOffset)
        .Field("_showGizmos", &KingMolochLookAt::_showGizmos);
}

void KingMolochLookAt::OnCreate() {
    // Worked out once, so a later change of Forward would not reach it.
    _right = glm::cross(kUp, Forward);
}

Vec3 KingMolochLookAt::EyeCenter() const {
    Vec3 sum(0.0f);
    for (const auto& eye : _eyes) sum += eye->Position();
    return _eyes.empty() ? sum : sum / static_cast<float>(_eyes.size());
}

void KingMolochLookAt::Update() {
    if (!_target) {
        const auto rig = System::Player::GetPlayer();
        if (!rig) return;
        _target = &rig->GetCamera().GetTransform();
    }
    const Vec3 center = EyeCenter();
    const Vec3 toTarget = _target->Position() - center;
    const float length = Length(toTarget);
    if (length < 1e-5f) return;
    const Vec3 direction = toTarget / length;
    // Rounding can push the dot product of two unit vectors just past 1, where acos gives NaN; the
    // clamp prevents that.
    const float angle = std::acos(std::clamp(glm::dot(glm::normalize(Forward), direction), -1.0f, 1.0f)) * kRadToDeg;
    if (angle > _limitAngle) {
        // Turned toward the camera by exactly the cone's half-angle, whichever side of `_right` it lies.
        const Vec3 flat(toTarget.x, 0.0f, toTarget.z);
        const bool against = glm::dot(flat, _right) < 0.0f;
        Vec3 axis = against ? glm::cross(direction, Forward) : glm::cross(Forward, direction);
        const float turn = against ? -_limitAngle : _limitAngle;
        // A camera straight behind gives a zero cross product, which cannot be normalized; any
        // axis across Forward would serve there.
        if (Length(axis) < 1e-6f) axis = kUp;
        // With Forward (0, 0, 1), a limit of 30, an offset of 10 and the camera due +x, the point
        // is the centre plus about (5, 0, 8.7).
        LookAt(center + AngleAxis(turn, glm::normalize(axis)) * Forward * _idleOffset);
    } else {
        LookAt(_target->Position());
    }
}

void KingMolochLookAt::LookAt(const Vec3& position) {
    // The frame time is the share of the remaining way covered: a 0.02 s frame covers 2 percent.
    // The clamp keeps a frame longer than a second from overshooting.
    _currentPos = glm::mix(_currentPos, position, std::clamp(Time::Delta(), 0.0f, 1.0f));
    for (const auto& eye : _eyes) {
        const Vec3 toPoint = _currentPos - eye->Position();
        if (Length(toPoint) > 1e-5f) eye->SetRotation(LookRotation(toPoint, kUp));
    }
}

}  // namespace QZ::AI
