#pragma once

#include "engine/scene/Component.h"

namespace engine {

class Canvas;

/// Each time its canvas appears, a view that can be turned, as the mouse's can, turns just far enough to show it whole
/// for as long as it is opening. A headset player's own head is left alone.
class StayInView final : public Component {
public:
    static void Describe(Schema<StayInView>& schema);

private:
    void OnCreate() override;
    void OnEnable() override;
    void LateUpdate() override;

    float _openingTime = 0.6f;  ///< seconds, unscaled

    Canvas* _canvas = nullptr;
    bool _wasShown = false;
    float _timeLeft = 0.0f;
};

}  // namespace engine
