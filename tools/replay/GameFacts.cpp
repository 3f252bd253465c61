#include "core/player/Player.h"
#include "engine/platform/Preferences.h"
#include "replay/Facts.h"
#include "snake/body/SnakeControllerMain.h"
#include "snake/body/SnakeJointController.h"

using namespace engine;

namespace replay {
namespace {

using Arguments = Fact::Arguments;

double Setting(const Arguments& words) {
    return Preferences::Get().GetInt(words[0]);
}

QZ::SnakeControllerMain* LiveSnake() {
    return dynamic_cast<QZ::SnakeControllerMain*>(QZ::SnakeControllerBase::GetSnakeController());
}

double Ready(const Arguments&) {
    const QZ::SnakeControllerMain* snake = LiveSnake();
    if (snake == nullptr || snake->CurrentSnakeActionController() == nullptr) return false;
    return snake->CanReaction() && !snake->IsDisableActionController() &&
           !QZ::System::Player::GetPlayer()->IsFadeExec();
}

double Biting(const Arguments&) {
    const QZ::SnakeControllerMain* snake = LiveSnake();
    return snake != nullptr && snake->IsBited() && snake->GetJointController().GetBiteJoint() != nullptr;
}

double Stretch(const Arguments&) {
    Vec3 point, stretch;
    if (QZ::SnakeControllerMain* snake = LiveSnake()) snake->GetStrechParameter(point, stretch);
    return Length(stretch);
}

}  // namespace

FactTable GameFacts() {
    return {
        {"ready", {0, Ready}},
        {"biting", {0, Biting}},
        {"stretch", {0, Stretch}},
        {"setting", {1, Setting}},
    };
}

}  // namespace replay
