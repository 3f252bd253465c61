#include "replay/Monkey.h"

#include <optional>

#include <fmt/format.h>

#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "replay/Facts.h"
#include "replay/MemoryWatch.h"
#include "replay/Stats.h"
#include "snake/SnakeControllerBase.h"
#include "snake/pointer/IInGameMenu.h"
#include "snake/pointer/SnakePointer.h"

using namespace engine;

namespace replay {
namespace {

/// Far longer than any talk, fade or load takes under random clicking.
constexpr float kLongestLock = 180.0f;  ///< seconds

// Memory settles during the first half of a long run, and must not grow in the second.
constexpr std::int64_t kShortestMemoryCheck = 100'000;  ///< frames
constexpr double kMostMemoryGrowth = 16.0;              ///< MiB
constexpr double kSettlingTime = 10.0;                  ///< seconds after a first visit to a place
constexpr std::int64_t kFramesPerMeasure = 60;
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
// A sanitizer holds freed memory back, and grows for a long time by itself.
constexpr bool kCanCheckMemory = false;
#else
constexpr bool kCanCheckMemory = true;
#endif

bool IsInReach(const Camera& camera, const Transform& target) {
    return Distance(target.Position(), camera.GetTransform().Position()) < QZ::SnakePointer::kRaycastMaxDistance;
}

/// The buttons and switches of the screens about the player that would take a click now.
std::vector<Ref<Object>> ControlsInReach() {
    std::vector<Ref<Object>> controls;
    const Camera* camera = Camera::Main();
    if (camera == nullptr) return controls;
    for (const auto& control : FindComponents<Selectable>()) {
        if (control->AcceptsInput() && IsInReach(*camera, control->GetTransform())) {
            controls.emplace_back(&control->GetObject());
        }
    }
    return controls;
}

/// With no snake about, as on the front end, or with the menu open, the player is heard while a control takes a click.
bool IsOnScreens() {
    const bool isSnakeAside = QZ::SnakeControllerBase::GetSnakeController() == nullptr || QZ::IInGameMenu::IsAnyOpen();
    return isSnakeAside && !ControlsInReach().empty();
}

/// Things to bite and controls to press.
std::vector<Ref<Object>> TargetsInReach() {
    std::vector<Ref<Object>> targets = ControlsInReach();
    const Camera* camera = Camera::Main();
    if (camera == nullptr) return targets;
    for (const auto& interaction : FindComponents<QZ::Action::IInteraction>()) {
        const Transform& target = interaction->CachedTrans();
        if (IsInReach(*camera, target)) targets.emplace_back(&target.GetObject());
    }
    return targets;
}

}  // namespace

void Monkey::Play(std::int64_t frames) {
    const std::int64_t end = _game.Frames() + frames;
    const auto settlingFrames = static_cast<std::int64_t>(kSettlingTime / World::Current().Settings().frameTime);
    MemoryWatch memory(_game.Frames() + frames / 2, settlingFrames);
    const Fact ready = GameFacts().at("ready");
    float lastReady = Time::UnscaledNow();
    std::int64_t nextMeasure = 0;
    while (_game.Frames() < end) {
        Act();
        if (ready.measure({}) != 0.0 || IsOnScreens()) lastReady = Time::UnscaledNow();
        if (Time::UnscaledNow() - lastReady > kLongestLock) throw std::runtime_error("the input is locked");
        if (_game.Frames() >= nextMeasure) {
            memory.Observe(_game.Frames(), _game.Place(), Stats::MemoryMib());
            nextMeasure = _game.Frames() + kFramesPerMeasure;
        }
    }
    const std::optional<double> growth = memory.Growth();
    if (kCanCheckMemory && frames >= kShortestMemoryCheck && growth && *growth > kMostMemoryGrowth) {
        throw std::runtime_error(fmt::format("the memory grew by {:.1f} MiB in the second half", *growth));
    }
}

void Monkey::Act() {
    const int roll = _random.Range(0, 100);
    if (roll < 25) {
        ClickSomeTarget();
    } else if (roll < 55) {
        const Vec2 direction = _game.Hand() + RandomPair(70.0f, 50.0f);
        _game.Swing({direction.x, Clamp(direction.y, -80.0f, 80.0f)}, _random.Range(0.03f, 1.0f));
    } else if (roll < 65) {
        _game.Click();
    } else if (roll < 70) {
        _game.Click(RandomPair(1.0f, 1.0f));
    } else if (roll < 78) {
        _game.Touch(RandomPair(1.0f, 1.0f));
    } else if (roll < 82) {
        _game.Touch(std::nullopt);
    } else if (roll < 86) {
        _game.Look(RandomPair(180.0f, 60.0f));
    } else if (roll < 88) {
        _game.Press(&HeadsetState::app);
    } else {
        _game.Wait(_random.Range(0.0f, 1.5f));
    }
}

void Monkey::ClickSomeTarget() {
    const std::vector<Ref<Object>> targets = TargetsInReach();
    if (!targets.empty()) {
        const Ref<Object> target = targets[_random.Range(0, static_cast<int>(targets.size()))];
        _game.Aim(target, _random.InsideUnitSphere() * 0.3f);
    }
    _game.Click();
}

Vec2 Monkey::RandomPair(float x, float y) {
    return {_random.Range(-x, x), _random.Range(-y, y)};
}

}  // namespace replay
