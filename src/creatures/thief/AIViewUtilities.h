#pragma once

#include "engine/Engine.h"

namespace AIViewUtilities {

// The developer's drawings of what a creature's behaviour tree sees, made while the debug option is on; in the game
// they draw nothing. Sight is drawn in the viewer's own level plane, from its position.

/// How far the drawings reach when a task's sight has no distance of its own, in world units.
inline constexpr float kSightDrawingDistance = 4.0f;

/// Sight all round: a circle of `viewDistance` about the viewer.
void DrawCircleOfSight(const engine::Transform& viewer, float viewDistance);
/// Sight within `fieldOfViewAngle` degrees of the viewer's forward, each way: its two edges and the arc between them.
/// A field of 180 degrees or more sees all round, and is drawn as a circle.
void DrawLineOfSight(const engine::Transform& viewer, float fieldOfViewAngle, float viewDistance);
/// A line from the viewer to what it has seen.
void DrawSeen(const engine::Transform& viewer, const engine::Transform& seen);

}  // namespace AIViewUtilities
