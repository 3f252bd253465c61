#pragma once

#include "engine/Engine.h"
#include "engine/physics/ContactListener.h"
#include "gimmicks/breaking/IBreakable.h"
#include "gimmicks/fire/IBurnable.h"
#include "snake/travel/IPonPonCollider.h"

namespace engine {
class Animator;
}

namespace QZ::Gimmick {

/// Gives way while something solid is in its trigger, and springs up when that has left, broken or burnt.
class PonPonCollider : public engine::Component,
                       public engine::ContactListener,
                       public Action::IPonPonCollider,
                       public IBreakableReceiver,
                       public IBurnableReceiver {
public:
    static void Describe(engine::Schema<PonPonCollider>& schema);

    void Hide() override;
    void Show() override;
    void OnBreaked(IBreakable& brekable) override { ShowIfPressedBy(brekable.CachedTrans()); }
    void OnBurnout(IBurnable& burnable) override { ShowIfPressedBy(burnable.CachedTrans()); }

    /// At every call, whether or not the state changes.
    engine::Signal<PonPonCollider&> OnShown;
    engine::Signal<PonPonCollider&> OnHidden;

private:
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    bool CanPress(const engine::Collider& other) const;
    bool IsSphereOccupied() const;
    bool IsCapsuleOccupied() const;
    void ShowIfPressedBy(const engine::Transform& vanishing);

    engine::Ref<engine::Animator> _animator;  ///< its flag "ponpon" is set while pressed
    engine::Ref<engine::Collider> _ignoreCollider;
    float _checkSpan = 1.0f;  ///< seconds between looks for a weight that went without an exit

    engine::Ref<engine::Collider> _pressureTarget;
    float _checkTimer = 0.0f;
};

}  // namespace QZ::Gimmick
