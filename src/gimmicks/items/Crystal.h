#pragma once

#include "engine/Engine.h"
#include "engine/physics/ContactListener.h"
#include "foundation/pools/ObjectPoolManager.h"
#include "foundation/pools/ObjectPoolTarget.h"

namespace engine {
class Body;
}

namespace QZ {

class IFlyingItem;

/// A pooled crystal that tumbles out of something and then flies to the snake. It is only a show: the player has been
/// paid by the time it appears.
class Crystal : public TembrikLibrary::ObjectPoolTarget, public engine::ContactListener {
public:
    static void Describe(engine::Schema<Crystal>& schema);

    void Init() override;
    void RentalStart() override;
    /// Throws it on a random heading between two angles: steeply up, or down when it was shaken out.
    void SetImpulse(float angleMin, float angleMax, bool isShaking);
    void NeedsReturn() { _isReturnPool = true; }

private:
    bool IsReturnPool() const override { return _isReturnPool || _scene.IsExpired(); }
    void OnDisable() override;
    void OnTriggerEnter(engine::Collider& other) override;

    float _flyDuration = 2.0f;  ///< Seconds before it rises.

    engine::Ref<engine::Body> _rigidbody;
    engine::Ref<engine::Collider> _collider;
    engine::Ref<IFlyingItem> _flyingItem;
    engine::Ref<engine::Scene> _scene;  ///< Where it was rented. The pool outlives scenes; a crystal in use must not.
    bool _isReturnPool = false;
};

/// The pool of crystals, which the hub owns.
class CrystalManager : public TembrikLibrary::ObjectPoolManager<Crystal> {
public:
    /// An idle crystal, else a busy one; absent when the pool has none at all.
    engine::Ref<Crystal> RentalObject(const engine::Vec3& position, const engine::Quat& rotation);
    std::vector<engine::Ref<Crystal>> RentalObjects(const engine::Vec3& position, const engine::Quat& rotation,
                                                    int count);
};

}  // namespace QZ
