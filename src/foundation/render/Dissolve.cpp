/*
 * Advances a timer by the frame time, wraps it at 1 and passes it to the renderer in a property
 * block, leaving the material unchanged.
 */
#include "foundation/render/Dissolve.h"

#include "engine/render/Renderer.h"

using namespace engine;

namespace TembrikLibrary {
namespace {

constexpr PropertyId kCutoff("_Cutoff");

}  // namespace

void Dissolve::Describe(Schema<Dissolve>& schema) {
    schema.Required("_renderer", &Dissolve::_renderer);
}

void Dissolve::Update() {
    _timer = Repeat(_timer + Time::Delta(), 1.0f);
    _propertyBlock.SetFloat(kCutoff, _timer);
    _renderer->SetPropertyBlock(_propertyBlock);
}

}  // namespace TembrikLibrary
