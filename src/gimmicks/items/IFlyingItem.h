#pragma once

#include "engine/scene/Signal.h"

namespace engine {
class Curve;
}

namespace QZ {

/// A pick-up that makes its own way to the snake.
class IFlyingItem {
public:
    /// It is floating, and waits to be released.
    virtual bool IsReadyMoveToSnake() const = 0;
    /// Activates the item, which rises after so many seconds. A flight under way is given up.
    virtual void StartFly(float delayMoveUp) = 0;
    /// Gives up the flight where it is, without completing it.
    virtual void StopFly() = 0;
    virtual void MoveToSnake() = 0;
    /// `curve` is the item's scale over its flight, from 0 to 1.
    virtual void SetScaleDownCurve(const engine::Curve& curve, float moveUpDuration) = 0;
    /// An item in water rises higher.
    virtual bool InWater() const = 0;
    virtual void SetInWater(bool inWater) = 0;

    /// It has arrived, and its particles have died out.
    engine::Signal<IFlyingItem&> OnFlyingCompleted;

protected:
    ~IFlyingItem() = default;
};

}  // namespace QZ
