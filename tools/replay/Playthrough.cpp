#include "replay/Playthrough.h"

#include <chrono>

#include "core/player/Player.h"
#include "core/save/SaveDataManager.h"
#include "core/stage/StageManager.h"
#include "engine/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Offscreen.h"
#include "engine/render/Camera.h"
#include "keys/TagDef.h"
#include "replay/ViewChecks.h"
#include "snake/routes/RouteThreadPool.h"

using namespace engine;
using QZ::System::SaveDataManager;
using QZ::System::StageManager;

namespace replay {
namespace {

constexpr float kAimTime = 0.3f;
/// After aiming, so that the pointer has found its target before the click.
constexpr float kSettleTime = 0.1f;
constexpr float kPressTime = 0.05f;
/// How far from the middle of the view the hand can point before the head follows, as with the mouse.
constexpr Vec2 kFreeReach{28.0f, 18.0f};
constexpr int kFramesPerMeasurement = 10;
/// A person at a desk turns the view toward what lies further out than this, as parts of the way to the view's edge.
constexpr float kComfortableReach = 0.8f;
/// How much longer than asked a swing at the desk may take to get there, and how near is near enough, in degrees.
constexpr float kLongestPush = 1.0f;
constexpr float kCloseEnough = 1.0f;
/// A rig that jumps further than this in a frame has arrived somewhere, and the view is settled so long after.
constexpr float kArrivalDistance = 0.5f;
constexpr float kArrivalTime = 0.2f;

Quat Facing(const Vec2& direction) {
    return Euler(-direction.y, direction.x, 0.0f);
}

/// One of `stepsLeft` equal steps, the short way round.
Vec2 StepToward(const Vec2& from, const Vec2& to, int stepsLeft) {
    return from + Vec2(DeltaAngle(from.x, to.x), to.y - from.y) / static_cast<float>(stepsLeft);
}

/// The direction of a rotation's forward.
Vec2 Pointing(const Quat& rotation) {
    const Vec3 line = rotation * kForward;
    return Vec2(std::atan2(line.x, line.z), std::asin(Clamp(line.y, -1.0f, 1.0f))) * kRadToDeg;
}

/// Mouse counts that turn from one direction to another, rightward and downward.
Vec2 CountsBetween(const Vec2& from, const Vec2& to) {
    return Vec2(DeltaAngle(from.x, to.x), from.y - to.y) / DesktopHeadset::kDegreesPerCount;
}

/// The collider by which a thing is aimed at: its first that is switched on.
const Collider* AimedCollider(const Object& target) {
    for (const Ref<Collider>& collider : target.GetComponentsInChildren<Collider>()) {
        if (collider->IsActiveAndEnabled()) return &*collider;
    }
    return nullptr;
}

Vec3 CentreOf(const Object& target) {
    const Collider* collider = AimedCollider(target);
    return collider != nullptr ? collider->GetBounds().Center() : target.GetTransform().Position();
}

/// A quarter turn to the right of a direction of travel, with length 1; nothing for no travel.
Vec2 RightOf(const Vec2& way) {
    const float length = glm::length(way);
    return length > 1e-4f ? Vec2(way.y, -way.x) / length : Vec2{};
}

/// The pointer looks through anything nearer the eye than this.
constexpr float kLookedThrough = 1.0f;
/// How many tries at a point off the centre before settling for the centre; each try is half as far off.
constexpr int kTriesOffCentre = 4;

}  // namespace

Playthrough::Playthrough(Setup setup, Stats& stats) : _setup(std::move(setup)), _stats(stats) {
    if (_setup.unsteadySeed) _unsteady.emplace(*_setup.unsteadySeed);
    _setup.settings.printErrors = false;
    if (_setup.progress.isGiven) WriteSaveFile(_setup.settings, _setup.progress);
    Start(_setup.firstScene);
}

Playthrough::~Playthrough() = default;

void Playthrough::Start(const std::string& scene) {
    _headset.state = {.leftHanded = _setup.leftHanded};
    _head = _hand = {};
    if (_setup.atDesk) _desk = std::make_unique<DesktopHeadset>(_setup.leftHanded);
    HeadsetDevice& device = _desk ? static_cast<HeadsetDevice&>(*_desk) : _headset;
    _game = std::make_unique<app::Game>(_setup.settings, device, scene);
    // As in the window.
    Scenes::Get().OnLoaded.Add([this](Scene&, LoadMode mode) {
        if (mode != LoadMode::Single) return;
        _head = _hand = {};
        if (_desk) _desk->FaceForward();
    });
    SaveDataManager::KeepInStepWithFrames();
    // A route's length worked out on another thread arrives a frame early or late as the machine is busy, and the
    // snake's pose with it; worked out in the call that asks for it, a run is the same every time.
    QZ::RouteThreadPool::Instance();
    QZ::RouteThreadPool::Stop();
}

void Playthrough::Step() {
    World& world = _game->GetWorld();
    if (world.IsQuitRequested()) throw std::runtime_error("the game has quit");
    if (!_desk) {
        _headset.state.head = Facing(_head);
        _headset.state.controller = Facing(_hand);
    }

    const std::uint64_t changes = Scenes::Get().ChangeCount();
    const auto begin = std::chrono::steady_clock::now();
    world.Step();
    const double milliseconds =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
    // A scene's objects wake in the frame after it loads, so that one is part of the load too.
    if (Scenes::Get().ChangeCount() != changes) _framesSinceLoad = 0;
    const bool isLoading = _framesSinceLoad++ <= 1;
    _stats.AddFrame(milliseconds, Place(), isLoading);
    SaveDataManager::FinishTasks();

    if (_setup.isMeasured && _stats.Frames() % kFramesPerMeasurement == 0) {
        _stats.MeasureView(Place());
        _stats.HashWorld();
    }
    ThrowOnErrors();
    if (!_desk) return;
    WatchArrivals();
    // Nothing much is seen while the view is fading.
    const QZ::System::Player* player = QZ::System::Player::GetPlayer();
    const bool isFading = player != nullptr && player->IsFadeExec();
    if (!isFading && _stats.Frames() % kFramesPerMeasurement == 0) Check(view_checks::ScreensInTheWay());
}

std::string Playthrough::Place() const {
    if (StageManager::IsValid()) {
        const StageKey stage = StageManager::Instance()->CurrentStageKey();
        if (stage != StageKey::NoSet) return std::string(EnumName(stage));
    }
    // The first loaded scene holds what is kept across loads.
    const auto loaded = Scenes::Get().Loaded();
    return loaded.size() < 2 ? std::string() : loaded[1]->Name();
}

void Playthrough::WatchArrivals() {
    const Camera* camera = Camera::Main();
    const Transform* rig = camera != nullptr ? camera->GetTransform().Parent() : nullptr;
    if (rig == nullptr) return;
    if (Distance(std::exchange(_rigPosition, rig->Position()), rig->Position()) > kArrivalDistance) {
        _framesToArrival = FramesIn(kArrivalTime);
        _arrivalView.reset();
    } else if (_framesToArrival > 0 && --_framesToArrival == 0) {
        _arrivalView = camera->GetView().worldToClip;
    }
}

void Playthrough::CheckArrivalView(const Object& target, const Vec3& offset) {
    const std::optional<Mat4> view = std::exchange(_arrivalView, std::nullopt);
    if (!view) return;
    const Vec4 clip = *view * Vec4(CentreOf(target) + offset, 1.0f);
    const bool isSeen = clip.w > 0.0f && std::abs(clip.x) <= clip.w && std::abs(clip.y) <= clip.w;
    if (!isSeen) Check(fmt::format("{} was not in view on arriving", target.Path()));
}

void Playthrough::Check(const std::optional<std::string>& problem) {
    if (problem) throw std::runtime_error(*problem);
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

void Playthrough::WaitAbout(float seconds) {
    Wait(_unsteady ? seconds * _unsteady->Patience() : seconds);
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

Vec2 Playthrough::Hand() const {
    return _desk ? Pointing(Headset::Get().ControllerRotation()) : _hand;
}

Vec3 Playthrough::PointOn(const Object& target, const Vec3& offset) {
    const Collider* collider = AimedCollider(target);
    const Camera* camera = Camera::Main();
    if (!_unsteady || collider == nullptr || camera == nullptr) return offset;
    const Vec3 eye = camera->GetTransform().Position();
    const Vec3 centre = collider->GetBounds().Center();
    // What the ring lands on, seen from the eye, as the pointer finds it: the target for any of its parts.
    std::vector<RayHit> hits;
    const auto seenAt = [&](const Vec3& point) -> const Object* {
        Physics::RaycastAll({eye, point - eye}, Distance(point, eye) * 2.0f, hits);
        const auto hit = std::ranges::find_if(hits, [](const RayHit& each) {
            return each.distance >= kLookedThrough && !each.collider->GetObject().HasTag(TagDef::NonOccluder);
        });
        if (hit == hits.end()) return nullptr;
        for (const Transform* place = &hit->collider->GetTransform(); place != nullptr; place = place->Parent()) {
            if (place == &target.GetTransform()) return &target;
        }
        return &hit->collider->GetObject();
    };
    // A player moves the ring onto the part of it that they see, where it lands for the point meant too.
    const Object* meant = seenAt(centre + offset);
    Vec3 aside = _unsteady->OffCentre(collider->GetBounds().Extents());
    for (int tries = kTriesOffCentre; tries > 0; --tries, aside *= 0.5f) {
        if (seenAt(centre + offset + aside) == meant) return offset + aside;
    }
    return offset;
}

void Playthrough::Aim(Ref<Object> target, const Vec3& meant) {
    if (_desk && target) CheckArrivalView(*target, meant);
    const Vec3 offset = target ? PointOn(*target, meant) : meant;
    const int settleFrames = FramesIn(kSettleTime);
    for (int frames = FramesIn(kAimTime); frames > -settleFrames && target && Camera::Main(); --frames) {
        const Vec2 direction = DirectionTo(*target, offset);
        if (!_desk) {
            _hand = StepToward(_hand, direction, std::max(frames, 1));
            _head = StepToward(_head, direction, std::max(frames, 1));
            Step();
            continue;
        }
        const Vec3 seen = Camera::Main()->WorldToViewport(CentreOf(*target) + offset);
        const Vec2 place = Vec2(seen) * 2.0f - 1.0f;
        if (seen.z <= 0.0f || glm::any(glm::greaterThan(glm::abs(place), Vec2(kComfortableReach)))) {
            TurnAtDesk(direction, FramesIn(kAimTime));
            continue;
        }
        _desk->MoveMouse(_desk->CountsTo(place) / static_cast<float>(std::max(frames, 1)));
        Step();
        if (target) _aimedAt = {&*target, CentreOf(*target) + offset};
    }
}

void Playthrough::LookFor(Ref<Object> target, const Vec3& offset) {
    _arrivalView.reset();
    if (!target) return;
    if (_desk) TurnAtDesk(DirectionTo(*target, offset), FramesIn(kAimTime));
    Aim(target, offset);
}

void Playthrough::Look(const Vec2& meant) {
    const Vec2 direction =
        _unsteady ? meant + _unsteady->Miss(glm::length(Vec2(DeltaAngle(Hand().x, meant.x), meant.y - Hand().y)))
                  : meant;
    if (_desk) {
        TurnAtDesk(direction, FramesIn(kAimTime));
        PointAtDesk({}, FramesIn(kAimTime));
        return Wait(kSettleTime);
    }
    for (int frames = FramesIn(kAimTime); frames > 0; --frames) {
        _hand = StepToward(_hand, direction, frames);
        _head = StepToward(_head, direction, frames);
        Step();
    }
    Wait(kSettleTime);
}

void Playthrough::Swing(const Vec2& meant, float meantSeconds) {
    Vec2 direction = meant;
    float seconds = meantSeconds;
    HumanHand::Swerve swerve;
    if (_unsteady) {
        const float length = glm::length(Vec2(DeltaAngle(Hand().x, meant.x), meant.y - Hand().y));
        direction += _unsteady->Miss(length);
        seconds *= _unsteady->Pace();
        swerve = _unsteady->Bend(length, seconds);
    }
    if (_desk) return SwingAtDesk(direction, seconds, swerve);
    // The hand goes along the straight line, and aside of it by the swerve.
    const Vec2 aside = RightOf(Vec2(DeltaAngle(_hand.x, direction.x), direction.y - _hand.y));
    Vec2 straight = _hand;
    const int allFrames = FramesIn(seconds);
    for (int frames = allFrames; frames > 0; --frames) {
        straight = StepToward(straight, direction, frames);
        _hand = straight + aside * swerve.At(1.0f - static_cast<float>(frames - 1) / static_cast<float>(allFrames));
        const Vec2 lead(DeltaAngle(_head.x, _hand.x), _hand.y - _head.y);
        _head += lead - glm::clamp(lead, -kFreeReach, kFreeReach);
        Step();
    }
}

// As a person does: on until the hand points there, pushing on at the side of the view for as long as it takes.
void Playthrough::SwingAtDesk(const Vec2& direction, float seconds, const HumanHand::Swerve& swerve) {
    const int frames = FramesIn(seconds);
    const Vec2 aside = RightOf(Vec2(DeltaAngle(Hand().x, direction.x), direction.y - Hand().y));
    const auto asideAt = [&](int frame) {
        return aside * swerve.At(std::min(1.0f, static_cast<float>(frame) / static_cast<float>(frames)));
    };
    for (int frame = 0; frame < frames + FramesIn(kLongestPush); ++frame) {
        const Vec2 counts = CountsBetween(Hand(), direction);
        if (frame >= frames && glm::length(counts) * DesktopHeadset::kDegreesPerCount < kCloseEnough) break;
        // Toward the end from where the straight line is now, and on by the swerve's change.
        const Vec2 straight = CountsBetween(Hand() - asideAt(frame), direction);
        const Vec2 swerving = CountsBetween(asideAt(frame), asideAt(frame + 1));
        _desk->MoveMouse(straight / static_cast<float>(std::max(frames - frame, 1)) + swerving);
        Step();
    }
}

void Playthrough::TurnAtDesk(const Vec2& direction, int frames) {
    _hasTurnedAway = true;
    _desk->Press(Control::Look);
    for (; frames > 0; --frames) {
        _desk->MoveMouse(CountsBetween(Pointing(Headset::Get().HeadRotation()), direction) /
                         static_cast<float>(frames));
        Step();
    }
    _desk->Release(Control::Look);
}

void Playthrough::PointAtDesk(const Vec2& place, int frames) {
    for (; frames > 0; --frames) {
        _desk->MoveMouse(_desk->CountsTo(place) / static_cast<float>(frames));
        Step();
    }
}

void Playthrough::TapAtDesk(Control control, float seconds) {
    _desk->Press(control);
    Wait(seconds);
    _desk->Release(control);
}

void Playthrough::CheckBeforeClick() {
    const std::optional<AimedAt> aimed = std::exchange(_aimedAt, std::nullopt);
    if (const std::optional<std::string> problem =
            view_checks::ScreensOutOfViewAtAClick(std::exchange(_hasTurnedAway, false)))
        return Check(problem);
    if (!aimed || !aimed->target) return;
    if (!_offscreen) _offscreen = std::make_unique<Offscreen>();
    Check(view_checks::RingHiddenOnAScreen(*_offscreen));
    if (std::optional<std::string> problem = view_checks::AimHiddenBySnake(*_offscreen, aimed->point)) {
        Check(fmt::format("aiming at {}, {}", aimed->target->Path(), *problem));
    }
}

void Playthrough::Touch(const std::optional<Vec2>& padPosition) {
    if (_desk) {
        _desk->Release(Control::PadTop);
        _desk->Release(Control::PadBottom);
        if (padPosition && std::abs(padPosition->y) > 0.3f) {
            _desk->Press(padPosition->y > 0.0f ? Control::PadTop : Control::PadBottom);
        }
        return;
    }
    _headset.state.touching = padPosition.has_value();
    if (padPosition) _headset.state.touchPosition = Vec2(1.0f + padPosition->x, 1.0f - padPosition->y) / 2.0f;
}

void Playthrough::Click(const Vec2& padPosition) {
    if (_desk) {
        const bool isAside = std::abs(padPosition.x) > 0.5f;
        if (!isAside) CheckBeforeClick();
        TapAtDesk(!isAside ? Control::Click : padPosition.x > 0.0f ? Control::PadRight : Control::PadLeft, kPressTime);
        return Wait(kPressTime);
    }
    Touch(padPosition);
    _headset.state.click = true;
    Wait(kPressTime);
    Touch(std::nullopt);
    _headset.state.click = false;
    Wait(kPressTime);
}

void Playthrough::Hold(float seconds) {
    if (_desk) {
        CheckBeforeClick();
        TapAtDesk(Control::Click, seconds);
        return Wait(kPressTime);
    }
    _headset.state.click = true;
    Wait(seconds);
    _headset.state.click = false;
    Wait(kPressTime);
}

void Playthrough::Press(bool HeadsetState::*button) {
    if (_desk) {
        const Control control = button == &HeadsetState::app    ? Control::App
                                : button == &HeadsetState::back ? Control::Back
                                                                : Control::Leave;
        _desk->Press(control);
        Step();
        _desk->Release(control);
    } else {
        _headset.state.*button = true;
        Step();
        _headset.state.*button = false;
    }
    if (!_game->GetWorld().IsQuitRequested()) Step();
}

void Playthrough::Quit() {
    _stats.HashWorld();
    _game->GetWorld().Shutdown();
    ThrowOnErrors();
    _game.reset();
}

void Playthrough::Restart(std::string_view scene) {
    Quit();
    Start(scene.empty() ? _setup.firstScene : std::string(scene));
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
