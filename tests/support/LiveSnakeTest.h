#pragma once

#include <initializer_list>

#include "core/player/Player.h"
#include "snake/body/SnakeAnimeController.h"
#include "snake/body/SnakeControllerMain.h"
#include "snake/body/SnakeJointController.h"
#include "support/GameTest.h"

/// A `GameTest` with the shipped rig on level ground, its eye at (0, 3, 0), played through the controller.
class LiveSnakeTest : public GameTest {
protected:
    using NeckStatus = QZ::SnakeAnimeController::Status;

    /// Loads `objects` in `stage` with the rig and the ground, after the shipped `scenes`, and waits until the player
    /// has control.
    void Begin(std::string_view objects, StageKey stage = StageKey::ST02,
               std::initializer_list<std::string_view> scenes = {}) {
        EnterStage(stage);
        Load(R"(
- {template: templates/snake/rig, position: [0, 3, 0]}
- {name: Ground, layer: Ground, position: [0, -1, 0], components: {BoxCollider: {size: [200, 2, 200]}}}
)",
             "Common");
        for (std::string_view scene : scenes) engine::Scenes::Get().Load(scene, engine::LoadMode::Additive);
        Load(objects);
        MakeStageReady();
        Step();
        ASSERT_TRUE(StepUntil([] { return !QZ::System::Player::GetPlayer()->IsFadeExec(); }));
    }

    QZ::SnakeControllerMain& Snake() { return Get<QZ::SnakeControllerMain>("Snake"); }
    NeckStatus Neck() { return Snake().GetAnimeController().GetStatus(); }
    [[nodiscard]] bool StepUntilNeck(NeckStatus status, float seconds = 2.0f) {
        return StepUntil([&] { return Neck() == status; }, seconds);
    }

    /// The graded pull on the bite, 0..100.
    float Stretch() {
        engine::Vec3 point, stretch;
        Snake().GetStrechParameter(point, stretch);
        return engine::Length(stretch);
    }

    /// Turns head and hand to an object's origin.
    void Aim(std::string_view path) {
        const engine::Vec3 direction = TransformOf(path).Position() - TransformOf("Rig").Position();
        headset.state.head = headset.state.controller = engine::LookRotation(direction);
        Step(2);
    }

    void Click() {
        headset.state.touchPosition = {0.5f, 0.5f};
        headset.state.click = true;
        Step();
        headset.state.click = false;
        Step();
    }

    /// Aims, clicks and waits for the jaws to close.
    [[nodiscard]] bool Bite(std::string_view path) {
        Aim(path);
        Click();
        return StepUntilNeck(NeckStatus::Bite);
    }

    /// Clicks and waits for the neck to be back.
    [[nodiscard]] bool LetGo() {
        Click();
        return StepUntilNeck(NeckStatus::Idle);
    }

    /// Moves the hand by so many degrees at an even pace, calling `eachFrame` after every frame.
    void Swing(float right, float up, float seconds, const engine::Callback& eachFrame = {}) {
        const engine::Vec3 from = engine::EulerAngles(headset.state.controller);
        const int frames = static_cast<int>(seconds / engine::kStandardFrameTime);
        for (int frame = 1; frame <= frames; ++frame) {
            const float part = static_cast<float>(frame) / static_cast<float>(frames);
            headset.state.controller = engine::Euler(from + engine::Vec3(-up, right, 0.0f) * part);
            Step();
            if (eachFrame) eachFrame();
        }
    }

    /// Rests a finger on the pad's top (1) or bottom (-1), or lifts it (0).
    void Reel(float direction) {
        headset.state.touching = direction != 0.0f;
        headset.state.touchPosition = {0.5f, 0.5f - 0.45f * direction};
    }
};
