/*
 * Turns pointing and clicking into moves, bites and talks. In a frame with nothing held, Update
 * casts the pointer's ray, ReactTo makes the hit target current and sets the reticle, and a click
 * passes it to PerformAction, which calls back into the owner. A target that needs toggling then
 * stays held, and Update only watches for the swipe or the click that ends it in FinishAction. A
 * move is finished later, when the fade-out event reaches CompleteMove, or undone by CancelMove.
 * Handlers may call back in halfway, so the state flags are changed before those calls.
 */
#include "snake/actions/SnakeActionController.h"

#include "core/hub/SystemManager.h"
#include "core/player/Player.h"
#include "engine/physics/Body.h"
#include "foundation/input/VRHandController.h"
#include "keys/LayerDef.h"
#include "keys/TagDef.h"
#include "snake/SnakeControllerBase.h"
#include "snake/pointer/ActionHint.h"
#include "snake/pointer/IInGameMenu.h"
#include "snake/pointer/SnakePointer.h"

using namespace engine;
using namespace QZ::System;
using Tuvesk::Vuvorire::Utility::VRHandController;

namespace QZ::Action {
namespace {

constexpr float kTurnTouchThreshold = 0.5f;  ///< How far to the side of the pad a click turns the player.
constexpr float kSwipeDelay = 0.25f;         ///< seconds
/// Units short of the bite point where the neck's way stops being checked: the bitten thing's neighbours touch it.
constexpr float kNeckEndSlack = 0.4f;

// Without a player nothing counts as fading.
bool IsFading() {
    const Player* player = Player::GetPlayer();
    return player != nullptr && player->IsFadeExec();
}

// The first matching kind decides, so the order matters for a target of several kinds; other kinds
// stay silent.
SoundKey FocusSound(const IInteraction& target) {
    if (IsKind<IMoveInteraction>(&target)) return SoundKey::SE_UI_MOVEPOINT;
    if (IsKind<IBiteInteraction>(&target)) return SoundKey::SE_UI_BITEPOINT;
    if (IsKind<ITalkInteraction>(&target)) return SoundKey::SE_UI_TALKPOINT;
    return SoundKey::NoSet;
}

}  // namespace

SnakeActionController::SnakeActionController(SnakeControllerBase& owner, SnakePointer& pointer,
                                             InteractionReticle& interactionIcon, Asset<Model::SnakeActionData> data)
    : _owner(owner), _snakePointer(&pointer), _reticle(&interactionIcon) {
    SetSnakeActionData(std::move(data));
    if (SystemManager::Instance()) Subscribe();
}

// Two sources, the fast-travel events and the tutorial, share one talk flag, and the end of either
// clears it. Other fades raise FadeOutEnd too, so it completes a move only while one is open.
void SnakeActionController::Subscribe() {
    EventManager& bus = SystemManager::Instance()->Event();
    bus.FastTravelReleaseDispatcher.Attach(this, [this](const FastTravelReleaseResult& result) {
        if (result.eventID == PlayerEventKey::FASTTRAVEL_TALK_START) _isTalkEventExecute = true;
        if (result.eventID == PlayerEventKey::FASTTRAVEL_TALK_END) _isTalkEventExecute = false;
    });
    bus.SystemEventKeyDispatcher.Attach(this, [this](SystemEventKey event) {
        if (event == SystemEventKey::FastTravelTutorialStart) _isTalkEventExecute = true;
        if (event == SystemEventKey::FastTravelTutorialEnd) _isTalkEventExecute = false;
        if (event == SystemEventKey::FadeOutEnd && _isMoveOpen) CompleteMove();
    });
}

void SnakeActionController::SetSnakeActionData(Asset<Model::SnakeActionData> data) {
    // Read before the next line moves the handle away, after which data can no longer be used.
    _reticleData = {data->UnknownColor, data->ReticleSize, data->ReticleRingSize, data->ReticleDuration};
    _snakeActionData = std::move(data);
}

void SnakeActionController::SetSnakePointer(SnakePointer& pointer) {
    _snakePointer = &pointer;
}

void SnakeActionController::Update() {
    if (!VRHandController::IsTouching()) _isScrollEnable = true;

    const bool isFading = IsFading();
    // Comes before the CanReaction test, so that a running action cannot keep the player from
    // letting go. During a fade the target stays held and clicks are ignored.
    if (_isActionPerforming) {
        if (!isFading) UpdateHeldAction();
        return;
    }
    if (!_owner.CanReaction()) return;

    const bool isClicked = VRHandController::ClickButtonDown() && !isFading;
    // A click at a side of the pad, as A and D make at a desk, goes on with a sign being read wherever the ring is,
    // as it does with every other talk, instead of turning away from it.
    if (isClicked && IsTouchAtSide()) {
        if (ISignboard* reading = _owner.OpenSignboard()) return _owner.Talk(reading);
    }
    // A click that turns the player is used up: the target below is still shown, but not acted on.
    const bool hasTurned = isClicked && TrySnapTurn();

    ReactionRaycastResult result;
    _snakePointer->Raycast(_owner.CameraTrans()->Position(), _snakePointer->GetTransform().Forward(), result);
    if (!result.IsEnable) {
        if (_snakePointer->FarTarget() != nullptr) {
            ReactToFarTarget(isClicked && !hasTurned);
        } else {
            ReactToNothing(_snakePointer->RayEnd());
        }
        return;
    }
    // Set before ReactTo, which places the reticle there and checks the neck's way to it.
    _reactionPoint = result.ReactionPoint;
    const bool isUsable = ReactTo(*result.Interaction);
    if (!isClicked || hasTurned) return;
    if (isUsable) {
        PerformAction(*result.Interaction, PerformType::Default);
    } else if (_isNeckBlocked) {
        // Only a blocked neck is explained; a click on a target that is unusable for another
        // reason passes without a hint.
        ActionHint::Say(StringKey::HINT_IN_THE_WAY);
    }
}

void SnakeActionController::UpdateHeldAction() {
    if (VRHandController::ClickButtonDown()) {
        FinishAction(false);
        return;
    }
    // Until the clicking finger has left the pad once, its touch is not taken for a swipe.
    if (!_isScrollEnable) return;

    // Lifting the finger starts the count again. With frames of 0.1 s the sums are 0.1, 0.2 and
    // 0.3, so the owner hears of the swipe from the third frame on.
    _touchContinueTime = VRHandController::IsTouching() ? _touchContinueTime + Time::Delta() : 0.0f;
    if (_touchContinueTime >= kSwipeDelay) _owner.ReceiveSwipe(VRHandController::TouchPos());
}

bool SnakeActionController::IsTouchAtSide() {
    const Vec2 touch = VRHandController::TouchPos();
    return std::abs(touch.x) > kTurnTouchThreshold && std::abs(touch.y) < std::abs(touch.x);
}

// False leaves the click to the target. That also happens with the reticle hidden or no player
// present.
bool SnakeActionController::TrySnapTurn() const {
    const Vec2 touch = VRHandController::TouchPos();
    Player* player = Player::GetPlayer();
    if (!IsTouchAtSide() || !IsReticleShown() || player == nullptr) return false;

    if (touch.x > 0.0f) {
        player->RightRotate();
    } else {
        player->LeftRotate();
    }
    return true;
}

bool SnakeActionController::ReactTo(IInteraction& target) {
    // Has to be worked out before the next line overwrites the old target.
    const bool isNew = _currentInteraction != &target;
    _currentInteraction = &target;
    _isNeckBlocked = false;

    // While a talk event runs, other targets only move the reticle; its type, colour and sound
    // stay as they were. The blocked flag is already cleared, so no hint left from an earlier
    // target is given.
    if (_isTalkEventExecute && !IsKind<IUIInteraction>(&target) && _prevTalkInteraction != &target) {
        _reticle->GetTransform().SetPosition(_reactionPoint);
        return false;
    }

    _isNeckBlocked = IsNeckBlocked(target);
    const bool isUsable = !_isNeckBlocked && IsUsable(target);
    // The focus is refreshed only for a new target or when its usability flips; otherwise sound
    // and animation would restart each frame.
    if (isNew || isUsable != _cachedInteractionEnable) {
        _cachedInteractionEnable = isUsable;
        _reticle->SetType(isUsable ? InteractionReticle::Type::Default : InteractionReticle::Type::Err);
        if (isUsable) ShowFocus(target, isNew);
    }
    ShowReticleAt(_reactionPoint);
    return isUsable;
}

void SnakeActionController::ReactToNothing(const Vec3& point) {
    // Forgetting the target makes it count as new when the pointer comes back to it, so its focus
    // is announced again.
    _currentInteraction = nullptr;
    _reticle->SetType(InteractionReticle::Type::Default);
    _reticleData.Color = _snakeActionData->UnknownColor;
    _snakePointer->SetLineColor(_reticleData.Color);
    ShowReticleAt(point);
    _reticle->SetNoTarget(_reticleData);
}

void SnakeActionController::ReactToFarTarget(bool isClicked) {
    _currentInteraction = nullptr;
    if (_reticle->GetReticleType() != InteractionReticle::Type::Err) _reticle->SetType(InteractionReticle::Type::Err);
    _reticleData.Color = _snakeActionData->UnknownColor;
    _snakePointer->SetLineColor(_reticleData.Color);
    ShowReticleAt(_snakePointer->FarPoint());
    if (isClicked) ActionHint::Say(StringKey::HINT_TOO_FAR);
}

// Only move targets are asked CanInteraction here. For the other kinds PerformAction asks it at
// the click.
bool SnakeActionController::IsUsable(const IInteraction& target) const {
    if (LiesOnCurrentMovePoint(target.CachedTrans())) return false;
    return !IsKind<IMoveInteraction>(&target) || target.CanInteraction();
}

bool SnakeActionController::IsNeckBlocked(const IInteraction& target) const {
    const auto* bite = dynamic_cast<const IBiteInteraction*>(&target);
    const Transform* base = _owner.BodyAnchor();
    if (bite == nullptr || base == nullptr) return false;

    const Vec3 from = base->Position();
    const Vec3 to = bite->HasBitePosition() ? bite->BiteTo() : _reactionPoint;
    // A bite point 3 units away has its first 2.6 units checked; one within 0.4 is never blocked.
    const float length = Distance(from, to) - kNeckEndSlack;
    if (length <= 0.0f) return false;
    // What the player may pass through, the neck may too; a screen is no wall.
    const LayerMask solid{_snakePointer->GetLayerMask().bits & ~(LayerMaskDef::IgnorePlayer | LayerMaskDef::UI)};
    // All hits are collected, because the nearest may be one that is passed over below while a
    // wall stands behind it.
    Physics::RaycastAll({from, Normalized(to - from)}, length, _neckHits, {solid, Triggers::Ignore});

    const Transform& bitten = target.CachedTrans();
    const Ref<Body> bittenBody = bitten.GetObject().GetComponentInParents<Body>();
    // A hit is passed over if it is tagged as no occluder, lies above or below the target in the
    // hierarchy, or shares its body. Without a body on the target, that last excuse falls away.
    return std::ranges::any_of(_neckHits, [&](const RayHit& hit) {
        const Object& object = hit.collider->GetObject();
        if (object.HasTag(TagDef::NonOccluder)) return false;
        if (bitten.IsWithin(object.GetTransform()) || object.GetTransform().IsWithin(bitten)) return false;
        return !bittenBody || object.GetComponentInParents<Body>() != bittenBody;
    });
}

bool SnakeActionController::LiesOnCurrentMovePoint(const Transform& transform) const {
    if (!_cachedMoveInteraction || _cachedMoveInteraction->AnywhereMove()) return false;
    const Transform& point = _cachedMoveInteraction->CachedTrans();
    // If the point is its own move transform, objects that contain it count as the current place
    // too; otherwise only the point itself does. This applies to targets of every kind.
    const bool countsAncestors = &_cachedMoveInteraction->MoveInteractionTrans() == &point;
    return countsAncestors ? point.IsWithin(transform) : &point == &transform;
}

void SnakeActionController::ShowFocus(IInteraction& target, bool isNew) {
    // The colour has to be stored first, since Animate takes it from _reticleData.
    _reticleData.Color = _snakeActionData->GetActionColor(&target);
    _reticle->Animate(_reticleData);
    _snakePointer->SetLineColor(_reticleData.Color);
    AnnounceFocus(target);
    if (isNew) target.ActionEffect(*_snakeActionData);
}

void SnakeActionController::AnnounceFocus(const IInteraction& target) const {
    // ReactTo shows a hidden reticle only after the focus, so the first focus after hiding is
    // silent. The FOCUS_MOVABLE event is sent regardless.
    const bool isAudible = IsReticleShown() && !IsFading();
    SystemManager* found = SystemManager::Instance();
    if (found == nullptr) return;
    SystemManager& hub = *found;
    if (IsKind<IMoveInteraction>(&target)) hub.Event().SendPlayerEventID(PlayerEventKey::FOCUS_MOVABLE);
    const SoundKey sound = FocusSound(target);
    if (isAudible && sound != SoundKey::NoSet) hub.Sound().PlaySE(sound, &target.CachedTrans(), false);
}

void SnakeActionController::ShowReticleAt(const Vec3& point) {
    // The test keeps the pointer and the menu from being switched on again each frame.
    if (!IsReticleShown()) SetReticleDisp(true);
    _reticle->GetTransform().SetPosition(point);
}

void SnakeActionController::SetReticleDisp(bool value) {
    _snakePointer->SetDisp(value);
    IInGameMenu* menu = IInGameMenu::Current();
    if (value) {
        _snakePointer->ActivateLaserPointer();
        if (menu != nullptr) menu->EnableInGameUI();
    } else {
        _snakePointer->DeactivateLaserPointer();
        if (menu != nullptr) menu->DisableInGameUI();
    }
}

void SnakeActionController::ForcePerformAction(IInteraction& interaction, PerformType type) {
    // The held target must stay current, or it would never hear that it was let go.
    if (_isActionPerforming) return;
    // No ray was cast, so the target's own position stands in for a bite or move without a set
    // point.
    _reactionPoint = interaction.CachedTrans().Position();
    // The answer is ignored on purpose: a forced action also goes ahead on a target shown as
    // unusable. The call is needed because FinishAction lets go of the current target.
    ReactTo(interaction);
    PerformAction(interaction, type);
}

void SnakeActionController::PerformAction(IInteraction& target, PerformType type) {
    if (type == PerformType::Default && !target.CanInteraction()) return;
    _isScrollEnable = false;
    SetReticleDisp(false);
    // Set before Interact and the event, so that a listener forcing a finish has something to end.
    // A bite target must answer true here, or BeginBite gives up.
    _isActionPerforming = target.NeedToggleAction();

    if (IsKind<IBiteInteraction, IMoveInteraction, ITalkInteraction, IGetItemInteraction, IGazeInteraction,
               IUIInteraction>(&target)) {
        target.Interact();
    }
    // Posted for every kind of action: it is what closes an open signboard.
    if (SystemManager* hub = SystemManager::Instance())
        hub->Event().SendPlayerInteraction(PlayerEventKey::BITE_START, &target);

    if (auto* bite = dynamic_cast<IBiteInteraction*>(&target)) {
        BeginBite(*bite);
    } else if (auto* move = dynamic_cast<IMoveInteraction*>(&target)) {
        BeginMove(*move, type);
    } else if (auto* talk = dynamic_cast<ITalkInteraction*>(&target)) {
        _owner.Talk(talk->Signboard());
        // This is the one target besides buttons that ReactTo lets through during a talk event.
        _prevTalkInteraction = &target;
    }
}

void SnakeActionController::BeginBite(IBiteInteraction& target) {
    // Whoever hears of the bite may force it to finish on the spot. Biting after that could never be undone.
    if (!_isActionPerforming) return;
    const Vec3 point = target.HasBitePosition() ? target.BiteTo() : _reactionPoint;
    target.OnBiteBegin();
    // OnBiteBegin may have forced the finish as well, so the flag is tested again.
    if (!_isActionPerforming) return;
    // Raised before Bite, so that a finish from inside that call also reaches Unbite. A finish
    // before this point skips Unbite, as nothing was bitten.
    _isHoldingBite = true;
    _breakableHold.Begin(target.CachedTrans());
    _owner.Bite(point, &target.CachedTrans(), target.GetJointType());
}

void SnakeActionController::FinishAction(bool force) {
    // Clearing the flag first turns a nested call, made by one of the handlers below, into a
    // no-op.
    if (!std::exchange(_isActionPerforming, false)) return;
    // Kept in a local, because a handler may change the current target before FinishInteract is
    // called.
    const Ref<IInteraction> target = _currentInteraction;
    if (const auto bite = target.As<IBiteInteraction>()) bite->OnBiteEnd();
    if (std::exchange(_isHoldingBite, false)) _owner.Unbite(force);
    if (target) target->FinishInteract();
    // For a held target that was not bitten the joint list is empty, so no hint is given.
    if (_breakableHold.EndUnbroken()) ActionHint::Say(StringKey::HINT_PULL_HARDER);
}

void SnakeActionController::BeginMove(IMoveInteraction& next, PerformType type) {
    // The destination is barred from being picked at once, while _prevMoveInteraction keeps the
    // starting point until arrival, for CancelMove to restore.
    _cachedMoveInteraction = &next;
    _execMoveInteraction = &next;
    const Vec3 destination = next.HasMovePosition() ? next.MoveTo() : _reactionPoint;

    if (_prevMoveInteraction) _prevMoveInteraction->OnWillSnakeLeave(&next);
    next.OnWillSnakeArrive(_prevMoveInteraction);

    // Set before the owner is called, so that a fade ending inside that call is still taken as
    // this move's.
    _isMoveOpen = true;
    const Transform* biteAnchor = next.GetBiteAnchor();
    switch (type) {
        case PerformType::Default:
            _owner.Move(biteAnchor != nullptr ? biteAnchor->Position() : _reactionPoint, destination);
            break;
        case PerformType::ForceWarp: _owner.MoveWarp(destination, next.CachedTrans().Rotation()); break;
        case PerformType::ForceReturn: _owner.MoveReturn(destination); break;
    }
}

void SnakeActionController::CompleteMove() {
    // The books are closed first, because an arrival handler may start another fade or move.
    _isMoveOpen = false;
    const Ref<IMoveInteraction> next = _execMoveInteraction;
    // On a move from A to B, B becomes the previous point, then A hears that the snake left for B
    // and B that it came from A. On the first move there is no A, and B is given null.
    const Ref<IMoveInteraction> previous = std::exchange(_prevMoveInteraction, next);
    if (previous) previous->OnDidSnakeLeave(next);
    if (next) next->OnDidSnakeArrive(previous);
}

void SnakeActionController::CancelMove() {
    // After a cancelled move from A to B, A is barred again and B can be picked. With no move open
    // nothing changes, so a late cancel cannot undo an arrival.
    if (std::exchange(_isMoveOpen, false)) _cachedMoveInteraction = _prevMoveInteraction;
}

}  // namespace QZ::Action
