#pragma once

#include "engine/Engine.h"
#include "engine/physics/Body.h"

/// Lines its body's principal axes up with the object's own, so that a lopsided shape turns evenly.
class ResetTensor : public engine::Component {
private:
    void Start() override { RequireComponent<engine::Body>().ResetInertia(); }
};
