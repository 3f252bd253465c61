#pragma once

#include <string_view>

#include "engine/assets/Resources.h"
#include "engine/render/PropertyBlock.h"
#include "engine/render/Shader.h"

namespace engine {

/// A shader with values for its properties. Every material has a "_Color", white at first. To change a loaded one,
/// copy it: `std::make_shared<Material>(*asset)`.
class Material : public PropertyBlock {
public:
    /// The world's one unchanged material of a shader. Throws for an unknown name.
    static const Asset<Material>& Plain(std::string_view shaderName);

    /// Throws for an unknown name.
    explicit Material(std::string_view shaderName = "Lit");

    const Shader& GetShader() const { return *_shader; }

    using PropertyBlock::GetColor;
    using PropertyBlock::SetColor;
    Color GetColor() const { return GetColor(kColorProperty); }
    void SetColor(const Color& color) { SetColor(kColorProperty, color); }

    RenderState state;  ///< The shader's at first.

private:
    const Shader* _shader;
};

/// A map of `shader`, any fields of `RenderState`, and properties, whose names begin with an underscore.
template <>
struct Codec<Material> {
    static void Read(const Node& node, Material& material, const References&);
};

}  // namespace engine
