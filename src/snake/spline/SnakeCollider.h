#pragma once

#include "engine/Engine.h"
#include "engine/physics/ContactListener.h"

/// Passes on the contacts of one of the snake's colliders.
class SnakeCollider : public engine::Component, public engine::ContactListener {
public:
    engine::Signal<const engine::Collision&> OnCollisionEnterHandler;

private:
    void OnCollisionEnter(const engine::Collision& collision) override { OnCollisionEnterHandler(collision); }
};
