/*
 * Hides when a solid collider enters the trigger and shows again on its exit, on a break or burn
 * notice, or when a periodic look finds the volume empty. Entering stores the collider and arms
 * the timer that `Update` runs down. The looks are needed because a weight can vanish without an
 * exit.
 */
#include "gimmicks/press/PonPonCollider.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Physics.h"
#include "keys/LayerDef.h"

using namespace engine;

namespace QZ::Gimmick {
namespace {

constexpr int kPressedFlag = NameHash("ponpon");
// Ground is left out, so a floor that reaches into the volume does not hold it pressed.
constexpr QueryFilter kWeights{~LayerMaskDef::Ground, Triggers::Ignore};

/// The volume tests take the scale to be even, and read it along y.
float ScaleOf(const Collider& shape) {
    return shape.GetTransform().WorldScale().y;
}

Vec3 CenterOf(const Collider& shape) {
    const Transform& transform = shape.GetTransform();
    // The shape's center is local, so it is scaled and then turned: a center of (0, 0.5, 0) at
    // scale 2 lies 1 unit along the object's own up axis.
    return transform.Position() + transform.TransformDirection(shape.Center() * ScaleOf(shape));
}

}  // namespace

void PonPonCollider::Describe(Schema<PonPonCollider>& schema) {
    schema.Event("OnShown", &PonPonCollider::OnShown)
        .Event("OnHidden", &PonPonCollider::OnHidden)
        .Field("_animator", &PonPonCollider::_animator)
        .Field("_ignoreCollider", &PonPonCollider::_ignoreCollider)
        .Field("_checkSpan", &PonPonCollider::_checkSpan);
}

void PonPonCollider::Hide() {
    if (_animator) _animator->SetBool(kPressedFlag, true);
    OnHidden(*this);
}

void PonPonCollider::Show() {
    if (_animator) _animator->SetBool(kPressedFlag, false);
    OnShown(*this);
}

bool PonPonCollider::CanPress(const Collider& other) const {
    return &other != _ignoreCollider && !other.IsTrigger();
}

void PonPonCollider::OnTriggerEnter(Collider& other) {
    if (!CanPress(other)) return;
    _pressureTarget = &other;
    _checkTimer = _checkSpan;
    Hide();
}

void PonPonCollider::OnTriggerExit(Collider& other) {
    if (CanPress(other)) Show();
}

void PonPonCollider::Update() {
    // At zero or below the timer is idle; it stays so until the next valid entry.
    if (_checkTimer <= 0.0f) return;
    _checkTimer -= Time::Delta();
    if (_checkTimer > 0.0f) return;
    // An emptied target reference counts as a release without a look at the volume. While the
    // target exists, whatever the filter lets through keeps it pressed, not just the target.
    if (_pressureTarget && (IsSphereOccupied() || IsCapsuleOccupied())) {
        _checkTimer = _checkSpan;
    } else {
        Show();
    }
}

bool PonPonCollider::IsSphereOccupied() const {
    const SphereCollider* sphere = GetComponent<SphereCollider>();
    if (sphere == nullptr) return false;
    return !Physics::OverlapSphere(CenterOf(*sphere), sphere->Radius() * ScaleOf(*sphere), kWeights).empty();
}

bool PonPonCollider::IsCapsuleOccupied() const {
    const CapsuleCollider* capsule = GetComponent<CapsuleCollider>();
    if (capsule == nullptr) return false;
    const float radius = capsule->Radius() * ScaleOf(*capsule);
    const Vec3 center = CenterOf(*capsule);
    // The height includes both round caps, so the radius comes off each half: height 2 and radius
    // 0.5 at scale 1 put the end centers 0.5 from the middle.
    const Vec3 toEnd = GetTransform().Up() * (capsule->Height() * ScaleOf(*capsule) * 0.5f - radius);
    return !Physics::OverlapCapsule(center + toEnd, center - toEnd, radius, kWeights).empty();
}

void PonPonCollider::ShowIfPressedBy(const Transform& vanishing) {
    if (!_pressureTarget) return;
    Log::Info("<color=green>Breaked or Burnout: {0}</color>", vanishing.GetObject().Name());
    // The pressing collider may sit on a child of the object that vanishes, so the hierarchy is
    // tested and not just equality.
    if (_pressureTarget->GetTransform().IsWithin(vanishing)) Show();
}

}  // namespace QZ::Gimmick
