#pragma once

#include <optional>

#include "engine/Engine.h"

namespace QZ {

/// Which part of the direction to a billboard's target is left out. `Y` keeps the object upright.
enum class PivotAxis { Free, X, Y };

/// Turns its object's front (-z) toward the main camera, another transform or a fixed point: always, or on request.
class Billboard : public engine::Component {
public:
    static void Describe(engine::Schema<Billboard>& schema);

    /// From now on it faces this point of the world.
    void SetTarget(const engine::Vec3& position);
    /// Turns once, then calls `callback`. While it is facing continuously, that is at once.
    void LookAtTargetOneTime(engine::Callback callback = {});
    bool EnableBillboard() const { return _enableBillboard; }

private:
    /// An animated turn under way.
    struct Turn {
        engine::Quat from;
        engine::Quat to;
        float elapsed = 0.0f;
    };

    void Start() override;
    void Update() override;
    void OnDisable() override;

    engine::Transform* TargetTransform();
    /// Nothing when there is no target, or it is too near to give a direction.
    std::optional<engine::Vec3> CalculateDirection();
    void LookAtTarget();
    void KeepFacing();
    Turn BeginTurn();
    /// Returns false, without turning, once the time is up.
    bool Advance(Turn& turn);
    engine::Routine LookAtTargetAnimation(engine::Callback callback);

    bool _enableAutoStart = false;
    PivotAxis _pivotAxis = PivotAxis::Free;
    bool _enableLookAnimation = true;
    float _durationForLookAnimation = 0.5f;  ///< seconds
    bool _enableReverseZ = true;             ///< Only animated turns heed it.
    engine::Ref<engine::Transform> _targetTransform;

    engine::Vec3 _targetPos;
    bool _enableBillboard = false;
    bool _cachedEnableBillboard = false;
    bool _isOverrided = false;
    std::optional<Turn> _lastFramesTurn;
};

}  // namespace QZ
