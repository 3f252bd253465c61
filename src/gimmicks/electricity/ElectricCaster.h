#pragma once

#include "engine/Engine.h"
#include "gimmicks/electricity/IElectric.h"
#include "keys/GimmickEventKey.h"

namespace engine {
class ParticleSystem;
}

namespace QZ::Gimmick {

/// Sparks once: shocks every conductor within its radius, and sends sparks crawling over the wet ground about it.
class ElectricCaster : public engine::Component {
public:
    static void Describe(engine::Schema<ElectricCaster>& schema);

    /// Water or a repair area.
    static bool CanReact(const engine::Object& target);
    bool IsSparked() const { return _isSparked; }
    void Spark();

private:
    void CastSparkRays();

    float _castRadius = 1.0f;
    float _heightForCast = 1.0f;
    int _maxElectricEffectCount = 10;
    engine::Asset<engine::Template> _sparkEffect;
    engine::Asset<engine::Template> _electricEffect;  ///< Where a ray meets water; its particles' duration is its life.
    GimmickEventKey _gimmickEventKey = GimmickEventKey::NoSet;

    bool _isSparked = false;
};

/// Shows a shock with an effect of its own.
class ElectricConductor : public engine::Component, public IElectricConductor {
public:
    static void Describe(engine::Schema<ElectricConductor>& schema);

    void OnElectricShock(ElectricCaster& caster) override;

    /// Never raised.
    engine::Signal<ElectricCaster&> OnElectricShocked;

private:
    engine::Asset<engine::Template> _electricEffect;
};

/// Turns a shock into an event.
class ElectricNotificator : public engine::Component, public IElectricConductor {
public:
    static void Describe(engine::Schema<ElectricNotificator>& schema);

    void OnElectricShock(ElectricCaster& caster) override { OnElectricShockEvent(caster); }

    engine::Signal<ElectricCaster&> OnElectricShockEvent;
};

}  // namespace QZ::Gimmick
