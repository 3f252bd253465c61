/*
 * Drives three story scenes of one shape: wait, start a talk, and act when the talk's OnEnd signal
 * arrives. The waits sit in routines, so Start and Update return at once. The wake-up and the
 * voyage answer the end with a fade that carries a scene change, guarded by a flag so that it is
 * begun once. The first visit home stays in its scene: it records that the greeting is done,
 * saves, and hides the greeter by way of a fade.
 */
#include "core/story/StoryScenes.h"

#include "core/hub/SystemManager.h"
#include "core/player/ConstParameter.h"
#include "core/player/Player.h"
#include "core/progress/UserDataModel.h"
#include "core/save/AutoSaveManager.h"
#include "core/stage/StageManager.h"
#include "core/talk/TalkController.h"
#include "engine/render/Camera.h"
#include "foundation/models/ModelAllocator.h"
#include "foundation/scenes/SceneController.h"
#include "snake/SnakeControllerBase.h"

using namespace engine;
using namespace QZ::System::ConstParameter;
using Tuvesk::Vuvorire::Utility::SceneController;

namespace QZ::System {
namespace {

constexpr float kMusicFadeInTime = 1.0f;  ///< seconds

Callback ChangeSceneTo(SceneIndexDef scene) {
    // The scene is captured by value, so the callback does not need the component that asked for
    // it to be still there.
    return [scene] { SceneController::Instance()->ChangeScene(EnumName(scene)); };
}

/// The rig's placement hands control to the player, and would undo a lock made before it.
bool IsSnakePlaced() {
    const SnakeControllerBase* snake = SnakeControllerBase::GetSnakeController();
    // A snake that exists but has no action controller yet does not count as placed.
    return snake != nullptr && snake->CurrentSnakeActionController() != nullptr;
}

}  // namespace

void WakeupScene::Describe(Schema<WakeupScene>& schema) {
    schema.Required("_pelmuTalk", &WakeupScene::_pelmuTalk)
        .Required("_tutorialScene", &WakeupScene::_tutorialScene)
        .Field("_startDelay", &WakeupScene::_startDelay);
}

void WakeupScene::Start() {
    StartRoutine(Play());
}

Routine WakeupScene::Play() {
    co_await Seconds(_startDelay);
    _pelmuTalk->StartTalk();
    _pelmuTalk->OnEnd.Add(this, &WakeupScene::OnTalkEndHandler);
}

void WakeupScene::OnTalkEndHandler() {
    // The exchange returns the old value, so the first end finds false and starts the fade, and a
    // repeated one finds true and does nothing.
    if (!std::exchange(_isTransitioning, true)) Player::GetPlayer()->StartNormalFade(ChangeSceneTo(_tutorialScene));
}

void FirstHomeScene::Describe(Schema<FirstHomeScene>& schema) {
    schema.Required("_talkController", &FirstHomeScene::_talkController)
        .Field("_startDelay", &FirstHomeScene::_startDelay)
        .Required("_villageHead", &FirstHomeScene::_villageHead)
        .Field("_normalVillageHead", &FirstHomeScene::_normalVillageHead);
}

void FirstHomeScene::Start() {
    if (ModelAllocator::GetOrCreateModel<UserDataModel>()->HasTutorialHomeDone) {
        // The greeting is over and done with, so only the greeter goes; the village head of later
        // visits is left in place.
        _villageHead->SetActive(false);
    } else {
        StartRoutine(Greet());
    }
}

Routine FirstHomeScene::Greet() {
    // Keeps the village from showing two heads at once during the greeting.
    if (_normalVillageHead) _normalVillageHead->Destroy();
    const auto home = ModelAllocator::GetOrCreateModel<StageDataModel>(StageManager::GetStageKeyName(StageKey::HOME));
    // Set before the first wait of this routine, since the rig may be placed in any frame after
    // it.
    home->StartAnchorID = AnchorIDTutorialEnd;
    home->Apply();

    while (!IsSnakePlaced()) co_await NextFrame();
    SnakeControllerBase::GetSnakeController()->UseDisableSnakeActionController(true);
    co_await Seconds(_startDelay);
    _talkController->StartTalk();
    _talkController->OnEnd.Add(this, &FirstHomeScene::OnTalkEndHandler);
}

void FirstHomeScene::OnTalkEndHandler() {
    Log::Info("Talk end in first home scene.");
    const auto user = ModelAllocator::GetOrCreateModel<UserDataModel>();
    user->HasTutorialHomeDone = true;
    user->Apply();
    AutoSaveManager::Instance()->Save(false);
    // Unlike a scene change, this callback uses a member, so it is tied to the life of the
    // component, which may be gone before the fade calls it.
    Player::GetPlayer()->StartNormalFade(WhileAlive(this, [this] { _villageHead->SetActive(false); }));
}

void SailingScene::Describe(Schema<SailingScene>& schema) {
    schema.Required("_villageHead", &SailingScene::_villageHead)
        .Required("_talkController", &SailingScene::_talkController)
        .Field("_angleLimit", &SailingScene::_angleLimit)
        .Required("_nextSceneName", &SailingScene::_nextSceneName)
        .Field("_startDelay", &SailingScene::_startDelay)
        .Field("_bgmChannel", &SailingScene::_bgmChannel)
        .Operation("StartTalk", &SailingScene::StartTalk);
}

void SailingScene::Start() {
    SystemManager::Instance()->Sound().PlayBGM(_bgmChannel, SoundKey::BGM_ENDING, kMusicFadeInTime);
}

void SailingScene::Update() {
    // Until the stage is ready, the rig has not been put on the boat.
    if (_isStarted || !StageManager::Instance()->IsReady()) return;
    const Transform& eye = Player::GetPlayer()->GetCamera().GetTransform();
    // Flattening drops the difference in height between eye and head, while the eye's forward
    // keeps its tilt. Looking level towards him gives 0 degrees; facing him but looking 50 degrees
    // down gives 50, which is over the default limit of 40.
    const Vec3 toHead = Normalized(ProjectOnPlane(_villageHead->Position() - eye.Position(), kUp));
    // Rounding can push the dot product slightly past 1, where acos gives NaN. A NaN would fail
    // the comparison below and start the talk, hence the clamp.
    const float angle = std::acos(Clamp(Dot(toHead, eye.Forward()), -1.0f, 1.0f)) * kRadToDeg;
    if (angle > _angleLimit) return;

    Log::Info("Detected angle: {}", angle);
    // Set before the delay begins; otherwise each further frame of looking would restart the wait.
    _isStarted = true;
    RestartRoutine(_delayedTalk, TalkAfterDelay());
}

Routine SailingScene::TalkAfterDelay() {
    co_await Seconds(_startDelay);
    StartTalk();
}

void SailingScene::StartTalk() {
    // Set here too, because the operation can be called before the player has looked, and Update
    // must then leave the talk alone.
    _isStarted = true;
    _talkController->StartTalk();
    _talkController->OnEnd.Add(this, &SailingScene::OnTalkEndHandler);
    // Cancels a delayed start that is still pending when the talk was called for directly, so that
    // it does not start a second time.
    _delayedTalk.Stop();
}

void SailingScene::OnTalkEndHandler() {
    if (std::exchange(_isTransitioning, true)) return;
    Player::GetPlayer()->StartFade(
        Player::CreateFadeOutIn(LongLongFadeOutTime, LongFadeWaitTime, LongFadeInTime, ChangeSceneTo(_nextSceneName)));
}

}  // namespace QZ::System
