#pragma once

#include <memory>

#include "engine/render/Texture.h"

namespace engine {

class GlContext;
class GlDevice;

/// Takes pictures of the current world without a display. One serves any number of worlds in turn.
class Offscreen {
public:
    /// Throws `std::runtime_error` when there is no usable graphics driver.
    explicit Offscreen(int samples = 4);
    ~Offscreen();

    /// Draws the world as it is now, at `Graphics::ScreenSize()`.
    std::unique_ptr<Texture> Capture();

private:
    std::unique_ptr<GlContext> _context;
    std::unique_ptr<GlDevice> _device;
    int _samples;
};

}  // namespace engine
