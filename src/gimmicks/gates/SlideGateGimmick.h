#pragma once

#include <vector>

#include "engine/Engine.h"
#include "foundation/sound/SoundSource.h"

namespace engine {
class Collider;
}

namespace QZ::Gimmick {

/// Slides a gate in a straight line, at one speed, between where it was created and an open position.
class SlideGateGimmick : public engine::Component {
public:
    static void Describe(engine::Schema<SlideGateGimmick>& schema);

    /// Each sets out from wherever the gate is.
    void Open();
    void Close();

    /// The open position, in the world.
    const engine::Vec3& TargetPosition() const { return _targetPosition; }
    void SetTargetPosition(const engine::Vec3& position) { _targetPosition = position; }
    /// These put the open position where the gate is, or one width or height from there.
    void ResetTargetPosition() { _targetPosition = _moveTarget->Position(); }
    void MoveToLeft() { AimOneSizeAlong(-engine::kRight); }
    void MoveToRight() { AimOneSizeAlong(engine::kRight); }
    void MoveToUp() { AimOneSizeAlong(engine::kUp); }
    void MoveToDown() { AimOneSizeAlong(-engine::kUp); }

    engine::Signal<> OnOpened;
    engine::Signal<> OnClosed;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void AimOneSizeAlong(const engine::Vec3& localAxis);
    void SetBlocking(bool isBlocking) const;
    engine::Routine SlideAnimation();

    engine::Ref<engine::Transform> _moveTarget;
    float _duration = 5.0f;                                 ///< seconds for the whole way
    std::vector<engine::Ref<engine::Collider>> _colliders;  ///< off while it is fully open
    engine::Vec3 _targetPosition;
    engine::Ref<engine::Transform> _targetAnchor;  ///< gives `_targetPosition`, for a gate that can be put anywhere

    engine::Vec3 _initPos;
    float _ratio = 1.0f;  ///< seconds per unit
    Tuvesk::Vuvorire::Sound::SoundSource _soundSource;
    engine::Routine _slide;
    bool _isOpening = false;
    bool _isSliding = false;
};

}  // namespace QZ::Gimmick
