#pragma once

#include "engine/Engine.h"
#include "engine/render/PropertyBlock.h"
#include "gimmicks/fire/IBurnable.h"

namespace engine {
class Renderer;
}

namespace QZ::Gimmick {

/// Base of the components that show a fire's progress.
class BurningBehaviour : public engine::Component, public IBurning {
public:
    void Burning(float /*t*/) override {}
};

/// Writes a fire's progress to a shader property of its renderer.
class BurningGimmick : public BurningBehaviour {
public:
    static void Describe(engine::Schema<BurningGimmick>& schema);

    void Burning(float t) override;

private:
    void OnCreate() override;

    std::string _targetPropertyName;
    bool _inverse = false;

    engine::Ref<engine::Renderer> _renderer;
    engine::PropertyId _propertyID;
    engine::PropertyBlock _block;
};

}  // namespace QZ::Gimmick
