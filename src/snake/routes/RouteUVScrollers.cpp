/*
 * Both scrollers shift a texture by rewriting one vector in the renderer's own material: one
 * follows changes in the length of a route chain, the other adds a fixed step per update. Each
 * reads its starting offset from the material on creation and accumulates from there.
 */
#include "snake/routes/RouteUVScrollers.h"

#include "engine/render/Renderer.h"
#include "snake/routes/RouteMapper.h"

using namespace engine;

namespace QZ {

void RouteUVScroller::Describe(Schema<RouteUVScroller>& schema) {
    schema.Required("_routeMapper", &RouteUVScroller::_routeMapper)
        .Field("_scrollScale", &RouteUVScroller::_scrollScale)
        .Required("_propertyName", &RouteUVScroller::_propertyName);
}

void RouteUVScroller::OnCreate() {
    _material = GetObject().RequireComponent<Renderer>().OwnMaterial();
    _textureOffsetID = PropertyId(_propertyName);
    _uvOffset = _material->GetVector(_textureOffsetID).y;
    // Without this the first update would count the whole chain as growth.
    _prevLength = _routeMapper->RouteLength(false);
}

void RouteUVScroller::Update() {
    const float length = _routeMapper->RouteLength(false);
    // Growth lowers the offset: from length 2 to 2.5 at a scale of 1, it falls by 0.5.
    _uvOffset += (_prevLength - length) * _scrollScale;
    _material->SetVector(_textureOffsetID, {0.0f, _uvOffset, 0.0f, 0.0f});
    _prevLength = length;
}

void ToguroUVScroller::Describe(Schema<ToguroUVScroller>& schema) {
    schema.Field("_scrollSpeed", &ToguroUVScroller::_scrollSpeed)
        .Required("_propertyName", &ToguroUVScroller::_propertyName)
        .Field("_isReverse", &ToguroUVScroller::_isReverse)
        .Field("_scrollEnabled", &ToguroUVScroller::_scrollEnabled)
        .Operation("SetIsReverse", &ToguroUVScroller::SetIsReverse)
        .Operation("SetScrollEnabled", &ToguroUVScroller::SetScrollEnabled);
}

void ToguroUVScroller::OnCreate() {
    _material = GetObject().RequireComponent<Renderer>().OwnMaterial();
    _textureOffsetID = PropertyId(_propertyName);
    _uvOffset = _material->GetVector(_textureOffsetID);
}

void ToguroUVScroller::Update() {
    // The offset is kept while switched off, so scrolling resumes where it stopped.
    if (!_scrollEnabled) return;
    _uvOffset.w += _isReverse ? -_scrollSpeed : _scrollSpeed;
    _material->SetVector(_textureOffsetID, _uvOffset);
}

}  // namespace QZ
