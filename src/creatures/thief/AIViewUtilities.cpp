/*
 * Draws a creature's sight as gizmos: a circle, a sector, or a line to what was seen. Each drawing
 * first asks `IsShown`, so the debug option takes effect at the next call.
 */
#include "creatures/thief/AIViewUtilities.h"

#include "core/player/DebugOption.h"
#include "engine/render/Gizmos.h"

using namespace engine;

namespace AIViewUtilities {
namespace {

constexpr Color kSightColor{1.0f, 0.85f, 0.2f, 1.0f};
constexpr Color kSeenColor = kRed;
constexpr float kAllRound = 180.0f;  ///< degrees each way

bool IsShown() {
    return QZ::DebugCheck::DebugOption::ShowGizmos();
}

}  // namespace

void DrawCircleOfSight(const Transform& viewer, float viewDistance) {
    if (IsShown()) Gizmos::Circle(viewer.Position(), viewer.Up(), viewDistance, kSightColor);
}

void DrawLineOfSight(const Transform& viewer, float fieldOfViewAngle, float viewDistance) {
    if (!IsShown()) return;
    // The angle counts each way from forward: 90 gives a half disc, and 180 already closes the
    // circle.
    if (fieldOfViewAngle >= kAllRound) {
        DrawCircleOfSight(viewer, viewDistance);
        return;
    }
    Gizmos::Sector(viewer.Position(), viewer.Up(), viewer.Forward(), fieldOfViewAngle, viewDistance, kSightColor);
}

void DrawSeen(const Transform& viewer, const Transform& seen) {
    if (IsShown()) Gizmos::Line(viewer.Position(), seen.Position(), kSeenColor);
}

}  // namespace AIViewUtilities
