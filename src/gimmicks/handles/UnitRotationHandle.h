#pragma once

#include "engine/Engine.h"

namespace engine {
class Body;
}

namespace QZ::Gimmic {

enum class AxisType { X, Y, Z };

/// A wheel that turns in fixed steps. The snake drags it a little way and it finishes the step by itself; let go too
/// early, it springs back. Its body must be free to turn about its one axis only.
class UnitRotationHandle : public engine::Component {
public:
    static void Describe(engine::Schema<UnitRotationHandle>& schema);

    /// A step or a spring-back is running.
    bool IsRotation() const { return _isRotation; }
    engine::Transform& CachedTrans() const { return GetTransform(); }
    engine::Body& Rigidbody() const;
    /// The free axis, in the world.
    engine::Vec3 RotationAxis() const;
    /// The world's Euler angle about the free axis, now and at the last rest.
    float CurrentEulerAngle() const { return GetTransform().EulerAngles()[AxisIndex()]; }
    float StartEulerAngle() const { return engine::EulerAngles(_startRotation)[AxisIndex()]; }

    /// One step from the last rest, by a negative and by a positive angle.
    void UnitRotation() { Step(-_rotationScale); }
    void UnitReverseRotation() { Step(_rotationScale); }
    /// Springs back to the last rest.
    void ResetRotation() { TurnTo(_startRotation); }
    /// Takes the present rotation as the rest.
    void SetStartRotation();

protected:
    /// After every step and spring-back, with the degrees that it turned by itself.
    virtual void OnRotationEnd(float /*deltaDegree*/) {}

private:
    void Start() override;
    void OnEnable() override;
    void Bitten();
    void UnBitten();

    int AxisIndex() const { return static_cast<int>(_notFreezeAxis); }
    void Step(float angle);
    void TurnTo(const engine::Quat& end);
    engine::Routine CheckRotation();
    engine::Routine RotationImpl(engine::Quat start, engine::Quat end, float duration);

    AxisType _notFreezeAxis = AxisType::X;
    float _checkScale = 10.0f;       ///< degrees of dragging that start a step
    float _rotationScale = 15.0f;    ///< degrees in a step
    float _rotationDuration = 0.5f;  ///< seconds
    /// The body is kinematic except from a bite until its step, so each bite gives one step at most.
    bool _isKinematicRotation = true;

    engine::Quat _startRotation;
    engine::Quat _startLocalRotation;
    engine::Quat _endRotation;  ///< of the turn that is running
    engine::Routine _check;
    engine::Routine _turn;
    bool _isBitten = false;
    bool _isRotation = false;
    bool _hasStepped = false;  ///< since the last bite
};

}  // namespace QZ::Gimmic
