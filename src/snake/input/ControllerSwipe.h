#pragma once

#include <array>

#include "engine/Engine.h"

/// Reports how far the finger moves on the pad in each frame, which spans -1..1 on both axes.
class ControllerSwipe : public engine::Component {
public:
    static void Describe(engine::Schema<ControllerSwipe>& schema);

    engine::Signal<const engine::Vec2&> OnSwipeEventHandler;

private:
    void Update() override;

    float _distMin = 0.01f;  ///< Smaller steps are not reported.

    std::array<engine::Vec2, 3> _pointBuff;  ///< Newest first.
    std::size_t _pointActiveNum = 0;         ///< How many of them belong to the current touch.
};
