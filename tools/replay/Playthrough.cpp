#include "replay/Playthrough.h"

#include <chrono>

#include "core/save/SaveDataManager.h"
#include "engine/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Offscreen.h"
#include "engine/render/Camera.h"

using namespace engine;
using QZ::System::SaveDataManager;

namespace replay {
namespace {

constexpr float kAimTime = 0.3f;
/// After aiming, so that the pointer has found its target before the click.
constexpr float kSettleTime = 0.1f;
constexpr float kPressTime = 0.05f;
/// How far from the middle of the view the hand can point before the head follows, as with the mouse.
constexpr Vec2 kFreeReach{28.0f, 18.0f};
constexpr int kFramesPerMeasurement = 10;

Quat Facing(const Vec2& direction) {
    return Euler(-direction.y, direction.x, 0.0f);
}

/// One of `stepsLeft` equal steps, the short way round.
Vec2 StepToward(const Vec2& from, const Vec2& to, int stepsLeft) {
    return from + Vec2(DeltaAngle(from.x, to.x), to.y - from.y) / static_cast<float>(stepsLeft);
}

Vec3 CentreOf(const Object& target) {
    for (const Ref<Collider>& collider : target.GetComponentsInChildren<Collider>()) {
        if (collider->IsActiveAndEnabled()) return collider->GetBounds().Center();
    }
    return target.GetTransform().Position();
}

}  // namespace

Playthrough::Playthrough(Setup setup, Stats& stats) : _setup(std::move(setup)), _stats(stats) {
    _setup.settings.printErrors = false;
    Start();
}

Playthrough::~Playthrough() = default;

void Playthrough::Start() {
    _headset.state = {.leftHanded = _setup.leftHanded};
    _head = _hand = {};
    _game = std::make_unique<app::Game>(_setup.settings, _headset, _setup.firstScene);
    // As in the window.
    Scenes::Get().OnLoaded.Add([this](Scene&, LoadMode mode) {
        if (mode == LoadMode::Single) _head = _hand = {};
    });
    SaveDataManager::KeepInStepWithFrames();
}

void Playthrough::Step() {
    World& world = _game->GetWorld();
    if (world.IsQuitRequested()) throw std::runtime_error("the game has quit");
    _headset.state.head = Facing(_head);
    _headset.state.controller = Facing(_hand);

    const auto begin = std::chrono::steady_clock::now();
    world.Step();
    _stats.AddFrame(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count());
    SaveDataManager::FinishTasks();

    if (_setup.isMeasured && _stats.Frames() % kFramesPerMeasurement == 0) {
        _stats.MeasureView();
        _stats.HashWorld();
    }
    ThrowOnErrors();
}

void Playthrough::ThrowOnErrors() {
    World& world = _game->GetWorld();
    if (world.ErrorCount() == 0) return;
    _stats.AddErrors(world.ErrorCount());
    throw std::runtime_error(fmt::format("the engine reported:\n  {}", fmt::join(world.TakeErrors(), "\n  ")));
}

int Playthrough::FramesIn(float seconds) const {
    return std::max(1, static_cast<int>(std::lround(seconds / _setup.settings.frameTime)));
}

void Playthrough::Wait(float seconds) {
    for (int frames = FramesIn(seconds); frames > 0; --frames) Step();
}

bool Playthrough::WaitUntil(const std::function<bool()>& condition, float seconds) {
    for (int frames = FramesIn(seconds); !condition(); --frames) {
        if (frames == 0) return false;
        Step();
    }
    return true;
}

Vec2 Playthrough::DirectionTo(const Object& target, const Vec3& offset) const {
    const Camera* camera = Camera::Main();
    if (camera == nullptr) throw std::runtime_error("there is no camera to aim from");
    const Transform& eye = camera->GetTransform();
    const Quat rig = eye.Rotation() * Inverse(eye.LocalRotation());
    const Vec3 line = Inverse(rig) * (CentreOf(target) + offset - eye.Position());
    return Vec2(std::atan2(line.x, line.z), std::atan2(line.y, std::hypot(line.x, line.z))) * kRadToDeg;
}

void Playthrough::Aim(Ref<Object> target, const Vec3& offset) {
    const int settleFrames = FramesIn(kSettleTime);
    for (int frames = FramesIn(kAimTime); frames > -settleFrames && target && Camera::Main(); --frames) {
        const Vec2 direction = DirectionTo(*target, offset);
        _hand = StepToward(_hand, direction, std::max(frames, 1));
        _head = StepToward(_head, direction, std::max(frames, 1));
        Step();
    }
}

void Playthrough::Look(const Vec2& direction) {
    for (int frames = FramesIn(kAimTime); frames > 0; --frames) {
        _hand = StepToward(_hand, direction, frames);
        _head = StepToward(_head, direction, frames);
        Step();
    }
    Wait(kSettleTime);
}

void Playthrough::Swing(const Vec2& direction, float seconds) {
    for (int frames = FramesIn(seconds); frames > 0; --frames) {
        _hand = StepToward(_hand, direction, frames);
        const Vec2 lead(DeltaAngle(_head.x, _hand.x), _hand.y - _head.y);
        _head += lead - glm::clamp(lead, -kFreeReach, kFreeReach);
        Step();
    }
}

void Playthrough::Touch(const std::optional<Vec2>& padPosition) {
    _headset.state.touching = padPosition.has_value();
    if (padPosition) _headset.state.touchPosition = Vec2(1.0f + padPosition->x, 1.0f - padPosition->y) / 2.0f;
}

void Playthrough::Click(const Vec2& padPosition) {
    Touch(padPosition);
    _headset.state.click = true;
    Wait(kPressTime);
    Touch(std::nullopt);
    _headset.state.click = false;
    Wait(kPressTime);
}

void Playthrough::Press(bool HeadsetState::*button) {
    _headset.state.*button = true;
    Step();
    _headset.state.*button = false;
    if (!_game->GetWorld().IsQuitRequested()) Step();
}

void Playthrough::Quit() {
    _stats.HashWorld();
    _game->GetWorld().Shutdown();
    ThrowOnErrors();
    _game.reset();
}

void Playthrough::Restart() {
    Quit();
    Start();
}

void Playthrough::Screenshot(const std::filesystem::path& file) {
    if (!_offscreen) _offscreen = std::make_unique<Offscreen>();
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    if (!_offscreen->Capture()->SavePng(file)) throw std::runtime_error("cannot write " + file.string());
    ThrowOnErrors();
}

void Playthrough::ScreenshotFailure(const std::filesystem::path& folder) {
    if (_game && !folder.empty()) Guarded(nullptr, [&] { Screenshot(folder / "failure.png"); });
}

}  // namespace replay
