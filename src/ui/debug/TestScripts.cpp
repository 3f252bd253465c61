#include "ui/debug/TestScripts.h"

#include <chrono>
#include <cmath>
#include <thread>

#include "engine/animation/Animator.h"
#include "engine/platform/Keyboard.h"
#include "engine/scene/Scenes.h"
#include "foundation/input/VRHandController.h"
#include "snake/routes/RouteThreadPool.h"

using namespace engine;

void SwitchTest::Describe(Schema<SwitchTest>& schema) {
    schema.Field("_axis", &SwitchTest::_axis)
        .Field("_goalAngle", &SwitchTest::_goalAngle)
        .Field("_duration", &SwitchTest::_duration)
        .Operation("Open", &SwitchTest::Open);
}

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

struct LengthTask {
    Vec3 state;
    std::shared_ptr<std::atomic<float>> length;
};

void AddLength(void* argument) {
    const auto& task = *static_cast<const LengthTask*>(argument);
    Log::Info("{} {} {}", task.state.x, task.state.y, task.state.z);
    std::this_thread::sleep_for(std::chrono::milliseconds(5000));
    task.length->fetch_add(task.state.z);
}

}  // namespace

void ThreadPoolTest::Describe(Schema<ThreadPoolTest>& schema) {
    schema.Operation("AddTask", &ThreadPoolTest::AddTask);
}

void ThreadPoolTest::AddTask() {
    QZ::RouteThreadPool::QueueUserWorkItem(&AddLength, std::make_shared<LengthTask>(Vec3(0, 0, 5), _length));
}

void ThreadPoolTest::Update() {
    if (Keyboard::Get().WentDown('t')) AddTask();
    Log::Info("{}", _length->load());
}

void TreasureTestMover::Describe(Schema<TreasureTestMover>& schema) {
    schema.Field("_speed", &TreasureTestMover::_speed).Field("_distance", &TreasureTestMover::_distance);
}

void TreasureTestMover::Update() {
    GetTransform().SetPosition(_origin + GetTransform().Right() * (std::sin(Time::Now() * _speed) * _distance));
}

void SceneLogger::Start() {
    const Transform* root = &GetTransform();
    while (root->Parent() != nullptr) root = root->Parent();
    Log::Info("[{}] was called. In Start method at [{}]", GetObject().Name(), root->GetObject().GetScene().Name());
}

void DebugJoint::Start() {
    DestroyComponent();
}

void RotTest::Update() {
    GetTransform().SetRotation(Tuvesk::Vuvorire::Utility::VRHandController::Orientation());
}

void WeightEmitter::Describe(Schema<WeightEmitter>& schema) {
    schema.Required("_template", &WeightEmitter::_template).Operation("Emit", &WeightEmitter::Emit);
}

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
