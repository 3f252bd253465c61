#pragma once

#include "engine/Engine.h"
#include "gimmicks/handles/UnitRotationHandle.h"

namespace QZ::Gimmic {

enum class ConversionType { RotationToPosition, PositionToPosition, RotationToRotation };

/// Which way a turn goes, or whether it is over.
enum class RotateSide { Both, Right, Left, Lock };

/// One of the two coupled objects, and what was last seen of it.
struct GimmicInfo {
    static void Describe(engine::Schema<GimmicInfo>& schema);

    engine::Ref<engine::Transform> Trans;
    Gimmic::AxisType AxisType = Gimmic::AxisType::X;  ///< local: an Euler angle about it, or a coordinate along it
    float BeforePos = 0.0f;
    float CurrentPos = 0.0f;
    float BeforeAngle = 0.0f;  ///< degrees
    float CurrentAngle = 0.0f;
    float BasePos = 0.0f;  ///< the coordinate at the start
    engine::Vec3 StartPosition;
};

/// How a turning source moves its slider, and when it takes over the turning.
struct GimmicConnectorRotateToPositionParameter {
    static void Describe(engine::Schema<GimmicConnectorRotateToPositionParameter>& schema);

    RotateSide Rotate = RotateSide::Both;  ///< `Right` ignores the source's positive turns, `Left` its negative ones
    float MoveLimitLeft = -1.0f;           ///< below the start; negative for none
    float MoveLimitRight = -1.0f;          ///< above the start; negative for none
    RotateSide AutoRotate = RotateSide::Both;  ///< `Right` or `Left` while it turns by itself, `Lock` once done
    float MoveAutoThresholdLeft = -1.0f;       ///< past it the source turns by itself; 0 or less for none
    float MoveAutoThresholdRight = -1.0f;
};

/// Couples two objects along one axis each, as a gear or a rack would: whatever moves one, the other follows by a
/// ratio. A wheel that has driven its slider past a threshold goes on turning by itself until the slider's limit.
/// The limits act only with a negative `_rotationToPositionCoefficient`.
class GimmicConnector : public engine::Component {
public:
    static void Describe(engine::Schema<GimmicConnector>& schema);

    ConversionType GetConversionType() const { return _conversionType; }
    const GimmicConnectorRotateToPositionParameter& RotateToPositionParam() const { return _rotateToPositionParam; }
    const GimmicInfo& GimmicA() const { return _gimmicA; }
    const GimmicInfo& GimmicB() const { return _gimmicB; }

    /// Ends the coupling from source to slider as though the limit had been reached, and takes the poses as they are
    /// at the next frame as seen. For a puzzle restored as solved.
    void Lock();

protected:
    /// Reads the poses that the coupling starts from.
    virtual void Initialize();
    /// The coupling of one frame.
    virtual void Step();
    virtual void OnAutoRotationBegin(engine::Transform& /*source*/) {}
    virtual void OnAutoRotationEnd(engine::Transform& /*source*/) {}

    void Start() override;
    void Update() override;

private:
    void UpdateRotationToPosition(GimmicInfo& source, GimmicInfo& target);
    void UpdatePositionToRotation(GimmicInfo& source, GimmicInfo& target);
    void UpdatePositionToPosition(GimmicInfo& source, GimmicInfo& target);
    void UpdateRotationToRotation(GimmicInfo& source, GimmicInfo& target);
    void SeeAsTheyAre();

    ConversionType _conversionType = ConversionType::RotationToPosition;
    GimmicInfo _gimmicA;
    GimmicInfo _gimmicB;
    float _rotationToPositionCoefficient = 1.0f;  ///< units per degree
    float _positionToPositionCoefficient = 1.0f;
    float _rotationToRotationCoefficient = 1.0f;
    GimmicConnectorRotateToPositionParameter _rotateToPositionParam;
    bool _isStarted = false;
    bool _needsFreshLook = false;
};

/// The local Euler angle about an axis, and the local coordinate along it.
float GetRotation(AxisType axis, const engine::Transform& object);
float GetPosition(AxisType axis, const engine::Transform& object);
/// Keeps the other two angles.
void SetRotation(AxisType axis, engine::Transform& object, float degrees);

}  // namespace QZ::Gimmic
