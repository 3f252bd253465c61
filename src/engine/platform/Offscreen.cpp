/*
 * Draws single pictures through a hidden window's context, lending its device to the graphics only
 * for each capture.
 */
#include "engine/platform/Offscreen.h"

#include "engine/platform/GlContext.h"
#include "engine/render/Graphics.h"
#include "engine/render/gl/GlDevice.h"

namespace engine {

Offscreen::Offscreen(int samples)
    : _context(std::make_unique<GlContext>(GlContext::Kind::Offscreen, "", glm::ivec2(1, 1))),
      _device(std::make_unique<GlDevice>()),
      _samples(samples) {}

// Defined here, where the held types are complete. The device goes before the context it was made
// in.
Offscreen::~Offscreen() = default;

std::unique_ptr<Texture> Offscreen::Capture() {
    Graphics& graphics = Graphics::Get();
    _device->BeginBufferedFrame(graphics.ScreenSize(), _samples);
    graphics.Connect(_device.get());
    graphics.DrawNow();
    graphics.Connect(nullptr);
    return _device->ReadPixels();
}

}  // namespace engine
