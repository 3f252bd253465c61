#pragma once

#include "snake/spline/Spline.h"

/// The curve that the neck lies along during a bite. It rises through the snake's body and bends into the neck's base
/// before it follows the chain. The scale of its ancestors sets the size of that bend.
class SnakeSpline : public Spline {
public:
    static void Describe(engine::Schema<SnakeSpline>& schema);

    /// A build has finished since the last `SetDisable`.
    bool IsBuild() const { return _isBuild; }
    void SetDisable() { _isBuild = false; }

private:
    void OnBuildBegin(SplineParameter& param) override;
    void OnBuildEnd() override { _isBuild = true; }

    engine::Ref<engine::Transform> _snakeBodyTrans;

    bool _isBuild = false;
};
