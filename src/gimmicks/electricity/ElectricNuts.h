#pragma once

#include <array>

#include "engine/Engine.h"
#include "engine/math/Color.h"
#include "gimmicks/electricity/IElectric.h"
#include "gimmicks/nuts/ITreeNuts.h"

namespace engine {
class Body;
}

namespace Tuvesk::Vuvorire::Utility {
class ContactEventNotificator;
}

namespace QZ::Action {
class BiteInteraction;
}

namespace QZ::Gimmick {

class ElectricCaster;
class TreeNutsConnector;

/// An electric nut. Dropped into water or onto a repair area it sparks and is used up; left to settle in a socket it
/// powers it, and stays there for good. Left lying about unheld, it vanishes after a while.
class ElectricNuts : public engine::Component, public ITreeNuts, public IElectricConnectable {
public:
    static void Describe(engine::Schema<ElectricNuts>& schema);

    QZ::Gimmick::TreeNutsType TreeNutsType() const override { return TreeNutsType::ElectricBombNuts; }
    void Disconnected() override {}
    void ForceDestroy() override { Dispose(); }

    void OnConnectCompleted(ElectricConnector& connector) override;
    void OnConnect(ElectricConnector& connector) override;
    void OnDisconnect(ElectricConnector& connector) override;
    bool IsSleeping() const override;

    bool IsConnectCompleted() const { return _isConnectCompleted; }
    /// Vanishes at once.
    void Dispose();

private:
    void OnCreate() override;
    void OnDestroy() override;
    void Update() override;
    void OnEnterHandler(engine::Object& target);
    void OnBittenHandler();
    void OnUnBittenHandler();
    void OnJointKillHandler();
    void StartLifeCountdown();
    engine::Routine LifeCountdown(float time);

    float _lifeTime = 5.0f;  ///< seconds
    engine::Color _connectedColor{0.0f, 0.0f, 1.0f, 1.0f};
    float _sleepThreshold = 0.05f;  ///< The squared mean speed.

    engine::Ref<ElectricCaster> _electricCaster;
    engine::Ref<Tuvesk::Vuvorire::Utility::ContactEventNotificator> _contactNotificator;
    engine::Ref<Action::BiteInteraction> _biteInteraction;
    engine::Ref<TreeNutsConnector> _treeNutsConnector;
    engine::Ref<engine::Body> _rigid;
    engine::Ref<engine::Body> _parentRigid;
    engine::Routine _life;
    bool _isConnected = false;
    bool _isConnectCompleted = false;
    bool _isCountdownStopped = false;
    bool _isDisposed = false;
    std::array<engine::Vec3, 10> _sampleVelocities{};
    int _sampleIndex = -1;
};

}  // namespace QZ::Gimmick
