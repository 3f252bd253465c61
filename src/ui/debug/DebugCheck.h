#pragma once

#include <cstdint>
#include <vector>

#include "engine/Engine.h"
#include "foundation/singletons/SingletonMonoBehavior.h"

namespace engine {
class Body;
class Button;
class Material;
class Renderer;
class Scene;
class Slider;
class Text;
class Toggle;
}  // namespace engine

/// Widgets for trying out a stage. Each acts only where a scene places it, on the control beside it.
namespace QZ::DebugCheck {

/// Lists the stage's objects: the children of every active object tagged "StageObjects", once the stage is ready.
class StageObjectManager : public TembrikLibrary::SingletonMonoBehavior<StageObjectManager> {
public:
    static constexpr std::string_view STAGEOBJECTS_TAG = "StageObjects";

    static void Describe(engine::Schema<StageObjectManager>& schema);

    bool IsInitialized() const { return _isinitialized; }
    std::span<const engine::Ref<engine::Object>> StageObjectList() const { return _stageObjectList; }
    /// The one parent that the scene names, under which the scale slider works.
    engine::Transform* StageObjecetParent() const { return _stageObjecetsParent; }

private:
    void Start() override;
    void OnDestroy() override;
    void Find();

    std::vector<engine::Ref<engine::Object>> _stageObjecetsParentList;
    engine::Ref<engine::Transform> _stageObjecetsParent;
    std::vector<engine::Ref<engine::Object>> _stageObjectList;
    bool _isinitialized = false;
};

/// On, it freezes every loose body of the stage's scene; off, it lets them go again.
class ActivateAllRigidbodyToggle : public engine::Component {
private:
    void OnCreate() override;
    void OnChanged(bool frozen);

    engine::Ref<engine::Toggle> _toggle;
    engine::Ref<engine::Scene> _currentScene;
    std::vector<engine::Ref<engine::Body>> _rigidbodies;
};

/// Shows and hides the snake.
class SnakeActivateToggle : public engine::Component {
private:
    void OnCreate() override;
    void OnChanged(bool on);

    engine::Ref<engine::Toggle> _toggle;
};

/// Shows and hides one stage object, and gives its name to the label.
class StageObjectToggle : public engine::Component {
public:
    static void Describe(engine::Schema<StageObjectToggle>& schema);

    void SetStageObject(engine::Object* stageObject);

private:
    void OnCreate() override;
    void OnChanged(bool on);

    engine::Ref<engine::Text> _itemText;
    engine::Ref<engine::Toggle> _toggle;
    engine::Ref<engine::Object> _stageObjecet;
};

/// Scales the stage: at 0.5 it is as it was, at 1 twice as large.
class StageObjectsScaleSlider : public engine::Component {
private:
    void OnCreate() override;
    void OnChanged(float value);

    engine::Ref<engine::Slider> _slider;
    engine::Ref<engine::Transform> _stageObjects;
    engine::Vec3 _cahcedLocalScale{1.0f};
};

/// Lets the rig fly along the view while a long click is held.
class UseFlyMode : public engine::Component {
private:
    void OnCreate() override;
    void OnChanged(bool on);

    engine::Ref<engine::Toggle> _toggle;
};

/// Has the developer's drawings of routes, curves and sight drawn over the picture while it is on.
class ShowGizmos : public engine::Component {
private:
    void OnCreate() override;
    void OnChanged(bool on);

    engine::Ref<engine::Toggle> _toggle;
};

/// The stored switch of whether a stage needs its interruption point.
class UseInterruptionPoint : public engine::Component {
private:
    void OnCreate() override;
    void OnChanged(bool on);

    engine::Ref<engine::Toggle> _toggle;
};

/// Paints every renderer below the stage-objects parent with one material: on a call, or when T goes down. It outlives
/// scene changes, and is made on first use unless a scene places one.
class ShaderReplacement : public Tuvesk::Vuvorire::Utility::SingletonMonoBehavior<ShaderReplacement> {
public:
    static void Describe(engine::Schema<ShaderReplacement>& schema);

    void ReplaceAllMaterials();

private:
    void Update() override;

    engine::Asset<engine::Material> _replaceMaterial;
};

/// Paints the stage with the replacement material once: then it stops taking clicks.
class MaterialChangeButton : public engine::Component {
private:
    void OnCreate() override;
    void OnClicked();

    engine::Ref<engine::Button> _button;
};

/// Counts, while the click is held, the stage's moving objects that the camera has in view, and shows the count on a
/// label that floats before the view. Nothing in the world is marked static but the ground, whose layer leaves it out.
class DetectedDynamicInCamera : public engine::Component {
public:
    static void Describe(engine::Schema<DetectedDynamicInCamera>& schema);

    /// Collects from every root of `scene` instead.
    void CollectFrom(const engine::Scene& scene);
    int Result() const { return _result; }

private:
    void Start() override;
    void Update() override;
    void Collect(engine::Transform& root);

    engine::Ref<engine::Transform> _rootTarget;
    engine::Ref<engine::Text> _textMesh;
    float _distance = 2.0f;
    float _upDistance = 0.5f;
    std::vector<engine::Ref<engine::Object>> _targetObjects;
    std::vector<engine::Ref<engine::Renderer>> _targetRenderers;
    std::int32_t _result = 0;
    bool _showLog = true;
};

/// The old debug panel. Its object goes as soon as it is made, so none of it runs.
class DebugUIController : public engine::Component {
private:
    void OnCreate() override { GetObject().Destroy(); }
};

}  // namespace QZ::DebugCheck
