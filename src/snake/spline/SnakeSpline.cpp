/*
 * Supplies the points that a spline build starts with: one below the snake's body, one above it
 * and, given a first control point, one just behind that. The base build calls this hook before
 * adding its own points, and the flag cleared here is set again when that build ends.
 */
#include "snake/spline/SnakeSpline.h"

#include "snake/body/SnakeSkeleton.h"

using namespace engine;

namespace {

constexpr float kRootDepth = 0.2f;
constexpr float kChestHeight = 0.05f;

/// From the neck's base to the point before it: backward and a little down, more so as the neck rears up.
Vec3 BendOffset(const Transform& neckBase) {
    constexpr float kDroop = 20.0f;  ///< degrees
    constexpr float kMaxDownwardShare = 0.65f;

    const Vec3 back = -neckBase.Forward();
    const float rearing = InverseLerp(0.3f, 0.7f, neckBase.Forward().y);
    // A back vector that points up is flattened first, so a neck aimed downward does not lift the
    // point.
    const Quat facing = back.y > 0.0f ? LookRotation(ProjectOnPlane(back, kUp)) : LookRotation(back, neckBase.Up());
    const Vec3 drooped = facing * AngleAxis(kDroop, kRight) * kForward;
    // Forward().y of 0.5 gives a rearing of 0.5: halfway to straight down, scaled by 0.125.
    return Lerp(drooped, -kUp, std::min(rearing, kMaxDownwardShare)) * Lerp(0.15f, 0.1f, rearing);
}

}  // namespace

void SnakeSpline::Describe(Schema<SnakeSpline>& schema) {
    schema.Base<Spline>()
        .Required("_snakeBodyTrans", &SnakeSpline::_snakeBodyTrans)
        .Operation("SetDisable", &SnakeSpline::SetDisable);
}

void SnakeSpline::OnBuildBegin(SplineParameter& param) {
    const float scale = QZ::AncestorScale(GetTransform()).z;
    const Vec3 body = _snakeBodyTrans->Position();
    param.emplace_back().Point = body - kUp * (kRootDepth * scale);
    param.emplace_back().Point = body + kUp * (kChestHeight * scale);
    if (const Transform* neckBase = FirstControlPoint()) {
        param.emplace_back().Point = neckBase->Position() + BendOffset(*neckBase) * scale;
    }
    _isBuild = false;
}
