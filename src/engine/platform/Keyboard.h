#pragma once

#include <string>
#include <utility>

#include "engine/scene/World.h"

namespace engine {

/// The letter keys, for tools and trials. The game itself is played through `Headset`.
class Keyboard final : public FrameSystem {
public:
    static Keyboard& Get() { return Service<Keyboard>(); }

    /// For the window, or a test: the key goes down in the next frame. Letters are lower case.
    void Press(char letter) { _pending += letter; }
    bool WentDown(char letter) const { return _down.find(letter) != std::string::npos; }

    void Run(Phase phase) override {
        if (phase == Phase::Input) _down = std::exchange(_pending, {});
    }

private:
    std::string _pending;
    std::string _down;
};

}  // namespace engine
