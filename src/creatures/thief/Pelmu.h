#pragma once

#include <vector>

#include "creatures/thief/ITreasureGetter.h"
#include "engine/Engine.h"
#include "engine/physics/ContactListener.h"

namespace engine {
class Behavior;
class Body;
class Collider;
class NavigationAgent;
}  // namespace engine

namespace QZ {
class PelmuAnimationController;
class PelmuBehaviorController;
class PelmuController;
}  // namespace QZ

namespace QZ::Pelmu {

/// The treasure thief: it comes out of a hole, carries off a treasure and goes underground with it. Its plans are
/// behaviour trees on its object, which call it back; bitten, it drops them, and let go it must land within 3 s to
/// take them up again, or it is gone.
class Pelmu : public engine::Component, public ITreasureGetter, public engine::ContactListener {
public:
    static constexpr float kRecoveryLimit = 3.0f;  ///< seconds

    static void Describe(engine::Schema<Pelmu>& schema);

    bool HasTreasure() const override { return _hasTreasure; }
    void GetTreasure() override { _hasTreasure = true; }
    void ReleaseTreasure() override { _hasTreasure = false; }

    bool IsBitten() const { return _isBitten; }
    bool IsInside() const { return _isInside; }
    std::vector<engine::Ref<engine::Behavior>> Behaviors() const;

    void TakenTreasure();
    void ReleasedTreasure();
    void StartAIBehavior();
    void StopAIBehavior();
    void Bitten();
    void UnBitten();
    void Recovery();
    void GetUp();
    void Damaged();
    void Death();
    void GoOutside();
    void BackInside();

private:
    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;

    engine::Routine WaitForRecovery();
    void Resume();

    bool _hasTreasure = false;
    bool _isBitten = false;
    bool _isInside = true;
    bool _canRecovery = false;

    engine::Ref<PelmuBehaviorController> _pelmuBehaviorController;
    engine::Ref<PelmuAnimationController> _pelmuAnimationController;
    engine::Ref<PelmuController> _pelmuController;
    engine::Ref<engine::NavigationAgent> _navMeshAgent;
    engine::Ref<engine::Body> _rigidbody;
    engine::Ref<engine::Collider> _collider;
};

}  // namespace QZ::Pelmu
