/*
 * Lays out, draws and hit-tests one canvas through a single recursive walk, so that the three
 * agree on order and on what belongs to it. A `UiState` with tint, clip and blocking flag is
 * folded from the top of the hierarchy down to the canvas, then extended child by child. Each
 * caller passes a test that cuts off branches it has no use for: drawing goes by alpha, pointer
 * hits by the blocking flag. Rectangles must have been arranged before bounds, hits or painting
 * read them.
 */
#include "engine/ui/Canvas.h"

#include "engine/Engine.h"
#include "engine/scene/ForEachComponent.h"
#include "engine/ui/Graphic.h"

namespace engine {
namespace {

struct CanvasMaterials {
    Material pictures{"UI"};
    Material shapes{"UIDistanceField"};
};

struct OverlayMaterials : CanvasMaterials {
    OverlayMaterials() {
        for (Material* material : {&pictures, &shapes}) {
            material->state.queue = Queue::Overlay;
            material->state.depthTest = false;
        }
    }
};

bool IsShown(const UiState& state) {
    return state.tint.a > 0.0f;
}

bool IsSolid(const UiState& state) {
    return state.blocksRaycasts;
}

// A disabled element is passed over here, so it neither changes the state of what lies below nor
// gets visited itself.
template <class Visit>
void ForEachElement(const Transform& transform, Visit visit) {
    ForEachComponent<UiElement>(transform.GetObject(), [&](UiElement& element) {
        if (element.IsEnabled()) visit(element);
    });
}

// The state is taken by value, so what one child changes does not leak into its siblings.
UiState Modified(UiState state, const Transform& transform) {
    ForEachElement(transform, [&](const UiElement& element) { element.Modify(state); });
    return state;
}

// The recursion reaches the top before anything is modified, so ancestors apply first and
// `transform` last. A nested canvas thereby still fades with a group above its parent canvas.
UiState StateAt(const Transform* transform) {
    return transform != nullptr ? Modified(StateAt(transform->Parent()), *transform) : UiState();
}

// Whether the canvas is enabled plays no part: the content of a disabled nested canvas is not
// taken over by the outer one.
bool IsCanvas(const Transform& transform) {
    const auto isCanvas = [](const auto& component) { return &component->GetClass() == &ClassOf<Canvas>(); };
    return std::ranges::any_of(transform.GetObject().Components(), isCanvas);
}

/// Visits the elements at and below `transform` in drawing order, leaving out every branch whose state is not `wanted`.
template <class Wanted, class Visit>
void Walk(const Transform& transform, const UiState& state, const Wanted& wanted, const Visit& visit) {
    if (!wanted(state)) return;
    // An object's own elements come before its children, and children come in sibling order, so
    // later siblings are drawn on top. The state passed already includes the object's own
    // modifiers.
    ForEachElement(transform, [&](UiElement& element) { visit(element, state); });
    for (const Transform* child : transform.Children()) {
        // The object's own active flag is enough, since the walk has come down through its
        // ancestors. `IsCanvas` is asked of children and not of the starting object, which is
        // itself a canvas.
        if (child->GetObject().IsActiveSelf() && !IsCanvas(*child))
            Walk(*child, Modified(state, *child), wanted, visit);
    }
}

template <class Visit>
void WalkGraphics(const Transform& root, bool (*wanted)(const UiState&), const Visit& visit) {
    Walk(root, StateAt(&root), wanted, [&](const UiElement& element, const UiState& state) {
        if (const auto* graphic = dynamic_cast<const Graphic*>(&element)) visit(*graphic, state);
    });
}

template <class Wanted>
void ArrangeWhere(const Transform& root, const Wanted& wanted) {
    Walk(root, StateAt(&root), wanted, [](UiElement& element, const UiState&) { element.Arrange(); });
}

/// The rectangle that clips a graphic, in the graphic's own space.
std::optional<Rect> ClipOf(const Graphic& graphic, const UiState& state) {
    if (state.clip == nullptr) return std::nullopt;
    const auto convert = [&](const Vec2& corner) {
        const Vec3 world = state.clip->GetTransform().TransformPoint(Vec3(corner, 0.0f));
        return Vec2(graphic.GetTransform().InverseTransformPoint(world));
    };
    const Rect clip = state.clip->GetRect();
    const Vec2 a = convert(clip.min);
    const Vec2 b = convert(clip.max);
    // Mirroring can swap the corners, so they are sorted again: a clip from (0, 0) to (100, 50),
    // seen from a graphic flipped in x, converts to (0, 0) and (-100, 50) and becomes (-100, 0) to
    // (0, 50).
    return Rect{glm::min(a, b), glm::max(a, b)};
}

std::optional<Vec3> HitPoint(const Graphic& graphic, const UiState& state, const PointerEvent& event) {
    const std::optional<Vec2> point = graphic.IsRaycastTarget() ? graphic.Project(event.ray) : std::nullopt;
    if (!point) return std::nullopt;
    const Vec3 scale = glm::abs(graphic.GetTransform().WorldScale());
    // A graphic flattened along either axis has no area to hit, and the division below needs a
    // scale other than 0.
    if (scale.x * scale.y == 0.0f) return std::nullopt;

    // The radius is brought into local units: 0.02 at a scale of 0.001 widens the rectangle by 20.
    // Clipping comes afterwards, so the margin cannot reach past the clip's edge.
    Rect area = graphic.GetRect().Grown(event.radius / scale.x);
    if (const std::optional<Rect> clip = ClipOf(graphic, state)) area = area.Intersected(*clip);
    if (!area.Contains(*point) || !graphic.IsSolidAt(*point)) return std::nullopt;
    return graphic.GetTransform().TransformPoint(Vec3(*point, 0.0f));
}

}  // namespace

void Canvas::Describe(Schema<Canvas>& schema) {
    schema.Base<Renderer>().Field("alwaysOnTop", &Canvas::_alwaysOnTop);
}

void Canvas::Arrange() {
    ArrangeWhere(GetTransform(), [](const UiState&) { return true; });
}

Bounds Canvas::WorldBounds() const {
    // Starting from the canvas's own position gives a canvas that shows nothing an empty box
    // there.
    Bounds bounds{GetTransform().Position(), GetTransform().Position()};
    WalkGraphics(GetTransform(), IsShown, [&](const Graphic& graphic, const UiState& state) {
        // A clipped graphic counts as its whole clip rectangle, so content scrolled far outside
        // does not stretch the bounds.
        const UiElement& frame = state.clip != nullptr ? *state.clip : graphic;
        const Rect rect = frame.GetRect();
        const Bounds box =
            Bounds{Vec3(rect.min, 0.0f), Vec3(rect.max, 0.0f)}.Transformed(frame.GetTransform().Matrix());
        bounds.Include(box.min);
        bounds.Include(box.max);
    });
    return bounds;
}

std::vector<Vec3> Canvas::ShownCorners() const {
    std::vector<Vec3> corners;
    WalkGraphics(GetTransform(), IsShown, [&](const Graphic& graphic, const UiState& state) {
        const UiElement& frame = state.clip != nullptr ? *state.clip : graphic;
        const Rect rect = frame.GetRect();
        for (const Vec2& corner : {rect.min, Vec2(rect.max.x, rect.min.y), rect.max, Vec2(rect.min.x, rect.max.y)}) {
            corners.push_back(frame.GetTransform().TransformPoint(Vec3(corner, 0.0f)));
        }
    });
    return corners;
}

void Canvas::Raycast(const PointerEvent& event, std::vector<RaycastResult>& results) {
    // `results` may already hold hits from elsewhere; the reversal and the shared distance below
    // must touch just the ones added here.
    const std::size_t first = results.size();
    float nearest = event.maxDistance;
    WalkGraphics(GetTransform(), IsSolid, [&](const Graphic& graphic, const UiState& state) {
        const std::optional<Vec3> point = HitPoint(graphic, state, event);
        if (!point || Distance(*point, event.ray.origin) > event.maxDistance) return;
        nearest = std::min(nearest, Distance(*point, event.ray.origin));
        // The distance of 0 is a placeholder until the nearest one is known after the walk.
        results.push_back(
            {&graphic.GetObject(), this, 0.0f, *point, -graphic.GetTransform().Forward(), SortingOrder()});
    });

    // What is drawn last is hit first. One distance for all keeps rounding from changing that order.
    const std::span<RaycastResult> hits = std::span(results).subspan(first);
    std::ranges::reverse(hits);
    for (RaycastResult& hit : hits) hit.distance = nearest;
}

void Canvas::OnEnable() {
    Renderer::OnEnable();
    StartCasting();
    // UI events run before `LateUpdate` in a frame, so without this a pointer could meet
    // rectangles not yet laid out.
    Arrange();
}

void Canvas::LateUpdate() {
    // A branch at alpha 0 that still blocks the pointer needs current rectangles for `Raycast`.
    // One that is neither shown nor solid is skipped until a later frame finds it otherwise.
    ArrangeWhere(GetTransform(), [](const UiState& state) { return IsShown(state) || IsSolid(state); });
}

void Canvas::OnDisable() {
    Renderer::OnDisable();
    StopCasting();
}

void Canvas::Submit(DrawList& list) {
    _painter.Clear();
    WalkGraphics(GetTransform(), IsShown, [&](const Graphic& graphic, const UiState& state) {
        // Must come before `Paint`, which draws in the graphic's own space; the clip is given in
        // that space too.
        _painter.Place(graphic.GetTransform().Matrix(), state.tint, ClipOf(graphic, state));
        graphic.Paint(_painter);
    });
    const CanvasMaterials& materials = _alwaysOnTop ? Service<OverlayMaterials>() : Service<CanvasMaterials>();
    _painter.Submit(list, materials.pictures, materials.shapes, Tint());
}

}  // namespace engine
