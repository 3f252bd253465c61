/*
 * Gives off a single electric discharge and lets other objects answer it. `Spark` finds the
 * colliders in a sphere, passes the shock to conductors through their interface, shows its own
 * flash, throws random rays at the ground and finally sends an optional event. The answers are
 * independent of each other: one conductor shows an effect, another forwards the shock as a
 * signal. The effects are temporary copies that remove themselves.
 */
#include "gimmicks/electricity/ElectricCaster.h"

#include "core/hub/SystemManager.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Physics.h"
#include "keys/LayerDef.h"
#include "keys/TagDef.h"

using namespace engine;
using QZ::System::SystemManager;

namespace QZ::Gimmick {
namespace {

constexpr float kFlashLife = 2.0f;  ///< seconds that a flash is kept beyond its particles' duration

/// A copy of an effect at its own rotation, which goes once its particles' duration and then `linger` have passed.
void PlaceEffect(const Template& effect, const Vec3& position, float linger) {
    Object& copy = Instantiate(effect, position, effect.Root().GetTransform().LocalRotation());
    const auto particles = copy.GetComponent<ParticleSystem>();
    // A copy without a particle system counts as having a duration of zero and stays for `linger`
    // alone.
    copy.Destroy((particles ? particles->Duration() : 0.0f) + linger);
}

}  // namespace

void ElectricCaster::Describe(Schema<ElectricCaster>& schema) {
    schema.Field("_castRadius", &ElectricCaster::_castRadius)
        .Field("_heightForCast", &ElectricCaster::_heightForCast)
        .Field("_maxElectricEffectCount", &ElectricCaster::_maxElectricEffectCount)
        .Field("_sparkEffect", &ElectricCaster::_sparkEffect)
        .Field("_electricEffect", &ElectricCaster::_electricEffect)
        .Field("_gimmickEventKey", &ElectricCaster::_gimmickEventKey)
        .Operation("Spark", &ElectricCaster::Spark);
}

bool ElectricCaster::CanReact(const Object& target) {
    return TagDef::IsTagSplits(target.Tag(), TagDef::Water) || TagDef::IsTagSplits(target.Tag(), TagDef::RepairArea);
}

void ElectricCaster::Spark() {
    // The flag is raised before anything else, so a conductor that calls back into `Spark` returns
    // at once. A spark that meets no collider uses up the one chance as well.
    if (std::exchange(_isSparked, true)) return;
    const std::vector<Ref<Collider>> colliders = Physics::OverlapSphere(GetTransform().Position(), _castRadius);
    if (colliders.empty()) return;

    for (const Ref<Collider>& collider : colliders) {
        // An entry may have gone by its turn, since the reaction to an earlier shock can destroy
        // objects.
        if (!collider) continue;
        // The lookup runs per collider, so a conductor with two colliders on its object is shocked
        // twice.
        if (const auto conductor = collider->GetObject().GetComponent<IElectricConductor>()) {
            conductor->OnElectricShock(*this);
        }
    }
    if (_sparkEffect) PlaceEffect(*_sparkEffect, GetTransform().Position(), kFlashLife);
    CastSparkRays();
    if (_gimmickEventKey != GimmickEventKey::NoSet) {
        SystemManager::Instance()->Event().SendEvent(_gimmickEventKey, &GetTransform());
    }
}

void ElectricCaster::CastSparkRays() {
    if (!_electricEffect) return;
    const Vec3 origin = GetTransform().Position() + kUp * _heightForCast;
    const float theta = std::atan(_heightForCast / _castRadius);
    const float length = _castRadius / std::sin(theta);
    // Colliders on the two excluded layers neither stop a ray nor receive an effect.
    const QueryFilter filter{LayerMask(~((1 << LayerDef::IgnoreRaycast) | (1 << LayerDef::LOD)))};
    for (int ray = 0; ray < _maxElectricEffectCount; ++ray) {
        const float yaw = Random().Range(0.0f, 360.0f);
        const float pitch = Random().Range(-theta, theta) * kRadToDeg;
        // Starts from straight down, tilts by the pitch and then turns about the vertical by the
        // yaw, which spreads the rays in a cone below the origin.
        const Vec3 direction = AngleAxis(yaw, kUp) * (AngleAxis(pitch, kRight) * -kUp);
        const auto hit = Physics::Raycast({origin, direction}, length, filter);
        // Only the first collider on the way counts: a dry object above the water takes the ray
        // and shows nothing, so there may be fewer effects than rays.
        if (hit && hit->collider && CanReact(hit->collider->GetObject()))
            PlaceEffect(*_electricEffect, hit->point, 0.0f);
    }
}

void ElectricConductor::Describe(Schema<ElectricConductor>& schema) {
    schema.Field("_electricEffect", &ElectricConductor::_electricEffect)
        .Event("OnElectricShocked", &ElectricConductor::OnElectricShocked);
}

void ElectricConductor::OnElectricShock(ElectricCaster& /*caster*/) {
    // The effect appears at this object's own position, not where the sphere touched it.
    if (_electricEffect) PlaceEffect(*_electricEffect, GetTransform().Position(), kFlashLife);
}

void ElectricNotificator::Describe(Schema<ElectricNotificator>& schema) {
    schema.Event("OnElectricShockEvent", &ElectricNotificator::OnElectricShockEvent);
}

}  // namespace QZ::Gimmick
