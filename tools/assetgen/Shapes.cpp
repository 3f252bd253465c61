/*
 * Turns recipe nodes into lists of coloured triangles, with one function for each kind of shape.
 * Solids are described as a stack of rings, which Loft joins into walls, while flat areas go
 * through AddCap. Both end in AddFace, so collapsed rings and zero bevels need no special cases.
 * Which side of a triangle is its front depends on the order of its points, so outlines are kept
 * running from +x toward +z and rings are listed in the order Loft expects. Shapes() ties the
 * names that recipes use to these functions.
 */
#include "assetgen/Shapes.h"

#include "assetgen/Outline.h"
#include "assetgen/Recipes.h"

using namespace engine;

namespace assetgen {
namespace {

// Upper bound for steps, sides and bands alike. A sphere with 256 of both sides and bands has at
// most 130,560 faces.
constexpr int kMaxSteps = 256;

/// One cross-section of a shape, and the colour of the band that leads up to it.
struct Ring {
    // Loft pairs points by index, so all rings of one shape need the same number of them, even
    // where they collapse to a single spot.
    std::vector<Vec3> points;
    Color color;
};

void AddFace(Faces& faces, const Vec3& a, const Vec3& b, const Vec3& c, const Color& color) {
    // The cross product is twice the triangle's area, so this drops triangles whose points
    // coincide or lie in a line. They have no usable front, and they arise wherever a ring shrinks
    // to a point.
    if (SquaredLength(Cross(b - a, c - a)) > 1e-16f) faces.push_back({{{a, color}, {b, color}, {c, color}}});
}

// Splits along the diagonal from a to c. If one side has no length, as at the tip of a cone, one
// triangle is dropped and the other still fills the gap.
void AddQuad(Faces& faces, const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d, const Color& color) {
    AddFace(faces, a, b, c, color);
    AddFace(faces, a, c, d, color);
}

/// Joins rings that rise along +y and run from +x toward +z. `stripes`, if any, colour the sides in turn.
Faces Loft(const std::vector<Ring>& rings, const std::vector<Color>& stripes = {}) {
    Faces faces;
    // The walls start at the second ring, so the colour of the first ring is never used.
    for (std::size_t level = 1; level < rings.size(); ++level) {
        const std::vector<Vec3>&below = rings[level - 1].points, &above = rings[level].points;
        for (std::size_t i = 0; i < above.size(); ++i) {
            const std::size_t next = (i + 1) % above.size();
            // A stripe with zero alpha leaves its side in the colour of the ring, so a list can
            // colour some sides and skip others. With 8 sides and 3 stripes, side 7 takes stripe
            // 1.
            const bool isStriped = !stripes.empty() && stripes[i % stripes.size()].a > 0.0f;
            AddQuad(faces, below[i], above[i], above[next], below[next],
                    isStriped ? stripes[i % stripes.size()] : rings[level].color);
        }
    }
    return faces;
}

// The outline's y becomes z, so an outline that runs counterclockwise in x and y goes from +x
// toward +z, as Loft needs.
Ring Level(const Outline& outline, float height, const Color& color) {
    Ring ring{{}, color};
    for (const Vec2& point : outline) ring.points.emplace_back(point.x, height, point.y);
    return ring;
}

// Starts on +x and does not repeat the first point at the end, because Loft wraps around by
// itself.
Outline Circle(float radius, int sides) {
    Outline outline;
    for (int side = 0; side < sides; ++side) {
        const float turn = 2.0f * kPi * static_cast<float>(side) / static_cast<float>(sides);
        outline.emplace_back(radius * std::cos(turn), radius * std::sin(turn));
    }
    return outline;
}

enum class Facing { Up, Down };

void AddCap(Faces& faces, const Outline& outline, float height, Facing facing, const Color& color, float spacing = 0) {
    const Triangulation fill = Triangulate(outline, spacing);
    const std::vector<Vec3> points = Level(fill.points, height, color).points;
    for (auto [a, b, c] : fill.triangles) {
        // A counterclockwise outline laid flat faces down, since x cross z is -y. Swapping two
        // corners turns the triangle over.
        if (facing == Facing::Up) std::swap(b, c);
        AddFace(faces, points[a], points[b], points[c], color);
    }
}

/// A row of a profile or path: some numbers, then optionally a colour that holds from this row on.
template <class Vector>
std::vector<std::pair<Vector, Color>> ReadRows(const Node& list, Color color) {
    std::vector<std::pair<Vector, Color>> rows;
    const std::size_t numbers = Vector::length();
    for (const Node& row : list.Items()) {
        const auto items = row.Items();
        if (items.size() != numbers && items.size() != numbers + 1) {
            row.Fail("expected " + std::to_string(numbers) + " numbers and perhaps a colour");
        }
        // The parameter itself is overwritten, which carries the colour on to later rows. If only
        // the second of three rows names red, the first keeps the part's colour and the third is
        // red too.
        if (items.size() > numbers) color = ReadValue<Color>(items.back());
        Vector& values = rows.emplace_back(Vector(), color).first;
        for (std::size_t i = 0; i < numbers; ++i) values[static_cast<int>(i)] = items[i].Float();
    }
    if (rows.size() < 2) list.Fail("expected at least two rows");
    return rows;
}

/// The rows of `path` with `steps` rounded pieces between each two.
std::vector<std::pair<Vec4, Color>> ReadPath(const Node& part, const Color& color) {
    // The first three numbers of a row are a position. The fourth goes through the same curve and
    // is the radius in Tube and the width in Ribbon.
    const auto rows = ReadRows<Vec4>(part.Require("path"), color);
    std::vector<Vec4> points;
    for (const auto& row : rows) points.push_back(row.first);

    const int steps = GetCount(part, "steps", 1, 1, kMaxSteps);
    std::vector<std::pair<Vec4, Color>> path;
    // Three rows with 4 steps give 2 * 4 + 1 = 9 points, both ends included.
    for (int i = 0; i <= static_cast<int>(rows.size() - 1) * steps; ++i) {
        path.emplace_back(CurvePoint(points, static_cast<float>(i) / static_cast<float>(steps), false),
                          rows[(i + steps - 1) / steps].second);
    }
    return path;
}

// Points from the previous neighbour to the next, which halves the bend at a corner. The two ends
// have one neighbour each and use themselves as the other.
Vec3 PathDirection(const std::vector<std::pair<Vec4, Color>>& path, std::size_t index) {
    return Normalized(Vec3(path[std::min(index + 1, path.size() - 1)].first - path[index > 0 ? index - 1 : 0].first));
}

/// `outline` with `steps` rounded pieces for each side.
Outline ReadOutline(const Node& part) {
    const auto corners = Require<Outline>(part, "outline");
    if (corners.size() < 3) part.Fail("an outline needs three points");
    const int steps = GetCount(part, "steps", 1, 1, kMaxSteps);
    Outline outline;
    // Runs on past the last corner, because the closing side back to the first corner is rounded
    // as well. Four corners with 3 steps give 12 points.
    for (int i = 0; i < static_cast<int>(corners.size()) * steps; ++i) {
        outline.push_back(CurvePoint(corners, static_cast<float>(i) / static_cast<float>(steps), true));
    }
    // Whichever way the recipe lists its corners, the walls and caps made from them then face
    // outward.
    return CounterClockwise(outline);
}

/// Each point of `profile` is a radius and a height.
Faces Turned(const Node& part, const std::vector<std::pair<Vec2, Color>>& profile) {
    const int sides = GetCount(part, "sides", 8, 3, kMaxSteps);
    std::vector<Ring> rings;
    for (const auto& [point, color] : profile) rings.push_back(Level(Circle(point.x, sides), point.y, color));
    return Loft(rings, Get<std::vector<Color>>(part, "stripes", {}));
}

Faces Lathe(const Node& part, const Color& color) {
    return Turned(part, ReadRows<Vec2>(part.Require("profile"), color));
}

Faces Cylinder(const Node& part, const Color& color) {
    const float radius = Get(part, "radius", 0.5f);
    const float half = Get(part, "height", 1.0f) / 2.0f;
    // The recipe's own shape name picks the default, as cones and cylinders share this function. A
    // radius of 0.5 gives a cone a top radius of 0, or 0.25 with a taper of 0.5.
    const float topRadius = radius * Get(part, "taper", part.Require("shape").Text() == "cone" ? 0.0f : 1.0f);
    // The rows with radius 0 close the ends, so no AddCap is needed.
    return Turned(part,
                  {{{0, -half}, color}, {{radius, -half}, color}, {{topRadius, half}, color}, {{0, half}, color}});
}

Faces Sphere(const Node& part, const Color& color) {
    const float radius = Get(part, "radius", 0.5f);
    const int bands =
        GetCount(part, "bands", std::max(GetCount(part, "sides", 8, 3, kMaxSteps) * 2 / 3, 2), 2, kMaxSteps);
    std::vector<std::pair<Vec2, Color>> profile;
    for (int band = 0; band <= bands; ++band) {
        const float turn = kPi * static_cast<float>(band) / static_cast<float>(bands);
        // The sine of a rounded pi is not exactly zero, so the top pole is set to 0 by hand. Its
        // points then coincide and leave no slivers.
        profile.emplace_back(Vec2(band < bands ? std::sin(turn) : 0.0f, -std::cos(turn)) * radius, color);
    }
    return Turned(part, profile);
}

Faces Torus(const Node& part, const Color& color) {
    const Vec2 centre(Get(part, "radius", 0.5f), 0.0f);
    std::vector<std::pair<Vec2, Color>> profile;
    // The thickness is the full width of the tube, while the radius reaches to its middle. The
    // defaults put the outermost point at 0.5 + 0.1 = 0.6.
    for (const Vec2& point : Circle(Get(part, "thickness", 0.2f) / 2.0f, GetCount(part, "bands", 5, 3, kMaxSteps))) {
        profile.emplace_back(centre + point, color);
    }
    // Loft closes each ring but not the stack of rings, so the first row comes again to close the
    // tube.
    profile.push_back(profile.front());
    return Turned(part, profile);
}

/// A solid between two outlines of the same number of points, with its rims cut by `bevel`.
Faces Slab(const Outline& bottom, const Outline& top, float height, float bevel, const Color& color) {
    const float half = height / 2.0f;
    const Outline floor = Grown(bottom, -bevel), lid = Grown(top, -bevel);
    // A height of 1 with a bevel of 0.1 puts the rings at -0.5, -0.4, 0.4 and 0.5. The outer two
    // are shrunk, which makes the slanted rims.
    Faces faces = Loft({Level(floor, -half, color), Level(bottom, bevel - half, color), Level(top, half - bevel, color),
                        Level(lid, half, color)});
    AddCap(faces, floor, -half, Facing::Down, color);
    AddCap(faces, lid, half, Facing::Up, color);
    return faces;
}

Faces Box(const Node& part, const Color& color) {
    const Vec3 size = Get(part, "size", kOne);
    const float bevel = Get(part, "bevel", 0.0f);
    const auto rectangle = [&](const Vec2& scale) {
        const float x = size.x / 2.0f * scale.x, z = size.z / 2.0f * scale.y;
        // With a size of 1 and a bevel of 0.1, the cut is 0.175 and one corner becomes an edge
        // from (0.325, -0.5) to (0.5, -0.325).
        const float cut = 1.75f * bevel;  // Just enough for the corner to outlast the shrinking of the lid.
        if (bevel <= 0.0f) return Outline{{x, -z}, {x, z}, {-x, z}, {-x, -z}};
        return Outline{{x - cut, -z}, {x, cut - z},  {x, z - cut},  {x - cut, z},
                       {cut - x, z},  {-x, z - cut}, {-x, cut - z}, {cut - x, -z}};
    };
    return Slab(rectangle(Vec2(1.0f)), rectangle(Get(part, "taper", Vec2(1.0f))), size.y, bevel, color);
}

Faces Prism(const Node& part, const Color& color) {
    const Outline outline = ReadOutline(part);
    Faces faces = Slab(outline, outline, Get(part, "depth", 0.1f), Get(part, "bevel", 0.0f), color);
    for (Face& face : faces) {
        // A quarter turn about x, not a mirroring, so fronts stay fronts. An outline point (2, 3)
        // ends up at x = 2 and y = 3, and the depth runs along z.
        for (Corner& corner : face) corner.position = {corner.position.x, corner.position.z, -corner.position.y};
    }
    return faces;
}

Faces Plateau(const Node& part, const Color& color) {
    const Outline outline = ReadOutline(part);
    const auto cliff = ReadRows<Vec2>(part.Require("cliff"), color);
    std::vector<Ring> rings;
    // The recipe lists the cliff from the rim downward, but Loft wants rising rings, so the rows
    // are taken from last to first.
    for (std::size_t row = cliff.size(); row-- > 0;) {
        // A row's colour holds from there down, while a ring's colour belongs to the band below
        // it. The band between rows 1 and 2 is therefore made by ring 1 with the colour of row 1 +
        // 1.
        const Color& bandColor = cliff[std::min(row + 1, cliff.size() - 1)].second;
        rings.push_back(Level(Grown(outline, cliff[row].first.x), cliff[row].first.y, bandColor));
    }
    Faces faces = Loft(rings);
    const Vec2 rim = cliff.front().first;
    AddCap(faces, Grown(outline, rim.x), rim.y, Facing::Up, color, std::max(Get(part, "facet", 4.0f), 0.1f));
    return faces;
}

Faces Tube(const Node& part, const Color& color) {
    const int sides = GetCount(part, "sides", 6, 3, kMaxSteps);
    const auto path = ReadPath(part, color);
    const std::vector<Vec3> circle = Level(Circle(1.0f, sides), 0.0f, color).points;

    // A ring with all its points at the start of the path closes that end, and another after the
    // loop closes the far end.
    std::vector<Ring> rings{{std::vector(sides, Vec3(path.front().first)), path.front().second}};
    Quat frame;
    for (std::size_t i = 0; i < path.size(); ++i) {
        const auto& [point, bandColor] = path[i];
        // The frame is turned on from its last position, not built anew at each point, so the
        // sides keep their places along the bends.
        frame = FromToRotation(frame * kUp, PathDirection(path, i)) * frame;
        Ring& ring = rings.emplace_back(Ring{{}, bandColor});
        // A w below zero counts as zero, which pinches the tube to a point.
        for (const Vec3& spoke : circle) ring.points.push_back(Vec3(point) + frame * spoke * std::max(point.w, 0.0f));
    }
    rings.push_back({std::vector(sides, Vec3(path.back().first)), path.back().second});
    return Loft(rings, Get<std::vector<Color>>(part, "stripes", {}));
}

Faces Ribbon(const Node& part, const Color& color) {
    const auto path = ReadPath(part, color);
    const auto edge = [&](std::size_t i, float side) {
        // The edges lie level to either side of the path, half the width each. For a path along
        // +z, side 1 is toward +x.
        return Vec3(path[i].first) + Normalized(Cross(kUp, PathDirection(path, i))) * (side * path[i].first.w / 2.0f);
    };
    Faces faces;
    for (std::size_t i = 1; i < path.size(); ++i) {
        // This order makes the front face up. There is no second layer, so a ribbon has no faces
        // on its underside.
        AddQuad(faces, edge(i - 1, -1), edge(i, -1), edge(i, 1), edge(i - 1, 1), path[i].second);
    }
    return faces;
}

Faces Disc(const Node& part, const Color& color) {
    Faces faces;
    // An outline takes precedence, and radius and sides are then not read.
    const bool isRound = part.Find("outline") == nullptr;
    AddCap(faces,
           isRound ? Circle(Get(part, "radius", 0.5f), GetCount(part, "sides", 12, 3, kMaxSteps)) : ReadOutline(part),
           0.0f, Facing::Up, color, Get(part, "facet", 0.0f));
    return faces;
}

}  // namespace

std::span<const Shape> Shapes() {
    // Built at the first call and kept until the program ends, so the returned span stays valid.
    // The keys are those each function reads from its part, except for "shape", which Cylinder
    // reads as well.
    static const std::vector<Shape> kShapes{
        {"box", {"size", "bevel", "taper"}, Box},
        {"sphere", {"radius", "sides", "bands", "stripes"}, Sphere},
        {"cylinder", {"radius", "height", "taper", "sides", "stripes"}, Cylinder},
        {"cone", {"radius", "height", "taper", "sides", "stripes"}, Cylinder},
        {"torus", {"radius", "thickness", "sides", "bands", "stripes"}, Torus},
        {"lathe", {"profile", "sides", "stripes"}, Lathe},
        {"tube", {"path", "steps", "sides", "stripes"}, Tube},
        {"ribbon", {"path", "steps"}, Ribbon},
        {"prism", {"outline", "steps", "depth", "bevel"}, Prism},
        {"disc", {"radius", "sides", "outline", "steps", "facet"}, Disc},
        {"plateau", {"outline", "steps", "cliff", "facet"}, Plateau},
    };
    return kShapes;
}

}  // namespace assetgen
