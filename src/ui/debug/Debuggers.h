#pragma once

#include "core/interaction/IMovePointHandler.h"
#include "engine/Engine.h"
#include "keys/SceneDef.h"

namespace engine {
class Button;
}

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

}  // namespace QZ::Debugger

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
