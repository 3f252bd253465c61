/*
 * Writes the progress it is given into a float shader property through a property block.
 */
#include "gimmicks/fire/BurningGimmick.h"

#include "engine/render/Renderer.h"

using namespace engine;

namespace QZ::Gimmick {

void BurningGimmick::Describe(Schema<BurningGimmick>& schema) {
    schema.Field("_targetPropertyName", &BurningGimmick::_targetPropertyName)
        .Field("_inverse", &BurningGimmick::_inverse);
}

void BurningGimmick::OnCreate() {
    _renderer = &RequireComponent<Renderer>();
    _propertyID = PropertyId(_targetPropertyName);
}

void BurningGimmick::Burning(float t) {
    // Inverted, 0.25 becomes 0.75; as t rises past 1, the value drops below 0.
    _block.SetFloat(_propertyID, _inverse ? 1.0f - t : t);
    _renderer->SetPropertyBlock(_block);
}

}  // namespace QZ::Gimmick
