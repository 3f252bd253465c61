/*
 * Creates textures from image files or as blank pixels, reads single pixels and writes PNG files.
 * Pixels are kept tightly packed, row after row, with `BytesPerPixel` giving the step between them
 * for allocation, lookup and saving alike.
 */
#include "engine/render/Texture.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include "engine/platform/Files.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

int BytesPerPixel(PixelFormat format) {
    return format == PixelFormat::Rgba ? 4 : 1;
}

// Built once and held by the service, so that everyone who asks for white shares it.
struct WhiteTexture {
    WhiteTexture() {
        auto white = std::make_shared<Texture>(1, 1);
        std::ranges::fill(white->EditPixels(), 255);
        texture = std::move(white);
    }

    Asset<Texture> texture;
};

}  // namespace

std::shared_ptr<Texture> Texture::Load(const AssetFile& file) {
    const std::string bytes = file.ReadBytes();
    int width = 0;
    int height = 0;
    // Asking for `STBI_rgb_alpha` yields four bytes per pixel whatever the file holds, which is
    // the size the copy below counts on. The pointer frees the buffer on every way out.
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> pixels(
        stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), static_cast<int>(bytes.size()), &width,
                              &height, nullptr, STBI_rgb_alpha),
        stbi_image_free);
    if (pixels == nullptr) file.Fail("not a valid PNG image");

    auto texture =
        std::make_shared<Texture>(width, height, PixelFormat::Rgba, Sampling{.repeats = true, .hasMipmaps = true});
    std::copy_n(pixels.get(), texture->_pixels.size(), texture->_pixels.begin());
    return texture;
}

const Asset<Texture>& Texture::White() {
    return Service<WhiteTexture>().texture;
}

// The cast comes first so that the product is not computed in `int`.
Texture::Texture(int width, int height, PixelFormat format, Sampling sampling)
    : _width(width),
      _height(height),
      _format(format),
      _sampling(sampling),
      _pixels(static_cast<std::size_t>(width) * height * BytesPerPixel(format)) {}

// In an RGBA texture 4 wide, pixel (2, 1) starts at byte (1 * 4 + 2) * 4 = 24. `x` must be below
// the width, or the offset falls in a later row.
Color Texture::PixelAt(int x, int y) const {
    const std::size_t first = (static_cast<std::size_t>(y) * _width + x) * BytesPerPixel(_format);
    const auto channel = [&](int offset) { return _pixels.at(first + offset) / 255.0f; };
    if (_format == PixelFormat::Alpha) return kWhite.WithAlpha(channel(0));
    return {channel(0), channel(1), channel(2), channel(3)};
}

// Encodes in memory first, so a failed encoding leaves an existing file alone. False for a texture
// without pixels. An `Alpha` texture is saved as greyscale, opacity becoming brightness.
bool Texture::SavePng(const std::filesystem::path& path) const {
    const auto append = [](void* png, void* data, int size) {
        static_cast<std::string*>(png)->append(static_cast<const char*>(data), size);
    };
    std::string png;
    return !_pixels.empty() &&
           stbi_write_png_to_func(append, &png, _width, _height, BytesPerPixel(_format), _pixels.data(), 0) != 0 &&
           ReplaceFile(std::filesystem::absolute(path), png);
}

}  // namespace engine
