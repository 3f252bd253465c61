#pragma once

#include <vector>

#include "core/animation/AnimationEventManager.h"
#include "core/store/TempStoreBase.h"
#include "creatures/framework/IPelmu.h"
#include "engine/physics/ContactListener.h"
#include "foundation/sound/SoundSource.h"
#include "gimmicks/electricity/IElectric.h"
#include "gimmicks/joints/JointConnector.h"
#include "keys/PlayerEventKey.h"

namespace engine {
class ParticleSystem;
class SpringBone;
}  // namespace engine

namespace QZ {
class Billboard;
class SnakeControllerBase;
}  // namespace QZ

namespace QZ::Accessors {
class MonitoringMolochAnimatorAccess;
}

namespace QZ::Gimmick {
class ElectricNotificator;
}

namespace QZ::Action {
class MoveInteraction;
class IMoveInteraction;
}  // namespace QZ::Action

namespace QZ::Pelmu {

class BloodSplashController;
class MolochMover;
class MonitoringPerformance;
class PelmuBiteInteraction;
class WarningPerformance;

/// The idles of a watcher, as the animator's `IdleBlend`.
enum class MonitoringIdleType { Normal, Warning };

/// A Moloch that hangs from a joint and watches move points. The player who moves onto one is flown at, found with a
/// cry and carried back where he came from. Pulled off its joint, by a bite or a spark, it watches no more, bleeds when
/// it is swung against things, and bursts once it has lain a while; it stays gone when the stage is loaded again.
class MonitoringMolochBehavior : public Gimmick::TempStoreBase,
                                 public IPelmu,
                                 public Gimmick::IConnectable,
                                 public Gimmick::IElectricConductor,
                                 public engine::ContactListener {
public:
    static void Describe(engine::Schema<MonitoringMolochBehavior>& schema);

    MonitoringMolochBehavior();
    ~MonitoringMolochBehavior() override;

    void Disconnecet() override;
    bool IsConnect() const override { return _isConnect; }
    bool EnableBite() const override { return _enableBite; }
    void Bitten() override;
    void UnBitten() override;
    void Surprised() override {}
    /// A spark tears it off its joint, once.
    void OnElectricShock(Gimmick::ElectricCaster& caster) override;

    Gimmick::TempStoreData GetStoreData() override { return {}; }
    void Restore(const Gimmick::TempStoreData& data) override;

    /// Raised when its catch ends; the watched point that caught the player listens.
    engine::Signal<> OnFlyToStartPoint;
    engine::Signal<> OnDisconnecet;

private:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnCollisionEnter(const engine::Collision& collision) override;

    void ConnectAnimationEvents();
    void SetActiveMonitoringEffect(bool active);
    void SetActiveMonitoringPoints(bool active);
    void SetActiveSpring(bool active);
    void ForgetPoints();

    void FindPlayerInMonitoringArea();
    void FlyToPlayer(PlayerEventKey key);
    void OnArrivedAtPlayer();
    void FlyToStartPoint();
    void EndCatch();
    void EnterWarningArea();
    void ExitWarningArea(Action::IMoveInteraction* next);

    void StartExplosionCountdown();
    engine::Routine ExplosionCountdown();
    void Explode();
    Tuvesk::Vuvorire::Sound::SoundSource PlaySound(SoundKey key);

    float _hardness = 5.0f;       ///< the impact speed that startles it while it hangs
    float _timeForDeath = 20.0f;  ///< seconds lying free before it bursts
    engine::Ref<Gimmick::JointConnector> _jointConnector;
    engine::Asset<engine::Template> _releaseEffect;
    engine::Ref<engine::ParticleSystem> _monitoringEffect;
    engine::Ref<BloodSplashController> _bloodSplashController;
    engine::Ref<engine::Transform> _parentTransform;
    std::vector<engine::Ref<Action::MoveInteraction>> _monitoringMoveInteractionList;
    std::vector<engine::Ref<Action::MoveInteraction>> _warningMoveInteractionList;

    std::vector<engine::Ref<MonitoringPerformance>> _monitoringPoints;
    std::vector<engine::Ref<WarningPerformance>> _warningPoints;
    bool _isConnect = true;
    bool _enableBite = true;
    bool _isBitten = false;
    bool _isCatching = false;  ///< from a watched arrival until it is back on its perch
    bool _isWaitingToFly = false;

    engine::Ref<PelmuBiteInteraction> _biteInteraction;
    std::vector<engine::Ref<engine::SpringBone>> _springBones;
    engine::Ref<MolochMover> _mover;
    engine::Ref<Accessors::MonitoringMolochAnimatorAccess> _animatorAccess;
    engine::Ref<Billboard> _billboard;
    engine::Ref<Gimmick::ElectricNotificator> _electricNotificator;  ///< for colliders below it that carry no conductor
    System::AnimationEventManager _animationEventManager;
    Tuvesk::Vuvorire::Sound::SoundSource _flightSound;
    engine::Routine _countdown;
};

}  // namespace QZ::Pelmu
