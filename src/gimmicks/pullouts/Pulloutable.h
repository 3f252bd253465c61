#pragma once

#include <vector>

#include "engine/Engine.h"
#include "engine/physics/ContactListener.h"
#include "foundation/sound/SoundSource.h"
#include "gimmicks/animation/AnimInfo.h"
#include "gimmicks/items/IItemResource.h"
#include "keys/SoundKey.h"

namespace engine {
class Animator;
class Body;
}  // namespace engine

namespace QZ::Gimmick {

/// Held in place by a breakable joint on its object, it is pulled out when that breaks, and gives its items. Another
/// joint of the same object breaking gives them again.
class Pulloutable : public engine::Component, public engine::ContactListener, public IItemResource {
public:
    static void Describe(engine::Schema<Pulloutable>& schema);

    bool HasAcquired() const override { return _hasAcquired; }

    engine::Signal<Pulloutable&> OnPullout;

private:
    void OnJointBreak(float force) override;

    bool _hasAcquired = false;
};

/// Gives an animator one command when the pull-out on its object comes out.
class PulloutAnimator : public engine::Component {
public:
    static void Describe(engine::Schema<PulloutAnimator>& schema);

private:
    void Start() override;
    void Pullout(Pulloutable& pulloutable) const;

    AnimInfo _animInfo;
    engine::Ref<engine::Animator> _animator;
};

/// Raises its event the first time the pull-out on its object comes out.
class PulloutEventReceiver : public engine::Component {
public:
    static void Describe(engine::Schema<PulloutEventReceiver>& schema);

    engine::Signal<> OnPullout;

private:
    void Start() override;
    void Pullout(Pulloutable& pulloutable);

    engine::Ref<Pulloutable> _pulloutable;
};

/// Raises its event when the last of its pull-outs comes out.
class PulloutPlug : public engine::Component {
public:
    static void Describe(engine::Schema<PulloutPlug>& schema);

    engine::Signal<PulloutPlug&> OnPulloutPlug;

private:
    void OnCreate() override;
    void Pullout(Pulloutable& pulloutable);

    std::vector<engine::Ref<Pulloutable>> _targetPulloutables;
};

/// Counts how hard `_shakeTarget` is wagged, and gives its items at each shake strong enough. It never runs out; the
/// crystal getter beside it decides how many are left.
class Shakeable : public engine::Component, public IItemResource {
public:
    static void Describe(engine::Schema<Shakeable>& schema);

    bool HasAcquired() const override { return _hasAcquired; }
    const engine::Vec3& Power() const { return _power; }

    engine::Signal<Shakeable&> OnPullout;  ///< never raised

private:
    void OnCreate() override;
    void Update() override;

    bool _hasAcquired = false;
    engine::Ref<engine::Transform> _shakeTarget;
    float _shakeThreshold = 1.0f;    ///< of the squared power gathered
    float _sweyThreshold = 1600.0f;  ///< of the squared speed that rustles
    SoundKey _soundKey = SoundKey::SE_OBJ_SHAKE_TREE;

    engine::Vec3 _prevVelocity{0.0f};
    engine::Vec3 _prevPos{0.0f};
    engine::Vec3 _power{0.0f};
    Tuvesk::Vuvorire::Sound::SoundSource _soundSource;
};

/// Holds each fruit to the anchor of the same place in the list while it is enabled.
class PalmTree : public engine::Component {
public:
    static void Describe(engine::Schema<PalmTree>& schema);

private:
    void OnEnable() override;
    void OnDisable() override;

    std::vector<engine::Ref<engine::Transform>> _anchors;
    std::vector<engine::Ref<engine::Body>> _fruits;
};

}  // namespace QZ::Gimmick
