/*
 * Carries an item through its flight, driven by Update, tweens and the FlyingItemManager. StartFly
 * sets a countdown that Update runs down; MoveUp then raises the item, and at the top it floats
 * and joins the manager's queue. The manager calls MoveToSnake, whose path ends in
 * OnFlyingComplete, which waits for that path's particles, if there are some, before Dispose.
 * StopFly breaks the flight off and makes the item idle, so a pooled one can start again.
 */
#include "gimmicks/items/FlyingItem.h"

#include "core/hub/SystemManager.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "foundation/pools/ObjectPoolTarget.h"
#include "foundation/utility/ParticleSystemExtension.h"
#include "gimmicks/items/FlyingItemManager.h"
#include "snake/SnakeControllerBase.h"

using namespace engine;
using namespace Tuvesk::Vuvorire::Extension::ParticleSystemExtension;
using QZ::System::SystemManager;

namespace QZ {
namespace {

constexpr float kTreasureSpin = 1080.0f;  ///< degrees, over the rise
constexpr float kLowestRise = 0.6f;       ///< Of the rise height, as is the next.
constexpr float kHighestRise = 1.5f;
constexpr float kWaterRise = 1.5f;
constexpr int kPathResolution = 10;

/// The arc leans to one side, by a random number of steps.
Quat RandomLean() {
    constexpr float kStep = 15.0f;
    constexpr int kFewestSteps = 2;
    constexpr int kMostSteps = 5;
    // 2 to 5 steps of 15 degrees, since the integer range excludes its upper bound: 30, 45, 60 or
    // 75 to either side.
    const float angle = kStep * static_cast<float>(Random().Range(kFewestSteps, kMostSteps + 1));
    return AngleAxis(Random().Range(0, 2) == 0 ? angle : -angle, kForward);
}

std::array<Vec3, 4> ArcBetween(const Vec3& from, const Vec3& to) {
    // A unit vector at right angles to the flight. The control points at 0.25 and 0.65 of the way
    // are pushed out along it by 3.0 and 1.8, so the arc swells early and flattens towards the
    // goal.
    const Vec3 bulge = LookRotation(to - from) * RandomLean() * kUp;
    return {from, Lerp(from, to, 0.25f) + bulge * 3.0f, Lerp(from, to, 0.65f) + bulge * 1.8f, to};
}

}  // namespace

void FlyingItem::Describe(Schema<FlyingItem>& schema) {
    schema.Field("_moveUpParticle", &FlyingItem::_moveUpParticle)
        .Field("_moveToSnakeParticle", &FlyingItem::_moveToSnakeParticle)
        .Field("_cashedMeshRenderer", &FlyingItem::_cashedMeshRenderer)
        .Field("_isTreasure", &FlyingItem::_isTreasure)
        .Field("_needsCotinusRotation", &FlyingItem::_needsCotinusRotation)
        .Field("_moveToSnakeDuration", &FlyingItem::_moveToSnakeDuration)
        .Field("_moveUpDuration", &FlyingItem::_moveUpDuration)
        .Field("_moveUpDist", &FlyingItem::_moveUpDist)
        .Field("_getSoundKey", &FlyingItem::_getSoundKey)
        .Field("_delayMoveUp", &FlyingItem::_delayMoveUp)
        .Field("_moveUpInitRotationRate", &FlyingItem::_moveUpInitRotationRate)
        .Field("_moveUpRotation", &FlyingItem::_moveUpRotation)
        .Event("OnFlyingCompleted", &FlyingItem::OnFlyingCompleted)
        .Operation("StartFly", &FlyingItem::StartFly);
}

void FlyingItem::Start() {
    _cashedRigidbody = GetComponent<Body>();
    Initialize();
}

// Leaves the countdown alone, so one that StartFly set before Start ran goes on.
void FlyingItem::Initialize() {
    _status = Status::Idle;
    _isWaitParitclePlayEnd = false;
    StopParticles();
}

void FlyingItem::StartFly(float delayMoveUp) {
    GetObject().SetActive(true);
    // Has to come before the renderers are gathered: it shows the meshes that the last flight hid,
    // which the filter below would otherwise drop as disabled. It also clears the delay, so the
    // new one is set afterwards.
    StopFly();
    _cashedRenderers = GetComponentsInChildren<Renderer>(Inactive::Include);
    std::erase_if(_cashedRenderers, [](const Ref<Renderer>& renderer) {
        return !renderer->IsEnabled() || !(renderer.As<MeshRenderer>() || renderer.As<SkinnedMeshRenderer>());
    });
    _delayMoveUp = delayMoveUp;
    if (_isTreasure) SystemManager::Instance()->Sound().PlaySE(SoundKey::JNG_TREASURE_GET, &GetTransform());
}

void FlyingItem::StopFly() {
    for (const Tween& tween : {_spinTween, _moveTween, _shrinkTween}) tween.Stop();
    _moveSound.Stop();
    if (const auto manager = FlyingItemManager::Instance()) manager->Detach(*this);
    ShowMeshes(true);
    _delayMoveUp = kNoDelay;
    Initialize();
}

void FlyingItem::SetScaleDownCurve(const Curve& curve, float moveUpDuration) {
    _curveData = curve;
    _moveUpDuration = moveUpDuration;
}

void FlyingItem::Update() {
    if (_isWaitParitclePlayEnd) {
        if (!_moveToSnakeParticle || !_moveToSnakeParticle->IsAlive()) Dispose();
    } else if (_status == Status::Idle) {
        CountDownToRise();
    } else if (!_spinTween.IsPlaying()) {
        if (_status == Status::Floating) Floating();
        // The spin tween owns the rotation until it ends; this carries on from there, even while
        // the item is still rising.
        Spin();
    }
}

void FlyingItem::CountDownToRise() {
    // A delay of 0 passes and rises at this update; a negative one means that no countdown is set.
    if (_delayMoveUp < 0.0f) return;
    _delayMoveUp -= Time::Delta();
    if (_delayMoveUp <= 0.0f) MoveUp();
}

void FlyingItem::MoveUp() {
    if (_cashedRigidbody) {
        _cashedRigidbody->Halt();
        _cashedRigidbody->SetKinematic(true);
        if (const auto collider = GetComponent<Collider>()) collider->SetTrigger(true);
    }
    SafePlay(_moveUpParticle);

    Transform& transform = GetTransform();
    const float turn = _isTreasure ? kTreasureSpin : _moveUpRotation * _moveUpInitRotationRate;
    // By default 108 degrees in 0.4 seconds, on average 270 a second, the same rate as Spin has
    // with 540 degrees in 2 seconds.
    const float turnTime = _isTreasure ? _moveUpDuration : _moveUpDuration * _moveUpInitRotationRate;
    _spinTween = TweenLocalEulerAngles(transform, kUp * (transform.LocalEulerAngles().y + turn), turnTime);

    // With a distance of 2.0 this is 1.2 to 3.0, and 1.5 more from water.
    const float rise = Random().Range(kLowestRise, kHighestRise) * _moveUpDist + (_inWater ? kWaterRise : 0.0f);
    _moveTween = TweenHeight(transform, transform.Position().y + rise, _moveUpDuration);
    _moveTween.OnComplete([this] {
        // Ready before it joins, as the manager releases only items that are floating. Attaching
        // also replaces _moveUpDuration, and with it the rate of Spin.
        _status = Status::Floating;
        FlyingItemManager::Instance()->Attach(*this);
    });
    _status = Status::MoveUp;
}

void FlyingItem::Floating() {
    SafeStop(_moveUpParticle);
}

void FlyingItem::Spin() {
    if (!_needsCotinusRotation || _moveUpDuration <= 0.0f) return;
    const float angle = Time::Delta() * _moveUpRotation / _moveUpDuration;
    GetTransform().SetRotation(Normalized(AngleAxis(angle, kUp) * GetTransform().Rotation()));
}

void FlyingItem::MoveToSnake() {
    const SnakeControllerBase* snake = SnakeControllerBase::GetSnakeController();
    if (snake == nullptr) return;

    Transform& transform = GetTransform();
    const SoundKey sound = _isTreasure ? SoundKey::SE_OBJ_TREASURE_FLY : SoundKey::SE_OBJ_CRYSTAL_FLY;
    _moveSound = SystemManager::Instance()->Sound().PlaySE(sound, &transform);

    _shrinkTween =
        TweenValue(*this, 0.0f, 1.0f, _moveToSnakeDuration, [this, scale = transform.LocalScale()](float rate) {
            // Worked out from the scale at the start; multiplying the present one would shrink it
            // again at every frame.
            GetTransform().SetLocalScale(scale * _curveData.Evaluate(rate));
        });
    // The goal's position is read once, so the path does not follow a snake that moves on.
    const Transform& goal = snake->BodyAnchor() != nullptr ? *snake->BodyAnchor() : snake->GetTransform();
    _moveTween =
        TweenPath(transform, ArcBetween(transform.Position(), goal.Position()), _moveToSnakeDuration, kPathResolution);
    _moveTween.SetEase(Ease::InQuart).OnComplete([this] { OnFlyingComplete(); });

    Floating();
    SafePlay(_moveToSnakeParticle);
    _status = Status::MoveSnake;
}

void FlyingItem::OnFlyingComplete() {
    _moveSound.Stop();
    if (_cashedMeshRenderer) _cashedMeshRenderer->SetEnabled(false);
    if (_getSoundKey != SoundKey::NoSet) {
        SystemManager::Instance()->Sound().PlaySE(_getSoundKey, &GetTransform(), false);
    }
    if (!_moveToSnakeParticle) {
        Dispose();
        return;
    }
    ShowMeshes(false);
    StopParticles();
    _isWaitParitclePlayEnd = true;
}

void FlyingItem::Dispose() {
    if (GetComponent<TembrikLibrary::ObjectPoolTarget>()) {
        StopFly();
    } else {
        GetObject().Destroy();
    }
    // Sent last, when a pooled item is idle again, so a listener may mark it for return.
    OnFlyingCompleted(*this);
}

void FlyingItem::StopParticles() {
    SafeStop(_moveUpParticle);
    SafeStop(_moveToSnakeParticle);
}

void FlyingItem::ShowMeshes(bool show) {
    for (const Ref<Renderer>& renderer : _cashedRenderers) {
        if (renderer) renderer->SetEnabled(show);
    }
}

}  // namespace QZ
