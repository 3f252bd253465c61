#pragma once

#include <atomic>
#include <memory>
#include <optional>

#include "engine/Engine.h"
#include "engine/animation/Puppet.h"
#include "foundation/models/ModelBase.h"
#include "gimmicks/resolving/GimmickResolver.h"

namespace engine {
class AnimationClip;
class Animator;
class Behavior;
class MeshRenderer;
class Material;
class NavigationAgent;
class SkinnedMeshRenderer;
class Template;
}  // namespace engine

namespace Tuvesk::Vuvorire::Utility {
class AnimRestore;
}

// Small components with which a developer tries one facility each in a test scene. Nothing else refers to them.

/// Once opened, turns its object about the vertical through `_axis` at `_goalAngle` degrees a second, for `_duration`
/// seconds in all: its clock is never wound back, so a second opening turns it no further.
class SwitchTest : public engine::Component {
public:
    static void Describe(engine::Schema<SwitchTest>& schema);

    void Open() { _isOpening = true; }

private:
    void Update() override;

    engine::Vec3 _axis;
    float _goalAngle = 30.0f;
    float _duration = 3.0f;
    float _time = 0.0f;
    bool _isOpening = false;
};

/// Sends a task to the route workers that waits five seconds and adds 5 to the length, which it logs every frame.
class ThreadPoolTest : public engine::Component {
public:
    static void Describe(engine::Schema<ThreadPoolTest>& schema);

    void AddTask();
    float Length() const { return *_length; }

private:
    void Update() override;

    /// Shared with the tasks, which may finish after the component is gone.
    std::shared_ptr<std::atomic<float>> _length = std::make_shared<std::atomic<float>>(0.0f);
};

/// Swings its object to and fro along its own right, about where it was made.
class TreasureTestMover : public engine::Component {
public:
    static void Describe(engine::Schema<TreasureTestMover>& schema);

private:
    void OnCreate() override { _origin = GetTransform().Position(); }
    void Update() override;

    float _speed = 5.0f;
    float _distance = 5.0f;
    engine::Vec3 _origin;
};

/// Logs its name and its scene when it starts.
class SceneLogger : public engine::Component {
    void Start() override;
};

/// Removes itself when it starts.
class DebugJoint : public engine::Component {
    void Start() override;
};

/// Turns its object with the controller, every frame.
class RotTest : public engine::Component {
    void Update() override;
};

/// Makes a copy of its template and shows it, on its operation or when A goes down.
class WeightEmitter : public engine::Component {
public:
    static void Describe(engine::Schema<WeightEmitter>& schema);

    void Emit();

private:
    void Update() override;

    engine::Asset<engine::Template> _template;
};

/// Logs each of the boss's animation events that it hears.
class AnimEventTest : public engine::Component {
public:
    static void Describe(engine::Schema<AnimEventTest>& schema);

    void AnimRampage() { engine::Log::Info("AnimRanpage"); }
    void AnimRampageEnd() { engine::Log::Info("AnimRampageEnd"); }
    void AnimAngryEnd() { engine::Log::Info("AnimAngryEnd"); }
    void AnimEatPrincess() { engine::Log::Info("AnimEatPrincess"); }
    void Anim_BossRoom_00() { engine::Log::Info("Anim_BossRoom_00"); }
    void Anim_KingChairBreak() { engine::Log::Info("Anim_KingChairBreak"); }
    void AnimAttack() { engine::Log::Info("AnimAttack"); }
    void Anim_SceneChange_01() { engine::Log::Info("Anim_SceneChange_01"); }
    void Anim_SceneChange_02() { engine::Log::Info("Anim_SceneChange_02"); }
};

/// Plays "open" on its animator when it starts.
class OpenAnimTest : public engine::Component {
public:
    static void Describe(engine::Schema<OpenAnimTest>& schema);

private:
    void Start() override;

    engine::Ref<engine::Animator> _animator;
};

/// A stand-in for the player in test scenes, found once and kept.
class TestPlayer : public engine::Component {
public:
    static TestPlayer* GetPlayer();

private:
    static engine::Ref<TestPlayer> _player;
};

/// A model for trying the store's listeners.
class TestModel : public QZ::System::Model<TestModel> {
public:
    using Model::Model;

    int Age = 0;
    std::string Name;
};

/// Another, which `ModelTest` keeps the stored one of.
class HogeModel : public QZ::System::Model<HogeModel> {
public:
    using Model::Model;

    int Count = 0;
    std::string Address;
};

/// Listens to the two test models. G writes both (and stops listening to the first), T changes the stored second one
/// in place, C logs what it holds of it.
class ModelTest : public engine::Component {
public:
    static constexpr std::string_view kId = "test";

    static void Describe(engine::Schema<ModelTest>& schema);

    void Write();
    void ChangeInPlace();
    void LogRaw() const;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void Update() override;
    void Handler(QZ::System::ModelBase& model);
    void HogeHandler(QZ::System::ModelBase& model);

    std::shared_ptr<HogeModel> _hogeModel;
};

/// Sends its agent after `_target`, every frame.
class NavMeshTest : public engine::Component {
public:
    static void Describe(engine::Schema<NavMeshTest>& schema);

private:
    void Start() override;
    void Update() override;

    engine::Ref<engine::Transform> _target;
    engine::Ref<engine::NavigationAgent> _agent;
};

/// S records its object's animator states, R plays them again.
class RestoreAnimTest : public engine::Component {
private:
    void Start() override;
    void Update() override;

    engine::Ref<Tuvesk::Vuvorire::Utility::AnimRestore> _animRestore;
};

/// S loads the slot `_saveDataName` and saves what was loaded back; L loads it.
class SaveDataTest : public engine::Component {
public:
    static void Describe(engine::Schema<SaveDataTest>& schema);

    void SaveSlot();
    void LoadSlot();

private:
    void Update() override;

    std::string _saveDataName = "test-data";
};

/// Copies the bones of its skinned mesh into `bones`, to be looked at: when it starts, and on `Refresh`.
class SkinnedMeshRendererDebug : public engine::Component {
public:
    static void Describe(engine::Schema<SkinnedMeshRendererDebug>& schema);

    void Refresh();

    std::vector<engine::Ref<engine::Transform>> bones;

private:
    void Start() override { Refresh(); }

    engine::Ref<engine::SkinnedMeshRenderer> _skinnedMeshRenderer;
};

/// A resolver that turns its object red instead of solving anything.
class GimmickResolverTest : public QZ::Gimmick::Resolver::GimmickResolver {
public:
    static void Describe(engine::Schema<GimmickResolverTest>& schema);

    void Resolve() override;
};

/// Logs when its behaviour tree hears "TestEvent".
class EventTester : public engine::Component {
public:
    static constexpr std::string_view kEvent = "TestEvent";

    static void Describe(engine::Schema<EventTester>& schema);

private:
    void Start() override;
    void Update() override;

    engine::Ref<engine::Behavior> _behavior;
    int _heard = 0;
};

/// Lays an overlay over its renderer's material. T puts it on or takes it off; A flashes it once, fading over a second.
class FlashTest : public engine::Component {
public:
    static void Describe(engine::Schema<FlashTest>& schema);

    void ToggleMaterial();
    void Flash() { StartRoutine(Add()); }
    bool IsAdded() const { return _isAdded; }

private:
    void OnCreate() override;
    void Update() override;
    engine::Routine Add();
    engine::Routine Anim();

    engine::Ref<engine::MeshRenderer> _renderer;
    engine::Asset<engine::Material> _baseMaterial;
    engine::Asset<engine::Material> _material;
    std::shared_ptr<engine::Material> _overlay;  ///< this object's own copy of `_material`, which the flash fades
    engine::Color _baseColor;
    bool _isAdded = false;
};

/// Shows one moment of a clip on its object, `_range` of the way through, and bobs it up and down about where it was
/// made.
class AnimBlend : public engine::Component {
public:
    static void Describe(engine::Schema<AnimBlend>& schema);

private:
    void OnCreate() override;
    void Update() override;

    engine::Asset<engine::AnimationClip> _animationClip;
    float _range = 0.0f;
    engine::Vec3 _origin;
    std::optional<engine::ClipSampler> _sampler;
};
