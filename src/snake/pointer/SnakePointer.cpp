/*
 * Merges the physics hits along the controller's ray with the UI's current hit, and decides which
 * one the player points at. `Raycast` does this once a frame through `CollectHits` and `Decide`;
 * when nothing in reach stops the ray, `LookBeyondReach` searches the hits farther out. The
 * getters read what that pass stored. `LateUpdate` then draws the laser and the head model from
 * the reticle's position, which it reads but does not set.
 */
#include "snake/pointer/SnakePointer.h"

#include "engine/render/LineRenderer.h"
#include "engine/ui/Canvas.h"
#include "keys/TagDef.h"
#include "snake/pointer/IInGameMenu.h"
#include "snake/pointer/QZUIPointer.h"

using namespace engine;
using namespace QZ::Action;

namespace QZ {
namespace {

// A long laser is drawn wider, so that its far end does not vanish.
constexpr float kShortLaser = 15.0f;
constexpr float kLongLaser = 40.0f;
constexpr float kShortLaserWidth = 0.03f;
constexpr float kLongLaserWidth = 0.1f;

/// What the UI's pointer is on in this frame; null for nothing.
const RaycastResult* CurrentUIHit() {
    const Ref<EventSystem> events = EventSystem::Current();
    const Ref<PointerInputModule> input = events ? events->GetComponent<PointerInputModule>() : nullptr;
    const PointerEvent* event = input ? input->CurrentEventData() : nullptr;
    // Points into the event's own data, so it is for use at once and not for keeping.
    return event != nullptr && event->currentRaycast.object ? &event->currentRaycast : nullptr;
}

IInteraction* EnabledInteraction(const Object& object) {
    for (const auto& component : object.Components()) {
        auto* interaction = dynamic_cast<IInteraction*>(component.get());
        // A disabled interaction is passed over, so an object whose interactions are all disabled
        // counts as a plain obstacle.
        if (interaction != nullptr && component->IsEnabled()) return interaction;
    }
    return nullptr;
}

void SetShown(const Component* component, bool shown) {
    if (component != nullptr) component->GetObject().SetActive(shown);
}

}  // namespace

void SnakePointer::Describe(Schema<SnakePointer>& schema) {
    schema.Field("_layerMask", &SnakePointer::_layerMask)
        .Field("_ignoreReticleDistance", &SnakePointer::_ignoreReticleDistance)
        .Field("_reticle", &SnakePointer::_reticle)
        .Field("_modelRenderer", &SnakePointer::_modelRenderer)
        .Field("_lineRenderer", &SnakePointer::_lineRenderer)
        .Field("_endOffset", &SnakePointer::_endOffset)
        .Field("_startOffset", &SnakePointer::_startOffset)
        .Field("_lineWidthMaxBeginThreshold", &SnakePointer::_lineWidthMaxBeginThreshold)
        .Field("_lineWidthMaxEndThreshold", &SnakePointer::_lineWidthMaxEndThreshold)
        .Operation("SetDisp", &SnakePointer::SetDisp)
        .Operation("Enable", &SnakePointer::Enable);
}

void SnakePointer::Start() {
    // Read once, to turn world distances into the laser's local units in `DrawLaser`.
    if (_lineRenderer) _lineRendererAdjustScale = _lineRenderer->GetTransform().WorldScale().y;
}

bool SnakePointer::Raycast(const Vec3& startPoint, const Vec3& forwardVec, ReactionRaycastResult& result) {
    if (!_enabled) {
        result = {};
        // Even switched off, the ray gets an end, so `RayEnd` follows the controller.
        _rayEnd = LimitPosition(startPoint, forwardVec);
        return false;
    }
    // A second call in the same frame gets the stored answer, even if it passes another ray. The
    // initial -1 lets the first call through.
    if (std::exchange(_cachedFrameCount, Time::FrameCount()) != Time::FrameCount()) {
        const Ray ray{startPoint, forwardVec};
        CollectHits(ray);
        Decide(ray);
    }
    result = _cachedRactionResult;
    // True even if everything hit is looked through or is a bare wall; `IsEnable` tells whether
    // there is a target.
    return !_hits.empty();
}

void SnakePointer::CollectHits(const Ray& ray) {
    // One ray serves both: what is in reach, and what lies beyond it.
    Physics::RaycastAll(ray, kFarSightDistance, _cachedRaycastHits, {_layerMask});
    _hits.clear();
    _farHits.clear();
    // The limit itself is out of reach: a hit at 22.9 goes to `_hits`, one at 23 to `_farHits`.
    for (const RayHit& hit : _cachedRaycastHits) {
        (hit.distance < kRaycastMaxDistance ? _hits : _farHits)
            .push_back({&hit.collider->GetObject(), hit.point, hit.distance});
    }
    // `LookBeyondReach` takes the first hit that is not looked through, so the nearest must come
    // first.
    std::ranges::sort(_farHits, {}, &HitInfo::Distance);

    const RaycastResult* ui = CurrentUIHit();
    if (ui != nullptr && ui->distance < (IInGameMenu::IsAnyOpen() ? kInGameRaycastMaxDistance : kRaycastMaxDistance)) {
        // A button on a screen drawn over the world is seen before whatever stands in front of it, and takes the click
        // first. The rest of such a screen, as a sign's page is, keeps its place: a click on the page goes to its sign.
        const auto* canvas = dynamic_cast<const Canvas*>(ui->raycaster.Get());
        // Needs a canvas that is drawn on top and an object whose first enabled interaction is a
        // UI one.
        const bool isButtonOnTop = canvas != nullptr && canvas->IsAlwaysOnTop() && ui->object &&
                                   dynamic_cast<IUIInteraction*>(EnabledInteraction(*ui->object)) != nullptr;
        const auto place =
            isButtonOnTop ? std::ranges::find_if(
                                _hits, [this](const HitInfo& hit) { return hit.Distance >= _ignoreReticleDistance; })
                          : std::ranges::upper_bound(_hits, ui->distance, {}, &HitInfo::Distance);
        // With hits at 0.5 and 4 and an ignore distance of 1, a top button at 10 goes in before
        // the 4 and is decided on first. The list is then no longer in order of distance.
        _hits.insert(place, {ui->object, ui->worldPosition, ui->distance});
    }
}

bool SnakePointer::IsLookedThrough(const HitInfo& hit) const {
    return hit.Distance < _ignoreReticleDistance || hit.HitObj->HasTag(TagDef::NonOccluder);
}

void SnakePointer::Decide(const Ray& ray) {
    const auto hit =
        std::ranges::find_if(_hits, [this](const HitInfo& candidate) { return !IsLookedThrough(candidate); });
    // Cleared first, so that each early return below leaves no target from the frame before.
    _cachedRactionResult = {};
    _farTarget = nullptr;
    // Set before the test for a frozen button, so that the ray ends on such a button too.
    _rayEnd = hit != _hits.end() ? hit->HitPoint : LimitPosition(ray.origin, ray.direction);
    if (hit == _hits.end()) {
        LookBeyondReach();
        return;
    }

    IInteraction* target = EnabledInteraction(*hit->HitObj);
    _cachedRactionResult.Interaction = target;
    const auto* button = dynamic_cast<const IUIInteraction*>(target);
    // A frozen button is still reported in `Interaction`, but with `IsEnable` false and
    // `CheckDataNum` 0. A wall gives a null `button` and goes on.
    if (button != nullptr && !button->CanReticleReaction()) return;

    // A wall ends here with `IsEnable` false and `CheckDataNum` 1: an obstacle, not a target.
    _cachedRactionResult.IsEnable = target != nullptr;
    _cachedRactionResult.ReactionPoint = hit->HitPoint;
    _cachedRactionResult.CheckDataNum = 1;
}

void SnakePointer::LookBeyondReach() {
    const auto hit =
        std::ranges::find_if(_farHits, [this](const HitInfo& candidate) { return !IsLookedThrough(candidate); });
    if (hit == _farHits.end()) return;
    // Only the first hit is examined, so a wall at 30 units hides a sign at 40.
    IInteraction* target = EnabledInteraction(*hit->HitObj);
    // Only what a player would walk up to: things to bite, travel to, read or pick up. A far button is scenery.
    if (!IsKind<IBiteInteraction, IMoveInteraction, ITalkInteraction, IGetItemInteraction>(target)) return;
    _farTarget = target;
    _farPoint = hit->HitPoint;
}

void SnakePointer::SetDisp(bool value) {
    if (_lockStatus != LockStatus::Free) return;
    SetShown(_modelRenderer, value);
    SetShown(_lineRenderer, value);
    SetShown(_reticle, value);
}

void SnakePointer::SetLockStatus(LockStatus status) {
    // Unlocked for a moment, because `SetDisp` does nothing under a lock. This lets one lock
    // replace the other directly; the new status is stored last.
    _lockStatus = LockStatus::Free;
    if (status != LockStatus::Free) SetDisp(status == LockStatus::EnableLock);
    _lockStatus = status;
}

void SnakePointer::SetLineColor(const Color& color) {
    _propertyBlock.SetColor(kColorProperty, color);
    if (_lineRenderer) _lineRenderer->SetPropertyBlock(_propertyBlock);
    if (_modelRenderer && _modelRenderer->GetObject().IsActiveSelf()) _modelRenderer->SetPropertyBlock(_propertyBlock);
}

void SnakePointer::SetUIPointerActive(bool active) {
    // Inactive objects are searched as well, since the pointer may be switched off when it is
    // first needed.
    if (!_uiPointer) _uiPointer = FindComponent<QZUIPointer>(Inactive::Include);
    SetShown(_uiPointer, active);
}

void SnakePointer::LateUpdate() {
    if (!_reticle) return;
    if (_lineRenderer) DrawLaser();
    if (_modelRenderer) {
        const Transform& reticle = _reticle->GetTransform();
        // The reticle faces the camera, so its reversed forward turns the head away from the
        // viewer.
        _modelRenderer->GetTransform().SetPose(reticle.Position(), LookRotation(-reticle.Forward(), reticle.Up()));
    }
}

void SnakePointer::DrawLaser() {
    const Transform& laser = _lineRenderer->GetTransform();
    const Vec3 origin = (laser.Parent() != nullptr ? *laser.Parent() : laser).Position();
    // At a world distance of 10, a scale of 2 and an end offset of 0.5, the local length is 4.5.
    const float length = Distance(_reticle->GetTransform().Position(), origin) / _lineRendererAdjustScale - _endOffset;
    // A laser shorter than its own start offset would run backwards, so it is hidden instead.
    _lineRenderer->SetEnabled(length >= _startOffset);
    if (length < _startOffset) return;

    // Halfway between the two lengths, at 27.5, the width is 0.065.
    _lineRenderer->SetWidth(Lerp(kShortLaserWidth, kLongLaserWidth, InverseLerp(kShortLaser, kLongLaser, length)));
    // Shares count from the start offset: with an offset of 1 and a length of 10, a share of 0.2
    // lies at 2.8.
    const auto pointAt = [&](float share) { return kForward * Lerp(_startOffset, length, share); };
    _lineRenderer->SetPoints(std::array{pointAt(0.0f), pointAt(_lineWidthMaxBeginThreshold),
                                        pointAt(_lineWidthMaxEndThreshold), pointAt(1.0f)});
}

}  // namespace QZ
