#pragma once

#include <optional>

#include "engine/math/Color.h"

namespace engine {

class DrawList;
class RenderTexture;

/// Where a draw list goes. Depth always starts afresh.
struct Pass {
    const RenderTexture* target = nullptr;  ///< Null for the screen.
    std::optional<Color> clearColor;
};

/// Whatever turns finished draw lists into pixels.
class GraphicsDevice {
public:
    virtual ~GraphicsDevice() = default;

    virtual void Execute(const DrawList& list, const Pass& pass) = 0;
};

}  // namespace engine
