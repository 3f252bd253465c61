#pragma once

#include <memory>
#include <string>

#include "engine/math/Math.h"

struct SDL_Window;

namespace engine {

/// A window with a current OpenGL ES 3.0 context. There is at most one at a time.
class GlContext {
public:
    enum class Kind { Desktop, Offscreen };

    /// Throws `std::runtime_error`, in words for the player, when there is no display or no usable driver.
    GlContext(Kind kind, const std::string& title, const glm::ivec2& size);

    SDL_Window* GetWindow() const { return _window.get(); }

private:
    struct Video {
        explicit Video(Kind kind);
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        ~Video();
    };

    Video _video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    std::unique_ptr<void, void (*)(void*)> _context;
};

}  // namespace engine
