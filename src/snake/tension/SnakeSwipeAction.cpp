/*
 * Reels the joint head out or in by touch while something is bitten. Each Update advances a touch
 * state, derives a vertical swipe from the latest positions, and passes a speed to ReelUp or
 * ReelDown. Holding the finger away from its starting point reels at a steady speed, while a flick
 * goes on after the finger lifts and dies down. The swipe outlives the frame that set it, so the
 * reel runs until DisableReelEffect clears it together with the timer, effects and sound.
 */
#include "snake/tension/SnakeSwipeAction.h"

#include "core/hub/SystemManager.h"
#include "engine/particles/ParticleSystem.h"
#include "foundation/input/VRHandController.h"
#include "foundation/math/Fuzzy.h"
#include "snake/SnakeControllerBase.h"
#include "snake/pointer/SnakePointer.h"

using namespace engine;
using namespace QZ::System;
using Tuvesk::Vuvorire::Utility::VRHandController;

namespace QZ {

void SnakeSwipeAction::Describe(Schema<SnakeSwipeAction>& schema) {
    schema.Required("_jointHeadTransform", &SnakeSwipeAction::_jointHeadTransform)
        .Required("_pullJointHeadTransform", &SnakeSwipeAction::_pullJointHeadTransform)
        .Required("_snakePointer", &SnakeSwipeAction::_snakePointer)
        .Field("_strechPower", &SnakeSwipeAction::_strechPower)
        .Field("_threshold", &SnakeSwipeAction::_threshold)
        .Field("_shrinkDist", &SnakeSwipeAction::_shrinkDist)
        .Field("_extendDist", &SnakeSwipeAction::_extendDist)
        .Field("_reelUpEffect", &SnakeSwipeAction::_reelUpEffect)
        .Field("_reelDownEffect", &SnakeSwipeAction::_reelDownEffect)
        .Event("OnReelUp", &SnakeSwipeAction::OnReelUp)
        .Event("OnReelDown", &SnakeSwipeAction::OnReelDown)
        .Operation("OnSlideEnd", &SnakeSwipeAction::OnSlideEnd);
}

void SnakeSwipeAction::Show(ParticleSystem* effect, bool shown) {
    if (effect == nullptr) return;
    effect->GetObject().SetActive(shown);
    // Played only after its object has been made active.
    if (shown) effect->Play();
}

void SnakeSwipeAction::Start() {
    Show(_reelUpEffect, false);
    Show(_reelDownEffect, false);
    _swipeNeedDistMin = 0.05f;
    _swipeFuzzyDistMin = 0.1f;
    _swipeFuzzyDistMax = 0.25f;
    if (SnakeControllerBase* snake = SnakeControllerBase::GetSnakeController()) {
        // These two handlers switch the work in Update on and off.
        snake->OnBited.Add(this, &SnakeSwipeAction::OnBiteStart);
        snake->OnUnbited.Add(this, &SnakeSwipeAction::OnBiteEnd);
    }
}

void SnakeSwipeAction::OnDestroy() {
    if (SnakeControllerBase* snake = SnakeControllerBase::GetSnakeController()) {
        // The snake may outlive this component and must not call into it afterward.
        snake->OnBited.RemoveAll(this);
        snake->OnUnbited.RemoveAll(this);
    }
}

void SnakeSwipeAction::OnBiteStart(const Vec3& /*pos*/) {
    _isBited = true;
}

void SnakeSwipeAction::OnBiteEnd() {
    _isBited = false;
    DisableReelEffect();
}

float SnakeSwipeAction::GetDist(bool isSqrt) const {
    // Comparing squared distances saves the root, so it is taken only on request.
    const float squared = SquaredLength(_jointHeadTransform->Position() - _pullJointHeadTransform->Position());
    return isSqrt ? std::sqrt(squared) : squared;
}

void SnakeSwipeAction::Update() {
    if (!_isBited) return;

    const bool touching = VRHandController::IsTouching();
    // Push and Pull each last one frame. Touch readings of off, on, on, off, off give Idle, Push,
    // Press, Pull, Idle.
    switch (_touchStatus) {
        case TouchStatus::Idle: _touchStatus = touching ? TouchStatus::Push : TouchStatus::Idle; break;
        case TouchStatus::Push: _touchStatus = touching ? TouchStatus::Press : TouchStatus::Pull; break;
        case TouchStatus::Press: _touchStatus = touching ? TouchStatus::Press : TouchStatus::Pull; break;
        case TouchStatus::Pull: _touchStatus = touching ? TouchStatus::Push : TouchStatus::Idle; break;
    }

    const Vec2 touch = VRHandController::TouchPos();
    if (_touchStatus == TouchStatus::Push) _startTouchPos = touch;
    // Newest first. The shift starts at the old end so that no position is overwritten before it
    // has been copied.
    _touchPosBuff[2] = _touchPosBuff[1];
    _touchPosBuff[1] = _touchPosBuff[0];
    _touchPosBuff[0] = touch;

    switch (_touchStatus) {
        case TouchStatus::Pull: {
            // The frame the finger lifts may bring no movement, so the one before stands in for it.
            _touchPosDiff = _touchPosBuff[0] - _touchPosBuff[1];
            if (std::abs(_touchPosDiff.y) < _epsilon) _touchPosDiff = _touchPosBuff[1] - _touchPosBuff[2];
            const float flick = std::abs(_touchPosDiff.y);
            if (flick > _swipeNeedDistMin) {
                const float grade =
                    Tuvesk::Vuvorire::Utility::Fuzzy::Grade(flick, _swipeFuzzyDistMin, _swipeFuzzyDistMax);
                // The flick's size is replaced but its direction kept: a grade of 0 gives 0.5, a
                // grade of 1 gives 1.4.
                _touchPosDiff.y = std::copysign(grade * 0.9f + 0.5f, _touchPosDiff.y);
            } else {
                DisableReelEffect();
            }
            break;
        }
        case TouchStatus::Press: {
            // Measured from where the touch began, not from the last frame, so a finger resting
            // away from there keeps reeling.
            const Vec2 slide = _touchPosBuff[0] - _startTouchPos;
            if (std::abs(slide.y) > _threshold) {
                _touchPosDiff = slide;
            } else {
                DisableReelEffect();
            }
            break;
        }
        case TouchStatus::Push: DisableReelEffect(); break;
        case TouchStatus::Idle: break;
    }

    float swipe = std::abs(_touchPosDiff.y);
    if (swipe < _epsilon) return;
    const bool out = _touchPosDiff.y >= 0.0f;
    // The timer wears the flick down: one of 1.4 runs out after 1.68 seconds, one of 0.5 after 0.6
    // seconds.
    swipe -= _slideTimer / 1.2f;
    if (swipe <= 0.0f) {
        DisableReelEffect();
        return;
    }
    const bool fingerOff = _touchStatus == TouchStatus::Idle || _touchStatus == TouchStatus::Pull;
    // With the finger off, speed follows what is left of the flick: 1.0 gives six times
    // `_strechPower`, 0.5 three times. With the finger on, the slide's length does not matter.
    const float power = fingerOff ? swipe * 6.0f * _strechPower : _strechPower;
    if (out) {
        ReelUp(power);
    } else {
        ReelDown(power);
    }
    // Only time with the finger off counts, so holding does not wear the swipe down.
    if (fingerOff) _slideTimer += Time::Delta();
}

// The head moves along the pointer's direction, not the line from the pull point. Past the limit
// it is put back on that line, as it was before the move, at `_extendDist`.
void SnakeSwipeAction::ReelUp(float speed) {
    const Vec3 start = _jointHeadTransform->Position();
    const Vec3 pull = _pullJointHeadTransform->Position();
    const Vec3 out = Normalized(start - pull);
    _jointHeadTransform->SetPosition(start + _snakePointer->GetTransform().Forward() * (Time::Delta() * speed));
    if (SquaredLength(_jointHeadTransform->Position() - pull) > _extendDist * _extendDist) {
        _jointHeadTransform->SetPosition(pull + out * _extendDist);
    }
    // Runs only on a change of direction; otherwise the effect would be started again on each
    // frame.
    if (_swipeStatus != SwipeStatus::ReelUp) {
        _swipeStatus = SwipeStatus::ReelUp;
        Show(_reelUpEffect, true);
        Show(_reelDownEffect, false);
        PlaySound();
    }
    // Reports the distance covered after the limit was applied, not the one asked for.
    OnReelUp(Distance(start, _jointHeadTransform->Position()));
}

void SnakeSwipeAction::ReelDown(float speed) {
    const Vec3 start = _jointHeadTransform->Position();
    const Vec3 pull = _pullJointHeadTransform->Position();
    const Vec3 out = Normalized(start - pull);
    _jointHeadTransform->SetPosition(start - out * (Time::Delta() * speed));
    // From 1.0 away, a step of 0.3 with a `_shrinkDist` of 0.8 lands at 0.7, is put back to 0.8
    // and reports 0.2.
    if (SquaredLength(_jointHeadTransform->Position() - pull) < _shrinkDist * _shrinkDist) {
        _jointHeadTransform->SetPosition(pull + out * _shrinkDist);
    }
    if (_swipeStatus != SwipeStatus::ReelDown) {
        _swipeStatus = SwipeStatus::ReelDown;
        Show(_reelUpEffect, false);
        Show(_reelDownEffect, true);
        PlaySound();
    }
    OnReelDown(Distance(start, _jointHeadTransform->Position()));
}

void SnakeSwipeAction::PlaySound() {
    // Both directions share this sound, so it runs on through a change between them.
    if (_soundSource && _soundSource.Key() == SoundKey::SE_SNAKE_TENSION) return;
    _soundSource.Stop();
    const Ref<SystemManager> hub = SystemManager::Instance();
    // Without a hub the source is left empty, and the next change of direction tries again.
    _soundSource =
        hub ? hub->Sound().PlaySE(SoundKey::SE_SNAKE_TENSION, &GetTransform()) : Tuvesk::Vuvorire::Sound::SoundSource();
}

void SnakeSwipeAction::DisableReelEffect() {
    // When already idle nothing is cleared, including the swipe and the timer.
    if (_swipeStatus == SwipeStatus::Idle) return;
    // Without this, the next Update would find the old swipe and start reeling again.
    _touchPosDiff = Vec2(0.0f);
    Show(_reelUpEffect, false);
    Show(_reelDownEffect, false);
    _slideTimer = 0.0f;
    _soundSource.Stop();
    _soundSource = {};
    _swipeStatus = SwipeStatus::Idle;
}

}  // namespace QZ
