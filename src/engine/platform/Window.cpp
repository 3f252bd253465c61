#include "engine/platform/Window.h"

#include <chrono>
#include <thread>

#include <SDL.h>

#include "engine/platform/GlContext.h"
#include "engine/platform/Keyboard.h"
#include "engine/render/Graphics.h"
#include "engine/render/gl/GlDevice.h"
#include "engine/scene/Scenes.h"

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;
using Duration = std::chrono::duration<double>;  ///< seconds

constexpr glm::ivec2 kFirstSize{1280, 720};
constexpr int kSmoothSamples = 4;

/// By their place on the keyboard, whatever its layout.
std::optional<Control> ControlOfKey(SDL_Scancode key) {
    switch (key) {
        case SDL_SCANCODE_W: return Control::PadTop;
        case SDL_SCANCODE_S: return Control::PadBottom;
        case SDL_SCANCODE_A: return Control::PadLeft;
        case SDL_SCANCODE_D: return Control::PadRight;
        case SDL_SCANCODE_TAB: return Control::App;
        case SDL_SCANCODE_R: return Control::Recenter;
        default: return std::nullopt;
    }
}

/// The game steps and draws as often as the display shows a picture.
double FrameTimeOf(SDL_Window* window) {
    SDL_DisplayMode mode{};
    const int display = SDL_GetWindowDisplayIndex(window);
    const bool isKnown = display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0;
    return FramePacer::FrameTimeOfDisplay(isKnown ? mode.refresh_rate : 0);
}

}  // namespace

Window::Window(const std::string& title, bool isLeftHanded)
    : _context(std::make_unique<GlContext>(GlContext::Kind::Desktop, title, kFirstSize)),
      _device(std::make_unique<GlDevice>()),
      _pacer(FrameTimeOf(_context->GetWindow())),
      _headset(isLeftHanded) {
    SDL_GL_SetSwapInterval(1);
    SDL_StopTextInput();  // An input method would take the keys.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    CaptureMouse(true);
}

Window::~Window() = default;

void Window::Run(World& world) {
    Graphics::Get().Connect(_device.get());
    // Scenes are laid out for a player who faces forward, and a mouse gives no sense of where that is.
    const Tracked running;
    Scenes::Get().OnLoaded.Add(&running, [this](Scene&, LoadMode mode) {
        if (mode == LoadMode::Single) _headset.FaceForward();
    });

    Clock::time_point before = Clock::now();
    while (!_isClosed && !world.IsQuitRequested()) {
        for (SDL_Event event; SDL_PollEvent(&event) != 0;) Handle(event);

        const Clock::time_point now = Clock::now();
        const int frames = _pacer.FramesDue(Duration(now - std::exchange(before, now)).count());
        if (frames == 0) {
            std::this_thread::sleep_for(Duration(_pacer.TimeToNextFrame()));
            continue;
        }
        for (int frame = 1; frame < frames; ++frame) world.Step();
        StepAndDraw(world);
    }
    Graphics::Get().Connect(nullptr);
}

void Window::StepAndDraw(World& world) {
    SDL_Window* window = _context->GetWindow();
    if ((SDL_GetWindowFlags(window) & SDL_WINDOW_MINIMIZED) != 0) return world.Step();

    Graphics& graphics = Graphics::Get();
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(window, &size.x, &size.y);
    graphics.SetScreenSize(size);
    graphics.RequestDraw();
    // Smooth edges more than double a software driver's work, so they go once the display has fallen behind.
    if (!_pacer.HasFallenBehind()) {
        _device->BeginBufferedFrame(graphics.ScreenSize(), kSmoothSamples);
        world.Step();
        _device->CopyToWindow();
    } else {
        _device->BeginFrame(graphics.ScreenSize());
        world.Step();
    }
    SDL_GL_SwapWindow(window);
}

void Window::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: _isClosed = true; break;
        case SDL_WINDOWEVENT:
            // It takes a click inside to capture it again, so that the frame can be dragged and resized.
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) CaptureMouse(false);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: HandleKey(event); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: HandleMouseButton(event); break;
        case SDL_MOUSEMOTION:
            if (_hasMouse) _headset.MoveMouse(Vec2(event.motion.xrel, event.motion.yrel));
            break;
        case SDL_MOUSEWHEEL:
            // X sends the wheel to a window in the background too.
            if (_hasMouse) {
                _headset.TurnWheel(event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.y : event.wheel.y);
            }
            break;
        default: break;
    }
}

void Window::HandleKey(const SDL_Event& event) {
    const bool isPressed = event.type == SDL_KEYDOWN;
    // Alt with Tab is meant for the desktop.
    if (isPressed && (event.key.repeat != 0 || (event.key.keysym.mod & (KMOD_ALT | KMOD_GUI)) != 0)) return;
    // A phone's back button leaves at once; a key that is so easily hit has the game ask first.
    if (event.key.keysym.scancode == SDL_SCANCODE_ESCAPE) return Set(Control::Leave, isPressed);
    if (const std::optional<Control> control = ControlOfKey(event.key.keysym.scancode)) Set(*control, isPressed);
    const SDL_Keycode key = event.key.keysym.sym;
    if (isPressed && key >= SDLK_a && key <= SDLK_z) Keyboard::Get().Press(static_cast<char>(key));
}

void Window::HandleMouseButton(const SDL_Event& event) {
    const bool isPressed = event.type == SDL_MOUSEBUTTONDOWN;
    if (!_hasMouse) {
        if (isPressed) CaptureMouse(true);
    } else if (event.button.button == SDL_BUTTON_LEFT) {
        Set(Control::Click, isPressed);
    } else if (event.button.button == SDL_BUTTON_RIGHT) {
        Set(Control::Look, isPressed);
    }
}

void Window::Set(Control control, bool isPressed) {
    isPressed ? _headset.Press(control) : _headset.Release(control);
}

void Window::CaptureMouse(bool capture) {
    _hasMouse = capture;
    SDL_SetRelativeMouseMode(capture ? SDL_TRUE : SDL_FALSE);
    if (!capture) _headset.ReleaseAll();
}

}  // namespace engine
