#include "engine/platform/GlContext.h"

#include <SDL.h>

namespace engine {
namespace {

/// SDL falls back on these when it finds no display, and nobody would see them.
bool IsInvisibleDriver(std::string_view driver) {
    return driver == "offscreen" || driver == "dummy" || driver == "evdev";
}

/// While it lives, Xlib does not end the process over a failed request, as it would when GLX finds no driver. (EGL
/// fails politely, but shows a software driver's frames at half the rate.)
class X11ErrorGuard {
public:
    X11ErrorGuard() {
        if (std::string_view(SDL_GetCurrentVideoDriver()) != "x11") return;
        _library.reset(SDL_LoadObject("libX11.so.6"));
        if (_library == nullptr) return;
        _setHandler = reinterpret_cast<SetHandler>(SDL_LoadFunction(_library.get(), "XSetErrorHandler"));
        if (_setHandler != nullptr) _previous = _setHandler([](void*, void*) { return 0; });
    }
    ~X11ErrorGuard() {
        if (_setHandler != nullptr) _setHandler(_previous);
    }

private:
    using Handler = int (*)(void* display, void* error);
    using SetHandler = Handler (*)(Handler);

    std::unique_ptr<void, void (*)(void*)> _library{nullptr, SDL_UnloadObject};
    SetHandler _setHandler = nullptr;
    Handler _previous = nullptr;
};

[[noreturn]] void FailWithoutDriver() {
    throw std::runtime_error(fmt::format("no graphics driver offers OpenGL ES 3.0 ({})", SDL_GetError()));
}

}  // namespace

GlContext::Video::Video(Kind kind) {
    const bool isOffscreen = kind == Kind::Offscreen;
    // Only a window's owner reads SDL's events, into which it would turn an interrupt.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, isOffscreen ? "1" : "0");
    const bool isStarted = SDL_VideoInit(isOffscreen ? "offscreen" : nullptr) == 0;
    if (isOffscreen) {
        if (!isStarted) FailWithoutDriver();
        return;
    }
    // A driver that was asked for by name is taken as meant.
    if (!isStarted || (IsInvisibleDriver(SDL_GetCurrentVideoDriver()) && SDL_getenv("SDL_VIDEODRIVER") == nullptr)) {
        SDL_VideoQuit();
        throw std::runtime_error("there is no display to open a window on (is DISPLAY or WAYLAND_DISPLAY set?)");
    }
}

GlContext::Video::~Video() {
    SDL_VideoQuit();
}

GlContext::GlContext(Kind kind, const std::string& title, const glm::ivec2& size)
    : _video(kind), _window(nullptr, SDL_DestroyWindow), _context(nullptr, SDL_GL_DeleteContext) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

    const X11ErrorGuard guard;
    const Uint32 flags = kind == Kind::Offscreen ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    _window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                   flags | SDL_WINDOW_OPENGL));
    if (_window == nullptr) FailWithoutDriver();
    _context.reset(SDL_GL_CreateContext(_window.get()));
    if (_context == nullptr) FailWithoutDriver();
}

}  // namespace engine
