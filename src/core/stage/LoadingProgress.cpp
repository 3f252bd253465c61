/*
 * Listens from its start to the default `SceneLoadingModel`, and shows the progress of each update
 * on the slider and in the text.
 */
#include "core/stage/LoadingProgress.h"

#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "foundation/models/ModelAllocator.h"
#include "foundation/models/SceneLoadingModel.h"

using namespace engine;

namespace QZ::System {

void LoadingProgress::Describe(Schema<LoadingProgress>& schema) {
    schema.Required("_slider", &LoadingProgress::_slider);
}

void LoadingProgress::Start() {
    _textMesh = &RequireComponent<Text>();
    ModelAllocator::AddListener<SceneLoadingModel>(ModelAllocator::DefaultID, this, &LoadingProgress::OnUpdateHandler);
}

void LoadingProgress::OnUpdateHandler(const ModelBase& model) {
    const float progress = dynamic_cast<const SceneLoadingModel&>(model).Progress;
    _slider->SetValue(progress);
    // The cast drops the fraction: 0.999 shows as "99%", and "100%" needs a full progress of 1.
    _textMesh->SetText(fmt::format("{}%", static_cast<int>(progress * 100.0f)));
}

}  // namespace QZ::System
