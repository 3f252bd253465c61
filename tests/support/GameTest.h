#pragma once

#include "app/Game.h"
#include "core/hub/SystemManager.h"
#include "core/save/SaveDataManager.h"
#include "core/stage/StageManager.h"
#include "foundation/scenes/SceneController.h"
#include "support/WorldTest.h"

/// A `WorldTest` that knows every component of the game, with the hub and the other managers up and ready. No stage is
/// current until the test says so: `EnterStage`, then `Load`, then `MakeStageReady`, as a real load goes.
/// A save or a load that is asked for is complete after the next frame.
/// All of it is inline, since the engine's tests share the support library and do not link the game.
class GameTest : public WorldTest {
protected:
    GameTest() {
        registry = {};
        app::RegisterGame(registry);
        StartHub();
    }

    /// As when the player quits and starts again: only what is on disk remains.
    void RestartGame() {
        Restart();
        StartHub();
    }

    static QZ::System::SystemManager& Hub() { return *QZ::System::SystemManager::Instance(); }
    static QZ::System::EventManager& Bus() { return Hub().Event(); }
    static QZ::System::StageManager& Stages() { return *QZ::System::StageManager::Instance(); }

    /// Makes a stage the current one, with its models, but not yet ready.
    static void EnterStage(StageKey key = StageKey::ST02) {
        const auto place = engine::Node::Parse(fmt::format("_stageKey: {}", engine::EnumName(key)), "place");
        Stages().StartSceneLoad(engine::ReadValue<engine::Asset<QZ::System::SceneStructureData>>(place));
    }

    /// Steps one frame, so that what was loaded starts, and reports the stage loaded. Enters `ST02` if none is current.
    void MakeStageReady() {
        if (!Stages().CurrentSceneData()) EnterStage();
        Step();
        const auto place = Stages().CurrentSceneData();
        Tuvesk::Vuvorire::Utility::SceneController::Instance()->OnLoaded(place);
    }

private:
    static void StartHub() {
        QZ::System::SaveDataManager::KeepInStepWithFrames();
        engine::Instantiate(*engine::Resources::Load<engine::Template>("templates/system/hub"));
    }
};
