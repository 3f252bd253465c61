#pragma once

#include "engine/Engine.h"
#include "engine/physics/ContactListener.h"
#include "gimmicks/breaking/IBreakable.h"
#include "gimmicks/items/IItemResource.h"
#include "keys/SoundKey.h"

namespace engine {
class ParticleSystem;
class Renderer;
}  // namespace engine

namespace QZ::Gimmick {

/// A pot, crate or stone that hard knocks wear down until it breaks and gives up its crystals.
class Breakable : public engine::Component, public IItemResource, public IBreakable, public engine::ContactListener {
public:
    static void Describe(engine::Schema<Breakable>& schema);

    bool HasAcquired() const override { return _hasAcquired; }
    engine::Transform& CachedTrans() const override { return GetTransform(); }
    bool HasBroken() const override { return _hasBroken; }
    /// The snake lets go too, whatever it holds.
    void Break() override;

private:
    void OnCollisionEnter(const engine::Collision& collision) override;
    bool IsHarmless(const engine::Object& other) const;
    /// The snake holds it now.
    bool IsHeld() const;
    void Hide();
    void PlayBreakEffects();

    engine::Ref<engine::ParticleSystem> _breakEffect;
    SoundKey _breakSoundKey = SoundKey::NoSet;
    float _hardness = 1.0f;    ///< The impact speed that does no damage.
    float _endurance = 10.0f;  ///< Each impact takes its speed beyond the hardness.
    std::vector<engine::Ref<engine::Renderer>> _subRenderers;
    std::vector<engine::Ref<engine::Collider>> _subColliders;
    std::vector<std::string> _ignoreColliderTags;
    bool _hasAcquired = false;

    bool _hasBroken = false;
};

/// Reports when every breakable on and below its object has broken.
class Breakout : public engine::Component {
public:
    static void Describe(engine::Schema<Breakout>& schema);

    engine::Signal<> OnBrokenout;

private:
    void OnCreate() override;
    void OnBreakedHandler();

    bool _needsInactiveWhenBreakout = false;

    std::vector<engine::Ref<IBreakable>> _breakables;
    bool _hasBrokenout = false;
};

namespace BreakNotifier {

/// Tells the `IBreakableReceiver`s around it.
void NotifyBreaked(IBreakable& brekable);

}  // namespace BreakNotifier
}  // namespace QZ::Gimmick
