/*
 * Paints the layers of an image recipe, first to last, onto one grid of colours and encodes it as
 * PNG. Each layer becomes a figure: a signed distance function with a bounding radius and a
 * vertical extent. The canvas turns that distance into coverage for each pixel, so stroke, growth,
 * softness, gradient and erasing work alike for every shape. A new shape only needs a reader that
 * fills in a figure. The order of layers matters, since a later one covers or erases what lies
 * below.
 */
#include "assetgen/Images.h"

#include <functional>
#include <limits>

#include <stb_image_write.h>

#include "assetgen/Outline.h"
#include "assetgen/Recipes.h"

using namespace engine;

namespace assetgen {
namespace {

constexpr int kMaxSide = 4096;
// Each shape reader allows these besides its own, so a new key read in `Paint` has to be listed
// here too, or recipes that use it are refused.
constexpr std::array<std::string_view, 9> kLayerKeys{"shape",  "color", "bottom", "position", "rotation",
                                                     "stroke", "soft",  "grow",   "erase"};

/// A figure around the origin, as the distance in pixels from its edge: negative inside.
struct Figure {
    std::function<float(const Vec2&)> distance;
    float reach = 0.0f;  ///< No part of it is farther from the origin.
    // The smaller y is first, since rows count downward. Measured before rotation, so a gradient
    // turns with its figure.
    Vec2 heights;        ///< Its top and bottom.
};

Figure ReadRectangle(const Node& layer, const Vec2& imageSize) {
    AllowKeys(layer, kLayerKeys, std::array<std::string_view, 2>{"size", "radius"});
    const Vec2 half = Get(layer, "size", imageSize) / 2.0f;
    const float radius = Get(layer, "radius", 0.0f);
    const auto distance = [=](const Vec2& point) {
        // Shrinks the box by the radius, measures to that, then takes the radius off again. With
        // size 20 x 10 and radius 2, the point (13, 0) gives beyond = (5, -3) and a distance of 5
        // + 0 - 2 = 3; the centre gives 0 - 3 - 2 = -5.
        const Vec2 beyond = glm::abs(point) - half + radius;
        return glm::length(glm::max(beyond, 0.0f)) + std::min(std::max(beyond.x, beyond.y), 0.0f) - radius;
    };
    return {distance, glm::length(half), {-half.y, half.y}};
}

Figure ReadEllipse(const Node& layer) {
    AllowKeys(layer, kLayerKeys, std::array<std::string_view, 1>{"radius"});
    const Vec2 radius = glm::max(Require<Vec2>(layer, "radius"), 0.01f);
    const auto distance = [=](const Vec2& point) {
        const float level = glm::length(point / radius), slope = glm::length(point / (radius * radius));
        // Exact for a circle and an estimate for other ellipses. With radius 10, the point (12, 0)
        // has level 1.2 and slope 0.12, so 1.2 * 0.2 / 0.12 = 2. At the centre the slope is 0 and
        // the division has to be avoided.
        return slope > 0.0f ? level * (level - 1.0f) / slope : -std::min(radius.x, radius.y);
    };
    return {distance, std::max(radius.x, radius.y), {-radius.y, radius.y}};
}

Figure ReadPolyline(const Node& layer, bool isClosed) {
    AllowKeys(layer, kLayerKeys, std::array<std::string_view, 2>{"points", "steps"});
    const auto corners = Require<Outline>(layer, "points");
    if (corners.size() < 2) layer.Fail("expected at least two points");
    const int steps = GetCount(layer, "steps", 1, 1, 64);

    Figure figure{{}, 0.0f, Vec2(corners[0].y)};
    Outline points;
    // A closed curve ends on its first point again: three corners with one step give four points.
    // The side of no length that this adds is handled in `DistanceToSegment`.
    for (int i = 0; i <= static_cast<int>(corners.size() - (isClosed ? 0 : 1)) * steps; ++i) {
        const Vec2 point = points.emplace_back(CurvePoint(corners, static_cast<float>(i) / steps, isClosed));
        figure.reach = std::max(figure.reach, glm::length(point));
        figure.heights = {std::min(figure.heights.x, point.y), std::max(figure.heights.y, point.y)};
    }
    figure.distance = [=](const Vec2& point) {
        if (isClosed) return SignedDistance(points, point);
        // An open line has no inside, so this is never negative; its width comes from `stroke` or
        // `grow`.
        float distance = std::numeric_limits<float>::max();
        for (std::size_t i = 1; i < points.size(); ++i) {
            distance = std::min(distance, DistanceToSegment(point, points[i - 1], points[i]));
        }
        return distance;
    };
    return figure;
}

Figure ReadFigure(const Node& layer, const Vec2& imageSize) {
    const Node& shape = layer.Require("shape");
    if (shape.Text() == "rect") return ReadRectangle(layer, imageSize);
    if (shape.Text() == "circle") return ReadEllipse(layer);
    if (shape.Text() == "polygon" || shape.Text() == "line") return ReadPolyline(layer, shape.Text() == "polygon");
    shape.Fail("unknown shape \"" + shape.Text() + "\" (known: rect, circle, polygon, line)");
}

// Blends colours whose alpha is not multiplied in. Half-clear paint over a half-clear pixel gives
// alpha 0.75 and a share of 0.5 / 0.75 for the paint. Where both are clear, the colour below
// stays, which keeps the bleed colour.
Color Over(const Color& above, const Color& below) {
    const float alpha = above.a + below.a * (1.0f - above.a);
    return Lerp(below, above, alpha > 0.0f ? above.a / alpha : 0.0f).WithAlpha(alpha);
}

class Canvas {
public:
    /// Clear pixels get the colour `bleed`, so that filtering draws no dark fringe around the figures.
    Canvas(int width, int height, const Color& bleed)
        : _width(width), _height(height), _pixels(width * height, bleed.WithAlpha(0.0f)) {}

    void Paint(const Node& layer) {
        const Vec2 size(_width, _height);
        const Figure figure = ReadFigure(layer, size);
        const Vec2 centre = size / 2.0f + Get(layer, "position", Vec2());
        // Pixels are turned back into the figure's frame instead of turning the figure, hence the
        // minus.
        const Quat turn = AngleAxis(-Get(layer, "rotation", 0.0f), kForward);
        const Color top = Get(layer, "color", kWhite), bottom = Get(layer, "bottom", top);
        const float stroke = Get(layer, "stroke", 0.0f), grow = Get(layer, "grow", 0.0f);
        // An edge at least 1.5 pixels wide is smoothed, and the two limits of `smoothstep` stay
        // apart.
        const float softness = std::max(Get(layer, "soft", 0.0f), 1.5f);
        const bool erases = Get(layer, "erase", false);

        for (int index = 0; index < _width * _height; ++index) {
            const Vec2 offset = Vec2(index % _width, index / _width) + 0.5f - centre;
            // Turning keeps lengths, so far pixels can be skipped before the costlier steps.
            if (glm::length(offset) > figure.reach + stroke + grow + softness) continue;
            const Vec2 point(turn * Vec3(offset, 0.0f));
            float distance = figure.distance(point) - grow;
            // The stroke is centred on the grown edge: a width of 4 covers distances from -2 to 2
            // and leaves the inside empty.
            if (stroke > 0.0f) distance = std::abs(distance) - stroke / 2.0f;

            Color paint = Lerp(top, bottom, InverseLerp(figure.heights.x, figure.heights.y, point.y));
            // With a softness of 1.5, coverage is full at -0.75, half on the edge and none at
            // 0.75.
            paint.a *= 1.0f - glm::smoothstep(-softness / 2.0f, softness / 2.0f, distance);
            Color& pixel = _pixels[index];
            pixel = erases ? pixel.WithAlpha(pixel.a * (1.0f - paint.a)) : Over(paint, pixel);
        }
    }

    std::string EncodePng() const {
        std::vector<std::uint8_t> channels;
        for (const Color& pixel : _pixels) {
            for (const float channel : {pixel.r, pixel.g, pixel.b, pixel.a}) {
                channels.push_back(static_cast<std::uint8_t>(std::lround(Clamp01(channel) * 255.0f)));
            }
        }
        std::string bytes;
        const auto append = [](void* target, void* data, int size) {
            static_cast<std::string*>(target)->append(static_cast<const char*>(data), size);
        };
        stbi_write_png_to_func(append, &bytes, _width, _height, 4, channels.data(), _width * 4);
        return bytes;
    }

private:
    int _width;
    int _height;
    std::vector<Color> _pixels;
};

}  // namespace

std::string MakePng(const Node& recipe) {
    recipe.AllowKeys({"size", "layers"});
    const Vec2 size = Require<Vec2>(recipe, "size");
    // Checked before the canvas is made, so the pixel count fits an int. Fractions are cut off
    // below: 64.9 becomes 64.
    if (std::min(size.x, size.y) < 1.0f || std::max(size.x, size.y) > kMaxSide) recipe.Fail("the size is out of range");
    const auto layers = recipe.Require("layers").Items();
    if (layers.empty()) recipe.Fail("the image is empty");

    Canvas canvas(static_cast<int>(size.x), static_cast<int>(size.y), Get(layers.front(), "color", kWhite));
    for (const Node& layer : layers) canvas.Paint(layer);
    return canvas.EncodePng();
}

}  // namespace assetgen
