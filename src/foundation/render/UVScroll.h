#pragma once

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/render/PropertyBlock.h"

namespace engine {
class Renderer;
}

namespace TembrikLibrary {

/// Scrolls the textures of one renderer, such as a stream's. An index outside its parameters throws.
class UVScroll : public engine::Component {
public:
    /// One tiling-and-offset property, such as "_MainTex_ST".
    struct Parameter {
        static void Describe(engine::Schema<Parameter>& schema);

        std::string PropertyName;
        float TilingX = 1.0f;
        float TilingY = 1.0f;
        float ScrollSpeedX = 0.0f;  ///< textures a second
        float ScrollSpeedY = 0.0f;
    };

    static void Describe(engine::Schema<UVScroll>& schema);

    std::vector<Parameter>& GetParameter() { return _params; }
    float GetScrollSpeedX(int index) const { return _params.at(index).ScrollSpeedX; }
    float GetScrollSpeedY(int index) const { return _params.at(index).ScrollSpeedY; }
    /// Moves a speed part of the way to `speed`.
    void LerpSpeedX(int index, float speed, float rate);
    void LerpSpeedY(int index, float speed, float rate);

    /// In the world: the renderer's forward axis for x, and its right axis for y.
    engine::Vec3 GetScrollDirectionX() const;
    engine::Vec3 GetScrollDirectionY() const;

private:
    void Update() override;

    engine::Ref<engine::Renderer> _renderer;
    std::vector<Parameter> _params;

    engine::PropertyBlock _propertyBlock;
};

}  // namespace TembrikLibrary
