#pragma once

#include "engine/Engine.h"
#include "foundation/sound/SoundSource.h"
#include "gimmicks/fire/IBurnable.h"

namespace engine {
class ParticleSystem;
}

namespace QZ::Gimmick {

/// Base of the components that burn: it keeps their state and raises their events.
class BurnableBehaviour : public engine::Component, public IBurnable {
public:
    static void Describe(engine::Schema<BurnableBehaviour>& schema);

    engine::Transform& CachedTrans() const override { return GetTransform(); }
    bool HasBurned() const override { return _hasBurned; }
    void SetHasBurned(bool hasBurned) override { _hasBurned = hasBurned; }
    bool IsBurning() const override { return _isBurning; }
    void SetIsBurning(bool isBurning) override { _isBurning = isBurning; }

    void Burn(float /*time*/) override {}
    void OnPreBurnStart() override {}
    void OnPreBurnEnd() override {}
    void OnBurnStart() override { OnBurnStarted(*this); }
    void OnBurnEnd() override { OnBurnEnded(*this); }

private:
    bool _isBurning = false;
    bool _hasBurned = false;
};

/// Smokes, catches fire, lights what touches it, and vanishes. Nothing puts it out.
class Burnable : public BurnableBehaviour {
public:
    static void Describe(engine::Schema<Burnable>& schema);

    float BurningTime() const override { return _burningTime; }
    float BurnedTime() const override { return _burnedTime; }

    void Burn(float time) override;
    void OnPreBurnStart() override;
    void OnPreBurnEnd() override;
    void OnBurnStart() override;
    void OnBurnEnd() override;

private:
    void OnCreate() override;
    void OnDestroy() override { _smokeSoundSource.Stop(); }
    void FadeSmokeSound();

    engine::Ref<engine::ParticleSystem> _burnEffect;
    engine::Ref<engine::ParticleSystem> _preBurnEffect;
    float _burningTime = 3.0f;     ///< Seconds of smouldering; separate touches add up.
    float _burnedWaitTime = 2.0f;  ///< Seconds that it burns on after the fire effect's duration.

    float _burnedTime = 0.0f;
    float _startBurnedTime = 0.0f;
    engine::Ref<IBurning> _burning;
    Tuvesk::Vuvorire::Sound::SoundSource _smokeSoundSource;
};

/// Reports when every burnable on and below its object has burnt out.
class Burnout : public engine::Component {
public:
    static void Describe(engine::Schema<Burnout>& schema);

    engine::Signal<> OnBurnouted;

private:
    void OnCreate() override;
    void OnBurnEndedHandler();

    bool _needsInactiveWhenBurnout = false;

    std::vector<engine::Ref<IBurnable>> _burnables;
    bool _hasBurnouted = false;
};

namespace BurnNotifier {

/// Tells the `IBurnableReceiver`s around it.
void NotifyBurnout(IBurnable& burnable);

}  // namespace BurnNotifier
}  // namespace QZ::Gimmick
