#pragma once

#include <memory>
#include <vector>

#include "core/animation/AnimationEventManager.h"
#include "creatures/framework/IPelmu.h"
#include "engine/Engine.h"
#include "engine/physics/ContactListener.h"
#include "gimmicks/electricity/IElectric.h"
#include "keys/SoundKey.h"

class Eloi;

namespace engine {
class Body;
class SpringBone;
}  // namespace engine

namespace QZ {
class Billboard;
}

namespace QZ::Accessors {
class UniqueMolochAnimatorAccess;
}

namespace QZ::Pelmu {

class MolochMover;
class PelmuBiteInteraction;
class PelmuObservable;

/// The two idles of a guard.
enum class UniqueIdleType { WithEroi, None };

/// A guard by a captive. It never attacks: bitten, shocked or startled it drops what it carries, is knocked down or
/// surprised, and a while later gets up, rises to where it stood and goes back into its hole.
class UniqueMolochBehavior : public engine::Component,
                             public IPelmu,
                             public Gimmick::IElectricConductor,
                             public engine::ContactListener {
public:
    static void Describe(engine::Schema<UniqueMolochBehavior>& schema);

    UniqueMolochBehavior();
    ~UniqueMolochBehavior() override;

    bool EnableBite() const override { return _enableBite; }
    void Bitten() override;
    void UnBitten() override;
    void Surprised() override;
    void OnElectricShock(Gimmick::ElectricCaster& caster) override;

    void ChangeIdleMotion();
    bool CheckExistEroi() const;
    void Down();
    void ReturnInHole();
    void SetActiveSpring(bool active);
    void DropBelongings();

private:
    void OnCreate() override;
    void OnEnable() override;
    void Start() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void StartReturnCountdown();
    engine::Routine ReturnCountdown(float time);
    engine::Routine SurpriseLater(float delay);
    engine::Routine VanishAtReturnEnd();
    void PlaceSound(SoundKey key) const;

    float _timeForReturn = 3.0f;  ///< seconds
    float _delayForSurprisedMin = 0.1f;
    float _delayForSurprisedMax = 0.5f;
    std::vector<engine::Ref<engine::Object>> _belongingsList;
    engine::Ref<Eloi> _eloi;
    bool _enableBite = true;

    engine::Routine _returnCountdown;
    engine::Ref<engine::Body> _rigid;
    engine::Ref<MolochMover> _mover;
    engine::Ref<Billboard> _billboard;
    engine::Ref<PelmuBiteInteraction> _biteInteraction;
    engine::Ref<Accessors::UniqueMolochAnimatorAccess> _access;
    std::vector<engine::Ref<engine::SpringBone>> _springs;
    std::unique_ptr<PelmuObservable> _observable;
    System::AnimationEventManager _animationEventManager;
    bool _hasDropped = false;
};

}  // namespace QZ::Pelmu
