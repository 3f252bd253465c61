#pragma once

#include <memory>
#include <string>

#include "engine/platform/DesktopHeadset.h"
#include "engine/platform/FramePacer.h"

union SDL_Event;

namespace engine {

class GlContext;
class GlDevice;

/// The game's window, with the mouse and keyboard.
class Window {
public:
    /// Throws `std::runtime_error`, in words for the player, when there is no display or no usable graphics driver.
    Window(const std::string& title, bool isLeftHanded);
    ~Window();

    HeadsetDevice& GetHeadset() { return _headset; }
    /// In seconds: a frame for each picture that the display shows. The world must step by it.
    double FrameTime() const { return _pacer.FrameTime(); }

    /// Steps `world` in real time until it asks to quit or the window is closed. Draws are skipped to keep up.
    void Run(World& world);

private:
    void Handle(const SDL_Event& event);
    void HandleKey(const SDL_Event& event);
    void HandleMouseButton(const SDL_Event& event);
    /// Asks whether to leave, and presses the back button if so. The game stands still meanwhile.
    void Set(Control control, bool isPressed);
    void CaptureMouse(bool capture);
    void StepAndDraw(World& world);

    std::unique_ptr<GlContext> _context;
    std::unique_ptr<GlDevice> _device;
    FramePacer _pacer;
    DesktopHeadset _headset;
    bool _hasMouse = false;
    bool _isClosed = false;
};

}  // namespace engine
