/*
 * Runs a crystal from the pool through its show. RentalStart clears what the last use left behind
 * and starts the countdown of its IFlyingItem, and SetImpulse throws the body while that countdown
 * runs. When the flight completes, NeedsReturn sets the flag by which IsReturnPool gives the
 * crystal up.
 */
#include "gimmicks/items/Crystal.h"

#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "gimmicks/items/IFlyingItem.h"
#include "keys/LayerDef.h"

using namespace engine;

namespace QZ {
namespace {

struct Range {
    float low;
    float high;

    float Pick() const { return Random().Range(low, high); }
};

constexpr Range kImpulse{50.0f, 90.0f};
constexpr Range kLeapTilt{84.0f, 87.5f};  ///< degrees above the horizon, as is the next
constexpr Range kShakeTilt{-80.0f, -65.0f};
constexpr float kSinkDepth = 1.0f;
constexpr int kCrystalRow = 0;

}  // namespace

void Crystal::Describe(Schema<Crystal>& schema) {
    schema.Field("_flyDuration", &Crystal::_flyDuration);
}

void Crystal::Init() {
    GetObject().SetActive(false);
    _rigidbody = &RequireComponent<Body>();
    // The object was made inactive above, so the search has to include inactive ones.
    _collider = GetComponentInChildren<Collider>(Inactive::Include);
    _flyingItem = &RequireComponent<IFlyingItem>();
    _flyingItem->OnFlyingCompleted.Add(this, &Crystal::NeedsReturn);
}

void Crystal::RentalStart() {
    ObjectPoolTarget::RentalStart();
    _isReturnPool = false;
    _scene = &Scenes::Get().Active();
    _collider->SetTrigger(false);
    _rigidbody->Halt();
    _flyingItem->SetInWater(false);
    _flyingItem->StartFly(_flyDuration);
}

void Crystal::OnDisable() {
    if (_flyingItem) _flyingItem->StopFly();
}

void Crystal::SetImpulse(float angleMin, float angleMax, bool isShaking) {
    const float strength = kImpulse.Pick();
    // Forward is first tilted about the right axis, then swung round to the heading, so 87 degrees
    // is almost straight up and -70 steeply down.
    const Quat tilt = AngleAxis((isShaking ? kShakeTilt : kLeapTilt).Pick(), -kRight);
    const Quat heading = AngleAxis(Random().Range(angleMin, angleMax), kUp);
    _rigidbody->SetKinematic(false);
    _rigidbody->Halt();  // An exhausted pool hands one crystal out many times, and the throws must not add up.
    _rigidbody->AddForce(heading * tilt * kForward * strength, ForceMode::Impulse);
}

void Crystal::OnTriggerEnter(Collider& other) {
    if (other.GetObject().Layer() != LayerDef::Water) return;
    _rigidbody->SetKinematic(true);
    GetTransform().SetPosition(GetTransform().Position() - kUp * kSinkDepth);
    // FlyingItem adds height to the rise of an item in water, which makes up for the sinking
    // above.
    _flyingItem->SetInWater(true);
}

Ref<Crystal> CrystalManager::RentalObject(const Vec3& position, const Quat& rotation) {
    if (_buff.empty()) return nullptr;
    const Ref<Crystal> crystal = ObjectPoolManager::RentalObject(kCrystalRow);
    if (crystal) crystal->GetTransform().SetPose(position, rotation);
    return crystal;
}

std::vector<Ref<Crystal>> CrystalManager::RentalObjects(const Vec3& position, const Quat& rotation, int count) {
    std::vector<Ref<Crystal>> crystals;
    // Failed rentals stay in the list as empty entries, so callers must test each one.
    for (int rented = 0; rented < count; ++rented) crystals.push_back(RentalObject(position, rotation));
    return crystals;
}

}  // namespace QZ
