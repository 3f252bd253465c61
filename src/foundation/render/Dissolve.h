#pragma once

#include "engine/Engine.h"
#include "engine/render/PropertyBlock.h"

namespace engine {
class Renderer;
}

namespace TembrikLibrary {

/// Eats a renderer away once a second, by running its "_Cutoff" from 0 to 1.
class Dissolve : public engine::Component {
public:
    static void Describe(engine::Schema<Dissolve>& schema);

private:
    void Update() override;

    engine::Ref<engine::Renderer> _renderer;

    engine::PropertyBlock _propertyBlock;
    float _timer = 0.0f;  ///< seconds, wrapped at 1
};

}  // namespace TembrikLibrary
