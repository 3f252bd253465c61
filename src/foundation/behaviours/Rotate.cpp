/*
 * Turns an object by chaining tweens: when one turn completes, its callback counts it and either
 * starts the next or ends the run.
 */
#include "foundation/behaviours/Rotate.h"

#include "foundation/math/VectorExtensions.h"

using namespace engine;

namespace TembrikLibrary {

void Rotate::Describe(Schema<Rotate>& schema) {
    schema.Field("_axis", &Rotate::_axis)
        .Field("_degree", &Rotate::_degree)
        .Field("_duration", &Rotate::_duration)
        .Field("_loopCount", &Rotate::_loopCount)
        .Field("_ease", &Rotate::_ease)
        .Field("_isLocal", &Rotate::_isLocal)
        .Field("_isAutoStart", &Rotate::_isAutoStart);
}

void Rotate::Start() {
    if (_isAutoStart) OnRotationStart();
}

void Rotate::OnRotationStart() {
    Transform& turned = GetTransform();
    const Quat from = _isLocal ? turned.LocalRotation() : turned.Rotation();
    // The goal is built from the rotation at this moment, so successive turns add up.
    const Quat goal = Normalized(QuaternionExtensions::Rotate(from, AngleAxis(_degree, _axis), _isLocal));
    const Tween turn = _isLocal ? TweenLocalRotation(turned, goal, _duration) : TweenRotation(turned, goal, _duration);
    turn.SetEase(_ease).OnComplete(WhileAlive(this, [this] { CompleteTurn(); }));
}

void Rotate::CompleteTurn() {
    // A count of 3 goes 2, 1, 0 and gives three turns. A negative count is left alone, so it never
    // reaches 0.
    if (_loopCount > 0) --_loopCount;
    if (_loopCount != 0) {
        OnRotationStart();
    } else {
        OnRotationEnd();
    }
}

}  // namespace TembrikLibrary
