/*
 * Builds a model by walking a tree of parts, where a part is a shape, a list of parts or another
 * model by name. Each level returns plain triangles in its parent's space, which the parent then
 * colours, repeats, places and skins as a whole. Colour and smoothing pass down as defaults. The
 * skeleton is read before the parts, because skinning looks up bones in it. Random effects are
 * seeded from positions or from the recipe, so they do not depend on the order of faces.
 */
#include "assetgen/Models.h"

#include <limits>
#include <map>

#include <fmt/core.h>

#include "engine/math/Geometry.h"
#include "engine/math/Random.h"

using namespace engine;

namespace assetgen {
namespace {

// Each step into a list item or a named model counts one level, so a model that uses itself is
// stopped here.
constexpr int kMaxNesting = 16;
// Bone indices are stored in 8 bits by `Blend`, so this may not grow past 256.
constexpr int kMaxBones = 64;
// Bounds each kind of repetition by itself; their counts multiply.
constexpr int kMaxCopies = 10'000;
constexpr std::array<std::string_view, 20> kPartKeys{
    "shape",    "parts", "model", "color",  "top", "vary",    "rough", "smooth", "twoSided", "position",
    "rotation", "scale", "ring",  "mirror", "at",  "scatter", "row",   "bone",   "bones",    "skeleton"};

/// The same for corners that coincide, so that they move and shade together.
std::array<int, 3> PlaceOf(const Vec3& position) {
    // Rounds to cells of 1/2048, which hides small float differences: 0.5 and 0.5001 both give
    // 1024.
    const Vec3 cell = glm::round(position * 2048.0f);
    return {static_cast<int>(cell.x), static_cast<int>(cell.y), static_cast<int>(cell.z)};
}

// Seeds from the place, so corners that coincide draw the same numbers. Negative cells wrap round
// as unsigned values, which is well defined.
RandomStream RandomAt(const Vec3& position) {
    std::uint64_t seed = 0;
    for (const int cell : PlaceOf(position)) seed = seed * 1'000'003 + static_cast<std::uint64_t>(cell);
    return RandomStream(seed);
}

template <class Action>
void ForEachCorner(Faces& faces, Action action) {
    for (Face& face : faces) std::ranges::for_each(face, action);
}

// Coinciding corners get the same push, so the surface does not tear open. It has to run before
// the normals are computed, which depend on the moved positions.
void Roughen(Faces& faces, const Vec3& amount) {
    ForEachCorner(faces, [&](Corner& corner) { corner.position += RandomAt(corner.position).OnUnitSphere() * amount; });
}

void ComputeNormals(Faces& faces, bool isSmooth) {
    std::map<std::array<int, 3>, Vec3> sums;
    for (Face& face : faces) {
        const Vec3 normal =
            glm::normalize(Cross(face[1].position - face[0].position, face[2].position - face[0].position));
        for (std::size_t i = 0; i < 3; ++i) {
            const Vec3& position = face[i].position;
            // A triangle without area has no direction, and normalizing gives values that are not
            // finite; up stands in for them.
            face[i].normal = IsFinite(normal) ? normal : kUp;
            if (!isSmooth) continue;
            // Weighted by the angle at the corner, so the way a flat side is cut does not matter:
            // two triangles with 45 degrees each count as much as one with 90.
            sums[PlaceOf(position)] +=
                face[i].normal * Angle(face[(i + 1) % 3].position - position, face[(i + 2) % 3].position - position);
        }
    }
    // Needs a second pass, as a sum is complete only after the last face.
    if (isSmooth)
        ForEachCorner(faces, [&](Corner& corner) { corner.normal = Normalized(sums[PlaceOf(corner.position)]); });
}

// Blends from each corner's own colour at the lowest point to `top` at the highest: with heights
// from 0 to 2, a corner at 0.5 takes a quarter of `top`. It runs before the part is placed, so
// every copy gets the whole gradient.
void ShadeUpward(Faces& faces, const Color& top) {
    if (faces.empty()) return;
    Bounds bounds{faces[0][0].position, faces[0][0].position};
    ForEachCorner(faces, [&](const Corner& corner) { bounds.Include(corner.position); });
    ForEachCorner(faces, [&](Corner& corner) {
        corner.color = Lerp(corner.color, top, InverseLerp(bounds.min.y, bounds.max.y, corner.position.y));
    });
}

// One factor for a whole face, such as 0.9 to 1.1 for an amount of 0.1. It runs after repetition,
// so copies at different places vary differently. Alpha is kept.
void VaryBrightness(Faces& faces, float amount) {
    for (Face& face : faces) {
        const float factor =
            1.0f + RandomAt(face[0].position + face[1].position + face[2].position).Range(-amount, amount);
        for (Corner& corner : face) corner.color = (corner.color * factor).WithAlpha(corner.color.a);
    }
}

void AddBacks(Faces& faces) {
    // Walks a copy, because `push_back` on the list being walked would invalidate the loop.
    // Swapping two corners turns the winding, so the back faces the other way.
    for (Face face : Faces(faces)) {
        std::swap(face[1], face[2]);
        for (Corner& corner : face) corner.normal = -corner.normal;
        faces.push_back(face);
    }
}

/// One copy of `faces` for each placement.
Faces Placed(const Faces& faces, const std::vector<Mat4>& placements) {
    Faces copies;
    for (const Mat4& matrix : placements) {
        // The inverse transpose keeps normals upright on the surface under uneven scales: scaling
        // x by 2 turns the normal (1, 1, 0) into the direction (0.5, 1, 0). A scale of 0 has no
        // inverse.
        const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(matrix)));
        for (Face face : faces) {
            // A mirroring matrix reverses the winding; swapping two corners restores it.
            if (glm::determinant(matrix) < 0.0f) std::swap(face[1], face[2]);
            for (Corner& corner : face) {
                corner.position = Vec3(matrix * Vec4(corner.position, 1.0f));
                corner.normal = Normalized(normalMatrix * corner.normal);
            }
            copies.push_back(face);
        }
    }
    return copies;
}

// A count of 4 turns by 0, 90, 180 and 270 degrees. A count of 1 leaves the faces where they are,
// so the caller needs no special case.
std::vector<Mat4> RingPlacements(int count) {
    std::vector<Mat4> placements;
    for (int i = 0; i < count; ++i) {
        placements.push_back(ComposeMatrix(kZero, AngleAxis(360.0f * static_cast<float>(i) / count, kUp), kOne));
    }
    return placements;
}

std::vector<Mat4> RowPlacements(const Node& row) {
    row.AllowKeys({"count", "step"});
    std::vector<Mat4> placements;
    for (int i = 0; i < GetCount(row, "count", 2, 1, kMaxCopies); ++i) {
        placements.push_back(ComposeMatrix(Require<Vec3>(row, "step") * static_cast<float>(i), kIdentity, kOne));
    }
    return placements;
}

std::vector<Mat4> ScatteredPlacements(const Node& scatter) {
    scatter.AllowKeys({"count", "radius", "scale", "seed"});
    // Each copy draws its spot, turn and scale in this order. Raising the count therefore keeps
    // the earlier copies, while another draw in the loop would move them.
    RandomStream random(Get(scatter, "seed", 1u));
    const Vec2 radius = Require<Vec2>(scatter, "radius");
    const Vec2 scales = Get(scatter, "scale", Vec2(0.8f, 1.2f));
    std::vector<Mat4> placements;
    for (int i = 0; i < GetCount(scatter, "count", 1, 1, kMaxCopies); ++i) {
        const Vec2 spot = random.InsideUnitCircle() * radius;
        const Quat turn = AngleAxis(random.Range(0.0f, 360.0f), kUp);
        placements.push_back(ComposeMatrix({spot.x, 0.0f, spot.y}, turn, Vec3(random.Range(scales.x, scales.y))));
    }
    return placements;
}

std::vector<Mat4> ListedPlacements(const Node& list) {
    std::vector<Mat4> placements;
    for (const Node& item : list.Items()) {
        const Placement place = ReadValue<Placement>(item);
        placements.push_back(ComposeMatrix(place.position, AngleAxis(place.yaw, kUp), Vec3(place.scale)));
    }
    return placements;
}

// Each step repeats the result of the one before, so a row of 3, a ring of 4 and a mirror give 24
// copies. The part's own position comes first and so sets its distance from the axis of the ring.
// Changing the order changes existing models.
Faces PlaceAndRepeat(Faces faces, const Node& part) {
    const Vec3 scale = Get(part, "scale", kOne);
    if (scale.x * scale.y * scale.z == 0.0f) part.Fail("a scale cannot be 0");
    faces = Placed(faces, {ComposeMatrix(Get(part, "position", kZero), Get(part, "rotation", kIdentity), scale)});

    if (const Node* row = part.Find("row")) faces = Placed(faces, RowPlacements(*row));
    faces = Placed(faces, RingPlacements(GetCount(part, "ring", 1, 1, kMaxCopies)));
    if (Get(part, "mirror", false)) faces = Placed(faces, {Mat4(1.0f), ComposeMatrix(kZero, kIdentity, {-1, 1, 1})});
    if (const Node* scatter = part.Find("scatter")) faces = Placed(faces, ScatteredPlacements(*scatter));
    if (const Node* list = part.Find("at")) faces = Placed(faces, ListedPlacements(*list));
    return faces;
}

std::vector<Bone> ReadSkeleton(const Node& list) {
    std::vector<Bone> bones;
    for (const Node& entry : list.Items()) {
        entry.AllowKeys({"name", "position", "rotation", "count", "step"});
        const Bone first{Require<std::string>(entry, "name"), Get(entry, "position", kZero),
                         Get(entry, "rotation", kIdentity)};
        // An entry without a count is one bone with its plain name, and the loop below does not
        // run. With a count of 3, "tail" becomes tail00, tail01 and tail02, each one step farther.
        if (entry.Find("count") == nullptr) bones.push_back(first);
        for (int i = 0; i < GetCount(entry, "count", 0, 1, kMaxBones); ++i) {
            bones.push_back({fmt::format("{}{:02}", first.name, i),
                             first.position + Require<Vec3>(entry, "step") * static_cast<float>(i), first.rotation});
        }
    }
    if (bones.size() > kMaxBones) list.Fail(fmt::format("more than {} bones", kMaxBones));
    return bones;
}

// Keeps references only, so the recipes and bones have to outlive it.
class ModelBuilder {
public:
    ModelBuilder(const Recipes& recipes, const std::vector<Bone>& bones) : _recipes(recipes), _bones(bones) {}

    /// `color` and `isSmooth` are what the part inherits from its group.
    Faces Build(const Node& part, Color color, bool isSmooth, int depth) const {
        if (depth > kMaxNesting) part.Fail("the model contains itself");
        if (part.IsList()) return BuildGroup(part, color, isSmooth, depth);

        color = Get(part, "color", color);
        isSmooth = Get(part, "smooth", isSmooth);
        Faces faces = part.Find("shape") != nullptr ? BuildShape(part, color, isSmooth)
                                                    : BuildComposite(part, color, isSmooth, depth);
        // The gradient and the backs come before placing so that every copy has them; brightness
        // and bones come after, as they depend on where each copy lies.
        if (const Node* top = part.Find("top")) ShadeUpward(faces, ReadValue<Color>(*top));
        if (Get(part, "twoSided", false)) AddBacks(faces);
        faces = PlaceAndRepeat(std::move(faces), part);
        if (const Node* vary = part.Find("vary")) VaryBrightness(faces, vary->Float());
        // Uses positions in the parent's space. A group is skinned after its parts, so its own
        // bone keys replace their weights.
        Skin(faces, part);
        return faces;
    }

private:
    Faces BuildGroup(const Node& list, const Color& color, bool isSmooth, int depth) const {
        Faces faces;
        for (const Node& part : list.Items()) {
            std::ranges::copy(Build(part, color, isSmooth, depth + 1), std::back_inserter(faces));
        }
        return faces;
    }

    Faces BuildComposite(const Node& part, const Color& color, bool isSmooth, int depth) const {
        AllowKeys(part, kPartKeys, {});
        if (const Node* rough = part.Find("rough")) rough->Fail("only a shape can be rough");
        const Node* name = part.Find("model");
        if (name == nullptr) return BuildGroup(part.Require("parts"), color, isSmooth, depth);
        // The other model is built like a part, with this part's colour and smoothing as defaults.
        // Its own skeleton is not read: its bone names are looked up in the skeleton of the model
        // being built.
        const auto other = _recipes.find(name->Text());
        if (other == _recipes.end()) name->Fail(fmt::format("there is no model \"{}\"", name->Text()));
        return Build(other->second, color, isSmooth, depth + 1);
    }

    static Faces BuildShape(const Node& part, const Color& color, bool isSmooth) {
        const Node& name = part.Require("shape");
        const auto shape = std::ranges::find(Shapes(), name.Text(), &Shape::name);
        if (shape == Shapes().end()) name.Fail(fmt::format("unknown shape \"{}\"", name.Text()));
        AllowKeys(part, kPartKeys, shape->keys);

        Faces faces = shape->make(part, color);
        if (const Node* rough = part.Find("rough")) Roughen(faces, ReadValue<Vec3>(*rough));
        ComputeNormals(faces, isSmooth);
        return faces;
    }

    int FindBone(const Node& name) const {
        const auto bone = std::ranges::find(_bones, name.Text(), &Bone::name);
        if (bone == _bones.end()) name.Fail(fmt::format("the skeleton has no bone \"{}\"", name.Text()));
        return static_cast<int>(bone - _bones.begin());
    }

    // A single bone is a run of length one and gets the full weight. Without either key, the
    // corners keep the weights they have.
    void Skin(Faces& faces, const Node& part) const {
        if (const Node* name = part.Find("bone")) {
            ForEachCorner(faces, [&](Corner& corner) { Blend(corner, FindBone(*name), FindBone(*name)); });
        } else if (const Node* run = part.Find("bones")) {
            detail::RequireItemCount(*run, 2);
            const int a = FindBone(run->Items()[0]), b = FindBone(run->Items()[1]);
            // The run follows the order of the skeleton, whichever end the recipe names first.
            ForEachCorner(faces, [&](Corner& corner) { Blend(corner, std::min(a, b), std::max(a, b)); });
        }
    }

    /// Shares a corner among the three nearest bones of a run, with the weights of a quadratic B-spline.
    void Blend(Corner& corner, int first, int last) const {
        // Position along the run as a fractional bone index, taken from the nearest point on the
        // lines between neighbours: 2.25 is a quarter of the way from bone 2 to bone 3.
        float along = static_cast<float>(first);
        float nearest = std::numeric_limits<float>::max();
        for (int bone = first; bone < last; ++bone) {
            const Vec3 &a = _bones[bone].position, &b = _bones[bone + 1].position;
            const float t = InverseLerp(0.0f, SquaredLength(b - a), Dot(corner.position - a, b - a));
            if (const float distance = Distance(corner.position, Lerp(a, b, t)); distance < nearest) {
                nearest = distance;
                along = static_cast<float>(bone) + t;
            }
        }

        const int middle = static_cast<int>(std::lround(along));
        const float t = along - static_cast<float>(middle);
        // At the ends of the run the blend is linear, so that the last bone alone holds what lies beyond it.
        const bool isEnd = middle == first || middle == last;
        // In a run from 0 to 3, along = 1.25 gives middle 1 and t = 0.25, so the weights are
        // 0.03125 before, 0.28125 after and 0.6875 for the middle. Near the end, 0.25 gives 0.75
        // and 0.25. Both forms give one half each midway between bones, so they join without a
        // jump.
        const float before = isEnd ? std::max(-t, 0.0f) : 0.5f * (0.5f - t) * (0.5f - t);
        const float after = isEnd ? std::max(t, 0.0f) : 0.5f * (0.5f + t) * (0.5f + t);
        // A slot without weight names bone 0, so no index before or after the run is stored.
        const auto bone = [](int index, float weight) { return static_cast<std::uint8_t>(weight > 0.0f ? index : 0); };
        corner.weights = {1.0f - before - after, before, after, 0.0f};
        corner.bones = {bone(middle, 1.0f), bone(middle - 1, before), bone(middle + 1, after), 0};
    }

    const Recipes& _recipes;
    const std::vector<Bone>& _bones;
};

}  // namespace

Model BuildModel(const Node& recipe, const Recipes& recipes) {
    Model model;
    // Only a map can have keys; a recipe may also be a plain list of parts.
    if (const Node* skeleton = recipe.IsMap() ? recipe.Find("skeleton") : nullptr)
        model.bones = ReadSkeleton(*skeleton);
    model.faces = ModelBuilder(recipes, model.bones).Build(recipe, kWhite, false, 0);
    if (model.faces.empty()) recipe.Fail("the model is empty");
    return model;
}

}  // namespace assetgen
