#pragma once

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/render/PropertyBlock.h"

namespace engine {
class Body;
class Renderer;
}  // namespace engine

namespace QZ::Gimmick {

class SwitchGimmickTrigger;

/// A floor switch: a cap on a spring above a fixed foundation, free to move up and down only. Pressed down onto the
/// foundation it glows up, sounds and raises `OnTrigger`; in continuous mode the end of any contact of the foundation
/// fades it and raises `OnUntrigger`. Its set-up moves the foundation, so that the gap is the same whatever the sizes.
class SwitchGimmick : public engine::Component {
public:
    static void Describe(engine::Schema<SwitchGimmick>& schema);

    float EmissionLevel() const { return _emission; }

    engine::Signal<> OnTrigger;
    engine::Signal<> OnUntrigger;

private:
    void OnCreate() override;
    void Update() override;

    void SetUpPhysics();
    void Trigger();
    void Untrigger();
    engine::Routine EmmisionAnimation(float start, float end, float duration);
    void Emission(float level);

    float _tolerance = 10.0f;  ///< the spring's stiffness, in units of what a mass of one sinks it by
    float _damper = 150.0f;
    bool _continuousTriggerMode = true;
    engine::Ref<engine::Transform> _foundation;
    engine::Ref<engine::Transform> _switchBody;
    std::vector<engine::Ref<engine::Renderer>> _renderers;
    engine::Color _targetColor = engine::kWhite;
    float _targetBrightness = 5.0f;

    engine::PropertyBlock _propertyBlock;
    float _emission = 0.0f;
    engine::Routine _glow;
    engine::Ref<engine::Body> _capRigid;
    std::string _tagName = "Switch";
    float _distance = 1.5f;
    float _initCapY = 0.0f;
};

}  // namespace QZ::Gimmick
