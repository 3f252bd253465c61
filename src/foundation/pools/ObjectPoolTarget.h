#pragma once

#include "engine/Engine.h"

namespace TembrikLibrary {

/// Base of pooled objects, which are idle while inactive and go back to their pool by themselves when finished.
class ObjectPoolTarget : public engine::Component {
public:
    /// Once, when the pool has made the object.
    virtual void Init() {}
    /// Takes the object for a new use: it forgets what it followed, then `RentalStart` runs.
    void Rent();
    /// Activates the object, at scale 1.
    virtual void RentalStart();
    /// Returns the object to its pool at once.
    void RentalEnd();

    /// The object copies this pose after every frame; null stops that.
    void SetFollowTarget(engine::Transform* target) { _followTarget = target; }

protected:
    /// Whether it has finished. Asked after every frame while it is active.
    virtual bool IsReturnPool() const = 0;

    void LateUpdate() override;

private:
    engine::Ref<engine::Transform> _followTarget;
};

}  // namespace TembrikLibrary
