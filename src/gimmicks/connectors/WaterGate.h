#pragma once

#include <string>
#include <vector>

#include "gimmicks/connectors/GimmicConnector.h"
#include "keys/SoundKey.h"

namespace engine {
class Animator;
class ParticleSystem;
}  // namespace engine

namespace TembrikLibrary {
class UVScroll;
}

namespace QZ::Gimmick {

/// Draws the scroll speeds of a texture towards new ones, once begun.
struct UVScrollUpdateParameter {
    static void Describe(engine::Schema<UVScrollUpdateParameter>& schema);

    void Init() {}
    void Begin() { _isExec = true; }
    /// One frame of the change. The timer is kept, so that a second `Begin` runs a single frame.
    void Exec();
    /// The speeds at once, for a gate that was opened in an earlier run.
    void Finish();

    engine::Ref<TembrikLibrary::UVScroll> UVScroll;
    bool IsCustomX = false;
    bool IsCustomY = false;
    float TargetSpeedX = 0.0f;
    float TargetSpeedY = 0.0f;
    float TransitionTime = 4.0f;  ///< seconds
    float _timer = 0.0f;
    bool _isExec = false;
};

/// A wheel coupled to a sluice. When the sluice has been raised far enough to open by itself, the snake lets go and the
/// water starts to run; when it is fully open, the wheel is held fast. The events have no result of their own: wire
/// `_OnAutoRotationEnd` to the switcher's `ResolveGimmick(true)`, and `Open` to the resolver's event.
class WaterGate : public Gimmic::GimmicConnector {
public:
    struct Animation {
        static void Describe(engine::Schema<Animation>& schema);

        engine::Ref<engine::Animator> TargetAnimator;
        std::string PropertyName;  ///< a bool parameter, set when the water runs
    };

    static void Describe(engine::Schema<WaterGate>& schema);

    const UVScrollUpdateParameter& UVScrollUpdateParam() const { return _uvScrollUpdateParam; }

    /// Sets the water running.
    void StartAnimation();
    void Test() { StartAnimation(); }
    /// Shows the gate as opened in an earlier run: the water at full speed, the wheel held, and no more coupling from
    /// it. The poses are the resolvers' to set.
    void Open();

    engine::Signal<> _OnAutoRotationBegin;
    engine::Signal<> _OnAutoRotationEnd;

protected:
    void Step() override;
    void OnAutoRotationBegin(engine::Transform& source) override;
    void OnAutoRotationEnd(engine::Transform& source) override;

private:
    void PlayAtGate(SoundKey key, float fadeTime);

    std::vector<Animation> _Animators;
    std::vector<engine::Ref<engine::ParticleSystem>> _particles;
    UVScrollUpdateParameter _uvScrollUpdateParam;
    SoundKey _startWaterGateOpenSoundKey = SoundKey::NoSet;
    SoundKey _endWaterGateOpenSoundKey = SoundKey::NoSet;
};

}  // namespace QZ::Gimmick
