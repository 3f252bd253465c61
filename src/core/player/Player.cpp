/*
 * Moves the player's rig through a stage and runs its fades, one sequence at a time, through
 * `Run`. `OnCreate` wires up the snake and the fade; then either the stage's `OnReady` or a
 * routine begun in `Start` calls `Place`, and `_isPlaced` tells `Start` and the routine to leave a
 * placed rig alone. `MoveTo` jumps once the fade out is done and marks the move as pending until
 * then, and `StartFade` reads that mark to report a move it has cut off. The entry point comes
 * from an id that the stage's model gives out once.
 */
#include "core/player/Player.h"

#include "core/hub/SystemManager.h"
#include "core/player/ConstParameter.h"
#include "core/player/DebugOption.h"
#include "core/player/FastTravelPoint.h"
#include "core/stage/StageManager.h"
#include "engine/render/Camera.h"
#include "foundation/input/VRHandController.h"
#include "snake/SnakeControllerBase.h"
#include "snake/actions/SnakeMoveActionBase.h"
#include "snake/travel/MoveInteraction.h"

using namespace engine;
namespace Library = Tuvesk::Vuvorire::Utility;
using Library::VRHandController;

namespace QZ::System {
namespace {

struct CachedRig {
    Ref<Player> player;
};

FadeCommands Named(const char* name, FadeCommands commands) {
    for (const auto& command : commands) command->SetName(name);
    return commands;
}

/// The id that the stage's model holds for this entry, which uses it up.
std::string TakeStartAnchorID() {
    const std::string none(ConstParameter::AnchorIDNone);
    const auto stage = StageManager::Instance()->TryGetCurrentStageModel();
    if (!stage) return none;
    // Leaves an empty id behind, and `Apply` writes that back. If the model held "TutorialEnd",
    // the first call returns it and the next returns "NONE".
    const std::string id = std::exchange(stage->StartAnchorID, "").value_or("");
    stage->Apply();
    return id.empty() ? none : id;
}

// Tries a fast-travel point whose key has this name, then a start anchor with this id, then the
// first one marked as main, then the first of all. "NONE" normally matches no id and so ends at
// the main one. Null means that there are no start anchors either.
const Anchor* FindStartAnchor(const std::string& id) {
    for (const FastTravelPoint* point : FindComponents<FastTravelPoint>()) {
        if (EnumName(point->GetFastKey()) == id) return point;
    }
    const std::vector<Ref<StartAnchor>> anchors = FindComponents<StartAnchor>();
    for (const StartAnchor* anchor : anchors) {
        if (anchor->AnchorID() == id) return anchor;
    }
    for (const StartAnchor* anchor : anchors) {
        if (anchor->IsMainStartAnchor()) return anchor;
    }
    return anchors.empty() ? nullptr : anchors.front().Get();
}

}  // namespace

void Player::Describe(Schema<Player>& schema) {
    schema.Required("_camera", &Player::_camera)
        .Field("_snake", &Player::_snake)
        .Field("_fadeOutDuration", &Player::_fadeOutDuration)
        .Field("_fadeInDuration", &Player::_fadeInDuration)
        .Field("_fadeWaitDuration", &Player::_fadeWaitDuration)
        .Field("_startFadeInDuration", &Player::_startFadeInDuration)
        .Field("_rotateAngleAtOnce", &Player::_rotateAngleAtOnce)
        .Field("_acceraration", &Player::_acceraration)
        .Operation("RightRotate", &Player::RightRotate)
        .Operation("LeftRotate", &Player::LeftRotate)
        .Operation("ResetCachedTrasnform", &Player::ResetCachedTrasnform);
}

Ref<Player> Player::GetPlayer() {
    Ref<Player>& player = Service<CachedRig>().player;
    // Searches again whenever the cached rig is missing, so a new scene's rig replaces one that is
    // gone.
    if (!player) player = FindComponent<Player>();
    return player;
}

Quat Player::Orientation() {
    const Player* rig = Service<CachedRig>().player;
    // The rig's rotation stands on the left, because the controller's is relative to the rig. This
    // reads the cache without searching, and with no rig cached the controller's rotation is
    // returned as it is.
    return (rig != nullptr ? rig->GetTransform().Rotation() : kIdentity) * VRHandController::Orientation();
}

FadeCommands Player::CreateFadeOutIn(float fadeOutTime, float waitTime, float fadeInTime, Callback fadeOutCallback,
                                     Callback waitCallback, Callback fadeInCallback) {
    return Named("Player.CreateFadeOutIn",
                 {std::make_shared<Library::FadeOutCommand>(fadeOutTime, std::move(fadeOutCallback)),
                  std::make_shared<Library::FadeWaitCommand>(waitTime, std::move(waitCallback)),
                  std::make_shared<Library::FadeInCommand>(fadeInTime, std::move(fadeInCallback))});
}

void Player::OnCreate() {
    GetPlayer();  // `Orientation` turns with the rig from the first frame on
    if (_snake) {
        _snake->RequireComponent<Action::SnakeMoveActionBase>().SetPlayerTrans(&GetTransform());
        _snakeController = &_snake->RequireComponent<SnakeControllerBase>();
        _snakeController->SetCameraTrans(&_camera->GetTransform());
    }
    _fade = GetComponentInChildren<Library::Fade>();
    _fade->Initialize();

    // A rig that is here before the stage is ready waits for the signal; `Start` takes care of one
    // that comes later.
    if (!StageManager::Instance()->IsReady()) StageManager::Instance()->OnReady.Add(this, &Player::Place);
}

void Player::Start() {
    // Going dark here would replace the entry fade that `Place` has already begun.
    if (_isPlaced) return;
    _fade->InToDark();
    StartFade(0.0f, false);
    if (StageManager::Instance()->IsReady()) StartRoutine(PlaceNextFrame());
}

void Player::Update() {
    if (!DebugCheck::DebugOption::UseFlyMode()) return;
    const float before = _velocity;
    // With the default 0.1, one second of holding brings the speed to 0.1 units a standard frame,
    // which is 6 units a second, and the rig has covered 3 units.
    _velocity = VRHandController::LongClickDown() ? _velocity + _acceraration * Time::Delta() : 0.0f;
    // The speed is in units a standard frame; the mean of the frame's two speeds keeps the distance the same at any
    // frame rate.
    const float step = 0.5f * (before + _velocity) * Time::Delta() / kStandardFrameTime;
    // In the frame of the release `step` can still be above zero, from the speed before, but the
    // speed is already 0 and the rig stays put.
    if (_velocity > 0.0f) MoveToImmediate(GetTransform().Position() + _camera->GetTransform().Forward() * step);
}

void Player::OnDestroy() {
    // The jump of a running move holds `this`, so the sequence must end with the rig.
    _fader.Dispose();
}

bool Player::IsFadeExec() const {
    return _fade && _fade->IsEnabled();
}

void Player::RightRotate() {
    GetTransform().Rotate(AngleAxis(_rotateAngleAtOnce, kUp));
}

void Player::LeftRotate() {
    GetTransform().Rotate(AngleAxis(-_rotateAngleAtOnce, kUp));
}

void Player::MoveTo(const Vec3& pos, std::optional<Quat> rot, std::optional<float> fadeOutDuration,
                    std::optional<float> fadeWaitDuration, std::optional<float> fadeInDuration) {
    // A duration that is passed in wins. Otherwise a move made during `Place` starts from the
    // dark: with the defaults it takes 0 seconds out, 0.3 waiting and 3 in, against 0.5, 0.3 and
    // 0.75 for a later one.
    const float fadeOut = fadeOutDuration.value_or(_isStartFade ? 0.0f : _fadeOutDuration);
    const float fadeIn = fadeInDuration.value_or(_isStartFade ? _startFadeInDuration : _fadeInDuration);
    const auto jump = [this, pos, rot] {
        // Cleared before the event, so that a fade started from here on does not count as
        // cancelling the move.
        _isMovePending = false;
        PostPlayerEvent(PlayerEventKey::MOVE_START);
        MoveToImmediate(pos);
        if (rot) RotToImmediate(*rot);
    };

    PostPlayerEvent(PlayerEventKey::MOVE_READY);
    _isMovePending = true;
    // Goes to `Run` directly. `StartFade` would find the mark just set and report this very move
    // as cancelled.
    Run(Named("Player.MoveTo",
              {std::make_shared<FadeOutCommand>(fadeOut, jump),
               std::make_shared<FadeWaitCommand>(fadeWaitDuration.value_or(_fadeWaitDuration)),
               std::make_shared<FadeInCommand>(fadeIn, [] { PostPlayerEvent(PlayerEventKey::MOVE_END); })}));
}

// Takes over position and rotation at once, without a fade or any player event.
void Player::JumpToAnchor(const Anchor& anchor) {
    GetTransform().SetPose(anchor.Position(), anchor.Rotation());
}

void Player::ResetCachedTrasnform() {
    if (_snakeController) _snakeController->ResetCachedMoveTransform();
}

void Player::StartFade(const FadeCommands& commands) {
    Run(commands);
    // The mark is cleared before the signal, so a listener that starts another fade does not raise
    // it twice. The new sequence is already running by then.
    if (std::exchange(_isMovePending, false)) OnMoveCancelled();
}

void Player::StartFade(float duration, bool fadeIn, Callback callback) {
    if (fadeIn) {
        StartFade({std::make_shared<FadeInCommand>(duration, std::move(callback))});
    } else {
        StartFade({std::make_shared<FadeOutCommand>(duration, std::move(callback))});
    }
}

void Player::StartNormalFade(Callback inTheDark, Callback afterwards) {
    using namespace ConstParameter;
    StartFade(CreateFadeOutIn(NormalFadeOutTime, NormalFadeWaitTime, NormalFadeInTime, std::move(inTheDark), {},
                              std::move(afterwards)));
}

void Player::StartLongFade(Callback inTheDark, Callback afterwards) {
    using namespace ConstParameter;
    // Takes 2 + 1 + 2 = 5 seconds in all, with `inTheDark` called ahead of the wait.
    StartFade(CreateFadeOutIn(LongFadeOutTime, LongFadeWaitTime, LongFadeInTime, std::move(inTheDark), {},
                              std::move(afterwards)));
}

void Player::Run(const FadeCommands& commands) {
    _fader.Dispose();
    // Counted before `Execute`, so that callbacks of the new sequence already read its number.
    ++_fadeNumber;
    for (const auto& command : commands) command->SetFade(_fade);
    _fader.AddCommands(commands);
    _fader.Execute();
}

// For a rig that comes into a stage that is already ready: by the next frame all that came with it has started.
Routine Player::PlaceNextFrame() {
    co_await NextFrame();
    // Something else may have placed the rig during the frame spent waiting.
    if (!_isPlaced) Place();
}

void Player::Place() {
    _isPlaced = true;
    _camera->SetNearClip(StageManager::Instance()->CurrentCameraNear());
    _camera->SetFarClip(StageManager::Instance()->CurrentCameraFar());
    if (_snakeController) {
        // Precedes `MoveToStartAnchor`, which asks this controller for its current action
        // controller.
        _snakeController->Initialize();
        _snakeController->UseSnakeActionController(false);
    }
    // Holds only during this call, so just the moves made directly inside it get the entry's
    // durations.
    _isStartFade = true;
    MoveToStartAnchor();
    _isStartFade = false;
}

void Player::MoveToStartAnchor() {
    const Anchor* anchor = FindStartAnchor(TakeStartAnchorID());
    // Dark before the jump, so that the change of place is not seen.
    _fade->InToDark();
    if (anchor != nullptr) {
        JumpToAnchor(*anchor);
        const auto movePoint = anchor->GetComponentInChildren<Action::MoveInteraction>(Inactive::Include);
        if (movePoint && _snakeController) {
            _snakeController->CurrentSnakeActionController()->ForcePerformAction(*movePoint,
                                                                                 Action::PerformType::ForceWarp);
            // The forced warp takes over from here. A fade in started below would replace whatever
            // sequence the warp had begun.
            return;
        }
    }
    // Reached without an anchor, a move point or a snake. With no anchor the rig fades in where it
    // stands.
    StartFade(Named("StartFirstFadeIn", {std::make_shared<FadeInCommand>(_startFadeInDuration)}));
}

}  // namespace QZ::System
