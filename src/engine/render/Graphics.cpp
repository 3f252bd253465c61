/*
 * Draws a picture by taking the cameras in order, gathering what each one sees into a draw list
 * and handing that list to the device. Run drops the lines and screen images at input, so they
 * last through repeated pictures within one frame, and calls DrawNow at the draw phase if one was
 * requested. Render culls, lets the visible renderers prepare and then has them submit, while
 * Execute is the one way out for finished lists and keeps the counts. Because a handler may render
 * another camera before the outer one is done, working memory is kept per nesting depth.
 */
#include "engine/render/Graphics.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {

// Both are defined here because the header only declares Mesh, and destroying the unique_ptr needs
// the whole type.
Graphics::Graphics() = default;
Graphics::~Graphics() = default;

void Graphics::Run(Phase phase) {
    if (phase == Phase::Input) {
        _screenImages.clear();
        _lines.clear();
    }
    if (phase == Phase::Draw && std::exchange(_isDrawRequested, false)) DrawNow();
}

DrawStats Graphics::DrawNow() {
    _stats = {};
    // The destructor puts the placements back even if drawing leaves by an exception.
    struct Placed {
        const std::vector<DrawnPlacement*>& placements;
        explicit Placed(const std::vector<DrawnPlacement*>& all) : placements(all) {
            for (DrawnPlacement* placement : placements) placement->BeginDraw();
        }
        ~Placed() {
            for (DrawnPlacement* placement : placements) placement->EndDraw();
        }
    } placed(_placements);

    // A camera with a background paints over all that came before it.
    const auto cover = std::find_if(_cameras.rbegin(), _cameras.rend(), [](const Camera* camera) {
        return camera->Target() == nullptr && camera->GetBackground() != Background::Keep;
    });
    std::size_t firstShown = 0;
    if (cover != _cameras.rend()) {
        // Turns the reverse iterator into an index: with four cameras and the cover at index 2,
        // rend - cover is 3, so firstShown is 2. Cameras before it are skipped unless they draw
        // into a texture.
        firstShown = _cameras.rend() - cover - 1;
    } else {
        _flatList.Begin({});
        Execute(_flatList, {.clearColor = kBlack});
    }

    // By index, because a handler may switch cameras on or off.
    for (std::size_t i = 0; i < _cameras.size(); ++i) {
        if (i >= firstShown || _cameras[i]->Target() != nullptr) Render(*_cameras[i]);
    }
    DrawScreenImages();
    return _stats;
}

void Graphics::Render(Camera& camera) {
    // A camera already in its turn is not entered again, which ends cycles of cameras that render
    // each other.
    if (std::ranges::find(_rendering, &camera) != _rendering.end()) return;
    // The nesting depth picks the workspace: the outer camera uses 0, one rendered from its
    // handlers uses 1. A deque keeps the outer references valid when another workspace is
    // appended, which a vector would not.
    if (_workspaces.size() == _rendering.size()) _workspaces.emplace_back();
    auto& [visible, list] = _workspaces[_rendering.size()];
    _rendering.push_back(&camera);

    const View view = camera.GetView();
    const Frustum frustum(view.worldToClip);
    visible.clear();
    for (Renderer* renderer : _renderers) {
        if (!camera.CullingMask().Has(renderer->GetObject().Layer())) continue;
        const Bounds bounds = renderer->WorldBounds();
        if (frustum.Meets(bounds)) visible.push_back({renderer, bounds.Center()});
    }

    // All of these come first: a camera rendered by one of them would rewrite the meshes of earlier draws.
    for (const Visible& seen : visible) {
        Guarded(&seen.renderer->GetObject(), [&] { seen.renderer->OnWillRender(camera); });
    }

    list.Begin(view);
    const Material* sky = camera.GetBackground() == Background::Sky ? Environment::Get().skybox.get() : nullptr;
    if (sky != nullptr) list.AddFullView(*sky);
    for (const Visible& seen : visible) {
        list.BeginGroup(seen.renderer->SortingOrder(), seen.center);
        Guarded(&seen.renderer->GetObject(), [&] { seen.renderer->Submit(list); });
    }
    // No renderer can have a higher sorting order than this group, which takes the lines and
    // whatever OnPostRender adds.
    list.BeginGroup(std::numeric_limits<int>::max(), view.position);
    if (&camera == Camera::Main()) SubmitLines(list);
    Guarded(&camera.GetObject(), [&] { camera.OnPostRender(list); });
    _rendering.pop_back();

    Pass pass{.target = camera.Target().get()};
    if (camera.GetBackground() != Background::Keep) pass.clearColor = camera.BackgroundColor();
    Execute(list, pass);
}

void Graphics::DrawOnScreen(Asset<Texture> texture, const Mat4& toPixels, const Color& color) {
    _screenImages.push_back({std::move(texture), toPixels, color});
}

void Graphics::DrawLine(const Vec3& from, const Vec3& to, const Color& color, float width) {
    _lines.push_back({from, to, color, width});
}

void Graphics::SubmitLines(DrawList& list) {
    if (_lines.empty()) return;
    if (_lineMesh == nullptr) _lineMesh = std::make_unique<Mesh>();
    _lineMesh->Clear();
    for (const Line& line : _lines) {
        const Vec3 middle = 0.5f * (line.from + line.to);
        const Vec3 toEye = Normalized(list.GetView().position - middle);
        Vec3 side = Cross(line.to - line.from, toEye);
        // The cross product vanishes when the line has no length or points straight at the eye.
        // Any direction across the view will do then, and kRight serves when the eye is also
        // straight above or below.
        if (Approximately(side, kZero)) side = Cross(toEye, kUp);
        if (Approximately(side, kZero)) side = kRight;
        side = Normalized(side) * (0.5f * line.width);
        // Both faces, since a ribbon seen from behind would otherwise vanish.
        const auto corner = [&](const Vec3& point) {
            return Vertex{.position = point, .normal = toEye, .color = line.color};
        };
        _lineMesh->AddQuad(corner(line.from + side), corner(line.to + side), corner(line.to - side),
                           corner(line.from - side));
        _lineMesh->AddQuad(corner(line.from - side), corner(line.to - side), corner(line.to + side),
                           corner(line.from + side));
    }
    list.Add({.mesh = _lineMesh.get(), .material = Material::Plain("Unlit").get()});
}

void Graphics::DrawScreenImages() {
    if (_screenImages.empty()) return;
    const Vec2 size = _screenSize;
    // The quad spans -0.5 to 0.5 with y up, the unit square 0 to 1 with y down: the quad's top
    // left (-0.5, 0.5) becomes (0, 0) and its bottom right (0.5, -0.5) becomes (1, 1).
    const Mat4 quadToUnitSquare = ComposeMatrix({0.5f, 0.5f, 0.0f}, kIdentity, {1.0f, -1.0f, 1.0f});
    _flatList.Begin({.worldToClip = glm::ortho(0.0f, size.x, size.y, 0.0f)});
    for (const ScreenImage& image : _screenImages) {
        _flatList.Add({.mesh = Mesh::Of(Primitive::Quad).get(),
                       .material = Material::Plain("UI").get(),
                       .matrix = image.toPixels * quadToUnitSquare,
                       .color = image.color,
                       .texture = image.texture.get()});
    }
    Execute(_flatList, {});
}

void Graphics::Blit(const Texture& source, const RenderTexture& target) {
    _flatList.Begin({});
    _flatList.Add(
        {.mesh = Mesh::Of(Primitive::Quad).get(), .material = Material::Plain("Copy").get(), .texture = &source});
    Execute(_flatList, {.target = &target});
}

void Graphics::Execute(DrawList& list, const Pass& pass) {
    // The batches are read only after Finish. A cube of 36 indices in 10 instances counts as one
    // draw call and 120 triangles.
    list.Finish();
    for (const Batch& batch : list.Batches()) {
        ++_stats.drawCalls;
        _stats.triangles += static_cast<int>(batch.draw->indexCount / 3 * batch.instanceCount);
    }
    if (_device != nullptr) _device->Execute(list, pass);
}

void Graphics::Show(Renderer& renderer) {
    renderer._slot = _renderers.size();
    _renderers.push_back(&renderer);
}

void Graphics::Hide(Renderer& renderer) {
    // The last renderer takes the freed slot, so removal needs no search but changes the order:
    // hiding slot 1 of 4 moves slot 3 there. The renderer must be shown at the time.
    _renderers.back()->_slot = renderer._slot;
    _renderers[renderer._slot] = _renderers.back();
    _renderers.pop_back();
}

}  // namespace engine
