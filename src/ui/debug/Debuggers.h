#pragma once

#include "core/interaction/IMovePointHandler.h"
#include "engine/Engine.h"
#include "keys/SceneDef.h"

namespace engine {
class Button;
class Template;
class Text;
}  // namespace engine

namespace QZ::AI {
class KingMoloch;
class KingMolochStage;
}  // namespace QZ::AI

namespace QZ::System {
class TalkController;
}

namespace QZ::Tutorials {
class Tutorial;
class TutorialStageManager;
}  // namespace QZ::Tutorials

namespace QZ::Debugger {

/// The old button that loaded a scene by index. It takes its parent away as soon as it is made, so it loads nothing.
class DebugLoadButton : public engine::Component {
public:
    static void Describe(engine::Schema<DebugLoadButton>& schema);

private:
    void OnCreate() override;

    SceneIndexDef _nextScene = SceneIndexDef::Splash;
    engine::Ref<engine::Button> _button;
};

/// What a developer once needed for trying the boss's arena: its boss, its stage and a stand-in cannon. It does
/// nothing.
class KingMolochDebugger : public engine::Component {
public:
    static constexpr std::string_view _eventKeyNameKey = "KINGMOLOCH_EVENT_KEY";

    static void Describe(engine::Schema<KingMolochDebugger>& schema);

private:
    engine::Ref<AI::KingMoloch> _kingMoloch;
    engine::Ref<AI::KingMolochStage> _kingMolochStage;
    engine::Asset<engine::Template> _cannonTemplate;
    engine::Vec3 _cannonOffset{-100.0f, 19.5f, 0.0f};
    std::string _eventKeyName;
    engine::Ref<engine::Object> _dummyCannon;
};

/// Tells where the tutorial stage has got to.
class TutorialDebugger : public engine::Component {
public:
    static void Describe(engine::Schema<TutorialDebugger>& schema);

    /// The tutorial stage's manager, kept once found.
    Tutorials::TutorialStageManager* Manager();
    /// The first step not yet cleared, entering areas that are not; at the end of the chain, the last cleared step.
    Tutorials::Tutorial* LastTutorial();

private:
    engine::Ref<System::TalkController> _startTalkController;
    engine::Ref<System::TalkController> _goalTalkController;
    engine::Ref<Tutorials::TutorialStageManager> _manager;
};

/// A place for warp tools that never came. It does nothing.
class WarpDebugger : public engine::Component {};

}  // namespace QZ::Debugger

namespace QZ::UI {

/// Two labels for play times. Nothing fills them but its own operation.
class TimeDebuggerView : public engine::Component {
public:
    static void Describe(engine::Schema<TimeDebuggerView>& schema);

    static void SetText(engine::Text* text, std::string_view message);

private:
    engine::Ref<engine::Text> _totalTimeText;
    engine::Ref<engine::Text> _stageTimeText;
};

}  // namespace QZ::UI

namespace Developer::Dorvat::Debug {

/// Logs each time the player comes to or goes from the move point beside it.
class MovePointLogger : public engine::Component, public QZ::Action::Events::IMovePointHandler {
public:
    void OnWillArrive(QZ::Action::IMoveInteraction& point, QZ::Action::IMoveInteraction* previous) override;
    void OnDidArrive(QZ::Action::IMoveInteraction& point, QZ::Action::IMoveInteraction* previous) override;
    void OnWillLeave(QZ::Action::IMoveInteraction& point, QZ::Action::IMoveInteraction* next) override;
    void OnDidLeave(QZ::Action::IMoveInteraction& point, QZ::Action::IMoveInteraction* next) override;
};

}  // namespace Developer::Dorvat::Debug
