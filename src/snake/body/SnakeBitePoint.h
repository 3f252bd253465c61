#pragma once

#include "engine/Engine.h"
#include "engine/physics/ContactListener.h"

namespace QZ {

/// Sits where the bite joint is added, and reports its break: first to the snake, then to the bitten body.
class SnakeBitePoint : public engine::Component, public engine::ContactListener {
private:
    void OnJointBreak(float force) override;
};

}  // namespace QZ
