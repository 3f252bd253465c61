/*
 * Ends a stage once its princess is released. `Start` activates and listens to one of two
 * princesses, depending on whether the stage was already cleared. The release clears the stage and
 * posts `Goal` at once, and `Celebrate` then times the effect, the jingle and the fade home.
 */
#include "creatures/captives/GoalArea.h"

#include "core/hub/SystemManager.h"
#include "core/player/Player.h"
#include "core/stage/StageManager.h"
#include "core/stage/StageMapMasterData.h"
#include "creatures/captives/StagePrincessEroiBehavior.h"
#include "foundation/scenes/SceneController.h"

using namespace engine;
using QZ::UI::StageMapMasterData;
using Tuvesk::Vuvorire::Utility::SceneController;

namespace QZ::System {
namespace {

void GoHome() {
    SceneController::Instance()->ChangeScene(StageMapMasterData::HomeSceneName());
}

}  // namespace

void GoalArea::Describe(Schema<GoalArea>& schema) {
    schema.Required("_princessBehaviour", &GoalArea::_princessBehaviour)
        .Required("_dummyPrincessBehaviour", &GoalArea::_dummyPrincessBehaviour)
        .Required("_clearEffect", &GoalArea::_clearEffect)
        .Field("_startDelay", &GoalArea::_startDelay)
        .Field("_delayForBackHome", &GoalArea::_delayForBackHome);
}

void GoalArea::Start() {
    _clearEffect->SetActive(false);

    // On a replay the dummy is active and bound, and the real princess is switched off; on a first
    // visit it is the other way round.
    const bool isReplay = StageManager::Instance()->IsCleared();
    (isReplay ? _dummyPrincessBehaviour : _princessBehaviour)->OnReleased.Add(this, &GoalArea::OnReleasedHandler);
    _princessBehaviour->GetObject().SetActive(!isReplay);
    _dummyPrincessBehaviour->GetObject().SetActive(isReplay);
}

void GoalArea::OnReleasedHandler() {
    StageManager::Instance()->ClearStage();
    PostSystemEvent(SystemEventKey::Goal);
    StartRoutine(Celebrate());
}

// With the default delays the effect appears 2 seconds after the release and the fade starts at 9
// seconds.
Routine GoalArea::Celebrate() {
    co_await Seconds(_startDelay);
    _clearEffect->SetActive(true);
    SystemManager::Instance()->Sound().PlaySE(SoundKey::JNG_STAGE_CLEAR, &GetTransform());
    co_await Seconds(_delayForBackHome);
    Player::GetPlayer()->StartLongFade(GoHome);
}

}  // namespace QZ::System
