/*
 * Judges what the main camera sees of the loaded scenes and returns a sentence about the first
 * thing found wrong. The checks of screens and effects work by geometry: corners are projected to
 * pixels, wrapped in a convex hull and compared with the view or with each other. The checks of
 * the ring and the snake work by pictures: the view is captured, the renderers in question are
 * switched off, it is captured again, and the difference shows where they were seen. Without a
 * main camera each check finds nothing wrong.
 */
#include "replay/ViewChecks.h"

#include <fmt/core.h>

#include "engine/Engine.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/platform/Offscreen.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerInputModule.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace replay::view_checks {
namespace {

/// Of the view's size: a corner this far outside still counts as inside.
constexpr float kSlack = 0.002f;
/// In pixels: shapes that meet by less than this do not overlap.
constexpr float kLeastOverlap = 4.0f;
/// Screens further away than this are scenery, too small to read.
constexpr float kFarthestScreen = 25.0f;
/// Half the side of the square of pixels compared around a probed point.
constexpr int kProbeRadius = 2;
/// A pixel whose colour moves by more than this when the snake is left out was the snake's.
constexpr float kColourChange = 0.08f;

using Polygon = std::vector<Vec2>;

/// A screen as the view shows it: its outline in pixels, and how near its nearest point is.
struct Shown {
    // Left null by Project, as is the default of isOnTop; ShownScreens fills in both. The object
    // is borrowed, so a Shown must not outlive the scene it came from.
    const Object* object = nullptr;
    Polygon outline;
    // The smallest z that WorldToViewport gave for a corner, so a depth and not a pixel measure.
    // It is compared with kFarthestScreen and with the depth of particles.
    float nearest = 0.0f;
    bool isOnTop = false;
};

// Positive when the way from o over a to b turns counterclockwise with y upwards, zero when the
// three lie on a line. For (0,0), (1,0), (1,1) it is 1.
float Cross(const Vec2& o, const Vec2& a, const Vec2& b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Builds the lower chain from left to right, then the upper one back again, dropping each point
// that does not make a left turn. Points on a straight edge go as well, so corners that all lie on
// one line shrink to two points, which Overlap takes for no shape at all.
Polygon ConvexHull(Polygon points) {
    std::ranges::sort(points, [](const Vec2& a, const Vec2& b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    if (points.size() < 3) return points;
    Polygon hull(2 * points.size());
    std::size_t count = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        while (count >= 2 && Cross(hull[count - 2], hull[count - 1], points[i]) <= 0.0f) --count;
        hull[count++] = points[i];
    }
    // The last sorted point already ends the lower chain, so this starts with the one before it.
    // The bound of count + 1 keeps the upper chain from popping points of the finished lower one.
    for (std::size_t i = points.size() - 1, lower = count + 1; i > 0; --i) {
        while (count >= lower && Cross(hull[count - 2], hull[count - 1], points[i - 1]) <= 0.0f) --count;
        hull[count++] = points[i - 1];
    }
    // The upper chain ends on the point that the lower one began with, so the repeated point is
    // cut off.
    hull.resize(count - 1);
    return hull;
}

/// Whether two convex outlines overlap by more than `kLeastOverlap` along every axis that could part them.
bool Overlap(const Polygon& a, const Polygon& b) {
    // A point or a line has no area and overlaps nothing, for instance a screen seen exactly
    // edge-on.
    if (a.size() < 3 || b.size() < 3) return false;
    // Two convex shapes are apart exactly when the normal of an edge of one of them parts them, so
    // the edges of both must be tried.
    for (const Polygon* outline : {&a, &b}) {
        for (std::size_t i = 0; i < outline->size(); ++i) {
            const Vec2 edge = (*outline)[(i + 1) % outline->size()] - (*outline)[i];
            // Too short to give a direction, and a length of zero would divide by zero below.
            if (glm::length(edge) < 1e-3f) continue;
            // Unit length keeps the spans in pixels, so that they can be compared with
            // kLeastOverlap.
            const Vec2 axis = Vec2(-edge.y, edge.x) / glm::length(edge);
            const auto span = [&](const Polygon& polygon) {
                Vec2 range(std::numeric_limits<float>::max(), std::numeric_limits<float>::lowest());
                for (const Vec2& point : polygon) {
                    const float along = glm::dot(point, axis);
                    range = {std::min(range.x, along), std::max(range.y, along)};
                }
                return range;
            };
            const Vec2 first = span(a);
            const Vec2 second = span(b);
            // Spans of 0 to 100 and 97 to 200 share 3 pixels, less than 4, so this axis parts the
            // shapes. One such axis is enough.
            if (std::min(first.y, second.y) - std::max(first.x, second.x) < kLeastOverlap) return false;
        }
    }
    return true;
}

Vec2 Pixels() {
    return Vec2(Graphics::Get().ScreenSize());
}

/// Null when any of the points lies behind the eye.
std::optional<Shown> Project(const Camera& camera, const std::vector<Vec3>& corners) {
    if (corners.empty()) return std::nullopt;
    Shown shown{.nearest = std::numeric_limits<float>::max()};
    Polygon points;
    for (const Vec3& corner : corners) {
        const Vec3 seen = camera.WorldToViewport(corner);
        // One corner at or before the near plane rejects the whole shape, as its projection would
        // have no usable place in the view; nothing is clipped. Callers read the null differently:
        // ScreensOutOfViewAtAClick takes it for out of view, ShownScreens for not shown.
        if (seen.z <= camera.NearClip()) return std::nullopt;
        points.push_back(Vec2(seen) * Pixels());
        shown.nearest = std::min(shown.nearest, seen.z);
    }
    shown.outline = ConvexHull(std::move(points));
    return shown;
}

bool IsWithinView(const Polygon& outline) {
    // In a view 1000 pixels wide, a corner may stand 2 pixels outside at either side.
    const Vec2 slack = Pixels() * kSlack;
    return std::ranges::all_of(outline, [&](const Vec2& point) {
        return glm::all(glm::greaterThanEqual(point, -slack)) && glm::all(glm::lessThanEqual(point, Pixels() + slack));
    });
}

bool MeetsView(const Polygon& outline) {
    // Overlap's threshold holds here too: an outline that reaches less than 4 pixels into the view
    // does not meet it.
    return Overlap(outline, {Vec2(0.0f), Vec2(Pixels().x, 0.0f), Pixels(), Vec2(0.0f, Pixels().y)});
}

bool IsOutermost(const Canvas& canvas) {
    const Transform* parent = canvas.GetTransform().Parent();
    // The search begins at the parent so that the canvas does not find itself.
    return parent == nullptr || !parent->GetObject().GetComponentInParents<Canvas>();
}

/// A canvas with every canvas inside it.
std::vector<Vec3> CornersOf(const Canvas& outermost) {
    std::vector<Vec3> corners;
    for (const Ref<Canvas>& canvas : outermost.GetObject().GetComponentsInChildren<Canvas>()) {
        // When every canvas is disabled the list stays empty, which Project answers with null.
        if (!canvas->IsEnabled()) continue;
        const std::vector<Vec3> own = canvas->ShownCorners();
        corners.insert(corners.end(), own.begin(), own.end());
    }
    return corners;
}

bool HasButtonToPress(const Canvas& canvas) {
    return std::ranges::any_of(canvas.GetObject().GetComponentsInChildren<Button>(), [](const Ref<Button>& button) {
        return button->IsEnabled() && button->IsInteractable();
    });
}

bool ShowsText(const Canvas& canvas) {
    return std::ranges::any_of(canvas.GetObject().GetComponentsInChildren<Text>(),
                               [](const Ref<Text>& text) { return text->IsEnabled() && !text->GetText().empty(); });
}

template <class T>
std::vector<Ref<T>> Everywhere() {
    std::vector<Ref<T>> found;
    for (const auto& scene : Scenes::Get().Loaded()) {
        for (Transform* root : scene->Roots()) {
            // Skips the whole tree below an inactive root.
            if (!root->GetObject().IsActive()) continue;
            for (Ref<T>& component : root->GetObject().GetComponentsInChildren<T>()) found.push_back(component);
        }
    }
    return found;
}

std::vector<Shown> ShownScreens(const Camera& camera) {
    std::vector<Shown> screens;
    for (const Ref<Canvas>& canvas : Everywhere<Canvas>()) {
        // Inner canvases are left out here because CornersOf measures them with their outermost
        // one; listed by themselves they would overlap their own parent.
        if (!canvas->IsEnabled() || !IsOutermost(*canvas)) continue;
        std::optional<Shown> shown = Project(camera, CornersOf(*canvas));
        if (!shown || !MeetsView(shown->outline) || shown->nearest > kFarthestScreen) continue;
        // A pointer's ring, a marker or an icon is no screen.
        if (!ShowsText(*canvas)) continue;
        shown->object = &canvas->GetObject();
        shown->isOnTop = canvas->IsAlwaysOnTop();
        screens.push_back(std::move(*shown));
    }
    return screens;
}

/// How much of a small square about a point of the view changes between two pictures.
float Change(const Texture& before, const Texture& after, const Vec2& place) {
    // Place is a fraction of the view: (0.5, 0.5) in a picture of 1280 by 720 is pixel (640, 360),
    // and the square runs from 638 to 642 and from 358 to 362.
    const glm::ivec2 centre(place * Vec2(before.Width(), before.Height()));
    float most = 0.0f;
    for (int y = centre.y - kProbeRadius; y <= centre.y + kProbeRadius; ++y) {
        for (int x = centre.x - kProbeRadius; x <= centre.x + kProbeRadius; ++x) {
            // Pixels beyond the picture's edge are passed over, so a place far outside the view
            // gives a change of 0.
            if (x < 0 || y < 0 || x >= before.Width() || y >= before.Height()) continue;
            const Color a = before.PixelAt(x, y);
            const Color b = after.PixelAt(x, y);
            // The largest move of a single channel counts, not a sum or a mean, so one changed
            // pixel in the square is enough.
            most = std::max(most, std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}));
        }
    }
    return most;
}

const Transform* ChildNamed(const Transform& parent, std::string_view name) {
    for (const Transform* child : parent.Children()) {
        if (child->GetObject().Name() == name) return child;
    }
    return nullptr;
}

/// The snake's skin: whatever the rig draws below an object that carries its mesh.
std::vector<Ref<Renderer>> SnakeSkin(const Transform& rig) {
    std::vector<Ref<Renderer>> skin;
    for (const Ref<Renderer>& renderer : rig.GetObject().GetComponentsInChildren<Renderer>()) {
        const Transform* above = &renderer->GetTransform();
        // The climb is all in the loop's head. It ends at the nearest object named "Display", the
        // renderer's own included, or at null when there is none above.
        for (; above != nullptr && above->GetObject().Name() != "Display"; above = above->Parent()) {
        }
        if (above != nullptr && renderer->IsEnabled()) skin.push_back(renderer);
    }
    return skin;
}

const PointerEvent* CurrentPointer() {
    const Ref<EventSystem> events = EventSystem::Current();
    const auto* module = events ? events->GetObject().GetComponent<PointerInputModule>().Get() : nullptr;
    // Null without a current event system or without a pointer module on it; the callers then
    // treat the pointer as being on nothing.
    return module != nullptr ? module->CurrentEventData() : nullptr;
}

/// Whether any pixel of the view differs between two pictures of it.
bool Differ(const Texture& before, const Texture& after) {
    for (int y = 0; y < before.Height(); ++y) {
        for (int x = 0; x < before.Width(); ++x) {
            const Color a = before.PixelAt(x, y);
            const Color b = after.PixelAt(x, y);
            // Small differences up to the threshold are ignored, and the first larger one settles
            // the answer. Both pictures must have the same size, since the bounds come from the
            // first.
            if (std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) > kColourChange) return true;
        }
    }
    return false;
}

}  // namespace

std::optional<std::string> ScreensOutOfViewAtAClick(bool hasTurnedAway) {
    const Camera* camera = Camera::Main();
    if (camera == nullptr) return std::nullopt;
    const auto isOutOfView = [&](const Canvas& canvas) {
        const std::optional<Shown> shown = Project(*camera, CornersOf(canvas));
        return !shown || !IsWithinView(shown->outline);
    };

    const PointerEvent* pointer = CurrentPointer();
    const Canvas* pointed = nullptr;
    if (pointer != nullptr && pointer->currentRaycast.object) {
        // Null when the ray was answered by something other than a canvas; then no screen counts
        // as pointed at.
        pointed = dynamic_cast<const Canvas*>(pointer->currentRaycast.raycaster.Get());
        // The ray may have hit an inner canvas, but the screen is judged as a whole. IsOutermost
        // is false only where there is a parent, so Parent() can be followed here.
        while (pointed != nullptr && !IsOutermost(*pointed)) {
            pointed = pointed->GetTransform().Parent()->GetObject().GetComponentInParents<Canvas>().Get();
        }
        if (pointed != nullptr && isOutOfView(*pointed)) {
            return fmt::format("the screen {} is not wholly in view as {} is clicked", pointed->GetObject().Path(),
                               pointer->currentRaycast.object->Path());
        }
    }

    // Turning away excuses only the other screens; the one being clicked has been checked above
    // regardless.
    if (hasTurnedAway) return std::nullopt;
    for (const Ref<Canvas>& canvas : Everywhere<Canvas>()) {
        if (canvas.Get() == pointed || !canvas->IsEnabled() || !IsOutermost(*canvas)) continue;
        const std::vector<Vec3> corners = CornersOf(*canvas);
        // One near corner makes the screen near. This is the straight distance from the eye,
        // unlike the view depth in ShownScreens, so it also works for screens beside or behind the
        // camera.
        const bool isNear = std::ranges::any_of(corners, [&](const Vec3& corner) {
            return Distance(corner, camera->GetTransform().Position()) < kFarthestScreen;
        });
        if (corners.empty() || !isNear || !HasButtonToPress(*canvas) || !isOutOfView(*canvas)) continue;
        return fmt::format("the screen {}, which has a button to press, is not wholly in view at a click",
                           canvas->GetObject().Path());
    }
    return std::nullopt;
}

std::optional<std::string> ScreensInTheWay() {
    const Camera* camera = Camera::Main();
    if (camera == nullptr) return std::nullopt;
    const std::vector<Shown> screens = ShownScreens(*camera);
    for (std::size_t i = 0; i < screens.size(); ++i) {
        // Starting after i looks at each pair once and never compares a screen with itself.
        for (std::size_t j = i + 1; j < screens.size(); ++j) {
            if (Overlap(screens[i].outline, screens[j].outline)) {
                return fmt::format("the screens {} and {} overlap in the view", screens[i].object->Path(),
                                   screens[j].object->Path());
            }
        }
    }
    std::optional<std::string> found;
    for (const Ref<ParticleSystem>& effect : Everywhere<ParticleSystem>()) {
        if (!effect->IsEnabled() || effect->ParticleCount() == 0) continue;
        effect->ForEachParticle([&](const Vec3& position, float size) {
            // Each particle is taken as a square that faces the camera, with size as its side,
            // hence half of it in each direction from the centre.
            const Vec3 up = camera->GetTransform().Up() * (0.5f * size);
            const Vec3 right = camera->GetTransform().Right() * (0.5f * size);
            const std::optional<Shown> quad = Project(
                *camera, {position - up - right, position - up + right, position + up + right, position + up - right});
            // The walk over the particles cannot be broken off from in here, so once something is
            // found the remaining calls just return. A particle that reaches behind the near plane
            // is left out.
            if (found || !quad) return;
            for (const Shown& screen : screens) {
                // A screen that is always on top cannot be covered. For the others the particle
                // must be nearer than the screen's nearest point: with the screen at 3.0, one at
                // 2.5 counts and one at 3.2 does not.
                if (screen.isOnTop || quad->nearest >= screen.nearest || !Overlap(quad->outline, screen.outline))
                    continue;
                found = fmt::format("the effect {} is drawn over the screen {}", effect->GetObject().Path(),
                                    screen.object->Path());
                return;
            }
        });
        if (found) break;
    }
    return found;
}

std::optional<std::string> RingHiddenOnAScreen(Offscreen& offscreen) {
    const Camera* camera = Camera::Main();
    const Transform* rig = camera != nullptr ? camera->GetTransform().Parent() : nullptr;
    // The ring is looked for beside the camera, among the direct children of the camera's parent.
    const Transform* ring = rig != nullptr ? ChildNamed(*rig, "Reticle") : nullptr;
    const PointerEvent* pointer = CurrentPointer();
    if (ring == nullptr || !ring->GetObject().IsActive() || pointer == nullptr || !pointer->currentRaycast.object ||
        !dynamic_cast<const Canvas*>(pointer->currentRaycast.raycaster.Get())) {
        return std::nullopt;
    }
    // Only the renderers that are on now are remembered, so that switching them back on does not
    // show any that were off before.
    std::vector<Ref<Renderer>> shown;
    for (const Ref<Renderer>& renderer : ring->GetObject().GetComponentsInChildren<Renderer>()) {
        if (renderer->IsEnabled()) shown.push_back(renderer);
    }
    // With nothing to switch off, the two pictures would be alike and the ring would be reported
    // as hidden.
    if (shown.empty()) return std::nullopt;

    const std::unique_ptr<Texture> withRing = offscreen.Capture();
    // The ring has to be the only difference between the two pictures, so nothing else may change
    // between the captures, and the renderers go back on before any return.
    for (const Ref<Renderer>& renderer : shown) renderer->SetEnabled(false);
    const std::unique_ptr<Texture> without = offscreen.Capture();
    for (const Ref<Renderer>& renderer : shown) renderer->SetEnabled(true);
    // One changed pixel anywhere proves that the ring is seen, so a ring that is partly covered
    // passes.
    if (Differ(*withRing, *without)) return std::nullopt;
    return fmt::format("the ring is hidden on the screen as {} is clicked", pointer->currentRaycast.object->Path());
}

std::optional<std::string> AimHiddenBySnake(Offscreen& offscreen, const Vec3& aimedAt) {
    const Camera* camera = Camera::Main();
    const Transform* rig = camera != nullptr ? camera->GetTransform().Parent() : nullptr;
    if (rig == nullptr) return std::nullopt;
    const std::vector<Ref<Renderer>> skin = SnakeSkin(*rig);
    // Without a visible skin nothing can be hidden, and the two captures are saved.
    if (skin.empty()) return std::nullopt;

    const std::unique_ptr<Texture> withSnake = offscreen.Capture();
    for (const Ref<Renderer>& renderer : skin) renderer->SetEnabled(false);
    const std::unique_ptr<Texture> without = offscreen.Capture();
    // Restored before the probing, so that the early return below leaves the snake as it was.
    for (const Ref<Renderer>& renderer : skin) renderer->SetEnabled(true);

    std::vector<std::pair<const char*, Vec3>> probes{{"the point aimed at", aimedAt}};
    // The ring is probed second and only if the rig has one; the point aimed at is named first
    // when both are hidden.
    if (const Transform* ring = ChildNamed(*rig, "Reticle")) probes.emplace_back("the ring", ring->Position());
    for (const auto& [what, point] : probes) {
        const Vec3 seen = camera->WorldToViewport(point);
        // A point behind the eye is reported as hidden too, and is tested first because its place
        // in the picture would mean nothing. Otherwise the snake was there if its absence changes
        // the pixels: a channel going from 0.50 to 0.60 moves by more than 0.08, one going to 0.55
        // does not.
        if (seen.z <= 0.0f || Change(*withSnake, *without, Vec2(seen)) > kColourChange) {
            return fmt::format("the snake hides {}", what);
        }
    }
    return std::nullopt;
}

}  // namespace replay::view_checks
