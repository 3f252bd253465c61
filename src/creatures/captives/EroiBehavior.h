#pragma once

#include <optional>

#include "creatures/captives/CaptiveBehavior.h"
#include "creatures/framework/PelmuManager.h"

namespace QZ {
class CrystalGetter;
}

namespace QZ::Accessors {
class EroiAnimatorAccess;
}

namespace QZ::Pelmu {

class PelmuBiteInteraction;

/// A captive who pays its rescuer in crystals, then rises into the sky and takes its parent object with it.
/// The snake's actions come back when its animator leaves `Delighted`.
class EroiBehavior : public CaptiveBehavior, public IPelmu {
public:
    static void Describe(engine::Schema<EroiBehavior>& schema);

    void Disconnecet() override;

    bool EnableBite() const override { return _enableBite; }
    void Bitten() override;
    void UnBitten() override;
    void Surprised() override;

    void OnAscension();

private:
    void OnCreate() override;
    void Start() override;

    void PlayFly() override;
    void PlayDelight() override;
    void OnThanked() override;
    void UnlockSnake();

    float _cloudPosHeight = 25.0f;

    engine::Ref<PelmuBiteInteraction> _biteInteraction;
    engine::Ref<Accessors::EroiAnimatorAccess> _animatorAccess;
    engine::Ref<CrystalGetter> _crystalGetter;  ///< Without one there is no reward.
    std::optional<PelmuObservable> _pelmuObservable;
    bool _enableBite = true;
};

/// Sits on a captive's animator and passes its animation events up.
class EloiAnimationEventReceiver : public engine::Component {
public:
    static void Describe(engine::Schema<EloiAnimationEventReceiver>& schema);

    void OnAscension() { _eroiBehavior->OnAscension(); }

private:
    void OnCreate() override { _eroiBehavior = GetComponentInParents<EroiBehavior>(); }

    engine::Ref<EroiBehavior> _eroiBehavior;
};

}  // namespace QZ::Pelmu
