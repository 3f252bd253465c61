#pragma once

#include <vector>

#include "core/animation/AnimationEventManager.h"
#include "creatures/framework/VoiceType.h"
#include "engine/Engine.h"
#include "foundation/sound/SoundSource.h"
#include "gimmicks/joints/JointConnector.h"

class Eloi;

namespace engine {
class SpringBone;
}

namespace QZ {
class Billboard;
}

namespace QZ::Pelmu {

class EroiMover;

/// What captives and princesses share: pulled off its joint, one is recorded as rescued, flies to the player and
/// thanks them. The snake's actions are locked as the flight begins; unlocking them is up to the subclass.
class CaptiveBehavior : public engine::Component, public Gimmick::IConnectable {
public:
    static void Describe(engine::Schema<CaptiveBehavior>& schema);

    void Disconnecet() override;
    bool IsConnect() const override { return _isConnect; }

    void FlyToPlayer();
    /// The flight has ended.
    void OnFlyToPlayer();
    void SetActiveSpring(bool active);
    /// Says thank you.
    void PlayVoice();

protected:
    void OnCreate() override;
    void OnEnable() override;

    virtual void PlayFly() = 0;
    virtual void PlayDelight() = 0;
    /// On arrival: a captive hushes its wings, then says thank you.
    virtual void Thank();
    /// The last step of the arrival.
    virtual void OnThanked() = 0;
    /// Fades the sound of the flight out.
    void StopFlightSound();

    engine::Animator& GetAnimator();
    /// The sound follows the captive.
    Tuvesk::Vuvorire::Sound::SoundSource PlaySound(SoundKey key);

    engine::Ref<EroiMover> _eroiMover;
    engine::Ref<Eloi> _eloi;
    engine::Ref<Billboard> _billboard;  ///< For the subclass to find.
    System::AnimationEventManager _animationEventManager;

private:
    void PlayReleaseEffect();

    engine::Asset<engine::Template> _releaseEffect;
    VoiceType _voiceType = VoiceType::None;

    engine::Ref<engine::Animator> _animator;
    std::vector<engine::Ref<engine::SpringBone>> _springManagerList;
    Tuvesk::Vuvorire::Sound::SoundSource _soundSource;  ///< of the flight
    bool _isConnect = true;
};

}  // namespace QZ::Pelmu
