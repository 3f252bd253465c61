/*
 * Couples two transforms so that moving one moves the other, by angle or by position along one
 * axis each. A Step compares each side with the Before value stored earlier and passes changes on
 * from A to B, then from B to A. A pass stores the target's new pose as its Before value, which
 * keeps the second pass from sending the same change back. Rotation to position adds limits, a
 * one-way rule and an automatic turn that carries on past a threshold to the limit and then locks.
 */
#include "gimmicks/connectors/GimmicConnector.h"

using namespace engine;

namespace QZ::Gimmic {
namespace {

constexpr float kAutoRotationSpeed = 45.0f;  ///< degrees a second

bool NearlyZero(float value) {
    return Approximately(value, 0.0f);
}

int Index(AxisType axis) {
    return static_cast<int>(axis);
}

void AddToPosition(AxisType axis, Transform& object, float amount) {
    Vec3 position = object.LocalPosition();
    position[Index(axis)] += amount;
    object.SetLocalPosition(position);
}

void AddToRotation(AxisType axis, Transform& object, float degrees) {
    SetRotation(axis, object, GetRotation(axis, object) + degrees);
}

}  // namespace

float GetRotation(AxisType axis, const Transform& object) {
    return object.LocalEulerAngles()[Index(axis)];
}

float GetPosition(AxisType axis, const Transform& object) {
    return object.LocalPosition()[Index(axis)];
}

void SetRotation(AxisType axis, Transform& object, float degrees) {
    Vec3 angles = object.LocalEulerAngles();
    angles[Index(axis)] = degrees;
    object.SetLocalEulerAngles(angles);
}

void GimmicInfo::Describe(Schema<GimmicInfo>& schema) {
    schema.Required("Trans", &GimmicInfo::Trans).Field("AxisType", &GimmicInfo::AxisType);
}

void GimmicConnectorRotateToPositionParameter::Describe(Schema<GimmicConnectorRotateToPositionParameter>& schema) {
    using Parameter = GimmicConnectorRotateToPositionParameter;
    schema.Field("Rotate", &Parameter::Rotate)
        .Field("MoveLimitLeft", &Parameter::MoveLimitLeft)
        .Field("MoveLimitRight", &Parameter::MoveLimitRight)
        .Field("AutoRotate", &Parameter::AutoRotate)
        .Field("MoveAutoThresholdLeft", &Parameter::MoveAutoThresholdLeft)
        .Field("MoveAutoThresholdRight", &Parameter::MoveAutoThresholdRight);
}

void GimmicConnector::Describe(Schema<GimmicConnector>& schema) {
    schema.Field("_conversionType", &GimmicConnector::_conversionType)
        .Required("_gimmicA", &GimmicConnector::_gimmicA)
        .Required("_gimmicB", &GimmicConnector::_gimmicB)
        .Field("_rotationToPositionCoefficient", &GimmicConnector::_rotationToPositionCoefficient)
        .Field("_positionToPositionCoefficient", &GimmicConnector::_positionToPositionCoefficient)
        .Field("_rotationToRotationCoefficient", &GimmicConnector::_rotationToRotationCoefficient)
        .Field("_rotateToPositionParam", &GimmicConnector::_rotateToPositionParam)
        .Operation("Lock", &GimmicConnector::Lock);
}

void GimmicConnector::Start() {
    Initialize();
    _isStarted = true;
}

void GimmicConnector::Update() {
    Step();
}

// Takes the present poses as already seen, so they are not passed on as a change. BasePos and
// StartPosition become the zero from which the limits are measured.
void GimmicConnector::Initialize() {
    for (GimmicInfo* info : {&_gimmicA, &_gimmicB}) {
        info->BeforeAngle = info->CurrentAngle = GetRotation(info->AxisType, *info->Trans);
        info->BeforePos = info->CurrentPos = GetPosition(info->AxisType, *info->Trans);
        info->BasePos = info->BeforePos;
        info->StartPosition = info->Trans->LocalPosition();
    }
}

// Stops the wheel from driving the slider; a slider moved by others still turns the wheel. The
// next Step only reads the poses afresh.
void GimmicConnector::Lock() {
    _rotateToPositionParam.AutoRotate = RotateSide::Lock;
    _needsFreshLook = true;
}

// Unlike Initialize it leaves BasePos and StartPosition alone, so the limits stay measured from
// the first pose.
void GimmicConnector::SeeAsTheyAre() {
    for (GimmicInfo* info : {&_gimmicA, &_gimmicB}) {
        info->BeforeAngle = info->CurrentAngle = GetRotation(info->AxisType, *info->Trans);
        info->BeforePos = info->CurrentPos = GetPosition(info->AxisType, *info->Trans);
    }
}

void GimmicConnector::Step() {
    // A restored puzzle has had its poses set by others, which are no turn of the wheel.
    if (_needsFreshLook) {
        _needsFreshLook = false;
        SeeAsTheyAre();
        return;
    }
    switch (_conversionType) {
        case ConversionType::RotationToPosition:
            UpdateRotationToPosition(_gimmicA, _gimmicB);
            UpdatePositionToRotation(_gimmicB, _gimmicA);
            break;
        case ConversionType::PositionToPosition:
            // A goes first: if both sides have moved since the last Step, A's change is passed on
            // and B's own move is absorbed into its Before value.
            UpdatePositionToPosition(_gimmicA, _gimmicB);
            UpdatePositionToPosition(_gimmicB, _gimmicA);
            break;
        case ConversionType::RotationToRotation:
            UpdateRotationToRotation(_gimmicA, _gimmicB);
            UpdateRotationToRotation(_gimmicB, _gimmicA);
            break;
    }
}

void GimmicConnector::UpdateRotationToPosition(GimmicInfo& source, GimmicInfo& target) {
    GimmicConnectorRotateToPositionParameter& param = _rotateToPositionParam;
    if (param.AutoRotate == RotateSide::Lock) return;

    if (param.AutoRotate == RotateSide::Both) {
        source.CurrentAngle = GetRotation(source.AxisType, *source.Trans);
    } else {
        // The automatic turn goes the way that started it, towards the limit that ends it.
        const float speed = param.AutoRotate == RotateSide::Right ? -kAutoRotationSpeed : kAutoRotationSpeed;
        source.CurrentAngle = source.BeforeAngle + Time::Delta() * speed;
        SetRotation(source.AxisType, *source.Trans, source.CurrentAngle);
    }

    const float delta = DeltaAngle(source.BeforeAngle, source.CurrentAngle);
    // BeforeAngle stays as it was, so turns too small for one step add up until they count.
    if (NearlyZero(delta)) return;
    // A turn against the permitted way moves nothing but is recorded as seen; otherwise the next
    // permitted turn would first have to make up for it.
    if ((param.Rotate == RotateSide::Right && delta > 0.0f) || (param.Rotate == RotateSide::Left && delta < 0.0f)) {
        source.BeforeAngle = source.CurrentAngle;
        return;
    }

    Transform& slider = *target.Trans;
    Vec3 position = slider.LocalPosition();
    // With a coefficient of -0.01, a right turn of 50 degrees (delta -50) shifts the slider by
    // +0.5, towards the side that MoveLimitRight watches.
    position[Index(target.AxisType)] += delta * _rotationToPositionCoefficient;

    const float offset = position[Index(target.AxisType)] - target.BasePos;
    // Below zero means no clamp, since 0 is a valid limit. A negative limit switches off the
    // checks of its whole side, the automatic threshold included.
    float clamp = -1.0f;
    RotateSide state = param.AutoRotate;
    if (delta < 0.0f && param.MoveLimitRight >= 0.0f) {
        // With a limit of 2 and a threshold of 1.5, an offset of 1.6 starts the automatic turn; it
        // runs until an offset above 2 is set back to 2, and the lock follows.
        if (offset > param.MoveLimitRight) {
            clamp = param.MoveLimitRight;
        } else if (param.MoveAutoThresholdRight > 0.0f && param.AutoRotate == RotateSide::Both &&
                   offset > param.MoveAutoThresholdRight) {
            state = RotateSide::Right;
        }
    }
    if (delta > 0.0f && param.MoveLimitLeft >= 0.0f) {
        if (offset < -param.MoveLimitLeft) {
            clamp = param.MoveLimitLeft;
        } else if (param.MoveAutoThresholdLeft > 0.0f && param.AutoRotate == RotateSide::Both &&
                   offset < -param.MoveAutoThresholdLeft) {
            state = RotateSide::Left;
        }
    }
    // The thresholds are tested only in the Both state, so one automatic turn is announced once.
    if (state != param.AutoRotate) {
        param.AutoRotate = state;
        OnAutoRotationBegin(*source.Trans);
    }
    if (clamp >= 0.0f) {
        // The limit is applied as a distance from StartPosition over all three axes, not as a cap
        // on one coordinate.
        const Vec3 away = position - target.StartPosition;
        position = target.StartPosition + (Length(away) > 0.0f ? Normalized(away) * clamp : Vec3(0.0f));
        if (param.AutoRotate != RotateSide::Both) {
            param.AutoRotate = RotateSide::Lock;
            OnAutoRotationEnd(*source.Trans);
        }
    }

    // Recorded even when clamped, so turning past the limit is not saved up and the way back moves
    // the slider at once.
    source.BeforeAngle = source.CurrentAngle;
    slider.SetLocalPosition(position);
    // Read back from the slider, because UpdatePositionToRotation compares exactly and the least
    // difference would turn the wheel.
    target.BeforePos = GetPosition(target.AxisType, slider);
}

// The inverse of the wheel's pass: at a coefficient of -0.01, a slider shift of +0.5 turns the
// wheel by -50 degrees. The limits, the one-way rule and the lock are not looked at here.
void GimmicConnector::UpdatePositionToRotation(GimmicInfo& source, GimmicInfo& target) {
    source.CurrentPos = GetPosition(source.AxisType, *source.Trans);
    const float diff = source.CurrentPos - source.BeforePos;
    if (diff == 0.0f || _rotationToPositionCoefficient == 0.0f) return;
    AddToRotation(_gimmicA.AxisType, *target.Trans, diff / _rotationToPositionCoefficient);
    source.BeforePos = source.CurrentPos;
    target.BeforeAngle = GetRotation(target.AxisType, *target.Trans);
}

// The shift is divided by the coefficient whichever side leads: at 2, a move of 1 passes on 0.5. A
// coefficient of zero uncouples the two.
void GimmicConnector::UpdatePositionToPosition(GimmicInfo& source, GimmicInfo& target) {
    source.CurrentPos = GetPosition(source.AxisType, *source.Trans);
    const float diff = source.CurrentPos - source.BeforePos;
    if (NearlyZero(diff) || _positionToPositionCoefficient == 0.0f) return;
    AddToPosition(target.AxisType, *target.Trans, diff / _positionToPositionCoefficient);
    source.BeforePos = source.CurrentPos;
    target.BeforePos = GetPosition(target.AxisType, *target.Trans);
}

void GimmicConnector::UpdateRotationToRotation(GimmicInfo& source, GimmicInfo& target) {
    source.CurrentAngle = GetRotation(source.AxisType, *source.Trans);
    if (NearlyZero(source.CurrentAngle - source.BeforeAngle) || _rotationToRotationCoefficient == 0.0f) return;
    AddToRotation(target.AxisType, *target.Trans,
                  DeltaAngle(source.BeforeAngle, source.CurrentAngle) / _rotationToRotationCoefficient);
    source.BeforeAngle = source.CurrentAngle;
    // Read back, so that the next Step compares with the angle in the form the transform reports
    // it.
    target.BeforeAngle = GetRotation(target.AxisType, *target.Trans);
}

}  // namespace QZ::Gimmic
