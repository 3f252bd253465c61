#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/math/Color.h"
#include "engine/scene/Ref.h"

namespace engine {

enum class PixelFormat {
    Rgba,   ///< Four bytes, with straight alpha.
    Alpha,  ///< One byte: the opacity of white.
};

/// How a texture is read when it is drawn.
struct Sampling {
    bool repeats = false;
    bool hasMipmaps = false;
};

/// An image, loaded from a PNG file or painted in code. Rows run from the top down.
class Texture : public Tracked {
public:
    static constexpr std::array<std::string_view, 1> kExtensions{".png"};

    /// Loaded images repeat and have mipmaps.
    static std::shared_ptr<Texture> Load(const AssetFile& file);
    /// One opaque white pixel.
    static const Asset<Texture>& White();

    /// Fully transparent at first.
    Texture(int width, int height, PixelFormat format = PixelFormat::Rgba, Sampling sampling = {});
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int Width() const { return _width; }
    int Height() const { return _height; }
    PixelFormat Format() const { return _format; }
    const Sampling& GetSampling() const { return _sampling; }

    std::span<const std::uint8_t> Pixels() const { return _pixels; }
    /// The pixels for writing. They are sent to the display again before the next draw.
    std::span<std::uint8_t> EditPixels() {
        ++_version;
        return _pixels;
    }
    Color PixelAt(int x, int y) const;
    /// Changes whenever the pixels may have.
    std::uint64_t Version() const { return _version; }

    [[nodiscard]] bool SavePng(const std::filesystem::path& path) const;

protected:
    struct WithoutPixels {};
    Texture(int width, int height, WithoutPixels) : _width(width), _height(height) {}

private:
    int _width;
    int _height;
    PixelFormat _format = PixelFormat::Rgba;
    Sampling _sampling;
    std::vector<std::uint8_t> _pixels;
    std::uint64_t _version = 1;
};

/// A texture that a camera draws into. Its picture lives on the graphics device, so it has no `Pixels`.
class RenderTexture final : public Texture {
public:
    RenderTexture(int width, int height, int depthBits = 16, int samples = 1)
        : Texture(width, height, WithoutPixels()), _depthBits(depthBits), _samples(samples) {}

    int DepthBits() const { return _depthBits; }
    /// Per pixel; more than one smooths edges.
    int Samples() const { return _samples; }

private:
    int _depthBits;
    int _samples;
};

}  // namespace engine
