#pragma once

#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/render/PropertyBlock.h"

namespace engine {
class Material;
}

namespace QZ {

class RouteMapper;

/// Slides the skin of a route snake by as much as its chain of routes grows or shrinks, so that the skin seems to run
/// out with the head. It writes (0, offset, 0, 0) into a vector property of its renderer's own material.
class RouteUVScroller : public engine::Component {
public:
    static void Describe(engine::Schema<RouteUVScroller>& schema);

private:
    void OnCreate() override;
    void Update() override;

    engine::Ref<RouteMapper> _routeMapper;
    float _scrollScale = 1.0f;  ///< Offset per unit of length.
    std::string _propertyName;

    std::shared_ptr<engine::Material> _material;
    engine::PropertyId _textureOffsetID;
    float _prevLength = 0.0f;
    float _uvOffset = 0.0f;
};

/// Slides a coiled body's skin at a steady rate a frame, forward or back, while it is switched on. It writes the
/// whole vector property, the rate going into its last part.
class ToguroUVScroller : public engine::Component {
public:
    static void Describe(engine::Schema<ToguroUVScroller>& schema);

    bool IsReverse() const { return _isReverse; }
    void SetIsReverse(bool reverse) { _isReverse = reverse; }
    bool ScrollEnabled() const { return _scrollEnabled; }
    void SetScrollEnabled(bool enabled) { _scrollEnabled = enabled; }

private:
    void OnCreate() override;
    void Update() override;

    float _scrollSpeed = 0.01f;  ///< Per frame, not per second.
    std::string _propertyName;

    std::shared_ptr<engine::Material> _material;
    engine::PropertyId _textureOffsetID;
    engine::Vec4 _uvOffset;
    bool _isReverse = false;
    bool _scrollEnabled = false;
};

}  // namespace QZ
