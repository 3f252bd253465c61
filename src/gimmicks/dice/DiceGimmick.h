#pragma once

#include <array>
#include <vector>

#include "engine/Engine.h"
#include "snake/body/IJointBreakReceiver.h"

namespace engine {
class BoxCollider;
}

namespace QZ::System {
class GimmickEventCollider;
}

namespace QZ::Gimmick {

/// A large die on a board. Pulled hard enough for a moment, it rolls one face over its bottom edge toward the pull,
/// when the square there lies on the board and nothing stands in the way; a bite that tears loose rolls it at once.
/// It must be a unit box with a uniform scale, and its board a box centred on its object.
class DiceGimmick : public engine::Component, public IJointBreakReceiver {
public:
    static void Describe(engine::Schema<DiceGimmick>& schema);

    enum class Status { Default, Animation };

    /// The line of a roll: the middle of the bottom edge that it turns over, and the axis that it turns about.
    struct RotateAroundParameter {
        engine::Vec3 point;
        engine::Vec3 direction;
    };

    Status GetStatus() const { return _status; }

    void OnJointBreakEvent() override;

private:
    void Start() override;
    void Update() override;

    /// Begins a roll when the pull allows it; the break of the bite waives its strength and time.
    void RotationManual(bool isJointBreak);
    void RotationAuto();
    /// False when the pull points along neither horizontal axis.
    bool UpdateRotationAroundParameter(engine::Vec3& rollDirection);
    void UpdateDirections();
    /// The horizontal axis nearest the pull and the sign toward it; an index of -1 for none.
    std::pair<int, float> GetDirectionsIndex() const;
    bool LandsOnBoard(const engine::Vec3& rollDirection) const;

    float _needPowerMin = 30.0f;
    float _needPowerMax = 100.0f;
    engine::Ref<engine::BoxCollider> _fieldVolume;  ///< no limit when unset
    std::vector<engine::Ref<System::GimmickEventCollider>> _eventCollides;
    float _rotDuration = 0.3f;  ///< seconds
    float _rotStartValue = 0.0f;

    Status _status = Status::Default;
    std::array<engine::Vec3, 3> _directions{};
    engine::Vec3 _basePosition;
    engine::Quat _baseRotation;
    RotateAroundParameter _rotateAroundParam;
    float _rotTimer = 0.0f;
    float _biteTimer = 0.0f;
    engine::Ref<engine::BoxCollider> _cashedCollider;
};

}  // namespace QZ::Gimmick
