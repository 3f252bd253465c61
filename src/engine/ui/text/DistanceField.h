#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/ui/Rect.h"

namespace engine {

/// How far each texel lies inside a shape, whose edge is at 128. Rows run from the top down.
struct DistanceField {
    /// From how much of each pixel a shape covers. The field reaches `spread` texels further on every side.
    /// FreeType can do this too, but takes so long that a new page of text would drop frames.
    static DistanceField FromCoverage(std::span<const std::uint8_t> coverage, int columns, int spread);

    int width = 0;
    int height = 0;
    Rect bounds;
    std::vector<std::uint8_t> texels;
};

}  // namespace engine
