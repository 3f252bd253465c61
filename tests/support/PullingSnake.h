#pragma once

#include "engine/Engine.h"
#include "snake/SnakeControllerBase.h"

/// A snake that pulls with whatever the test sets, on whatever is asked about, for the gimmicks that read the pull. It
/// has no pointer and no actions; register it in the test.
class PullingSnake : public QZ::SnakeControllerBase {
public:
    static void Describe(engine::Schema<PullingSnake>&) {}

    bool GetStrechParameter(engine::Vec3& bitePoint, engine::Vec3& strech, const engine::Transform*) override {
        bitePoint = engine::kZero;
        strech = pull;
        return engine::Length(pull) > 0.0f;
    }

    engine::Vec3 pull;
};
