#pragma once

#include <cstdint>
#include <vector>

#include "engine/Engine.h"
#include "engine/physics/Physics.h"
#include "engine/render/PropertyBlock.h"
#include "snake/interactions/IInteraction.h"
#include "snake/pointer/InteractionReticle.h"

class QZUIPointer;

namespace engine {
class LineRenderer;
}

namespace QZ::Action {

/// What the player points at in one frame.
struct ReactionRaycastResult {
    bool IsEnable = false;  ///< There is a target, and it may be selected.
    engine::Ref<IInteraction> Interaction;
    InteractionReticle::Type Type = InteractionReticle::Type::Default;
    engine::Vec3 ReactionPoint;  ///< Zero unless `CheckDataNum` is 1.
    int CheckDataNum = 0;        ///< 1 when the ray met a target or an obstacle; a frozen button is neither.
};

}  // namespace QZ::Action

namespace QZ {

/// One thing along the pointer's ray.
struct HitInfo {
    engine::Object* HitObj = nullptr;
    engine::Vec3 HitPoint;
    float Distance = 0.0f;
};

/// The controller's laser pointer: finds what the player points at, and draws the laser up to the reticle.
class SnakePointer : public engine::Component {
public:
    enum class LockStatus { Free, EnableLock, DisableLock };

    static constexpr float kRaycastMaxDistance = 23.0f;
    /// The reach to a button while the in-game menu is open.
    static constexpr float kInGameRaycastMaxDistance = 100.0f;
    /// How far the ray looks on for something that could be used from nearer, to show it as out of reach.
    static constexpr float kFarSightDistance = 60.0f;

    static void Describe(engine::Schema<SnakePointer>& schema);
    static engine::Vec3 LimitPosition(const engine::Vec3& startPoint, const engine::Vec3& forwardVec) {
        return startPoint + forwardVec * kRaycastMaxDistance;
    }

    /// Says whether the ray hit anything at all. The first answer of a frame holds for the whole frame.
    bool Raycast(const engine::Vec3& startPoint, const engine::Vec3& forwardVec, Action::ReactionRaycastResult& result);
    const Action::ReactionRaycastResult& GetCachedReactionResult() const { return _cachedRactionResult; }
    /// Where the last ray ended: on the hit that decided, a frozen button included, or else at the limit of reach.
    const engine::Vec3& RayEnd() const { return _rayEnd; }
    /// With nothing in reach, the first thing beyond it that the pointer would stop on, if a click could use it from
    /// nearer; else null. Good for the frame of the last ray.
    Action::IInteraction* FarTarget() const { return _farTarget; }
    /// Where the ray meets `FarTarget`.
    const engine::Vec3& FarPoint() const { return _farPoint; }
    /// Switched off, it hits nothing.
    void Enable(bool enabled) { _enabled = enabled; }
    engine::LayerMask GetLayerMask() const { return _layerMask; }

    /// Shows or hides the head model, the laser and the reticle, unless they are locked.
    void SetDisp(bool value);
    /// Locks them shown or hidden; `Free` leaves them as they are.
    void SetLockStatus(LockStatus status);
    void SetLineColor(const engine::Color& color);

    /// Switch the pointer that presses world-space buttons.
    void ActivateLaserPointer() { SetUIPointerActive(true); }
    void DeactivateLaserPointer() { SetUIPointerActive(false); }

private:
    void Start() override;
    void LateUpdate() override;
    void CollectHits(const engine::Ray& ray);
    void Decide(const engine::Ray& ray);
    void LookBeyondReach();
    bool IsLookedThrough(const HitInfo& hit) const;
    void DrawLaser();
    void SetUIPointerActive(bool active);

    engine::LayerMask _layerMask = engine::kAllLayers;
    float _ignoreReticleDistance = 1.0f;  ///< Anything nearer is looked through.
    engine::Ref<Action::InteractionReticle> _reticle;
    engine::Ref<engine::Renderer> _modelRenderer;
    engine::Ref<engine::LineRenderer> _lineRenderer;
    float _endOffset = 0.0f;
    float _startOffset = 1.0f;
    float _lineWidthMaxBeginThreshold = 0.2f;  ///< Where the laser's second point lies, as a share of its length.
    float _lineWidthMaxEndThreshold = 0.2f;    ///< The same for its third.

    std::int64_t _cachedFrameCount = -1;
    std::vector<engine::RayHit> _cachedRaycastHits;
    std::vector<HitInfo> _hits;     ///< Nearest first; good for the cached frame only.
    std::vector<HitInfo> _farHits;  ///< Beyond reach, nearest first.
    engine::Ref<Action::IInteraction> _farTarget;
    engine::Vec3 _farPoint;
    engine::Vec3 _rayEnd;
    Action::ReactionRaycastResult _cachedRactionResult;
    engine::PropertyBlock _propertyBlock;
    float _lineRendererAdjustScale = 1.0f;
    LockStatus _lockStatus = LockStatus::Free;
    engine::Ref<QZUIPointer> _uiPointer;
    bool _enabled = true;
};

}  // namespace QZ
