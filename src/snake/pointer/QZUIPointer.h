#pragma once

#include "engine/ui/PointerInputModule.h"

/// The pointer with which the UI hits world-space buttons. `SnakePointer` switches its object on and off.
class QZUIPointer : public engine::Pointer {
public:
    /// The snake's reach, or further while the in-game menu is open away from home.
    float MaxPointerDistance() const override;

    void OnPointerEnter(const engine::RaycastResult&, bool /*isInteractive*/) override { _isHittingTarget = true; }
    void OnPointerHover(const engine::RaycastResult&, bool /*isInteractive*/) override { _isHittingTarget = true; }
    void OnPointerExit(engine::Object*) override { _isHittingTarget = false; }

private:
    bool _isHittingTarget = false;
};
