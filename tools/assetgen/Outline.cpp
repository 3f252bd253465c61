/*
 * Measures distances to outlines, moves their sides outward and fills them with triangles. Filling
 * first cuts ears off the outline, then flips edges to get rid of thin triangles; with a spacing,
 * it adds points inside and flips again. The helpers all change one shared triangulation, whose
 * points keep their indices because new ones are only appended. The tests for ears and for
 * containing a point expect counter-clockwise order.
 */
#include "assetgen/Outline.h"

#include <limits>
#include <map>
#include <numeric>

#include "engine/math/Random.h"

using namespace engine;

namespace assetgen {
namespace {

using Triangle = std::array<int, 3>;

/// Positive when the three turn counter-clockwise.
float Turn(const Vec2& a, const Vec2& b, const Vec2& c) {
    // Twice the signed area: (0, 0), (1, 0), (0, 1) gives 1, and three points on a line give 0.
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

bool Contains(const Triangulation& fill, const Triangle& triangle, const Vec2& point) {
    const Vec2 &a = fill.points[triangle[0]], &b = fill.points[triangle[1]], &c = fill.points[triangle[2]];
    // Points on an edge count as inside.
    return Turn(a, b, point) >= 0.0f && Turn(b, c, point) >= 0.0f && Turn(c, a, point) >= 0.0f;
}

void ClipEars(Triangulation& fill) {
    std::vector<int> left(fill.points.size());
    std::iota(left.begin(), left.end(), 0);
    // `left` holds the corners not yet cut off, `next` walks round them and `misses` counts failed
    // tries since the last cut. Every cut removes one corner, so an outline of n corners gives n -
    // 2 triangles.
    for (std::size_t next = 0, misses = 0; left.size() >= 3; ++next) {
        const std::size_t count = left.size();
        const Triangle ear{left[next % count], left[(next + 1) % count], left[(next + 2) % count]};
        const auto intrudes = [&](int other) {
            return std::ranges::count(ear, other) == 0 && Contains(fill, ear, fill.points[other]);
        };
        // An ear turns left and holds no other remaining corner, so cutting it off stays within
        // the outline.
        const bool isEar = Turn(fill.points[ear[0]], fill.points[ear[1]], fill.points[ear[2]]) > 0.0f &&
                           std::ranges::none_of(left, intrudes);
        // An outline that crosses itself can run out of ears: cut anyway rather than loop for ever.
        if (!isEar && ++misses <= count) continue;
        fill.triangles.push_back(ear);
        std::erase(left, ear[1]);
        misses = 0;
    }
}

void Insert(Triangulation& fill, const Vec2& point) {
    const auto around =
        std::ranges::find_if(fill.triangles, [&](const Triangle& t) { return Contains(fill, t, point); });
    if (around == fill.triangles.end()) return;
    // Copies the indices, because the triangle is overwritten next. That has to happen before
    // `push_back`, which can move the list and leave `around` dangling.
    const auto [a, b, c] = *around;
    const int added = static_cast<int>(fill.points.size());
    fill.points.push_back(point);
    *around = {a, b, added};
    fill.triangles.push_back({b, c, added});
    fill.triangles.push_back({c, a, added});
}

/// Flips the edges whose opposite angles add up to more than a half turn, and says whether there were any.
bool FlipSlivers(Triangulation& fill) {
    const auto angleAt = [&](int corner, int a, int b) {
        return Angle(Vec3(fill.points[a] - fill.points[corner], 0), Vec3(fill.points[b] - fill.points[corner], 0));
    };
    std::map<std::pair<int, int>, std::pair<std::size_t, int>> edges;  // to their triangle and its third corner
    std::vector<bool> isFlipped(fill.triangles.size());
    for (std::size_t index = 0; index < fill.triangles.size(); ++index) {
        const Triangle triangle = fill.triangles[index];
        for (int side = 0; side < 3 && !isFlipped[index]; ++side) {
            const int a = triangle[side], b = triangle[(side + 1) % 3], c = triangle[(side + 2) % 3];
            // Neighbours with the same winding run along a shared edge in opposite directions, so
            // the other triangle is found under {b, a}.
            edges[{a, b}] = {index, c};
            const auto across = edges.find({b, a});
            if (across == edges.end()) continue;
            const auto [neighbour, d] = across->second;
            // Triangles changed in this pass are skipped, since `edges` still describes their old
            // corners; the caller runs more passes. The margin of 0.1 keeps four corners on one
            // circle, whose angles add up to 180 either way, from flipping back and forth through
            // rounding.
            if (isFlipped[neighbour] || angleAt(c, a, b) + angleAt(d, a, b) <= 180.1f) continue;
            fill.triangles[index] = {a, d, c};
            fill.triangles[neighbour] = {d, b, c};
            isFlipped[index] = isFlipped[neighbour] = true;
        }
    }
    return std::ranges::count(isFlipped, true) > 0;
}

}  // namespace

Outline CounterClockwise(Outline outline) {
    float area = 0.0f;
    // Sums a fan of triangles from the first corner. Parts outside a hollow outline count negative
    // and cancel out.
    for (std::size_t i = 2; i < outline.size(); ++i) area += Turn(outline[0], outline[i - 1], outline[i]);
    if (area < 0.0f) std::ranges::reverse(outline);
    return outline;
}

Outline Grown(const Outline& outline, float distance) {
    const auto outward = [](const Vec2& side) { return Vec2(Normalized(Vec3(side.y, -side.x, 0.0f))); };
    Outline grown;
    for (std::size_t i = 0, count = outline.size(); i < count; ++i) {
        const Vec2 before = outward(outline[i] - outline[(i + count - 1) % count]);
        const Vec2 after = outward(outline[(i + 1) % count] - outline[i]);
        // Moves the corner to where the two shifted sides meet. At a right angle the sum of
        // normals is (1, -1) and the dot product 0, so it moves by `distance` along both axes; on
        // a straight run 2 / 2 leaves just `distance`. The floor of 0.5 limits the spike at sharp
        // corners.
        grown.push_back(outline[i] + (before + after) * (distance / std::max(1.0f + glm::dot(before, after), 0.5f)));
    }
    return grown;
}

float DistanceToSegment(const Vec2& point, const Vec2& a, const Vec2& b) {
    // A side of no length would divide 0 by 0.
    const float along = a == b ? 0.0f : glm::dot(point - a, b - a) / glm::dot(b - a, b - a);
    return glm::distance(point, Lerp(a, b, along));
}

float SignedDistance(const Outline& outline, const Vec2& point) {
    float distance = std::numeric_limits<float>::max();
    bool isInside = false;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2 &a = outline[i], &b = outline[(i + 1) % outline.size()];
        distance = std::min(distance, DistanceToSegment(point, a, b));
        // Counts the sides crossed by a ray toward greater x; an odd number means inside.
        // Comparing both ends with the same strict test counts a corner shared by two sides once
        // and skips level sides. Either winding works.
        if ((a.y > point.y) != (b.y > point.y) && (Turn(a, b, point) > 0.0f) == (b.y > a.y)) isInside = !isInside;
    }
    return isInside ? -distance : distance;
}

Triangulation Triangulate(const Outline& outline, float spacing) {
    constexpr int kMaxFlipPasses = 200;
    Triangulation fill{outline, {}};
    const auto tidy = [&] {
        // Stops when a pass flips nothing; the limit guarantees an end.
        for (int pass = 0; pass < kMaxFlipPasses && FlipSlivers(fill);) ++pass;
    };
    ClipEars(fill);
    tidy();
    if (spacing <= 0.0f) return fill;

    Vec2 low = outline.front(), high = low;
    for (const Vec2& point : outline) {
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    RandomStream random;
    for (float y = low.y; y < high.y; y += spacing) {
        for (float x = low.x; x < high.x; x += spacing) {
            // The shift breaks up the regular grid, yet neighbours stay at least 0.2 spacings
            // apart.
            const Vec2 point = Vec2(x, y) + random.InsideUnitCircle() * (0.4f * spacing);
            // Points close to the outline are left out, as they would make thin triangles along
            // it.
            if (SignedDistance(outline, point) < -0.5f * spacing) Insert(fill, point);
        }
    }
    tidy();
    return fill;
}

}  // namespace assetgen
