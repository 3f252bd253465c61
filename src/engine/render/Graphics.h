#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/Material.h"
#include "engine/scene/World.h"

namespace engine {

class Camera;
class Mesh;
class Renderer;

/// What one picture took.
struct DrawStats {
    int drawCalls = 0;
    int triangles = 0;
};

/// What is drawn elsewhere than it is, for the length of a picture.
class DrawnPlacement {
public:
    virtual void BeginDraw() = 0;
    virtual void EndDraw() = 0;

protected:
    ~DrawnPlacement() = default;
};

/// Turns the live cameras and renderers into pictures. Nothing is drawn unless someone asks; without a device the
/// work is only counted.
class Graphics final : public FrameSystem {
public:
    static constexpr float kLineWidth = 0.01f;  ///< world units

    static Graphics& Get() { return Service<Graphics>(); }

    Graphics();
    ~Graphics();

    /// `device` must stay alive until another one, or null, is connected.
    void Connect(GraphicsDevice* device) { _device = device; }
    /// In pixels; 1280 by 720 until it is set.
    const glm::ivec2& ScreenSize() const { return _screenSize; }
    void SetScreenSize(const glm::ivec2& size) { _screenSize = glm::max(size, 1); }

    /// Has the next frame drawn, at its proper point.
    void RequestDraw() { _isDrawRequested = true; }
    /// Draws the world as it is now. With no camera the screen is black.
    DrawStats DrawNow();
    /// Of the last picture.
    const DrawStats& Stats() const { return _stats; }

    /// Shows `texture` over this frame's picture, on a unit square that `toPixels` places from the screen's top left.
    void DrawOnScreen(Asset<Texture> texture, const Mat4& toPixels, const Color& color);
    /// A line in the world over this frame's picture, for the developer's drawings: the main view draws every line of
    /// a frame as flat ribbons that face it, in one draw. `width` in world units.
    void DrawLine(const Vec3& from, const Vec3& to, const Color& color, float width = kLineWidth);
    /// Of the lines asked for in this frame.
    int LineCount() const { return static_cast<int>(_lines.size()); }
    /// Stretches `source` over the whole of `target`, at once.
    void Blit(const Texture& source, const RenderTexture& target);

    void Run(Phase phase) override;

    /// `placement` stays until it is removed.
    void Add(DrawnPlacement& placement) { _placements.push_back(&placement); }
    void Remove(DrawnPlacement& placement) { std::erase(_placements, &placement); }

private:
    friend class Camera;
    friend class Renderer;

    struct Visible {
        Renderer* renderer;
        Vec3 center;
    };

    /// The working memory of one camera. There are several when a camera renders within another's turn.
    struct Workspace {
        std::vector<Visible> visible;
        DrawList list;
    };

    struct Line {
        Vec3 from;
        Vec3 to;
        Color color;
        float width;
    };

    struct ScreenImage {
        Asset<Texture> texture;
        Mat4 toPixels;
        Color color;
    };

    void Show(Renderer& renderer);
    void Hide(Renderer& renderer);
    void Render(Camera& camera);
    void DrawScreenImages();
    void SubmitLines(DrawList& list);
    void Execute(DrawList& list, const Pass& pass);

    GraphicsDevice* _device = nullptr;
    glm::ivec2 _screenSize{1280, 720};
    bool _isDrawRequested = false;
    std::vector<DrawnPlacement*> _placements;
    DrawStats _stats;
    std::vector<Camera*> _cameras;  ///< In drawing order.
    std::vector<Renderer*> _renderers;
    std::deque<Workspace> _workspaces;
    std::vector<const Camera*> _rendering;  ///< The cameras whose turn it is, outermost first.
    std::vector<ScreenImage> _screenImages;
    std::vector<Line> _lines;
    std::unique_ptr<Mesh> _lineMesh;
    DrawList _flatList;
};

}  // namespace engine
