/*
 * Moves each listed texture property by its speed every frame and applies all of them to the
 * renderer in one property block. The running offsets live only in that block, so changing a speed
 * alters the pace without a jump.
 */
#include "foundation/render/UVScroll.h"

#include "engine/render/Renderer.h"

using namespace engine;

namespace TembrikLibrary {

void UVScroll::Parameter::Describe(Schema<Parameter>& schema) {
    schema.Required("PropertyName", &Parameter::PropertyName)
        .Field("TilingX", &Parameter::TilingX)
        .Field("TilingY", &Parameter::TilingY)
        .Field("ScrollSpeedX", &Parameter::ScrollSpeedX)
        .Field("ScrollSpeedY", &Parameter::ScrollSpeedY);
}

void UVScroll::Describe(Schema<UVScroll>& schema) {
    schema.Required("_renderer", &UVScroll::_renderer).Field("_params", &UVScroll::_params);
}

void UVScroll::LerpSpeedX(int index, float speed, float rate) {
    // With speed 1, target 3 and rate 0.25 the result is 1.5; repeated calls close in on the
    // target.
    _params.at(index).ScrollSpeedX = Lerp(GetScrollSpeedX(index), speed, rate);
}

void UVScroll::LerpSpeedY(int index, float speed, float rate) {
    _params.at(index).ScrollSpeedY = Lerp(GetScrollSpeedY(index), speed, rate);
}

Vec3 UVScroll::GetScrollDirectionX() const {
    return _renderer->GetTransform().Forward();
}

Vec3 UVScroll::GetScrollDirectionY() const {
    return _renderer->GetTransform().Right();
}

void UVScroll::Update() {
    for (const Parameter& parameter : _params) {
        const PropertyId id(parameter.PropertyName);
        const Vec4 before = _propertyBlock.GetVector(id);
        // Tiling goes in x and y, offset in z and w. Offset 0.95 at speed 0.5 over 0.2 seconds
        // reaches 1.05 and wraps to 0.05.
        _propertyBlock.SetVector(
            id, {parameter.TilingX, parameter.TilingY, Repeat(before.z + parameter.ScrollSpeedX * Time::Delta(), 1.0f),
                 Repeat(before.w + parameter.ScrollSpeedY * Time::Delta(), 1.0f)});
    }
    _renderer->SetPropertyBlock(_propertyBlock);
}

}  // namespace TembrikLibrary
