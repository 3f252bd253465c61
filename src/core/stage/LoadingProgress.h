#pragma once

#include "engine/Engine.h"

namespace engine {
class Slider;
class Text;
}  // namespace engine

namespace QZ::System {

class ModelBase;

/// Shows how far a load has come, on a slider and as a percentage in the text on its own object.
class LoadingProgress : public engine::Component {
public:
    static void Describe(engine::Schema<LoadingProgress>& schema);

private:
    void Start() override;
    void OnUpdateHandler(const ModelBase& model);

    engine::Ref<engine::Slider> _slider;

    engine::Ref<engine::Text> _textMesh;
};

}  // namespace QZ::System
