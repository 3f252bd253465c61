#pragma once

#include <optional>
#include <string>

#include "engine/math/Math.h"

namespace engine {
class Offscreen;
}

namespace replay {

/// What a person at a desk must be able to see while playing. Each check says what is wrong, or nothing.
namespace view_checks {

/// At a click, the screen that the pointer is on must lie wholly inside the view, and so must every other near one that
/// shows a button to press, unless the player has just turned away from them.
std::optional<std::string> ScreensOutOfViewAtAClick(bool hasTurnedAway);

/// No two screens, which show text, may overlap in the view, and no effect may be drawn over one.
std::optional<std::string> ScreensInTheWay();

/// While the pointer is on a screen, the ring must be seen on it: nothing may be drawn over it. Draws the view twice.
std::optional<std::string> RingHiddenOnAScreen(engine::Offscreen& offscreen);

/// The snake must not hide the ring, nor the point that is aimed at. Draws the view twice.
std::optional<std::string> AimHiddenBySnake(engine::Offscreen& offscreen, const engine::Vec3& aimedAt);

}  // namespace view_checks
}  // namespace replay
