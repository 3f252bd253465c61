/*
 * Implements small test components, most of which work alone on their own object. Engine callbacks
 * drive them: setup happens in OnCreate or Start, and Update either repeats an effect each frame
 * or polls the keyboard and calls the same method that is registered as an operation. Some reach
 * past their object: the model and save tests go through the shared model store, and the thread
 * pool test hands work to other threads. Components that look up a neighbour at setup test it for
 * null before use.
 */
#include "ui/debug/TestScripts.h"

#include <chrono>
#include <cmath>
#include <thread>

#include "core/save/SaveDataModel.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/behavior/Behavior.h"
#include "engine/navigation/NavigationAgent.h"
#include "engine/platform/Keyboard.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scenes.h"
#include "foundation/behaviours/AnimRestore.h"
#include "foundation/input/VRHandController.h"
#include "foundation/models/ModelAllocator.h"
#include "snake/routes/RouteThreadPool.h"

using namespace engine;

void SwitchTest::Describe(Schema<SwitchTest>& schema) {
    schema.Field("_axis", &SwitchTest::_axis)
        .Field("_goalAngle", &SwitchTest::_goalAngle)
        .Field("_duration", &SwitchTest::_duration)
        .Operation("Open", &SwitchTest::Open);
}

// The clock runs only while opening. With the defaults, 30 degrees a second for 3 seconds gives a
// little under 90 degrees, as the frame that reaches the duration adds no turn.
void SwitchTest::Update() {
    if (!_isOpening) return;
    _time += Time::Delta();
    if (_time < _duration) {
        GetTransform().RotateAround(_axis, kUp, _goalAngle * Time::Delta());
    } else {
        _isOpening = false;
    }
}

namespace {

// What one queued task needs. It holds its own share of the length, so the counter lives until the
// last task lets go of it.
struct LengthTask {
    Vec3 state;
    std::shared_ptr<std::atomic<float>> length;
};

// Runs on a worker, so the long sleep does not hold up the frame. The argument must point to a
// LengthTask, since the cast does not check it.
void AddLength(void* argument) {
    const auto& task = *static_cast<const LengthTask*>(argument);
    Log::Info("{} {} {}", task.state.x, task.state.y, task.state.z);
    std::this_thread::sleep_for(std::chrono::milliseconds(5000));
    // The add is atomic because several workers may finish together while Update reads the value.
    // Two tasks bring 0 to 10 in either order.
    task.length->fetch_add(task.state.z);
}

}  // namespace

void ThreadPoolTest::Describe(Schema<ThreadPoolTest>& schema) {
    schema.Operation("AddTask", &ThreadPoolTest::AddTask);
}

void ThreadPoolTest::AddTask() {
    // Only z is added to the length; x and y are just logged.
    QZ::RouteThreadPool::QueueUserWorkItem(&AddLength, std::make_shared<LengthTask>(Vec3(0, 0, 5), _length));
}

void ThreadPoolTest::Update() {
    if (Keyboard::Get().WentDown('t')) AddTask();
    Log::Info("{}", _length->load());
}

void TreasureTestMover::Describe(Schema<TreasureTestMover>& schema) {
    schema.Field("_speed", &TreasureTestMover::_speed).Field("_distance", &TreasureTestMover::_distance);
}

// The place is worked out from the origin each time, not from the last position, so errors do not
// build up. With both defaults at 5 the object stays within 5 units of the origin and one full
// swing takes about 1.26 seconds.
void TreasureTestMover::Update() {
    GetTransform().SetPosition(_origin + GetTransform().Right() * (std::sin(Time::Now() * _speed) * _distance));
}

// Climbs to the topmost ancestor and logs that object's scene, beside the name of this one.
void SceneLogger::Start() {
    const Transform* root = &GetTransform();
    while (root->Parent() != nullptr) root = root->Parent();
    Log::Info("[{}] was called. In Start method at [{}]", GetObject().Name(), root->GetObject().GetScene().Name());
}

void DebugJoint::Start() {
    DestroyComponent();
}

// The rotation is set outright, not added to, so a turn given by anything else lasts only until
// the next update.
void RotTest::Update() {
    GetTransform().SetRotation(Tuvesk::Vuvorire::Utility::VRHandController::Orientation());
}

void WeightEmitter::Describe(Schema<WeightEmitter>& schema) {
    schema.Required("_template", &WeightEmitter::_template).Operation("Emit", &WeightEmitter::Emit);
}

// The copy is switched on explicitly, so a template kept inactive still yields a visible one.
void WeightEmitter::Emit() {
    Instantiate(*_template).SetActive(true);
}

void WeightEmitter::Update() {
    if (Keyboard::Get().WentDown('a')) Emit();
}

void AnimEventTest::Describe(Schema<AnimEventTest>& schema) {
    schema.Operation("AnimRampage", &AnimEventTest::AnimRampage)
        .Operation("AnimRampageEnd", &AnimEventTest::AnimRampageEnd)
        .Operation("AnimAngryEnd", &AnimEventTest::AnimAngryEnd)
        .Operation("AnimEatPrincess", &AnimEventTest::AnimEatPrincess)
        .Operation("Anim_BossRoom_00", &AnimEventTest::Anim_BossRoom_00)
        .Operation("Anim_KingChairBreak", &AnimEventTest::Anim_KingChairBreak)
        .Operation("AnimAttack", &AnimEventTest::AnimAttack)
        .Operation("Anim_SceneChange_01", &AnimEventTest::Anim_SceneChange_01)
        .Operation("Anim_SceneChange_02", &AnimEventTest::Anim_SceneChange_02);
}

void OpenAnimTest::Describe(Schema<OpenAnimTest>& schema) {
    schema.Required("_animator", &OpenAnimTest::_animator);
}

void OpenAnimTest::Start() {
    _animator->Play("open");
}

Ref<TestPlayer> TestPlayer::_player;

// The result is null when the scene has no such component, and the search is then made again on
// the next call.
TestPlayer* TestPlayer::GetPlayer() {
    if (_player == nullptr) _player = FindComponent<TestPlayer>();
    return _player;
}

using QZ::System::ModelAllocator;

void ModelTest::Describe(Schema<ModelTest>& schema) {
    schema.Operation("Write", &ModelTest::Write)
        .Operation("ChangeInPlace", &ModelTest::ChangeInPlace)
        .Operation("LogRaw", &ModelTest::LogRaw);
}

// Both listeners use the same id; the model type tells them apart. Each handler casts its argument
// to the type it was registered for, so the type here and the cast there must change together.
void ModelTest::OnCreate() {
    ModelAllocator::AddListener<TestModel>(kId, this, &ModelTest::Handler);
    ModelAllocator::AddListener<HogeModel>(kId, this, &ModelTest::HogeHandler);
    _hogeModel = ModelAllocator::UnsafeGetOrModel<HogeModel>(kId);
}

void ModelTest::OnDestroy() {
    // The stored models outlive the scene; their handlers would otherwise stay on them.
    ModelAllocator::RemoveListener<TestModel>(kId, this, &ModelTest::Handler);
    // Each removal must name the same type, id and method as its registration in OnCreate.
    ModelAllocator::RemoveListener<HogeModel>(kId, this, &ModelTest::HogeHandler);
}

void ModelTest::Handler(QZ::System::ModelBase& model) {
    const auto& test = static_cast<const TestModel&>(model);
    Log::Info("Age: {}, Name: {}", test.Age, test.Name);
}

void ModelTest::HogeHandler(QZ::System::ModelBase& model) {
    const auto& hoge = static_cast<const HogeModel&>(model);
    Log::Info("Count: {}, Address: {}", hoge.Count, hoge.Address);
}

// Fields are filled in before Apply, so the model is complete when it is applied. The first
// listener is taken off only after its model's Apply, so it is still registered for the first
// write but not for later ones.
void ModelTest::Write() {
    const auto test = ModelAllocator::GetOrCreateModel<TestModel>(kId);
    test->Age = 20;
    test->Name = "hoge";
    test->Apply();
    ModelAllocator::RemoveListener<TestModel>(kId, this, &ModelTest::Handler);
    const auto hoge = ModelAllocator::GetOrCreateModel<HogeModel>(kId);
    hoge->Count = 120;
    hoge->Address = "street";
    hoge->Apply();
}

// Does nothing when no model is stored. Both fields change between BeginUpdate and EndUpdate,
// which keeps them together as one update.
void ModelTest::ChangeInPlace() {
    const auto stored = ModelAllocator::UnsafeTryGetModel<HogeModel>(kId);
    if (stored == nullptr) return;
    stored->BeginUpdate();
    stored->Count = 250;
    stored->Address = "avenu";
    stored->EndUpdate();
}

// Reads the pointer taken in OnCreate and does not ask the store again.
void ModelTest::LogRaw() const {
    Log::Info("Raw count: {}", _hogeModel->Count);
    Log::Info("Raw address: {}", _hogeModel->Address);
}

// The keys are tested separately, so if all go down in one frame the write comes first, then the
// change, then the log.
void ModelTest::Update() {
    const Keyboard& keys = Keyboard::Get();
    if (keys.WentDown('g')) Write();
    if (keys.WentDown('t')) ChangeInPlace();
    if (keys.WentDown('c')) LogRaw();
}

void NavMeshTest::Describe(Schema<NavMeshTest>& schema) {
    schema.Required("_target", &NavMeshTest::_target);
}

void NavMeshTest::Start() {
    _agent = GetComponent<NavigationAgent>();
}

// The destination is given anew each frame, so a moving target is followed. Without an agent or a
// target nothing happens.
void NavMeshTest::Update() {
    if (_agent != nullptr && _target != nullptr) _agent->SetDestination(_target->Position());
}

void RestoreAnimTest::Start() {
    _animRestore = GetComponent<Tuvesk::Vuvorire::Utility::AnimRestore>();
}

// If both keys go down in one frame, the state is saved first and that same state is then
// restored.
void RestoreAnimTest::Update() {
    if (_animRestore == nullptr) return;
    const Keyboard& keys = Keyboard::Get();
    if (keys.WentDown('s')) _animRestore->Save();
    if (keys.WentDown('r')) _animRestore->Restore();
}

void SaveDataTest::Describe(Schema<SaveDataTest>& schema) {
    schema.Field("_saveDataName", &SaveDataTest::_saveDataName)
        .Operation("SaveSlot", &SaveDataTest::SaveSlot)
        .Operation("LoadSlot", &SaveDataTest::LoadSlot);
}

void SaveDataTest::SaveSlot() {
    using QZ::System::SaveDataModel;
    // A slot with no file is loaded as a new record, so there is always one to write back.
    SaveDataModel::Load(ModelAllocator::GetOrCreateModel<SaveDataModel>(_saveDataName),
                        [](const SaveDataModel::Pointer& loaded) { SaveDataModel::Save(loaded); });
}

// The slot name is also the model's id in the store, so loading and saving work on the same entry.
// The dump is made in the callback, which receives the loaded record.
void SaveDataTest::LoadSlot() {
    using QZ::System::SaveDataModel;
    SaveDataModel::Load(ModelAllocator::GetOrCreateModel<SaveDataModel>(_saveDataName),
                        [](const SaveDataModel::Pointer& loaded) { loaded->Dump(); });
}

void SaveDataTest::Update() {
    const Keyboard& keys = Keyboard::Get();
    if (keys.WentDown('s')) SaveSlot();
    if (keys.WentDown('l')) LoadSlot();
}

void SkinnedMeshRendererDebug::Describe(Schema<SkinnedMeshRendererDebug>& schema) {
    schema.Field("_skinnedMeshRenderer", &SkinnedMeshRendererDebug::_skinnedMeshRenderer)
        .Operation("Refresh", &SkinnedMeshRendererDebug::Refresh);
}

// A renderer set through the schema is preferred; otherwise the one on this object is looked up
// and kept. If there is neither, `bones` keeps what it had.
void SkinnedMeshRendererDebug::Refresh() {
    if (_skinnedMeshRenderer == nullptr) _skinnedMeshRenderer = GetComponent<SkinnedMeshRenderer>();
    if (_skinnedMeshRenderer != nullptr) bones = _skinnedMeshRenderer->Bones();
}

void GimmickResolverTest::Describe(Schema<GimmickResolverTest>& schema) {
    schema.Operation("Resolve", &GimmickResolverTest::Resolve);
}

// The base class resolves first, then the tint is applied. An object with no renderer is still
// resolved, only without the colour.
void GimmickResolverTest::Resolve() {
    GimmickResolver::Resolve();
    if (const Ref<Renderer> renderer = GetComponent<Renderer>()) renderer->OwnMaterial()->SetColor(Color{1, 0, 0, 1});
}

void EventTester::Describe(Schema<EventTester>& schema) {
    schema.Field("_behavior", &EventTester::_behavior);
}

// Takes the present count as the starting point, so events sent before this are not logged.
void EventTester::Start() {
    if (_behavior == nullptr) _behavior = GetComponent<Behavior>();
    if (_behavior != nullptr) _heard = _behavior->EventCount(kEvent);
}

void EventTester::Update() {
    // The tree counts the events it is sent; each new one is heard once.
    if (_behavior == nullptr) return;
    // Catches up when several events came since the last frame: with 3 heard and a count of 5, it
    // logs twice and ends at 5.
    for (const int count = _behavior->EventCount(kEvent); _heard < count; ++_heard) Log::Info("This is TestEvent");
}

void FlashTest::Describe(Schema<FlashTest>& schema) {
    schema.Required("_material", &FlashTest::_material)
        .Operation("ToggleMaterial", &FlashTest::ToggleMaterial)
        .Operation("Flash", &FlashTest::Flash);
}

// Without a renderer this stops before the overlay is made, which is why ToggleMaterial and Add
// test the renderer first. The overlay is a copy, so fading it leaves the `_material` asset as it
// was.
void FlashTest::OnCreate() {
    _renderer = GetComponent<MeshRenderer>();
    if (_renderer == nullptr) return;
    _baseMaterial = _renderer->SharedMaterial();
    _overlay = std::make_shared<Material>(*_material);
    _baseColor = _overlay->GetColor();
}

// The whole material list is replaced each time, and the base material must stay first in it.
void FlashTest::ToggleMaterial() {
    if (_renderer == nullptr) return;
    if (_isAdded) {
        _renderer->SetSharedMaterials({_baseMaterial});
    } else {
        _renderer->SetSharedMaterials({_baseMaterial, _overlay});
    }
    _isAdded = !_isAdded;
}

// Holds the overlay on for as long as Anim runs, then puts back the base material alone. It does
// not touch `_isAdded`.
Routine FlashTest::Add() {
    if (_renderer == nullptr) co_return;
    _renderer->SetSharedMaterials({_baseMaterial, _overlay});
    co_await Anim();
    _renderer->SetSharedMaterials({_baseMaterial});
}

// Alpha falls in a straight line with elapsed time: 1 at the start, 0.75 after a quarter of a
// second. Red, green and blue keep the overlay's first values.
Routine FlashTest::Anim() {
    constexpr float kDuration = 1.0f;
    for (float elapsed = 0.0f; elapsed < kDuration; elapsed += Time::Delta()) {
        // The fading alpha is kept, so a second flash starts from where the first left it.
        _baseColor.a = 1.0f - elapsed / kDuration;
        _overlay->SetColor(_baseColor);
        co_await NextFrame();
    }
    // The loop ends before it writes an alpha of exactly 0, so the overlay is cleared here.
    _overlay->SetColor(Color{0, 0, 0, 0});
}

void FlashTest::Update() {
    const Keyboard& keys = Keyboard::Get();
    if (keys.WentDown('t')) ToggleMaterial();
    if (keys.WentDown('a')) Flash();
}

void AnimBlend::Describe(Schema<AnimBlend>& schema) {
    schema.Required("_animationClip", &AnimBlend::_animationClip).Field("_range", &AnimBlend::_range);
}

// The origin is read before any sampling, as the clip may move the object. Update relies on the
// sampler built here.
void AnimBlend::OnCreate() {
    _origin = GetTransform().Position();
    _sampler.emplace(GetObject(), _animationClip);
}

// `_range` is a fraction of the clip: 0.5 on a 2 second clip samples it at 1 second. The height
// then swings up to 1 unit either side of the origin's, while x and z stay as sampled.
void AnimBlend::Update() {
    _sampler->Sample(_range * _animationClip->length);
    // The clip may move the object too; the bob is laid over where it was made.
    const Vec3 sampled = GetTransform().Position();
    GetTransform().SetPosition(Vec3(sampled.x, _origin.y + std::sin(Time::Now()), sampled.z));
}
